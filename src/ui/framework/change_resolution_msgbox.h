// The box that a resolution larger than the screen opens: keep the new size, or go back.
#pragma once

constexpr int CHANGE_RESOLUTION_BUTTON_SOUND = 25;

class CChangeResolutionMsgBoxLayout {
public:
    virtual ~CChangeResolutionMsgBoxLayout() = default;
    // Shows the box and runs the handler of the answer: OK or Enter keeps the size, Cancel or Esc goes back.
    bool Build();
    // OK: the new resolution stays.
    static void OnOk();
    // Cancel: the resolution before the change is chosen again.
    static void OnCancel();
};
