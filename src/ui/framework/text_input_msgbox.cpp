// The message box in which the player types one value.
#include "ui/framework/text_input_msgbox.h"

#include "core/screen_size.h"

namespace VORN3B {

bool CNewUITextInputMsgBox::Create(int width, int height, int maxLength, bool password) {
    if (!CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    m_InputBox.Init(nullptr, width, height, maxLength, password ? 1 : 0);
    m_InputBox.SetFont(g_hFontNormal);
    m_InputBox.SetTextColor(255, 255, 255, 255);
    m_InputBox.SetBackColor(255, 0, 0, 0);
    m_InputBox.SetPosition(GetX() + (MSGBOX_WIDTH - width) / 2, GetY() + 72);
    m_InputBox.GiveFocus();
    return true;
}

void CNewUITextInputMsgBox::GetInputText(char* buffer, int size) {
    if (!buffer || size <= 0) return;
    buffer[0] = 0;
    m_InputBox.GetText(buffer, size);
    buffer[size - 1] = 0;
}

bool CNewUITextInputMsgBox::Update() {
    m_InputBox.Update();
    return CNewUICommonMessageBox::Update();
}

bool CNewUITextInputMsgBox::Render() {
    CNewUICommonMessageBox::Render();
    m_InputBox.Render();
    return true;
}

}  // namespace VORN3B
