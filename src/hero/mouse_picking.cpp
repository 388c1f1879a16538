// Mouse picking: the cursor ray against the boxes of characters, ground items and operate objects.
#include "hero/mouse_picking.h"

#include "characters/upcalls.h"
#include "world/upcalls.h"
#include "core/camera.h"
#include "core/mouse_state.h"
#include "core/picking.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/party_manager.h"
#include "data/world_number.h"
#include "hero/hero_control.h"
#include "platform/window.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/hud/option_window.h"
#include "ui/windows/social/party_list_window.h"
#include "world/ground_items.h"
#include "world_modules/world_modules.h"
#include "world/terrain_grids.h"
#include "world/terrain_render.h"
#include "world/world_objects.h"

// Turns the cursor ray into the selection globals, where -1 means nothing is selected.
// UpdateMouseRay has to run first, because the box tests use the segment from g_vCameraEye to
// g_MouseRayTarget. UpdateMousePicking then decides whether an auto-attack target survives, clears
// the other selections and tries the kinds of target in an order set by Alt, the party list or the
// hero's skill. The Pick functions also own the light: they reset it on visible candidates before
// searching, and the item and operate picks brighten their hit.
int32_t g_HeldAttackMode = -1;

namespace {

constexpr int kWorldAreaBottom = 429;
constexpr int kVirtualKeyAlt = 0x12;
// Kinds are bits and a mask may join several: 34 is 32 + 2, so it accepts kinds 2 and 32.
constexpr uint8_t kMonsters = 34, kPlayers = 1, kNpcs = 4;
const uint16_t kSupportSkills[] = {15, 16, 26, 27, 28, 403, 404, 406, 413, 417, 420, 422, 423};

bool IsSupportSkill(int skill) {
    for (uint16_t s : kSupportSkills)
        if (s == skill) return true;
    return false;
}

// True when the kind has no bit outside the mask: 2 & ~34 is 0 and passes, 1 & ~34 is 1 and fails.
// Kind 0 passes every mask, so callers need their other filters too.
bool KindWithin(uint8_t kind, uint8_t mask) { return (kind & ~mask) == 0; }

void SetAddedLight(OBJECT& o, float r, float g, float b) {
    o.Light[0] = r;
    o.Light[1] = g;
    o.Light[2] = b;
}

// Puts back the unselected light. A Level outside 0 to 4 keeps the light it had, and the PKLevel
// test comes last so that it overrides the variant's colour.
void RepaintCharacter(CHARACTER& c) {
    OBJECT& o = c.Object;
    o.TerrainLit = 1;
    // The colour variant is the 16-bit variant level the creation table gives the stronger monsters.
    switch (c.Level) {
    case 0: SetAddedLight(o, 0.2f, 0.2f, 0.2f); break;
    case 1: SetAddedLight(o, -0.4f, -0.4f, -0.4f); break;
    case 2: SetAddedLight(o, 0.2f, -0.6f, -0.6f); break;
    case 3: SetAddedLight(o, 1.5f, 1.5f, 1.5f); break;
    case 4: SetAddedLight(o, 0.3f, 0.2f, -0.5f); break;
    default: break;
    }
    if (c.PKLevel >= 6) SetAddedLight(o, -0.4f, -0.4f, -0.4f);
}

// The box is a copy, so the enlargements below apply to one test and do not pile up in the
// object's CollisionBox from frame to frame.
OBB_t BoxOf(const OBJECT& o) {
    OBB_t box;
    VectorCopy(o.CollisionBox[0], box.StartPos);
    VectorCopy(o.CollisionBox[1], box.XAxis);
    VectorCopy(o.CollisionBox[2], box.YAxis);
    VectorCopy(o.CollisionBox[3], box.ZAxis);
    // A few tall or wide models reach beyond their bounds.
    if (o.Type == 1079) box.StartPos[2] += 300.0f;
    if (o.Type == 728 || o.Type == 729) box.StartPos[2] += 200.0f;
    // On x the start moves back 100 and the axis grows by 100, so their sum stays put and the box
    // widens to one side only. On z both grow, so the sum rises by 200.
    if (o.Type == 1077) {
        box.StartPos[0] -= 100.0f;
        box.StartPos[2] += 100.0f;
        box.XAxis[0] += 100.0f;
        box.ZAxis[2] += 100.0f;
    }
    return box;
}

bool RayCrosses(const OBB_t& box) { return SegmentIntersectsBox(g_vCameraEye, g_MouseRayTarget, box); }

bool ItemHeld() { return CNewUIInventoryCtrl::GetPickedItem() != nullptr; }

bool AutoAttackOn() {
    const CNewUIOptionWindow* option = GetNewUIOptionWindow();
    return option && option->IsAutoAttack();
}

// Runs before any pick. It leaves either -1, which lets a new character be picked, or the old
// target, which makes the normal order skip every pick. A target is kept only with auto-attack on,
// outside Chaos Castle, while it is of kind 2 and not dying and an attack mode is held.
void KeepOrDropAutoAttackSelection() {
    if (!AutoAttackOn() || CMapManager::IsChaosCastle(g_MapManager.WorldActive)) {
        g_SelectedCharacter = g_HeldAttackMode = -1;
        return;
    }
    if (g_SelectedCharacter < 0 || g_SelectedCharacter > MAX_CHARACTERS) {
        g_SelectedCharacter = g_HeldAttackMode = -1;
        return;
    }
    const CHARACTER& c = g_Characters[g_SelectedCharacter];
    if (c.Dying != 0 || c.Object.Kind != 2) {
        g_SelectedCharacter = g_HeldAttackMode = -1;
        return;
    }
    if (g_HeldAttackMode == -1) {
        g_SelectedCharacter = -1;
        return;
    }
    // A mouse button frees the target but not g_HeldAttackMode, so a click can choose another
    // character and the mode carries over. UpdateMousePicking clears the mode if nothing is found.
    const bool anyButton = g_bMouseLeftHeld || g_bMouseLeftPressed || g_bMouseRightHeld || g_bMouseRightPressed;
    if (anyButton || (g_pHero && g_pHero->Dying != 0)) g_SelectedCharacter = -1;
}

// Decides whether players are tried before monsters: only for class codes 0 and 2, and only while
// the current skill slot holds one of the support skills.
bool HeroPrefersPlayers() {
    if (!g_pHero || !g_HeroAttributes) return false;
    const int classCode = g_pHero->Class & 7;
    if (classCode != 0 && classCode != 2) return false;
    const int slot = g_pHero->SkillSlot;
    return slot < MAX_HERO_SKILLS && IsSupportSkill(g_HeroAttributes->skills[slot]);
}

}  // namespace

bool IsCursorInWorldArea(int x, int y) { return x >= 0 && x < GetFreeScreenWidth() && y >= 0 && y < kWorldAreaBottom; }

void UpdateMouseRay() { ScreenToWorldRay(g_iMouseX, g_iMouseY, g_MouseRayTarget, true); }

// Works in two passes. The first resets the light of every visible character of the mask, even
// those the ray misses or the search rejects; the second looks for the nearest hit.
int PickCharacter(uint8_t kindMask) {
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        CHARACTER& c = g_Characters[i];
        const OBJECT& o = c.Object;
        if (KindWithin(o.Kind, kindMask) && o.Live && o.Visible && o.Alpha > 0.0f) RepaintCharacter(c);
    }
    CPartyManager::GetInstance()->SearchPartyMembers();
    // Distances are compared squared, which keeps their order without a root. The start value of
    // 1e12 limits picking to 1,000,000 units from the camera.
    float best = 1e12f;
    int result = -1;
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        const CHARACTER& c = g_Characters[i];
        const OBJECT& o = c.Object;
        if (!o.Live || !o.Visible || o.Alpha <= 0.0f || c.Dying != 0 || o.Buffs.IsBuffed(27)) continue;
        // The hero can be picked only in scene state 4; otherwise he would block what stands
        // behind him.
        if (&c == g_pHero && g_iSceneState != 4) continue;
        if (!c.Pickable) continue;
        if (!KindWithin(o.Kind, kindMask)) continue;
        if (!RayCrosses(BoxOf(o))) continue;
        float d = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            const float delta = o.Position[axis] - g_vCameraEye[axis];
            d += delta * delta;
        }
        if (!(d < best)) continue;
        // In world 2 a target on ground value 3 is skipped unless the hero's own tile is 3 or 11.
        // Cells are 100 units wide and 256 to a row: x 1250, y 300 gives 3 * 256 + 12 = 780. A
        // skipped target leaves best alone, so one farther away can still win.
        if (g_MapManager.WorldActive == 2) {
            const int index = static_cast<int>(o.Position[1]) / 100 * 256 + static_cast<int>(o.Position[0]) / 100;
            const int t = index >= 0 && index < TERRAIN_CELLS ? g_TerrainLayer1[index] : 0;
            if (t == 3 && g_iHeroGroundTile != 3 && g_iHeroGroundTile != 11) continue;
        }
        result = i;
        best = d;
    }
    return result;
}

// The lowest index the ray crosses wins, not the nearest item. The hit loses its terrain light,
// which the first loop of a later call gives back.
int PickGroundItem() {
    for (GROUND_ITEM& item : g_GroundItems)
        if (item.Object.Live && item.Object.Visible) {
            item.Object.TerrainLit = 1;
            SetAddedLight(item.Object, 0.2f, 0.2f, 0.2f);
        }
    for (int i = 0; i < MAX_GROUND_ITEMS; ++i) {
        OBJECT& o = g_GroundItems[i].Object;
        if (!o.Live || !o.Visible || !RayCrosses(BoxOf(o))) continue;
        o.TerrainLit = 0;
        SetAddedLight(o, 1.5f, 1.5f, 1.5f);
        return i;
    }
    return -1;
}

int PickOperateObject() {
    for (OPERATE& slot : g_OperateObjects)
        if (slot.Live && slot.Owner && slot.Owner->Visible && slot.Owner->HiddenMesh == -1)
            SetAddedLight(*slot.Owner, 0.2f, 0.2f, 0.2f);
    // This comes after the light reset, so no object stays bright when the siege makes them
    // unpickable.
    if (IsCastleSiegeInProgress() && g_MapManager.WorldActive == 30) return -1;
    for (int i = 0; i < MAX_OPERATE_OBJECTS; ++i) {
        OPERATE& slot = g_OperateObjects[i];
        if (!slot.Live || !slot.Owner || !slot.Owner->Visible || !RayCrosses(BoxOf(*slot.Owner))) continue;
        SetAddedLight(*slot.Owner, 1.5f, 1.5f, 1.5f);
        return i;
    }
    return -1;
}

namespace {

void PickInNormalOrder() {
    const bool players = HeroPrefersPlayers();
    const uint8_t first = players ? kPlayers : kMonsters, second = players ? kMonsters : kPlayers;
    if (g_SelectedCharacter == -1) g_SelectedCharacter = PickCharacter(first);
    // Each assignment runs only if the one before it found nothing, so at most one selection is
    // filled. A held inventory item rules out ground items but not operate objects.
    if (g_SelectedCharacter == -1 && (g_SelectedCharacter = PickCharacter(second)) == -1 &&
        (g_SelectedNpc = PickCharacter(kNpcs)) == -1) {
        if (!ItemHeld()) g_SelectedItem = PickGroundItem();
        if (g_SelectedItem == -1) g_SelectedOperate = PickOperateObject();
    }
    // A kept target means PickCharacter did not run, and with it the party search it makes; this
    // call makes up for that.
    if (g_SelectedCharacter != -1 && g_HeldAttackMode != -1) CPartyManager::GetInstance()->SearchPartyMembers();
}

}  // namespace

void UpdateMousePicking() {
    KeepOrDropAutoAttackSelection();
    // g_SelectedCharacter is left out because the step above has already settled it.
    g_SelectedItem = g_SelectedNpc = g_SelectedOperate = -1;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUIPartyListWindow* party = ui ? dynamic_cast<CNewUIPartyListWindow*>(ui->GetNewUIWindow(43)) : nullptr;
    // Over the interface nothing is picked, but a kept auto-attack target stays selected.
    if (g_bMouseOverInterface || (ui && ui->IsMouseUsedByUI()) || !IsCursorInWorldArea(g_iMouseX, g_iMouseY)) {
        CPartyManager::GetInstance()->SearchPartyMembers();
    } else if (platform::IsVirtualKeyHeld(kVirtualKeyAlt)) {
        if (!ItemHeld()) g_SelectedItem = PickGroundItem();
        if (g_SelectedItem != -1) {
            CPartyManager::GetInstance()->SearchPartyMembers();
        } else if ((g_SelectedNpc = PickCharacter(kNpcs)) == -1 &&
                   (g_SelectedCharacter = PickCharacter(kMonsters)) == -1 &&
                   (g_SelectedCharacter = PickCharacter(kPlayers)) == -1) {
            g_SelectedOperate = PickOperateObject();
        }
    } else if (party && party->GetHoveredMemberCharacter() != -1) {
        // The party list chose a member: that selection stands this frame.
        CPartyManager::GetInstance()->SearchPartyMembers();
    } else {
        PickInNormalOrder();
    }
    if (g_SelectedCharacter == -1) g_HeldAttackMode = -1;
    if (party) party->UpdateMemberViewStates();
}

// The test for a negative index matters: an empty selection is -1 and would otherwise match index
// -1.
bool IsCharacterHighlighted(int index) { return index >= 0 && (index == g_SelectedCharacter || index == g_SelectedNpc); }
