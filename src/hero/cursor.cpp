// The client's own cursor: the sprite rule and its drawing.
#include "hero/cursor.h"

#include <cmath>

#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "hero/skills/attack_permission.h"
#include "hero/hero_control.h"
#include "platform/gl_api.h"
#include "ui/classic/old_dialog_kind.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/command_window.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/shops/npc_shop.h"
#include "world/world_objects.h"

namespace {

// Chooses and draws the mouse cursor in three steps: GatherCursorInputs copies the global state
// into a plain struct, ChooseCursorSprite turns that struct and the mouse point into a sprite, and
// RenderCursor draws it. The choice is a chain of tests where the first match wins, so their order
// is the priority: what is selected under the mouse comes before the command window, then repair,
// then the mouse button. New state that should affect the sprite has to go through CursorInputs,
// since the choice itself reads no globals.
constexpr int kAttack2 = 30011, kArrow = 30012, kPush = 30013, kAttack = 30014, kGet = 30015, kTalk = 30016,
              kRepair = 30017, kLean = 30018, kSit = 30019, kDontMove = 30020, kCommandTarget = 31238;
constexpr int kSiegeWorld = 30, kZedivez2ndWorld = 38;
constexpr int kCommandWindow = 10, kNpcShop = 12, kInventory = 13;
constexpr int kShopRepairState = 2;

// The picture starts 2 units left of and above the mouse point: a mouse at (100, 80) puts it at
// (98, 78).
CursorSprite Plain(int texture, int mouseX, int mouseY) {
    CursorSprite s;
    s.drawn = true;
    s.texture = texture;
    s.x = static_cast<float>(mouseX - 2);
    s.y = static_cast<float>(mouseY - 2);
    return s;
}

CursorSprite Rotated(int texture, float x, float y, float angle) {
    CursorSprite s;
    s.drawn = true;
    s.texture = texture;
    s.x = x;
    s.y = y;
    s.rotated = true;
    s.angle = angle;
    return s;
}

// The window of that interface id while it is shown, null otherwise.
template <class Window>
const Window* ShownWindow(const CNewUISystem* ui, int id) {
    // The id and the Window type must belong together; on a mismatch the cast gives null, which
    // callers treat like a hidden window.
    if (!ui || !ui->IsVisible(id)) return nullptr;
    return dynamic_cast<const Window*>(ui->GetNewUIWindow(id));
}

// Model numbers count only together with their world: 133 matches in world 0 but not in world 1.
bool IsLeanObject(int model, int world) {
    return (world == 0 && model == 133) || (world == 1 && model == 60) || (world == 2 && model == 91) ||
           (world == 3 && model == 38);
}

}  // namespace

CursorSprite ChooseCursorSprite(const CursorInputs& in, int mx, int my) {
    if (in.classicMode != 0) return Plain(kArrow, mx, my);
    if (in.selectedItem != -1) return Plain(kGet, mx, my);
    if (in.selectedNpc != -1) {
        if (in.world == kZedivez2ndWorld) return Plain(kAttack2, mx, my);
        // The frame changes every 100 ms and repeats after 600: at 1350 ms the step is 13, and 13
        // % 6 gives frame 1.
        const int f = static_cast<int>(in.frameTime * 0.01f) % 6;
        CursorSprite s = Plain(kTalk, mx, my);
        // The texture holds four quarters. Frames 0 to 3 show upper left, upper right, lower left
        // and lower right, then 4 and 5 go back through lower left and upper right.
        s.u = (f == 1 || f == 3 || f == 5) ? 0.5f : 0.0f;
        s.v = (f == 2 || f == 3 || f == 4) ? 0.5f : 0.0f;
        s.width = s.height = 0.5f;
        return s;
    }
    if (in.selectedOperate != -1) return Plain(IsLeanObject(in.operateModel, in.world) ? kLean : kSit, mx, my);
    // In a safe zone a selected character is ignored and the later tests decide.
    if (!in.heroInSafeZone && in.selectedCharacter != -1) {
        if (in.canAttack && !in.mouseOnInterface) return Plain(in.world == kSiegeWorld ? kAttack2 : kAttack, mx, my);
        return Plain(kArrow, mx, my);
    }
    // While the window is open its state settles the matter. A state other than 9, 0 and 1 returns
    // a sprite with drawn false, so RenderCursor draws nothing.
    if (in.commandWindowOpen) {
        if (in.commandCursorState == 9) return Plain(kCommandTarget, mx, my);
        if (in.commandCursorState == 0) return Plain(kArrow, mx, my);
        if (in.commandCursorState == 1) return Plain(kPush, mx, my);
        return CursorSprite();
    }
    // A rotated sprite is placed by its centre. An upright one of 24 by 24 has its centre at (mx +
    // 10, my + 10), so the tilted one sits 5 further left and 8 lower.
    const float tiltedX = static_cast<float>(mx + 5), tiltedY = static_cast<float>(my + 18);
    if (in.repairMode) return in.leftButton ? Rotated(kRepair, tiltedX, tiltedY, 45.0f) : Plain(kRepair, mx, my);
    if (in.repairTooltipState == 2) {
        // The sine has a period of about 314 ms, so the sprite swaps between upright and tilted
        // roughly every 157 ms. The upright centre matches where Plain would put it.
        if (std::sin(static_cast<double>(in.frameTime) * 0.02) > 0.0)
            return Rotated(kRepair, static_cast<float>(mx + 10), static_cast<float>(my + 10), 0.0f);
        return Rotated(kRepair, tiltedX, tiltedY, 45.0f);
    }
    if (!in.leftButton) return Plain(kArrow, mx, my);
    return Plain(in.dontMove ? kDontMove : kPush, mx, my);
}

CursorInputs GatherCursorInputs() {
    CursorInputs in;
    in.classicMode = g_iOldDialogKind;
    in.selectedItem = g_SelectedItem;
    in.selectedNpc = g_SelectedNpc;
    in.selectedOperate = g_SelectedOperate;
    in.selectedCharacter = g_SelectedCharacter;
    // With an index out of range or an object without owner, operateModel stays -1, which matches
    // no lean object, so a selected object then gets the sit sprite.
    if (g_SelectedOperate >= 0 && g_SelectedOperate < MAX_OPERATE_OBJECTS && g_OperateObjects[g_SelectedOperate].Owner)
        in.operateModel = g_OperateObjects[g_SelectedOperate].Owner->Type;
    in.world = g_MapManager.WorldActive;
    in.heroInSafeZone = g_pHero && g_pHero->SafeZone != 0;
    // The permission is asked for only when a character is selected.
    in.canAttack = g_SelectedCharacter != -1 && CanAttackCharacter();
    in.mouseOnInterface = g_bMouseOverInterface;
    const CNewUISystem* ui = CNewUISystem::GetInstance();
    in.commandWindowOpen = ui && ui->IsVisible(kCommandWindow);
    // With the window hidden the state keeps its default 0.
    if (const auto* command = ShownWindow<CNewUICommandWindow>(ui, kCommandWindow))
        in.commandCursorState = command->GetCursorMode();
    const auto* inventory = ShownWindow<CNewUIMyInventory>(ui, kInventory);
    const auto* shop = ShownWindow<CNewUINPCShop>(ui, kNpcShop);
    // Either window alone can switch repair on; a hidden one is null here and contributes nothing.
    in.repairMode = (inventory && inventory->IsRepairMode() == 1) || (shop && shop->GetRepairState() == kShopRepairState);
    in.repairTooltipState = g_RepairCursorState;
    in.leftButton = g_bMouseLeftHeld;
    in.dontMove = g_bDontMoveCursor;
    in.frameTime = g_fWorldTime;
    return in;
}

void RenderCursor() {
    const CursorSprite s = ChooseCursorSprite(GatherCursorInputs(), g_iMouseX, g_iMouseY);
    if (!s.drawn) return;
    EnableAlphaBlend(true);
    // The GL colour carries over from earlier drawing, so it is set to white to keep the sprite
    // from being tinted.
    gl.Color3f(1.0f, 1.0f, 1.0f);
    if (s.rotated)
        RenderBitmapLocalRotate(s.texture, s.x, s.y, 24.0f, 24.0f, s.angle, s.u, s.v, s.width, s.height);
    else
        RenderBitmap(s.texture, s.x, s.y, 24.0f, 24.0f, s.u, s.v, s.width, s.height);
}
