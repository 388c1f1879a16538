// The party window, interface 3 (least form: its password box).
#pragma once
#include "ui/classic/text_input_box.h"

class CNewUIPartyInfoWindow {
public:
    CNewUIPartyInfoWindow();
    // The password box back at 60 x 14 after a change of resolution.
    void ResizePasswordBox();
    CUITextInputBox& GetPasswordBox() { return m_PasswordBox; }

private:
    CUITextInputBox m_PasswordBox;
};
