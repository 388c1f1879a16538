// The framed window's five pieces: their files and their drawing.
#include "ui/windows/window_frame.h"

#include "ui/classic/interface_drawing.h"

namespace {
// Loads, visits and draws the framed window from two tables, one for the interchangeable top and
// one for the four shared pieces. Load and Visit pick the top row by the same test, so both name
// the same files; change one and the other has to follow. Drawing works by id alone.
const WindowImage kTops[] = {{WINDOW_FRAME_TOP, "Interface\\newui_item_back01.tga"},
                             {WINDOW_FRAME_TOP_PLAIN, "Interface\\newui_item_back04.tga"}};
const WindowImage kSides[] = {{WINDOW_FRAME_BACK, "Interface\\newui_msgbox_back.jpg"},
                              {WINDOW_FRAME_LEFT, "Interface\\newui_item_back02-L.tga"},
                              {WINDOW_FRAME_RIGHT, "Interface\\newui_item_back02-R.tga"},
                              {WINDOW_FRAME_BOTTOM, "Interface\\newui_item_back03.tga"}};
}  // namespace

void RenderWindowFrame(float x, float y, int topId) {
    constexpr float kWidth = 190, kHeight = 429;
    RenderImage(WINDOW_FRAME_BACK, x, y, kWidth, kHeight);
    RenderImage(topId, x, y, kWidth, 64);
    // The pieces meet without a gap: 64 + 320 + 45 gives the height 429, and the right side starts
    // at 190 - 21 = 169.
    RenderImage(WINDOW_FRAME_LEFT, x, y + 64, 21, 320);
    RenderImage(WINDOW_FRAME_RIGHT, x + 169, y + 64, 21, 320);
    RenderImage(WINDOW_FRAME_BOTTOM, x, y + 384, kWidth, 45);
}

void CWindowFrameImages::Load(int topId) {
    if (IsLoaded()) return;
    m_Top.Load(&kTops[topId == WINDOW_FRAME_TOP_PLAIN ? 1 : 0], 1);
    m_Sides.Load(kSides);
}

void CWindowFrameImages::Visit(AssetLoadVisitor& visitor, int topId) {
    VisitWindowImages(visitor, &kTops[topId == WINDOW_FRAME_TOP_PLAIN ? 1 : 0], 1);
    VisitWindowImages(visitor, kSides);
}

void CWindowFrameImages::Unload() {
    m_Sides.Unload();
    m_Top.Unload();
}
