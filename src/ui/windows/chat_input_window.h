// The chat input window of the game scene, interface 33 (least form: its two text boxes).
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include "ui/classic/text_input_box.h"

// The character the hero last whispered to, with its terminator.
extern char g_WhisperTargetName[11];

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
    // The whisper target, as a right click on a chat row sets it.
    void SetWhisperId(const char* id) { m_WhisperBox.SetText(id); }
    // STAND-IN (chat input box): no button blocks whispers yet.
    bool IsWhisperBlocked() const { return false; }

private:
    CUITextInputBox m_MessageBox;
    CUITextInputBox m_WhisperBox;
};
