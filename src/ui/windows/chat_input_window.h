// The chat input window of the game scene, interface 33 (least form: its two text boxes).
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include "ui/classic/text_input_box.h"

class CNewUIChatInputBox : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 33; }
    float GetLayerDepth() override { return 6.2f; }
    float GetKeyEventOrder() override { return 9.0f; }
    CNewUIChatInputBox();
    // The boxes back at their own sizes after a change of resolution.
    void ResetTextBoxSizes();
    CUITextInputBox& GetMessageBox() { return m_MessageBox; }
    CUITextInputBox& GetWhisperBox() { return m_WhisperBox; }

private:
    CUITextInputBox m_MessageBox;
    CUITextInputBox m_WhisperBox;
};
