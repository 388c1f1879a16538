// The 190 x 429 frame the NPC windows stand in: its five pictures, their drawing and its Esc key.
#pragma once
#include <cstddef>
#include <cstdint>

#include "ui/framework/window_image_set.h"
#include "ui/windows/window_frame.h"

// Ids of the frame's pictures: the framed window's.
enum : int {
    NPC_FRAME_BACK = WINDOW_FRAME_BACK,
    NPC_FRAME_TOP = WINDOW_FRAME_TOP,
    NPC_FRAME_TOP_PLAIN = WINDOW_FRAME_TOP_PLAIN,  // the top without the title ornament
    NPC_FRAME_LEFT = WINDOW_FRAME_LEFT,
    NPC_FRAME_RIGHT = WINDOW_FRAME_RIGHT,
    NPC_FRAME_BOTTOM = WINDOW_FRAME_BOTTOM,
};
// Blending on and white, then background, top, both edges and bottom, with the window's top-left
// corner at (x, y). Blending stays on.
void RenderNpcWindowFrame(int x, int y, int top = NPC_FRAME_TOP);
namespace VORN3B {
class CNewUIButton;
}
// The exit button at the frame's foot: picture 31367 without a hover row, tooltip text 1002.
void SetNpcExitButton(VORN3B::CNewUIButton& button, int x, int y);
// A caption button of three picture rows: white caption on no background, white in states 0 and 1.
void SetNpcCaptionButton(VORN3B::CNewUIButton& button, int picture, int x, int y, int width, int height,
                         const char* caption);
// Unlocked and white, or locked with its picture and caption in the greyed colour.
void SetNpcButtonEnabled(VORN3B::CNewUIButton& button, bool enabled, uint32_t greyed);
// A left press this tick on the close mark in the frame's top-right corner.
bool IsNpcCloseMarkPressed(int x, int y);
// An NPC window's pictures: the frame's five with the given top, the window's own table and, for a
// window with framed tables, the eight box pieces (nearest, as their one-pixel lines need). Loaded at
// Create and given back at Release as one; a second Load or an Unload of nothing does nothing.
class CNpcWindowImages {
public:
    template <size_t N>
    void Load(const WindowImage (&own)[N], int top = NPC_FRAME_TOP, bool boxes = false) {
        Load(own, N, top, boxes);
    }
    void Load(const WindowImage* own, size_t count, int top, bool boxes);
    // What Load loads.
    template <size_t N>
    static void Visit(AssetLoadVisitor& visitor, const WindowImage (&own)[N], int top = NPC_FRAME_TOP,
                      bool boxes = false) {
        Visit(visitor, own, N, top, boxes);
    }
    static void Visit(AssetLoadVisitor& visitor, const WindowImage* own, size_t count, int top, bool boxes);
    void Unload();
    bool IsLoaded() const { return m_Frame.IsLoaded(); }

private:
    CWindowFrameImages m_Frame;
    VORN3B::CWindowImageSet m_Own, m_Boxes;
};
// The close mark pressed or the exit button clicked hides the window; true for the exit button's click.
bool CloseNpcWindowOnExit(int window, int x, int y, VORN3B::CNewUIButton& exit);
