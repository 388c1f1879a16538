// The party window, interface 3 (least form: its password box and button text).
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include "ui/classic/text_input_box.h"

#include <string>

class CNewUIPartyInfoWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 3; }
    float GetLayerDepth() override { return 2.4f; }
    CNewUIPartyInfoWindow();
    // The password box back at 60 x 14 after a change of resolution.
    void ResizePasswordBox();
    CUITextInputBox& GetPasswordBox() { return m_PasswordBox; }
    // The button and the input box back at their first texts (3436 and 3410).
    void ResetInputs();
    const std::string& GetButtonText() const { return m_strButtonText; }

private:
    CUITextInputBox m_PasswordBox;
    std::string m_strButtonText;
};
