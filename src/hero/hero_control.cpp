// Hero control per tick: warp wait, head and body turn, walking along the path, the click trigger
// and what a click does (attack, sit, talk, pick up, walk), following, then the skill dispatcher.
#include "core/one_of.h"
#include "data/effect_type_numbers.h"
#include "hero/hero_control.h"

#include <cstdlib>

#include "characters/action_inputs.h"
#include "characters/character_actions.h"
#include "characters/upcalls.h"
#include "characters/character_passes.h"
#include "characters/passes/equipment_parts.h"
#include "characters/path_finder.h"
#include "characters/path_following.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/mouse_state.h"
#include "core/picking.h"
#include "core/scene_state.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "hero/skills/ammunition.h"
#include "hero/skills/attack_permission.h"
#include "hero/gate_walk_in.h"
#include "hero/mouse_picking.h"
#include "hero/pending_action.h"
#include "hero/requests/hero_requests.h"
#include "hero/requests/hero_special_action.h"
#include "hero/requests/hero_walk.h"
#include "hero/skills/skill_dispatch.h"
#include "hero/skills/skill_range.h"
#include "items/upcalls.h"
#include "receive/upcalls.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/hud/option_window.h"
#include "world_behaviours/direction.h"
#include "world/ground_items.h"
#include "world/terrain_grids.h"
#include "world/terrain_render.h"
#include "world/world_objects.h"
#include "ui/windows/upcalls.h"

// Runs one tick of the hero around a shared set of globals. A click stores what to do in the
// hero's PendingAction and where in the g_Target and index variables below, then either starts a
// walk or executes the action at once. A started walk is carried on by Walk in later ticks, which
// executes the same pending action on arrival, so these values must stay valid for the whole walk.
// ControlHero fixes the order: early exits, head, walk or body turn, gates, click or follow, then
// the skill dispatcher.
int32_t g_SelectedItem = -1;
int32_t g_SelectedNpc = -1;
int32_t g_SelectedCharacter = -1;
int32_t g_SelectedOperate = -1;
int32_t g_SelectedTarget = -1;
int32_t g_FollowTarget = -1;
int32_t g_PickupRequest = -1;
int32_t g_PotionUseDelay = 0;

void ResetPotionUseDelay() { g_PotionUseDelay = 0; }

void StopFollowing() { g_FollowTarget = -1; }
int GetSelectedCharacter() { return g_SelectedCharacter; }
// Ends the repeated attack only if it is aimed at this character, and leaves the selection itself
// in place.
void StopHeldAttackOn(int index) {
    if (g_HeldAttackMode != -1 && g_SelectedCharacter == index) g_HeldAttackMode = -1;
}
void SetSelectedCharacter(int index) { g_SelectedCharacter = index; }

int GetSelectedNpc() { return g_SelectedNpc; }
int GetPickupItemIndex() { return g_PickupItemIndex; }
void EndPickupRequest() { g_PickupRequest = -1; }
int32_t g_PendingTarget = -1;
int32_t g_TalkNpc = -1;
int32_t g_PickupItemIndex = -1;
int32_t g_TargetX = 0;
int32_t g_TargetY = 0;
int32_t g_TargetObjectType = 0;
float g_TargetObjectAngle = 0.0f;
uint8_t g_DirectPickup = 0;
uint8_t g_QueuedSkillIsSlot = 0;
int32_t g_QueuedSkill = 0;
int32_t g_QueuedSkillTarget = -1;
int32_t g_TurnRequestFrames = 0;
bool g_bDontMoveCursor = false;
float g_ClickTriggerStart = 0.0f;

namespace {

constexpr int kTurnCheckTicks = 40;
constexpr uint8_t kBodyTurnAction = 0x7A;
constexpr int kVirtualKeyShift = 0x10;
constexpr float kTriggerLimitSeconds = 3600.0f;
constexpr int kShopWindow = 12, kStorageWindow = 8;

// A tile is 100 units wide, so 1250 gives tile 12. The cast cuts toward zero: -50 gives 0, not -1.
int TileOf(float v) { return static_cast<int>(v / 100.0f); }

bool AutoAttackOn() {
    const CNewUIOptionWindow* option = GetNewUIOptionWindow();
    return option && option->IsAutoAttack();
}

bool InZivadIvodov() { return CMapManager::IsChaosCastle(g_MapManager.WorldActive); }

// Searches from the hero's logical tile, not its drawn position. The route goes into hero.Path, so
// call BeginHeroWalk only after a true result.
bool PathTo(CHARACTER& hero, int x, int y) {
    return FindPathTo(hero.PositionX, hero.PositionY, x, y, &hero.Path, 0.0f, 2);
}

// A failed path search is not an error here: the pending action then runs from where the hero
// stands.
void WalkOrAct(CHARACTER& hero) {
    if (PathTo(hero, g_TargetX, g_TargetY)) BeginHeroWalk(&hero, &hero.Object);
    else ExecuteHeroPendingAction(&hero, &hero.Object);
}

// Step 1: true when the hero may not act in this tick.
bool EndsEarly(CHARACTER& hero) {
    OBJECT& o = hero.Object;
    if (o.CurrentAction == 245) return true;
    if (CDirection::GetInstance()->IsCameraDirected()) {
        SetCharacterStandAction(&hero);
        return true;
    }
    // Buff 26 blocks control only while a character is selected; without a selection the hero may
    // still walk, and walking removes the buff.
    if (g_SelectedCharacter != -1 && o.Buffs.IsBuffed(26)) return true;
    if (hero.Dying != 0 || o.Buffs.IsBuffed(61) || o.Buffs.IsBuffed(72) || !o.Live) return true;
    // The countdown sits behind the exits above, so the wait does not run down while one of them
    // applies.
    if (g_WarpWaitTicks > 0) {
        --g_WarpWaitTicks;
        // 9999998 is the first tick after a gate request, and 29 the second tick with control back
        // after a wait.
        if (g_WarpWaitTicks == 9999998 || g_WarpWaitTicks == 29) SetCharacterStandAction(&hero);
    }
    // Control returns at 30 although the count runs on to 0. A level refusal sets 50, so the ticks
    // that count 49 down to 31 are blocked and the one reaching 30 goes on.
    return g_WarpWaitTicks > 30;
}

// Step 2: a right press over a character names it into the friend system's current window.
void NameIntoFriendWindow() {
    // The press is read but not cleared, so later steps still see it.
    if (!g_bMouseRightPressed || g_SelectedCharacter < 0 || g_SelectedCharacter >= MAX_CHARACTERS) return;
    VORN3B::CNewUIFriendWindow* friends = GetNewUIFriendWindow();
    CUIWindowMgr* manager = friends ? friends->GetWindowMgr() : nullptr;
    if (!manager || manager->GetTopWindowId() == 0) return;
    if (CUIBaseWindow* window = manager->GetWindow(manager->GetTopWindowId()))
        SetWindowInputText(window, g_Characters[g_SelectedCharacter].Name);
}

// Step 3: turns the head toward the cursor; true when it follows (the body may then turn).
bool TurnHead(CHARACTER& hero, float x0, float y0) {
    OBJECT& o = hero.Object;
    const int action = o.CurrentAction;
    const float facing = o.Angle[2];
    bool follows = action != 249;
    int yaw = static_cast<int>(facing);
    if (follows) {
        yaw = (static_cast<int>(CalcAngle(x0, y0, static_cast<float>(g_iMouseX), static_cast<float>(g_iMouseY)) +
                                facing) + 315) % 360;
        // The remainder keeps the sign of its left side, so a negative sum has to be lifted into 0
        // to 359 before the clamp.
        if (yaw < 0) yaw += 360;
        // Limits the head to 60 degrees either side of straight ahead, which is 180 here and 0
        // after the half turn below. A cursor angle plus facing of 225 gives 180 and ends as 0; a
        // sum of 300 gives 255, is cut to 240 and ends as 60.
        if (yaw < 120) yaw = 120;
        if (yaw > 240) yaw = 240;
        yaw = (yaw + 180) % 360;
    }
    o.HeadAngle[2] = 0.0f;
    // A held automatic attack keeps the head straight, and as this result is returned, it also
    // stops TurnBody from turning the hero away from its target.
    if ((AutoAttackOn() && g_HeldAttackMode != -1 && !InZivadIvodov()) || action == 66 || action == 249)
        follows = false;
    if (follows) {
        o.HeadAngle[0] = static_cast<float>(yaw);
        // Pitch is 0 at the anchor height 180, 9 at the top of the screen and -15 at 480 or lower.
        o.HeadAngle[1] = (180.0f - static_cast<float>(g_iMouseY < 480 ? g_iMouseY : 480)) * 0.05f;
    } else {
        o.HeadAngle[0] = o.HeadAngle[1] = 0.0f;
    }
    return follows;
}

// Step 4: one tick of the walk along the path.
void Walk(CHARACTER& hero) {
    OBJECT& o = hero.Object;
    // Unlike arrival, this branch itself clears neither Moving nor the path, so the walk can go on
    // once the buffs are gone.
    if (o.Buffs.IsBuffed(57) || o.Buffs.IsBuffed(65)) {
        SetCharacterStandAction(&hero);
        return;
    }
    SetCharacterWalkAction(&hero);
    // True means the path is used up. Moving is cleared before the action runs, because that
    // action may start a new walk.
    if (FollowPath(&hero, true)) {
        hero.Moving = 0;
        SetCharacterStandAction(&hero);
        g_TurnRequestFrames = 0;
        // Action 4, set by Sit, needs no ammunition check. For the others a hero with (Class & 7)
        // == 2 and no ammunition just stands; other classes act whatever the check says.
        if (hero.PendingAction == 4) ExecuteHeroPendingAction(&hero, &o);
        else if (!CheckHeroAmmunition() && (hero.Class & 7) == 2) SetCharacterStandAction(&hero);
        else ExecuteHeroPendingAction(&hero, &o);
        return;
    }
    o.Buffs.UnregisterBuff(26);  // every step wears it down
    MoveCharacterForward(&hero);
}

// Step 5: at most one body-turn request every 40 standing ticks, and only on a new direction.
void TurnBody(CHARACTER& hero, bool headFollows, float x0, float y0) {
    OBJECT& o = hero.Object;
    ++g_TurnRequestFrames;
    const int action = o.CurrentAction;
    const bool blocked = action == 81 || action == 83 || action == 94 || action == 233 || action == 235 ||
                         action == 239 || action == 240 || action == 254 || action == 255;
    // The count keeps growing while a turn is blocked, so the check runs on the first free tick
    // after 40 instead of waiting another 40.
    if (g_TurnRequestFrames < kTurnCheckTicks || g_bMouseOverInterface || blocked || !headFollows ||
        hero.AttackCounter != 0)
        return;
    // Reset before the directions are compared, so an unchanged direction also costs a full 40
    // ticks until the next check.
    g_TurnRequestFrames = 0;
    // Mirrors the screen angle into a world angle offset by 45 degrees: 100 becomes 305, and 30
    // becomes 375, then 15.
    int a = (405 - static_cast<int>(CalcAngle(static_cast<float>(g_iMouseX), static_cast<float>(g_iMouseY), x0, y0))) %
            360;
    if (a < 0) a += 360;
    const uint8_t now = GetDirectionCode(o.Angle[2]), wanted = GetDirectionCode(static_cast<float>(a));
    // Compares direction codes, not angles, so a small cursor move within one code sends nothing.
    if (now == wanted) return;
    // During action 61 the request still goes out, but the local angle stays.
    if (action != 61) o.Angle[2] = static_cast<float>(a);
    SendRequestAction(wanted, kBodyTurnAction);
}

// Step 8: a press, a held button or the automatic attack, once the repeat delay has passed.
bool TakeTrigger() {
    // Nothing is consumed while the delay runs, so a press made in that time stays set and is
    // taken later.
    if (g_iHeroClickRepeat < g_iHeroClickDelay) return false;
    bool trigger = false;
    if (g_bMouseLeftPressed) {
        g_bMouseLeftPressed = false;
        trigger = true;
    } else if (g_bMouseLeftHeld) {
        trigger = true;
    } else if (AutoAttackOn() && !InZivadIvodov() && g_HeldAttackMode == 1 && g_SelectedCharacter != -1) {
        trigger = true;
    }
    if (!trigger) {
        // The start moves only in a tick without a trigger, so the time measured below is that of
        // one unbroken run.
        g_ClickTriggerStart = g_fWorldTime;
        return false;
    }
    // Cleared before ControlHero tests it, so a trigger ends the following and is handled as a
    // click in the same tick.
    g_FollowTarget = -1;
    // World time is in milliseconds: a run begun at 10000 is cut off from 3610000 on, and both
    // button flags are dropped.
    if ((g_fWorldTime - g_ClickTriggerStart) / 1000.0f >= kTriggerLimitSeconds) {
        g_bMouseLeftPressed = g_bMouseLeftHeld = false;
        return false;
    }
    return true;
}

void Follow(CHARACTER& hero) {
    // Tested every tick, since the followed character can disappear at any time; following then
    // ends.
    if (g_FollowTarget < 0 || g_FollowTarget >= MAX_CHARACTERS || !g_Characters[g_FollowTarget].Object.Live) {
        g_FollowTarget = -1;
        return;
    }
    const OBJECT& target = g_Characters[g_FollowTarget].Object;
    // Replaces any earlier attack, talk or pick-up, so that arriving beside the followed character
    // does not run it.
    hero.PendingAction = 0;
    g_PendingTarget = g_FollowTarget;
    g_TargetX = TileOf(target.Position[0]);
    g_TargetY = TileOf(target.Position[1]);
    if (PathTo(hero, g_TargetX, g_TargetY)) BeginHeroWalk(&hero, &hero.Object);
}

bool IsBusy(const CHARACTER& hero) {
    const OBJECT& o = hero.Object;
    const int a = o.CurrentAction;
    // These exceptions must come first: 77 lies inside the busy range 38 to 185 and would
    // otherwise block clicks. They also override the teleport and alpha tests.
    if (InRange(a, 76, 79) || InRange(a, 110, 129) || InRange(a, 142, 144) || InRange(a, 266, 277)) return false;
    return a == 230 || o.TeleportState == 1 || o.TeleportState == 2 || o.Alpha < 0.7f || InRange(a, 38, 185) ||
           InRange(a, 246, 258);
}

// Outside the 256 x 256 grid the output is left untouched, so callers preset it to the value they
// want in that case.
bool TileAttribute(int x, int y, uint16_t* attribute) {
    if (x < 0 || x > 255 || y < 0 || y > 255) return false;
    *attribute = g_TerrainAttribute[y * 256 + x];
    return true;
}

// 12.4; false when the tick ends here (no ammunition for an attack from where the hero stands).
bool Attack(CHARACTER& hero, bool* handled) {
    *handled = false;
    // Unhandled with a true result lets TakeClick try the next kind of click. Past this line the
    // click belongs to the attack, even if nothing comes of it.
    if (hero.SafeZone != 0 || !CanAttackCharacter()) return true;
    *handled = true;
    // A bow walking on its own way says where it stands before it shoots.
    if (hero.Moving && hero.PendingAction == 0 && (hero.Class & 7) == 2 && g_HeroAttributes &&
        CCharacterManager::GetBowKind(g_HeroAttributes->equipment[0].type) != 0)
        SendRequestTilePosition(hero.PositionX, hero.PositionY);
    const CHARACTER& target = g_Characters[g_SelectedCharacter];
    // Lets TakeTrigger repeat the attack without the button when automatic attack is on.
    g_HeldAttackMode = 1;
    hero.PendingAction = 3;
    g_PendingTarget = g_SelectedCharacter;
    g_TargetX = target.PositionX;
    g_TargetY = target.PositionY;
    // A blocked line of sight uses up the click, but the target and the pending action stay
    // stored.
    if (!HasLineOfSight(hero.PositionX, hero.PositionY, g_TargetX, g_TargetY)) return true;
    // A ranged attacker shoots from where it stands; anyone else walks up first.
    const bool ranged = CCharacterManager::GetHeroBowHand() != 0 || hero.MonsterType == 9;
    // The search stands first, so it runs for ranged heroes too. Without a path, a melee hero also
    // goes on to attack from its place.
    if (PathTo(hero, g_TargetX, g_TargetY) && !ranged) {
        BeginHeroWalk(&hero, &hero.Object);
        return true;
    }
    // False ends the whole tick: ControlHero then skips the click count, the skill dispatcher and
    // the ground tile update.
    if (!CheckHeroAmmunition()) return false;
    ExecuteHeroPendingAction(&hero, &hero.Object);
    return true;
}

bool Sit(CHARACTER& hero) {
    if (g_SelectedOperate < 0 || g_SelectedOperate >= MAX_OPERATE_OBJECTS) return false;
    // A mounted hero does not sit; false passes the click on to Talk, PickUp and the ground.
    if (RidesAnyMount(&hero)) return false;
    const OBJECT* object = g_OperateObjects[g_SelectedOperate].Owner;
    if (!object) return false;
    g_TargetX = TileOf(object->Position[0]);
    g_TargetY = TileOf(object->Position[1]);
    uint16_t attribute = 0xFFFF;
    // Only the exact values 0, 1 and 0x40 allow sitting, so 0x41 is refused. A refusal, or a hero
    // still moving, returns true and uses up the click instead of walking there.
    if (!TileAttribute(g_TargetX, g_TargetY, &attribute) || !(attribute == 0x40 || attribute < 2) || hero.Moving)
        return true;
    hero.PendingAction = 4;
    g_TargetObjectType = object->Type;
    g_TargetObjectAngle = object->Angle[2];
    WalkOrAct(hero);
    return true;
}

bool Talk(CHARACTER& hero) {
    if (g_SelectedNpc < 0 || g_SelectedNpc >= MAX_CHARACTERS) return false;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // With either window open the click is not a talk and falls through to items and ground.
    if (ui && (ui->IsVisible(kShopWindow) || ui->IsVisible(kStorageWindow))) return false;
    const CHARACTER& npc = g_Characters[g_SelectedNpc];
    // Under buff 27 the earlier pending action stays, while the targets below are still replaced.
    if (!hero.Object.Buffs.IsBuffed(27)) hero.PendingAction = 2;
    g_PendingTarget = g_TalkNpc = g_SelectedNpc;
    g_TargetX = npc.PositionX;
    g_TargetY = npc.PositionY;
    g_TargetObjectType = npc.Object.Type;
    g_TargetObjectAngle = npc.Object.Angle[2];
    if (npc.Object.Type == 1077) {
        const float dx = hero.Object.Position[0] - npc.Object.Position[0];
        const float dy = hero.Object.Position[1] - npc.Object.Position[1];
        // This NPC type is reached from 5.5 tiles away without walking. Squares are compared to
        // save the root: offsets of 300 and 400 give 250000, below 302500.
        if (dx * dx + dy * dy <= 550.0f * 550.0f) {
            ExecuteHeroPendingAction(&hero, &hero.Object);
            return true;
        }
    }
    WalkOrAct(hero);
    return true;
}

bool PickUp(CHARACTER& hero) {
    if (g_SelectedItem < 0 || g_SelectedItem >= MAX_GROUND_ITEMS) return false;
    const OBJECT& item = g_GroundItems[g_SelectedItem].Object;
    hero.PendingAction = 1;
    g_PickupItemIndex = g_SelectedItem;
    g_TargetX = TileOf(item.Position[0]);
    g_TargetY = TileOf(item.Position[1]);
    if (PathTo(hero, g_TargetX, g_TargetY)) {
        BeginHeroWalk(&hero, &hero.Object);
    } else {
        ExecuteHeroPendingAction(&hero, &hero.Object);
        // Cleared because the pick-up has just run. In the walking branch it must stay set, since
        // Walk needs it on arrival.
        hero.PendingAction = 0;
    }
    return true;
}

void WalkToGround(CHARACTER& hero) {
    if (IsKeyHeld(kVirtualKeyShift)) return;
    // This pass finds the ground point under the cursor, so it has to run before g_TerrainPicked
    // and g_vCollisionPoint are read.
    RenderTerrain(true);
    if (!g_TerrainPicked) return;
    // The mask wraps the tile into 0 to 255, tile 256 becoming 0, so the attribute lookup below
    // cannot fail.
    const int x = TileOf(g_vCollisionPoint[0]) & 0xFF, y = TileOf(g_vCollisionPoint[1]) & 0xFF;
    g_TargetX = x;
    g_TargetY = y;
    uint16_t attribute = 0;
    TileAttribute(x, y, &attribute);
    // Flags a tile for the cursor only: 0x08 sets it, 0x28 and 0x04 do not. Whether the hero walks
    // is still decided by the path search.
    g_bDontMoveCursor = attribute >= 8 && !(attribute & 0x20) && !(attribute & 0x40);
    const OBJECT& o = hero.Object;
    if (hero.Moving) {
        // The drawn position may lag the logical tile; a click then waits for it to catch up.
        if (std::abs(hero.PositionX - TileOf(o.Position[0])) >= 2 || std::abs(hero.PositionY - TileOf(o.Position[1])) >= 2)
            return;
        if (hero.PositionX == x && hero.PositionY == y) return;
    }
    if (!PathTo(hero, x, y)) return;
    hero.PendingAction = 0;
    BeginHeroWalk(&hero, &hero.Object);
    // The marker of where the walk goes, unless that tile hides it.
    RemoveEffectsOfType(EFFECT_WALK_MARKER);
    if (!(attribute & 0x04)) {
        const float yellow[3] = {1.0f, 1.0f, 0.0f};
        SpawnEffect(EFFECT_WALK_MARKER, g_vCollisionPoint, hero.Object.Angle, yellow, 0, &hero.Object, -1, 0, 0, 0, 0.6f,
                    -1);
    }
}

// Steps 11 and 12; false when the rest of the tick is skipped.
// A one-handed weapon left alone in the left hand goes to the right hand.
void MoveLoneLeftWeaponToRightHand(CHARACTER& hero) {
    if (!g_HeroAttributes || CNewUIInventoryCtrl::GetPickedItem()) return;
    ITEM* hands = g_HeroAttributes->equipment;
    const int t = hands[1].type;
    // Item types come 512 to a group: this takes groups 0 to 2 and group 5, leaving out indexes 21
    // to 29 of group 5.
    const bool weapon = (t >= 0 && t <= 1535) || (t >= 2560 && t <= 3071 && !(t >= 2581 && t <= 2589));
    if (hands[0].type != -1 || !weapon || !CNewUIMyInventory::IsEquipable(1, &hands[1])) return;
    // Copied before the slot is emptied: the request below sends this copy, and
    // GetHeroWeaponInTransit hands it out while the move is pending.
    g_EquipMoveItem = hands[1];
    hands[1].type = -1;
    hands[1].levelOption = 0;
    // Has to follow the emptying of the slot, because the hero's parts are rebuilt from the
    // equipment as it now stands.
    SetHeroPartsFromEquipment(&hero);
    g_EquipMoveSource = {EQUIP_MOVE_FROM_EQUIPMENT, 1, 0};
    SendRequestEquipmentItem(0, 1, &g_EquipMoveItem, 0, 0);
}

bool TakeClick(CHARACTER& hero) {
    // A busy hero ignores the click without resetting the repeat count, so a held button is tried
    // again next tick.
    if (IsBusy(hero)) return true;
    MoveLoneLeftWeaponToRightHand(hero);
    // ControlHero adds one at the end of this tick, so with a delay of 3 the next click is taken
    // three ticks later.
    g_iHeroClickRepeat = 0;
    bool handled = false;
    if (!Attack(hero, &handled)) return false;
    // The order is the priority when several things are selected; evaluation stops at the first
    // one that takes the click, and the ground comes last.
    if (handled || Sit(hero) || Talk(hero) || PickUp(hero)) return true;
    WalkToGround(hero);
    return true;
}

void StoreHeroTileTexture(const CHARACTER& hero) {
    // Each coordinate is cut to whole tiles before the row is multiplied: x 1250 and y 340 give 3
    // * 256 + 12 = 780. The clamps keep a position off the map inside the array.
    int i = static_cast<int>(hero.Object.Position[1]) / 100 * 256 + static_cast<int>(hero.Object.Position[0]) / 100;
    if (i < 0) i = 0;
    if (i > TERRAIN_CELLS - 1) i = TERRAIN_CELLS - 1;
    g_iHeroGroundTile = g_TerrainLayer1[i];
}

}  // namespace

void ClearHeroSelections() {
    g_SelectedItem = g_SelectedNpc = g_SelectedCharacter = g_SelectedOperate = g_SelectedTarget = -1;
    g_HeldAttackMode = -1;
}

void ResetHeroOnWorldEntry() {
    ClearHeroSelections();
    ResetHeroPositionReport();
}

void ControlHero() {
    if (!g_pHero) return;
    CHARACTER& hero = *g_pHero;
    if (EndsEarly(hero)) return;
    NameIntoFriendWindow();
    const float x0 = static_cast<float>(GetFreeScreenWidth() / 2), y0 = 180.0f;
    const bool headFollows = TurnHead(hero, x0, y0);
    if (hero.Moving) {
        Walk(hero);
    } else {
        TurnBody(hero, headFollows, x0, y0);
        UpdateHeroSpecialAction(&hero);
    }
    // Runs before the click step, so that a gate request can clear the selections first.
    CheckGateWalkIn();
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const bool onInterface = g_bMouseOverInterface || (ui && ui->IsMouseUsedByUI());
    // Following goes on while the cursor is over a window; otherwise the interface blocks clicks
    // and also stops the repeat count.
    if (!onInterface || g_FollowTarget != -1) {
        const bool trigger = TakeTrigger();
        if (g_FollowTarget != -1) {
            Follow(hero);
        } else if (trigger && !TakeClick(hero)) {
            return;
        }
        ++g_iHeroClickRepeat;
    }
    UseHeroSkill(g_pHero);
    StoreHeroTileTexture(hero);
}

int32_t GetSelectedItem() { return g_SelectedItem; }

void DropHeroAttackTarget() {
    g_SelectedCharacter = -1;
    g_HeldAttackMode = -1;
}

int GetTalkNpc() { return g_TalkNpc; }

// The lone left-hand weapon hero control moved to the right hand, until the server answers the move.
const ITEM* GetHeroWeaponInTransit(int* hand) {
    // The move globals can describe any item move, so source and slot are tested too. The result
    // points at the shared copy, so use it only while the move is pending.
    const bool moving = g_bItemMovePending && g_EquipMoveSource.owner == EQUIP_MOVE_FROM_EQUIPMENT &&
                        g_EquipMoveSource.slot == 1 && g_EquipMoveItem.type != -1;
    if (hand) *hand = moving ? 1 : 0;
    return moving ? &g_EquipMoveItem : nullptr;
}
