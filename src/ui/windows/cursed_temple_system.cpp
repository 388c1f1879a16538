// The Durizi Ridazi window's talk rule, its holy-item question, the match reports and the event skill.
#include "ui/windows/cursed_temple_system.h"

#include <string>

#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "characters/upcalls.h"
#include "data/buff_changes.h"
#include "core/mouse_state.h"
#include "data/hero_attributes.h"
#include "platform/clock.h"
#include "data/item_record.h"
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
#include "ui/windows/my_inventory.h"
#include "ui/windows/system_log_window.h"
#include "ui/windows/upcalls.h"

namespace {

// Opens the holy-item boxes or an ordinary talk for an NPC, decodes the server's match frames, and
// sends event skill requests. The frames are written into the one CursedTempleMatch behind
// Match(), and UseEventSkill checks points, holder and party members against it before it sends.
// The hero's EventSkillPending flag ties a request to its answer: UseEventSkill sets it,
// ReceiveSkillUse clears it, and in between neither IsEventSkillMode nor UseEventSkill lets
// another request start.
template <class L>
void OpenHolyItemBox(int npcKey) {
    CLayoutHolder<L> holder;
    VORN3B::CCursedTempleProgressMsgBox* box = nullptr;
    // The pointer starts as null and the key is set only if the opener filled it in.
    OpenMsgBox(&holder, &box);
    if (box) box->SetNpcKey(static_cast<uint16_t>(npcKey));
}

constexpr int kVirtualKeyShift = 0x10;
constexpr int kEventSkillCastAction = 139;

void AddChatNotice(int text) { AddChatLogText(g_TextTable.GetText(text)); }

// The text that announces a score change, 0 for none; the own team's change first.
int ScoreText(int team, int allied, int illusion) {
    // Compares the reported scores with the stored ones, so it has to run before these are
    // overwritten. With 2 stored and 3 reported for allied alone, team 0 gets text 2360 and team 1
    // gets 2364. If both scores moved, one text still stands for both.
    const CursedTempleMatch& m = CNewUICursedTempleSystem::Match();
    const bool alliedMoved = allied != m.alliedScore, illusionMoved = illusion != m.illusionScore;
    if (team == 0) return alliedMoved ? 2360 : illusionMoved ? 2361 : 0;
    return illusionMoved ? 2363 : alliedMoved ? 2364 : 0;
}

bool IsPartyMemberKey(int key) {
    const CursedTempleMatch& m = CNewUICursedTempleSystem::Match();
    // The bound of 5 is the size of members, so the loop stays inside the array whatever
    // memberCount says.
    for (int i = 0; i < m.memberCount && i < 5; ++i)
        if (m.members[i].key == static_cast<uint16_t>(key)) return true;
    return false;
}

}  // namespace

bool CNewUICursedTempleSystem::IsHolyItemHolder(const CHARACTER* character) {
    // The equipment and bag searched below are the hero's own, so any other character is answered
    // with false.
    if (!character || character != g_pHero || !g_HeroAttributes) return false;
    for (const ITEM& item : g_HeroAttributes->equipment)
        if (item.type == ITEM_TYPE_HOLY_ITEM) return true;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const CNewUIMyInventory* bag = ui ? ui->GetNewUIMyInventory() : nullptr;
    // A missing bag ends the loop before its first step, and an index without an item is passed
    // over.
    for (int n = 0; bag && n < bag->GetTotalItemCount(); ++n)
        if (const ITEM* item = bag->GetItemByIndex(n); item && item->type == ITEM_TYPE_HOLY_ITEM) return true;
    return false;
}

void CNewUICursedTempleSystem::TalkToNpc(int npcType, int npcKey) {
    if (npcType == 380)
        OpenHolyItemBox<VORN3B::CCursedTempleHolicItemGetLayout>(npcKey);
    else if ((npcType == 383 || npcType == 384) && IsHolyItemHolder(g_pHero))
        OpenHolyItemBox<VORN3B::CCursedTempleHolicItemSaveLayout>(npcKey);
    else
        SendRequestTalk(static_cast<uint16_t>(npcKey));
}

CursedTempleMatch& CNewUICursedTempleSystem::Match() {
    // Built on the first call and shared by every caller; a reference taken from it stays valid
    // after ResetGame, which assigns new values in place.
    static CursedTempleMatch match;
    return match;
}

// The whole struct is replaced, clockStart included, so StartTimer has to come after the reset or
// its tick is lost.
void CNewUICursedTempleSystem::ResetGame() { Match() = CursedTempleMatch{}; }
void CNewUICursedTempleSystem::StartTimer() { Match().clockStart = platform::GetTickCount(); }

void CNewUICursedTempleSystem::UpdateGameInfo(const uint8_t* frame) {
    PacketReader r = FrameReader(frame);
    r.Seek(4);
    const uint16_t seconds = r.Word();
    const uint16_t holder = r.Word();
    const uint8_t holderX = r.Byte(), holderY = r.Byte();
    const uint8_t allied = r.Byte(), illusion = r.Byte();
    const uint8_t team = r.Byte(), count = r.Byte();
    // The ten bytes of fixed fields are read before anything is stored, so a frame too short for
    // them leaves the match as it was.
    if (r.Overrun()) return;
    CursedTempleMatch& m = Match();
    m.remainingSeconds = seconds;
    m.holderKey = holder;
    m.holderX = holderX, m.holderY = holderY;
    m.team = team;
    // Must stay ahead of the score assignment below: once the new scores are stored, ScoreText
    // would find no change and nothing would be announced.
    if (const int text = ScoreText(team, allied, illusion)) {
        PlaySoundEffect(738);
        m.scoreEffect = true;
        AddChatNotice(text);
    }
    m.alliedScore = allied, m.illusionScore = illusion;
    // Capped at the size of members: a count of 7 becomes 5 and the last two entries are not read.
    m.memberCount = count < 5 ? count : 5;
    for (int i = 0; i < m.memberCount; ++i) {
        const uint16_t key = r.Word();
        const uint8_t spare = r.Byte(), x = r.Byte(), y = r.Byte();
        // The sixth byte of an entry is not used, but it must be consumed or the next entry's key
        // would be read one byte early.
        r.Byte();
        if (r.Overrun()) break;  // a short frame keeps the entries it did not carry
        // The slot is left untouched while i still moves on, so later entries keep their own
        // positions.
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
    // Only a gain is logged, and the old value is needed for the difference: with 5 stored and 8
    // received the line says 3. An equal or lower value is just stored.
    if (points > m.skillPoints) {
        const std::string line = FormatTextNumber(g_TextTable.GetText(2391), points - m.skillPoints);
        if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow()) log->AddText(line.c_str(), 3);
    }
    m.skillPoints = points;
}

// Only the wait for the answer is built: the skills' visible results are not.
void CNewUICursedTempleSystem::ReceiveSkillUse(const uint8_t* frame) {
    PacketReader r = FrameReader(frame);
    r.Seek(4);
    r.Byte();  // the result: an answer of either kind ends the wait
    // This word and the next byte are read only to reach the two keys behind them.
    r.WordBE();
    r.Byte();
    const uint16_t casterKey = r.Word();
    const uint16_t targetKey = r.Word();
    if (r.Overrun()) return;
    const int caster = FindCharacterByKey(static_cast<int16_t>(casterKey));
    const int target = FindCharacterByKey(static_cast<int16_t>(targetKey));
    // Both lookups must give a valid index before g_Characters is touched.
    if (caster < 0 || caster >= MAX_CHARACTERS || target < 0 || target >= MAX_CHARACTERS) return;
    // Answers for other casters arrive here too and must not end the hero's own wait.
    if (&g_Characters[caster] == g_pHero) g_pHero->EventSkillPending = 0;
}

// An event skill's effect on a character ends: its buff goes and its effects with it.
void CNewUICursedTempleSystem::SetCharacterEffect(const uint8_t* frame) {
    PacketReader r = FrameReader(frame);
    r.Seek(4);
    // The skill number comes high byte first, the order in which UseEventSkill sends it.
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
        // The effects are removed only together with an active buff, so a frame for a buff that is
        // already off changes nothing. Skill 211 passes over the first row and acts on the second.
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
    if (g_pHero->EventSkillPending) {
        g_bMouseRightPressed = false;
        return;
    }
    const int skill = caster->EventSkill;
    // The range test protects the index into g_SkillInfo; without a table entry the cost is 0.
    // With a cost of 5, 4 points bring notice 2392 and no request, while 5 points go through.
    const int cost = g_SkillInfo && skill >= 0 && skill < MAX_SKILLS ? g_SkillInfo[skill].requiredCount : 0;
    const CursedTempleMatch& m = Match();
    if (m.skillPoints < cost) {
        AddChatNotice(2392);
        g_bMouseRightPressed = false;
        return;
    }
    // Skill 212 needs somebody to carry the holy item, so with no holder the press is dropped
    // without a request.
    if (skill == 212 && m.holderKey == 0xFFFF) {
        g_bMouseRightPressed = false;
        return;
    }
    const float range = CSkillManager::GetSkillDistance(skill, caster);
    // The hero is the target unless the skill is 211 or 213, which take the selected character
    // instead.
    int key = g_pHero->Key;
    if (skill == 211 || skill == 213) {
        // This return comes before the press is cleared, so an out-of-range target leaves the
        // button's press standing.
        if (!IsWithinHeroTargetTile(caster, range)) return;
        g_bMouseRightPressed = false;
        // The index is checked before g_Characters is read with it; party members and targets that
        // cannot be attacked are then refused.
        if (selected < 0 || selected >= MAX_CHARACTERS) return;
        if (IsPartyMemberKey(g_Characters[selected].Key)) return;
        if (GetAttackableTargetKey(caster, selected) == -1) return;
        key = g_Characters[selected].Key;
    }
    const uint16_t target = static_cast<uint16_t>(key);
    // Skill and key are split high byte first, so skill 211 goes out as 0x00, 0xD3. The range
    // loses its fraction: 3.9 is sent as 3.
    SendByteRequest(0xBF, {0x02, static_cast<uint8_t>(skill >> 8), static_cast<uint8_t>(skill),
                           static_cast<uint8_t>(target >> 8), static_cast<uint8_t>(target),
                           static_cast<uint8_t>(static_cast<int>(range))});
    g_pHero->EventSkillPending = 1;
    g_bMouseRightPressed = false;
    SetAction(casterObject, kEventSkillCastAction, true);
}
