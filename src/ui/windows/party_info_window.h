// The party window, interface 3 (least form: its password box).
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include "ui/classic/text_input_box.h"

class CNewUIPartyInfoWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 3; }
    float GetLayerDepth() override { return 2.4f; }
    CNewUIPartyInfoWindow();
    // The password box back at 60 x 14 after a change of resolution.
    void ResizePasswordBox();
    CUITextInputBox& GetPasswordBox() { return m_PasswordBox; }

private:
    CUITextInputBox m_PasswordBox;
};
