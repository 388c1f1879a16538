// The message-box manager: open boxes are counted for the length of their answer.
#include "ui/framework/message_box_mng.h"

#include "platform/message_box.h"

CNewUIMessageBoxMng* CNewUIMessageBoxMng::GetInstance() {
    static CNewUIMessageBoxMng s_Instance;
    return &s_Instance;
}

int CNewUIMessageBoxMng::ShowModalBox(const char* text, const char* caption, unsigned type) {
    ++m_iOpenBoxes;
    const int answer = platform::ShowMessageBox(text, caption, type);
    --m_iOpenBoxes;
    return answer;
}
