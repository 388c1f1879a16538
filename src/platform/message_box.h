// Modal message boxes over SDL; in headless runs the text is logged and the default answer given.
#pragma once
#include <cstdint>

namespace platform {

constexpr uint32_t MB_OK = 0x00;
constexpr uint32_t MB_OKCANCEL = 0x01;
constexpr uint32_t MB_YESNO = 0x04;
constexpr uint32_t MB_ICONERROR = 0x10;
constexpr uint32_t MB_ICONWARNING = 0x30;
constexpr uint32_t MB_ICONINFORMATION = 0x40;

constexpr int ID_OK = 1;
constexpr int ID_CANCEL = 2;
constexpr int ID_YES = 6;
constexpr int ID_NO = 7;

// Shows the box and returns the button pressed. The default (first) button is the answer when no
// one can click: VASK_HEADLESS=1, or no window system.
int ShowMessageBox(const char* text, const char* caption, uint32_t type);
bool IsHeadless();

}  // namespace platform
