// The framed window's back, top, sides and bottom: every such window is 190 x 429 and loads the
// pieces under the same ids.
#pragma once

#include "ui/framework/window_image_set.h"

constexpr int WINDOW_FRAME_BACK = 31322, WINDOW_FRAME_LEFT = 31352, WINDOW_FRAME_RIGHT = 31353,
              WINDOW_FRAME_BOTTOM = 31354;
// The two tops the windows share: with the title ornament, and plain.
constexpr int WINDOW_FRAME_TOP = 31350, WINDOW_FRAME_TOP_PLAIN = 31351;

// topId: the window's top picture, WINDOW_FRAME_TOP or WINDOW_FRAME_TOP_PLAIN.
void RenderWindowFrame(float x, float y, int topId);

// The frame's pictures, the four shared pieces and one of the two tops, from the one table of their
// files: loaded at a window's Create and given back at its Release; a second Load or an Unload of
// nothing does nothing.
class CWindowFrameImages {
public:
    // Any top other than WINDOW_FRAME_TOP_PLAIN loads the ornamented one.
    void Load(int topId);
    // What Load loads.
    static void Visit(AssetLoadVisitor& visitor, int topId);
    void Unload();
    bool IsLoaded() const { return m_Sides.IsLoaded(); }

private:
    VORN3B::CWindowImageSet m_Top, m_Sides;
};
