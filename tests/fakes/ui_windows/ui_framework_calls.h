// The windows as the window framework's upward calls meet them in a program that does not link them.
#pragma once
#include <cstdint>

namespace fakes {

// What ArrangeBesideInventory and IsBesideWindowOpen answer (false before each test).
extern bool g_bArrangedBesideInventory;
extern bool g_bBesideWindowOpen;
// What RenderItemInSlot draws besides recording the call, for tests that read the picture (nothing
// before each test).
extern void (*g_pDrawItemInSlot)(float x, float y, float width, float height, int type, uint32_t levelOption,
                                 uint8_t excellent, uint8_t setOption, bool inWindow);

}  // namespace fakes
