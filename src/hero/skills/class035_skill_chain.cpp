// The chain after the class 0/3/5 cases: class code 0 goes on to skill 6 (the point teleport) and
// skill 15 (a party member brought beside the hero), the others to the class-5 skills.
#include "data/model_numbers.h"
#include "hero/skills/class035_skill_cases.h"

#include "characters/animation_speed.h"
#include "characters/character_actions.h"
#include "characters/combat_actions.h"
#include "characters/effects/teleport_ranged_attacks.h"
#include "core/constants/maker_word.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/party_manager.h"
#include "data/world_number.h"
#include "hero/hero_control.h"
#include "hero/requests/skill_requests.h"
#include "hero/skills/skill_cast_common.h"
#include "net/game_session.h"
#include "net/map_server_change.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "receive/world_handlers.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/hud/skill_list_window.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace {

constexpr int kHolyItem = 7232;  // group 14, index 64
constexpr uint32_t kArrivalWaitMs = 550, kGateMoveWaitMs = 3000;
constexpr int kBlockedTriesMax = 10;

bool IsShocked(const OBJECT& o) { return o.CurrentAction == (o.Type == MODEL_PLAYER ? 151 : 5); }

// Shocked, fading out after a teleport, or too faint: no teleport now.
bool IsTeleportBusy(const OBJECT& o) {
    return IsShocked(o) || o.TeleportState == 1 || o.TeleportState == 2 || o.Alpha < 0.7f;
}

bool HoldsHolyItemWhereNeeded() {
    if (!g_MapManager.IsCursedTemple()) return true;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const CNewUIMyInventory* bag = ui ? ui->GetNewUIMyInventory() : nullptr;
    return bag && bag->HasItemOfType(kHolyItem, true);
}

bool InSiegeGateArea(const CHARACTER* hero) {
    return g_MapManager.WorldActive == 30 && hero->PositionX >= 150 && hero->PositionX <= 200 &&
           hero->PositionY >= 180 && hero->PositionY <= 230;
}

// A random neighbour of the hero's tile that is free (bit 0x20 aside) into g_TargetX/Y; tiles off the
// grid count as blocked. False after the eleventh blocked tile.
bool PickFreeTileBesideHero(const CHARACTER* hero) {
    const int hx = static_cast<int>(hero->Object.Position[0] / 100.0f);
    const int hy = static_cast<int>(hero->Object.Position[1] / 100.0f);
    for (int blocked = 0;;) {
        const int rx = Random() % 3;
        const int ry = Random() % 3;
        if (rx == 1 && ry == 1) continue;
        g_TargetX = hx + rx - 1;
        g_TargetY = hy + ry - 1;
        const bool onGrid = g_TargetX >= 0 && g_TargetX <= 255 && g_TargetY >= 0 && g_TargetY <= 255;
        int a = onGrid ? g_TerrainAttribute[GetTerrainIndex(g_TargetX, g_TargetY)] & ~0x20 : 1;
        if (InSiegeGateArea(hero)) a = 0;
        if (a == 0) return true;
        if (++blocked > kBlockedTriesMax) return false;
    }
}

void SendRequestMemberTeleport(int key, int x, int y) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xB0);
    e.AddByte(static_cast<uint8_t>(key)).AddByte(static_cast<uint8_t>(key >> 8));
    e.AddByte(static_cast<uint8_t>(x)).AddByte(static_cast<uint8_t>(y));
    e.Send(true, false);
}

void SendRequestPointTeleport(int x, int y) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x1C);
    e.AddByte(0).AddByte(0).AddByte(0).AddByte(static_cast<uint8_t>(x)).AddByte(static_cast<uint8_t>(y));
    e.Send(true, false);
}

// Skill 15: the party member under the cursor is asked to a free tile beside the hero.
void BringPartyMember(CHARACTER* hero) {
    if (!HoldsHolyItemWhereNeeded()) return;
    if (g_SelectedCharacter < 0 || g_SelectedCharacter >= MAX_CHARACTERS) return;
    CPartyManager* party = CPartyManager::GetInstance();
    if (!party || !party->IsPartyMemberIndex(g_SelectedCharacter)) return;
    if (CNewUIInventoryCtrl::GetPickedItem()) return;
    CHARACTER& member = g_Characters[g_SelectedCharacter];
    OBJECT& mo = member.Object;
    if (IsTeleportBusy(mo)) return;
    if (!PickFreeTileBesideHero(hero)) return;
    mo.Angle[2] = CalcAngle(mo.Position[0], mo.Position[1], member.SkillTargetPosition[0],
                            member.SkillTargetPosition[1]);
    // A use while the last request waits only withdraws the wait.
    if (g_bTeleportPending == 1) {
        g_bTeleportPending = 0;
        return;
    }
    g_bTeleportPending = 1;
    SendRequestMemberTeleport(static_cast<uint16_t>(member.Key), g_TargetX, g_TargetY);
    SetCharacterShockAction(&member);
}

// Skill 6: the hero to the target tile; the first use after a change from skill 40 sends 40 instead.
void TeleportToPoint(CHARACTER* hero) {
    OBJECT& o = hero->Object;
    if (CNewUIInventoryCtrl::GetPickedItem()) return;
    if (o.Buffs.IsBuffed(61) || o.Buffs.IsBuffed(72)) return;
    if (platform::GetTickCount() - g_HeroTeleportInTick < kArrivalWaitMs) return;
    CNewUISkillList* list = GetNewUISkillList();
    if (hero == g_pHero && list && list->GetHeroPriorSkill() == 40) {
        list->SetHeroPriorSkill(6);
        SendRequestMagicUnderRules(40, g_HeroKey, MAKER_WORD_LOWER);
        UpdateAttackAnimationSpeeds();
        SetAction(&o, 72, true);
        hero->Moving = 0;
        return;
    }
    if (IsTeleportBusy(o)) return;
    int a = g_TerrainAttribute[GetTerrainIndexWrapped(g_TargetX, g_TargetY)];
    if (a & 0x20) a &= ~0x20;
    if (a & 0x40) a &= ~0x40;
    if (a != 0) return;
    FaceHeroTargetPoint(hero, &o);
    if (g_bTeleportPending != 0 || g_GateRequestPending != 0 ||
        platform::GetTickCount() - g_GateRequestTime < kGateMoveWaitMs)
        return;
    g_bTeleportPending = 1;
    SendRequestPointTeleport(g_TargetX, g_TargetY);
    SetCharacterShockAction(hero);
}

}  // namespace

void UseClass035SkillChain(CHARACTER* hero, int skill, float range, bool targetPointFound) {
    if ((hero->Class & 7) != 0 || !targetPointFound) {
        UseClass5SkillChain(hero, skill, range, targetPointFound);
        return;
    }
    if (skill == 6) TeleportToPoint(hero);
    else if (skill == 15) BringPartyMember(hero);
}
