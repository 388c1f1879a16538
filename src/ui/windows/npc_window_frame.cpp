// The NPC windows' frame drawing and their Esc key.
#include "ui/windows/npc_window_frame.h"

#include "assets/sound_effects.h"
#include "core/render_state.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"

// Draws the frame at the place the caller gives, and on Esc hides the window whose interface id
// the caller passes, if it is visible; no state is kept between calls.
void RenderNpcWindowFrame(int x, int y) {
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    RenderImage(NPC_FRAME_BACK, fx, fy, 190, 429);
    RenderImage(NPC_FRAME_TOP, fx, fy, 190, 64);
    RenderImage(NPC_FRAME_LEFT, fx, fy + 64, 21, 320);
    // The right edge starts at 190 - 21 = 169, and the heights 64 + 320 + 45 fill the full 429.
    RenderImage(NPC_FRAME_RIGHT, fx + 169, fy + 64, 21, 320);
    RenderImage(NPC_FRAME_BOTTOM, fx, fy + 384, 190, 45);
}

bool UpdateNpcWindowEscape(int window) {
    constexpr int kEscape = 27;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (!ui->IsVisible(window) || !IsKeyPressed(kEscape)) return true;
    ui->Hide(window);
    PlaySoundEffect(25);
    return false;
}
