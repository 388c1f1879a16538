// The chat input window's text boxes.
#include "ui/windows/chat_input_window.h"

CNewUIChatInputBox::CNewUIChatInputBox() {
    m_MessageBox.Init(nullptr, 176, 14, CHAT_MESSAGE_MAX_LENGTH, 0);
    m_WhisperBox.Init(nullptr, 50, 14, CHAT_WHISPER_ID_MAX_LENGTH, 0);
}

void CNewUIChatInputBox::ResetTextBoxSizes() {
    m_MessageBox.SetSize(176, 14);
    m_WhisperBox.SetSize(50, 14);
}
