// The textured scroll bar of the classic list boxes: its track in three pieces and its thumb.
#pragma once

constexpr int TEXTURE_LIST_SCROLL_TOP = 31269;     // "Interface\newui_scrollbar_up.tga"
constexpr int TEXTURE_LIST_SCROLL_MIDDLE = 31270;  // "Interface\newui_scrollbar_m.tga"
constexpr int TEXTURE_LIST_SCROLL_BOTTOM = 31271;  // "Interface\newui_scrollbar_down.tga"
constexpr int TEXTURE_LIST_SCROLL_THUMB = 31272;   // "Interface\newui_scroll_on.tga"

// A track of that height with its top-left corner at (x, y): the caps and as many middle pieces as fit,
// the last one squeezed into what is left.
void RenderListScrollTrack(int x, int y, int height);
// The 15 x 30 thumb, darker while pressed.
void RenderListScrollThumb(int x, int y, bool pressed);
