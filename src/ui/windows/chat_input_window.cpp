// The chat input window's text boxes.
#include "ui/windows/chat_input_window.h"

char g_WhisperTargetName[11];

// A chat line holds 60 characters, a whisper name 10.
CNewUIChatInputBox::CNewUIChatInputBox() {
    m_MessageBox.Init(nullptr, 176, 14, 60, 0);
    m_WhisperBox.Init(nullptr, 50, 14, 10, 0);
}

void CNewUIChatInputBox::ResetTextBoxSizes() {
    m_MessageBox.SetSize(176, 14);
    m_WhisperBox.SetSize(50, 14);
}
