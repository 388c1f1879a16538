// The NPC windows' frame drawing and their Esc key.
#include "ui/windows/npcs/npc_window_frame.h"

#include "assets/sound_effects.h"
#include "data/text_table.h"
#include "core/render_state.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_system.h"

// White is set first because the current colour tints the pictures, and a colour left by earlier
// drawing would show in the frame.
void RenderNpcWindowFrame(int x, int y, int top) {
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderWindowFrame(static_cast<float>(x), static_cast<float>(y), top);
}

void SetNpcExitButton(VORN3B::CNewUIButton& button, int x, int y) {
    button.SetImageStates(true, 31367, false, false, false);
    button.SetButtonRect(x + 13, y + 391, 36, 29, 36, 29, 0);
    button.SetToolTipText(g_TextTable.GetText(1002), true);
}

// The width and height are passed twice, so the button's area and its second size are equal.
void SetNpcCaptionButton(VORN3B::CNewUIButton& button, int picture, int x, int y, int width, int height,
                         const char* caption) {
    button.ChangeText(caption);
    button.SetImageStates(true, picture, true, false, false);
    button.SetButtonRect(x, y, width, height, width, height, 0);
    button.SetStateColor(0, 0xFFFFFFFFu);
    button.SetStateColor(1, 0xFFFFFFFFu);
}

// Only state 0 gets the new picture colour; state 1 keeps the white given by SetNpcCaptionButton.
void SetNpcButtonEnabled(VORN3B::CNewUIButton& button, bool enabled, uint32_t greyed) {
    const uint32_t colour = enabled ? 0xFFFFFFFFu : greyed;
    if (enabled) button.Unlock();
    else button.Lock();
    button.SetStateColor(0, colour);
    button.ChangeTextColor(colour);
}

// The mark is placed relative to the window: for a window at (450, 0) its area starts at (619, 7).
bool IsNpcCloseMarkPressed(int x, int y) {
    constexpr int kLeftButton = 1;
    return IsKeyPressed(kLeftButton) && IsMouseInRect(x + 169, y + 7, 13, 12);
}

namespace {
const WindowImage kBoxPieces[] = {
    {31340, "Interface\\newui_item_table01(L).tga"},  {31341, "Interface\\newui_item_table01(R).tga"},
    {31342, "Interface\\newui_item_table02(L).tga"},  {31343, "Interface\\newui_item_table02(R).tga"},
    {31344, "Interface\\newui_item_table03(Up).tga"}, {31345, "Interface\\newui_item_table03(Dw).tga"},
    {31346, "Interface\\newui_item_table03(L).tga"},  {31347, "Interface\\newui_item_table03(R).tga"}};
}  // namespace

// The frame alone tells whether the set is loaded, so it is loaded first and a repeated call is
// ignored even with another table or top. Call Unload before loading something different.
void CNpcWindowImages::Load(const WindowImage* own, size_t count, int top, bool boxes) {
    if (IsLoaded()) return;
    m_Frame.Load(top);
    m_Own.Load(own, count);
    if (boxes) m_Boxes.Load(kBoxPieces, kWindowImageNearest);
}

// Must name the same pictures with the same filter as Load, or the read-ahead would prepare a
// different set.
void CNpcWindowImages::Visit(AssetLoadVisitor& visitor, const WindowImage* own, size_t count, int top, bool boxes) {
    CWindowFrameImages::Visit(visitor, top);
    VisitWindowImages(visitor, own, count);
    if (boxes) VisitWindowImages(visitor, kBoxPieces, kWindowImageNearest);
}

// Runs in the reverse order of Load; box pieces that were never loaded are covered by an empty
// set.
void CNpcWindowImages::Unload() {
    m_Boxes.Unload();
    m_Own.Unload();
    m_Frame.Unload();
}

// A press on the mark hides the window but does not return, so the exit button is still updated
// that tick. A caller that acts on true therefore learns of the button only.
bool CloseNpcWindowOnExit(int window, int x, int y, VORN3B::CNewUIButton& exit) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (IsNpcCloseMarkPressed(x, y)) ui->Hide(window);
    if (!exit.UpdateMouseEvent()) return false;
    ui->Hide(window);
    return true;
}
