// The auto-play helper engine: its owner, start and stop, and the helper tick.
#include "data/effect_type_numbers.h"
#include "helper/new_ui_helper.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/sound_effects.h"
#include "characters/character_actions.h"
#include "characters/character_table.h"
#include "core/mouse_state.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/party_list.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "platform/clock.h"
#include "hero/hero_control.h"
#include "hero/skills/skill_range.h"
#include "hero/upcalls.h"
#include "net/packet_builder.h"
#include "receive/upcalls.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/hud/master_skill_tree.h"
#include "ui/windows/hud/option_window.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/upcalls.h"
#include "ui/windows/social/party_msgbox_layouts.h"

// Runs automatic play for the owner character: start and stop, and a throttled tick that heals,
// buffs, picks up items, walks back and attacks. HelperStartOrStopRequest just sends a request to
// the server; the running state changes later, through HelperStart and HelperStop. Update takes
// its duties in a fixed order steered by the settings fields. The free functions at the end
// forward to g_pHelper and tolerate a null one.
CNewUIHelper* g_pHelper = nullptr;

namespace {
constexpr int kSettingsWindow = 80;
constexpr int kHuntingLogWindow = 82;
constexpr int kEventTimePanel = 44;
constexpr int kTradeWindow = 7;
constexpr int kMonsterDeathAction = 6;

bool IsLive(const CHARACTER* c) { return c && c->Object.Live; }
bool IsMonsterDead(const CHARACTER* c) { return c->Object.CurrentAction == kMonsterDeathAction; }

void ShowRefusal(int text) { VORN3B::CreateOkMessageBox(g_TextTable.GetText(text)); }

void SendHelperStop() { SendByteRequest(0xBF, {0x51, 0x01}); }

bool IsNoHelperWorld(int world) {
    return CMapManager::IsChaosCastle(world) || world == 30 || world == 40 || world == 58;
}
}  // namespace

// The settings fields have no initialisers in the class, so ResetSettings has to fill them before
// anything reads them.
CNewUIHelper::CNewUIHelper(CHARACTER* owner) {
    ResetSettings();
    SetOwner(owner);
}

// The running flag and the settings survive a change of owner. Clearing the pet flag lets the next
// tick send the pet command again.
void CNewUIHelper::SetOwner(CHARACTER* owner) {
    m_pOwner = owner;
    m_bPetCommandSent = 0;
    m_iComboStep = 0;
    m_pTarget = m_pComboTarget = nullptr;
    m_pPickTarget = nullptr;
}

bool CNewUIHelper::CanStart() {
    // The start check once asked for level 1 while its refusal named 80; 80 is what it asks.
    if (!g_HeroAttributes || g_HeroAttributes->level < HELPER_REQUIRED_LEVEL) {
        char text[256];
        std::snprintf(text, sizeof(text), "%s", FormatTextNumber(g_TextTable.GetText(3573), HELPER_REQUIRED_LEVEL).c_str());
        VORN3B::CreateOkMessageBox(text);
        return false;
    }
    if ((m_pOwner && m_pOwner->SafeZone) || IsNoHelperWorld(g_MapManager.WorldActive)) {
        ShowRefusal(3574);
        return false;
    }
    if (CNewUISystem::GetInstance()->IsVisible(kSettingsWindow)) {
        ShowRefusal(3576);
        return false;
    }
    // One skill in any of the three places is enough, and base class 2 needs none.
    if (m_iBasicSkill > 0 || m_ActivationSkill[0].skill != 0 || m_ActivationSkill[1].skill != 0 ||
        CCharacterManager::GetBaseClass(g_HeroAttributes->classCode) == 2)
        return true;
    ShowRefusal(3577);
    return false;
}

void CNewUIHelper::Start() {
    // A second Start would save the forced auto-attack as the player's own setting, and Stop would
    // then restore the wrong value.
    if (m_bRunning) return;
    if (CNewUIOptionWindow* option = GetNewUIOptionWindow()) {
        m_bSavedAutoAttack = option->IsAutoAttack() ? 1 : 0;
        if (!m_bCombo) option->SetAutoAttack(true);
    }
    m_bRunning = 1;
    m_bPetCommandSent = 0;
    m_pTarget = m_pComboTarget = nullptr;
    m_pPickTarget = nullptr;
    if (m_pOwner) {
        m_iStartX = m_pOwner->PositionX;
        m_iStartY = m_pOwner->PositionY;
    }
    // A zero stamp makes now minus stamp large, so no wait carries over from an earlier run.
    m_dwActionChangeTime = m_dwAtStartTime = m_dwPotionTime = m_dwBuffTime = 0;
    m_dwLastTickTime = m_dwPartyBuffTime = m_dwHealTime = 0;
    for (auto& skill : m_dwMemberBuffTime)
        for (uint32_t& time : skill) time = 0;
    m_bReturning = 0;
    UpdatePartyBuffSkills();
    GetNewUISystemLogWindow()->AddText(g_TextTable.GetText(3578), 4);
    ShowHuntingRangeMarker(m_iHuntingRange);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ui->Show(kHuntingLogWindow);
    // The event match's time panel hides itself again while no match is in progress.
    ui->Show(kEventTimePanel);
}

void ShowHuntingRangeMarker(int range) {
    if (!g_pHero || !g_pHero->Object.Live) return;
    OBJECT* hero = &g_pHero->Object;
    RemoveEffectsOf(EFFECT_RANGE_RING, hero, -1);
    RemoveEffectsOf(EFFECT_RANGE_RING2, hero, -1);
    const float position[3] = {hero->Position[0], hero->Position[1], hero->Position[2] + 50.0f};
    const float light[3] = {1.0f, 1.0f, 1.0f};
    // Ranges below 2 share the scale 0.5; range 2 gives 0.8 and range 5 gives 2.0.
    const float scale = range < 2 ? 0.5f : static_cast<float>(range) / 2.5f;
    for (int type : {EFFECT_RANGE_RING, EFFECT_RANGE_RING2})
        SpawnEffect(type, position, hero->Angle, light, 0, hero, -1, 0, 0, 0, scale);
}

void CNewUIHelper::Stop() {
    // Without this test, a Stop with no Start before it would overwrite the player's option with a
    // stale m_bSavedAutoAttack.
    if (!m_bRunning) return;
    if (CNewUIOptionWindow* option = GetNewUIOptionWindow()) option->SetAutoAttack(m_bSavedAutoAttack != 0);
    m_bRunning = 0;
    GetNewUISystemLogWindow()->AddText(g_TextTable.GetText(3579), 4);
    CNewUISystem::GetInstance()->Hide(kHuntingLogWindow);
}

// While running, it returns false in one case: m_iMaxSecondsAway is 0 and combo is off. A stopped
// helper returns true and so leaves the hero's walking alone.
bool CNewUIHelper::IsAttackBlocked() const {
    if (!m_bRunning) return true;
    return m_iMaxSecondsAway != 0 || m_bCombo;
}

void CNewUIHelper::UpdatePartyBuffSkills() {
    for (int i = 0; i < HELPER_BUFF_SKILLS; ++i) {
        const int skill = m_iBuffSkill[i];
        const int base = skill >= 1 && skill <= 649 ? CNewUIMasterSkillTree::GetBaseSkill(skill) : 0;
        // A slot keeps its index and becomes 0 unless its skill has base 16, 27 or 28. Skills
        // outside 1 to 649 never reach GetBaseSkill.
        m_iPartyBuffSkill[i] = base == 16 || base == 27 || base == 28 ? skill : 0;
    }
}

bool CNewUIHelper::IsNearTile(int x, int y) const {
    return m_pOwner && std::abs(m_pOwner->PositionX - x) <= 1 && std::abs(m_pOwner->PositionY - y) <= 1;
}

// The order of the steps is their priority: survival first, then buffs, items, the walk back and
// attacks. Repair, the pet command and the potion let the tick go on, while a successful heal,
// buff or skill ends it.
void CNewUIHelper::Update() {
    CHARACTER* hero = m_pOwner;
    if (!hero || !g_HeroAttributes) return;
    g_bMouseRightPressed = false;
    if (m_pTarget && (!m_pTarget->Object.Live || IsMonsterDead(m_pTarget))) {
        m_pTarget = nullptr;
        g_SelectedCharacter = -1;
    }
    const uint32_t now = platform::GetTickCount();
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 32 ms.
    if (now - m_dwLastTickTime < m_dwTickInterval) return;
    m_dwLastTickTime = now;
    m_dwTickInterval = 200;
    // This only asks for a stop. Until Stop is called, the request goes out again at each interval
    // while the hero stays in the safe zone.
    if (hero->SafeZone) {
        SendHelperStop();
        return;
    }
    if (g_bMouseLeftHeld || CNewUISystem::GetInstance()->IsVisible(kTradeWindow)) return;
    if (m_bAutoRepair) RepairEquipment();
    // Sent once per start or owner change, as both clear the flag.
    if (m_bUsePet && !m_bPetCommandSent) {
        SendByteRequest(0xA7, {0x00, static_cast<uint8_t>(m_iPetCommand), 0xFF, 0xFF});
        m_bPetCommandSent = 1;
    }
    const int life = g_HeroAttributes->life;
    const int maxLife = g_HeroAttributes->maxLife;
    const bool alive = hero->Object.Live && life > 0;
    // The threshold is integer maths: 50 percent of 1234 is 617. The potion needs life below that,
    // while the heal further down also triggers at exactly 617.
    if (m_bAutoPotion && alive && life < m_byPotionPercent * maxLife / 100) UseHealthPotion();
    const bool knowsHeal = GetSkillSlot(26) >= 0 || GetSkillSlot(413) >= 0;
    if (m_bAutoHeal && knowsHeal && alive && life <= m_byHealPercent * maxLife / 100 && HealCharacter(hero)) return;
    if (m_bParty && m_bPartyHeal && g_iPartyCount > 0 && knowsHeal && HealParty()) return;
    // The order of the tests matters: a target is sought only when drain life is due and one of
    // the skills is known, and before m_pTarget is read. Skill 214 is preferred to 458.
    if (m_bDrainLife && alive && life <= m_byDrainLifePercent * maxLife / 100 &&
        (GetSkillSlot(214) >= 0 || GetSkillSlot(458) >= 0) && ChooseTarget() > 0 &&
        UseSkill(GetSkillSlot(214) >= 0 ? 214 : 458, m_pTarget, true))
        return;
    if (m_bAutoBuff && CastBuffs()) return;
    if (m_bParty && m_bPartyBuff && g_iPartyCount > 0 && BuffParty()) return;
    // The tick ends here whatever PickUpItem returns, so a chosen item holds off attacks.
    if (ChoosePickUpItem()) {
        PickUpItem(m_pPickCandidate);
        return;
    }
    const int action = hero->Object.CurrentAction;
    if (hero->Moving) {
        // An attack on the way back breaks off the walk, but m_bReturning stays set until the
        // start tile is reached.
        if (m_bReturning && IsHeroUnderAttack()) {
            CancelCharacterMove(hero, 1);
            SetCharacterStandAction(hero);
        }
    } else if (m_bCombo && m_iComboStep != 0 && IsLive(m_pComboTarget) && !IsMonsterDead(m_pComboTarget)) {
        // Actions above 14 and outside 122 to 129 hold the combo: the step is kept and tried again
        // on a later tick.
        if (action > 14 && (action < 122 || action > 129)) return;
        // The combo step cycles through 1, 2 and 0. The basic skill at the end of Update sets 1,
        // then the two activation skills follow. A failed cast keeps its step and falls through to
        // the code below.
        if (m_iComboStep == 1 && UseSkill(m_ActivationSkill[0].skill, m_pComboTarget, true)) {
            m_iComboStep = 2;
            return;
        }
        if (m_iComboStep == 2 && UseSkill(m_ActivationSkill[1].skill, m_pComboTarget, true)) {
            m_iComboStep = 0;
            return;
        }
    }
    if (m_bReturnToStart) {
        if (IsNearTile(m_iStartX, m_iStartY)) {
            if (m_bReturning) {
                m_bReturning = 0;
                m_pTarget = nullptr;
                g_SelectedCharacter = -1;
            }
            m_dwAtStartTime = now;
        } else if (now - m_dwAtStartTime > static_cast<uint32_t>(m_iMaxSecondsAway) * 1000u) {
            // Moving the stamp on by 5 seconds spaces the retries: with a limit of 10, the first
            // walk comes after 10 seconds away and the next after 15.
            m_dwAtStartTime += 5000;
            m_pComboTarget = m_pTarget = nullptr;
            WalkTo(m_iStartX, m_iStartY);
            m_bReturning = 1;
            return;
        }
    }
    // Combo mode keeps both slots for the sequence above.
    if (!m_bCombo) {
        if (UseActivationSkill(m_ActivationSkill[0], m_dwSkillTime[0])) return;
        if (UseActivationSkill(m_ActivationSkill[1], m_dwSkillTime[1])) return;
    }
    if (m_iBasicSkill == 0 || ChooseTarget() == 0) {
        const int busy = hero->Object.CurrentAction;
        if (busy > 14 && (busy < 122 || busy > 125)) return;
    }
    if (UseSkill(m_iBasicSkill, m_pTarget, true)) m_iComboStep = 1;
}

bool CNewUIHelper::AcceptPartyRequest(int key) {
    if (!m_bRunning || m_bPartyNoAutoAnswer || !m_bPartyAutoAccept || !m_pOwner) return false;
    const int index = FindCharacterByKey(key);
    if (index < 0 || index >= MAX_CHARACTERS || !g_Characters[index].Object.Live) return false;
    if (g_Characters[index].GuildIndex != m_pOwner->GuildIndex) return false;
    // The key parameter serves to find the character and check its guild; the answer itself goes
    // to g_iPartyRequestKey, which must be set by then.
    SendRequestPartyAnswer(true, g_iPartyRequestKey);
    PlaySoundEffect(25);
    return true;
}

void HelperAcceptPartyRequest(int key) {
    if (g_pHelper) g_pHelper->AcceptPartyRequest(key);
}

void BindHelperToHero(CHARACTER* hero) {
    if (g_pHelper) g_pHelper->SetOwner(hero);
}

// Having no helper gives the same answer as a stopped one: true.
bool IsHelperAttackBlocked() { return !g_pHelper || g_pHelper->IsAttackBlocked(); }
bool IsHelperRunning() { return g_pHelper && g_pHelper->IsRunning(); }

// CanStart is asked only before a start, so a running helper can be stopped even where starting
// would be refused.
void HelperStartOrStopRequest() {
    if (!g_pHelper) return;
    if (g_pHelper->IsRunning()) {
        SendHelperStop();
    } else if (g_pHelper->CanStart()) {
        SendByteRequest(0xBF, {0x51, 0x00});
    }
}

void HelperResetSettings() {
    if (g_pHelper) g_pHelper->ResetSettings();
}

void HelperUnpackSettings(const uint8_t* record) {
    if (g_pHelper) g_pHelper->UnpackSettings(record);
}

void HelperStart() {
    if (g_pHelper) g_pHelper->Start();
}

void HelperStop() {
    if (g_pHelper) g_pHelper->Stop();
}
