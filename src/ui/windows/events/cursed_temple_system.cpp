// The Durizi Ridazi window's talk rule, its holy-item question, the match reports and the event skill.
#include "ui/windows/events/cursed_temple_system.h"

#include <string>

#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "characters/upcalls.h"
#include "data/buffs/buff_changes.h"
#include "core/mouse_state.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "data/skill_manager.h"
#include "data/skill_table.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/frame_reader.h"
#include "net/packet_builder.h"
#include "ui/framework/cursed_temple_progress_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/npc_talk_request.h"
#include "ui/framework/upcalls.h"
#include "core/math_3d.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/upcalls.h"

namespace {

// Keeps the one shared match record up to date from server frames and runs the event's talk rule
// and skill requests on it. Frames are read completely up to their fixed part before that part is
// stored, so a short one changes nothing there. A skill use goes out through UseEventSkill, which
// marks the hero as waiting; ReceiveSkillResult lifts the mark and shows the outcome, and
// SetCharacterEffect later takes the buff and its effects away. The talk rule and the skill checks
// read team, holder, points and members from the same record.
template <class L>
void OpenHolyItemBox(int npcKey) {
    CLayoutHolder<L> holder;
    VORN3B::CCursedTempleProgressMsgBox* box = nullptr;
    OpenMsgBox(&holder, &box);
    if (box) box->SetNpcKey(static_cast<uint16_t>(npcKey));
}

constexpr int kVirtualKeyShift = 0x10;
constexpr int kEventSkillCastAction = 139;

void AddChatNotice(int text) { AddChatLogText(g_TextTable.GetText(text)); }

// The text that announces a score change, 0 for none; the own team's change first.
int ScoreText(int team, int allied, int illusion) {
    // The new scores are compared with the stored ones, so this has to run before the caller
    // stores them. With 1:1 stored, team 0 gets 2360 for 2:1 and 2361 for 1:2. If both moved, only
    // the own side's text is given. Every team other than 0, including 2 for none, takes the
    // second set.
    const CursedTempleMatch& m = CNewUICursedTempleSystem::Match();
    const bool alliedMoved = allied != m.alliedScore, illusionMoved = illusion != m.illusionScore;
    if (team == 0) return alliedMoved ? 2360 : illusionMoved ? 2361 : 0;
    return illusionMoved ? 2363 : alliedMoved ? 2364 : 0;
}

bool IsPartyMemberKey(int key) {
    const CursedTempleMatch& m = CNewUICursedTempleSystem::Match();
    // The cast brings a signed key to the stored unsigned form; without it a negative key could
    // never match.
    for (int i = 0; i < m.memberCount && i < 5; ++i)
        if (m.members[i].key == static_cast<uint16_t>(key)) return true;
    return false;
}

}  // namespace

bool CNewUICursedTempleSystem::IsHolyItemHolder(const CHARACTER* character) {
    if (!character) return false;
    if (character == g_pHero) {
        const CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
        // An item held on the cursor decides alone; the bag is searched only when nothing is held.
        if (held && held->GetItem()) return held->GetItem()->type == ITEM_TYPE_HOLY_ITEM;
        CNewUISystem* ui = CNewUISystem::GetInstance();
        const CNewUIMyInventory* bag = ui ? ui->GetNewUIMyInventory() : nullptr;
        return bag && bag->HasItemOfType(ITEM_TYPE_HOLY_ITEM, false);
    }
    const uint16_t holder = Match().holderKey;
    if (holder == 0xFFFF) return false;
    // For other characters the server's word counts: the reported key must lead to a live
    // character, and to this very one.
    const CHARACTER* carrier = GetCharacterByIndex(FindCharacterByKey(static_cast<int16_t>(holder)));
    return carrier && carrier->Object.Live && carrier == character;
}

bool CNewUICursedTempleSystem::TalkToNpc(int npcType, int npcKey) {
    constexpr int kStatue = 380, kAlliedStorage = 383, kIllusionStorage = 384;
    const int team = Match().team;
    if (npcType == kStatue) {
        OpenHolyItemBox<VORN3B::CCursedTempleHolicItemGetLayout>(npcKey);
        return true;
    }
    // Leaves before the general request at the end, so nothing is sent for the other side's
    // storage. While the team is still 2, both storages are refused.
    if ((npcType == kAlliedStorage && team != 0) || (npcType == kIllusionStorage && team != 1)) return false;
    if (npcType == kAlliedStorage || npcType == kIllusionStorage) {
        if (IsHolyItemHolder(g_pHero)) OpenHolyItemBox<VORN3B::CCursedTempleHolicItemSaveLayout>(npcKey);
        else AddChatNotice(2092);
        return true;
    }
    if (npcType == 381 || npcType == 382) {
        VORN3B::CNewUIMessageBoxMng* boxes = VORN3B::CNewUIMessageBoxMng::GetInstance();
        // The notice opens only when no other message box is up, but the talk counts as handled
        // either way.
        if (!boxes || boxes->IsEmpty()) VORN3B::CreateOkMessageBox(g_TextTable.GetText(npcType == 381 ? 2359 : 2362));
        return true;
    }
    SendRequestTalk(static_cast<uint16_t>(npcKey));
    return false;
}

// One record for the whole program, created at the first call. Every caller gets a reference to
// the same object, so a change is seen everywhere at once.
CursedTempleMatch& CNewUICursedTempleSystem::Match() {
    static CursedTempleMatch match;
    return match;
}

// Assigns fresh defaults into the same object, so references already taken stay valid. Map scale,
// opacity, banner and guide state go back as well, not just the scores.
void CNewUICursedTempleSystem::ResetGame() { Match() = CursedTempleMatch{}; }

void CNewUICursedTempleSystem::UpdateGameInfo(const uint8_t* frame) {
    PacketReader r = FrameReader(frame);
    r.Seek(4);
    const uint16_t seconds = r.Word();
    const uint16_t holder = r.Word();
    const uint8_t holderX = r.Byte(), holderY = r.Byte();
    const uint8_t allied = r.Byte(), illusion = r.Byte();
    const uint8_t team = r.Byte(), count = r.Byte();
    // Nothing has been written yet, so a frame too short for the fixed fields leaves the old match
    // whole.
    if (r.Overrun()) return;
    CursedTempleMatch& m = Match();
    m.remainingSeconds = seconds;
    m.holderKey = holder;
    m.holderX = holderX, m.holderY = holderY;
    m.team = team;
    // The old scores must still be in the record here; storing the new ones first would make every
    // comparison equal and silence the announcement.
    if (const int text = ScoreText(team, allied, illusion)) {
        PlaySoundEffect(738);
        StartScoreEffect();
        AddChatNotice(text);
    }
    m.alliedScore = allied, m.illusionScore = illusion;
    // A count of 7 is cut to 5, the size of the members array.
    m.memberCount = count < 5 ? count : 5;
    for (int i = 0; i < m.memberCount; ++i) {
        // Each entry takes six bytes: key, spare, x, y and one byte that is read only to reach the
        // next entry.
        const uint16_t key = r.Word();
        const uint8_t spare = r.Byte(), x = r.Byte(), y = r.Byte();
        r.Byte();
        if (r.Overrun()) break;  // a short frame keeps the entries it did not carry
        // An entry without a key keeps what this slot held before.
        if (key == 0xFFFF) continue;
        m.members[i] = {key, spare, x, y};
    }
}

void CNewUICursedTempleSystem::SetSkillPoint(const uint8_t* frame) {
    PacketReader r = FrameReader(frame);
    r.Seek(4);
    const uint8_t points = r.Byte();
    if (r.Overrun()) return;
    CursedTempleMatch& m = Match();
    // Only a rise is told: from 3 to 5 the line says 2. A drop is stored silently.
    if (points > m.skillPoints) {
        const std::string line = FormatTextNumber(g_TextTable.GetText(2391), points - m.skillPoints);
        if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow()) log->AddText(line.c_str(), 3);
    }
    m.skillPoints = points;
}

void CNewUICursedTempleSystem::ReceiveSkillResult(const uint8_t* frame) {
    PacketReader r = FrameReader(frame);
    r.Seek(4);
    const uint8_t result = r.Byte();
    const uint16_t skill = r.WordBE();
    r.Byte();
    const uint16_t casterKey = r.Word();
    const uint16_t targetKey = r.Word();
    if (r.Overrun()) return;
    CHARACTER* caster = GetCharacterByIndex(FindCharacterByKey(static_cast<int16_t>(casterKey)));
    const int targetIndex = FindCharacterByKey(static_cast<int16_t>(targetKey));
    CHARACTER* target = GetCharacterByIndex(targetIndex);
    const bool heroCast = caster && caster == g_pHero;
    // The hero's request is answered even when its target has left the view.
    if (heroCast) g_pHero->EventSkillPending = 0;
    if (!caster || !target) return;
    // A result of 0 shows nothing, but the hero's waiting mark is already cleared by then.
    if (result == 0) return;
    // Other casters are turned toward a live target; the hero's own facing is left alone.
    if (!heroCast && skill != 6 && skill != 15 && target->Object.Live)
        caster->Object.Angle[2] = CalcAngle(caster->Object.Position[0], caster->Object.Position[1],
                                            target->Object.Position[0], target->Object.Position[1]);
    // The hero is left out because UseEventSkill already started this action when the request was
    // sent. For 212 this action is all that is shown.
    if (!heroCast && skill >= 210 && skill <= 213) SetAction(&caster->Object, kEventSkillCastAction, true);
    switch (skill) {
    case 210:
        target->Object.Buffs.RegisterBuff(34);
        CreateEventSkillEffect(target, 210, false);
        break;
    case 211:
        // The target is stopped before it is put into its stand action, so it does not walk on
        // while bound.
        target->Moving = 0;
        SetCharacterStandAction(target);
        target->Object.Buffs.RegisterBuff(65);
        caster->AttackTime = 1;
        caster->TargetIndex = static_cast<int16_t>(targetIndex);
        caster->Skill = 211;
        CreateEventSkillEffect(target, 211, false);
        break;
    case 213:
        SetAction(&target->Object, 230, true);
        CreateEventSkillEffect(target, 213, false);
        CreateEventSkillEffect(caster, 213, true);
        break;
    default:
        break;
    }
}

// An event skill's effect on a character ends: its buff goes and its effects with it.
void CNewUICursedTempleSystem::SetCharacterEffect(const uint8_t* frame) {
    PacketReader r = FrameReader(frame);
    r.Seek(4);
    const uint16_t skill = r.WordBE();
    const uint16_t key = r.Word();
    if (r.Overrun()) return;
    CHARACTER* c = GetCharacterByIndex(FindCharacterByKey(static_cast<int16_t>(key)));
    if (!c) return;
    const struct {
        uint16_t skill;
        int buff, effect;
    } ends[] = {{210, 34, 418}, {211, 65, 419}};
    for (const auto& e : ends) {
        // Both the skill and its buff must match; without the buff the effects are not touched
        // either. The buffs are those ReceiveSkillResult registers for 210 and 211.
        if (skill != e.skill || !c->Object.Buffs.IsBuffed(e.buff)) continue;
        UnregisterBuff(e.buff, &c->Object);
        RemoveEffectsOf(e.effect, &c->Object, -1);
    }
}

bool CNewUICursedTempleSystem::IsEventSkillMode() {
    return g_pHero && !g_pHero->EventSkillPending && IsKeyHeld(kVirtualKeyShift);
}

void CNewUICursedTempleSystem::UseEventSkill(CHARACTER* caster, OBJECT* casterObject, int selected) {
    if (!caster || !casterObject || !g_pHero) return;
    // One request at a time: until the answer clears the mark, a further press is used up without
    // sending.
    if (g_pHero->EventSkillPending) {
        g_bMouseRightPressed = false;
        return;
    }
    const int skill = caster->EventSkill;
    const int cost = SkillInfoOf(skill).requiredCount;
    const CursedTempleMatch& m = Match();
    if (m.skillPoints < cost) {
        AddChatNotice(2392);
        g_bMouseRightPressed = false;
        return;
    }
    // Skill 212 needs somebody carrying the holy item.
    if (skill == 212 && m.holderKey == 0xFFFF) {
        g_bMouseRightPressed = false;
        return;
    }
    const float range = CSkillManager::GetSkillDistance(skill, caster);
    // Skills other than 211 and 213 name the hero as their target.
    int key = g_pHero->Key;
    if (skill == 211 || skill == 213) {
        // Out of range the press is left standing, unlike the other refusals, so it can still be
        // acted on afterwards.
        if (!IsWithinHeroTargetTile(caster, range)) return;
        g_bMouseRightPressed = false;
        // The index must be checked before g_Characters is read with it; no selection ends here.
        if (selected < 0 || selected >= MAX_CHARACTERS) return;
        if (IsPartyMemberKey(g_Characters[selected].Key)) return;
        if (GetAttackableTargetKey(caster, selected) == -1) return;
        key = g_Characters[selected].Key;
    }
    const uint16_t target = static_cast<uint16_t>(key);
    // Skill and target go high byte first: 211 is sent as 0x00, 0xD3. The range loses its
    // fraction, so 6.9 becomes 6.
    SendByteRequest(0xBF, {0x02, static_cast<uint8_t>(skill >> 8), static_cast<uint8_t>(skill),
                           static_cast<uint8_t>(target >> 8), static_cast<uint8_t>(target),
                           static_cast<uint8_t>(static_cast<int>(range))});
    // Set only once the request is out, since the refusals above bring no answer that would clear
    // it. The points are not lowered here; SetSkillPoint stores the server's new count.
    g_pHero->EventSkillPending = 1;
    g_bMouseRightPressed = false;
    SetAction(casterObject, kEventSkillCastAction, true);
}
