// The window system as the data code's upward calls meet it in a program that does not link it.
#pragma once

namespace fakes {

// The open windows by id (id & 127), all closed before each test; ShowWindow and HideWindow set them.
extern bool g_bWindowVisible[128];
// What GetPersonalShopWindowKind answers (-1, no shop open, before each test).
extern int g_iPersonalShopWindowKind;

}  // namespace fakes
