// The guild-creation window, interface 21 (least form: its name box).
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include "ui/classic/text_input_box.h"

class CNewUIGuildMakeWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 21; }
    float GetLayerDepth() override { return 4.3f; }
    CNewUIGuildMakeWindow();
    // The name box back at 200 x 14 after a change of resolution.
    void ResizeNameBox();
    CUITextInputBox& GetNameBox() { return m_NameBox; }

private:
    CUITextInputBox m_NameBox;
};
