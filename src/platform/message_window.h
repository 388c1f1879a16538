// A message box drawn in a window of the client's own, for a display on which the system box cannot stand.
#pragma once

namespace platform {

struct BoxButton {
    int id;
    const char* label;
};

// Shows the caption and the text (code page 949) with the buttons and waits for one: a click on it,
// Return for the first, Escape or closing the window for the last. False when no window or font could
// be had; *answer is then untouched.
bool ShowMessageInOwnWindow(const char* caption, const char* text, const BoxButton* buttons, int count, int* answer);

}  // namespace platform
