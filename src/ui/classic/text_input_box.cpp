// The classic text boxes: their sizes, limits, states and the chat history.
#include "ui/classic/text_input_box.h"

#include "ui/classic/ime_control.h"

CUIMercenaryInputBox* g_pMercenaryInputBox = nullptr;
CUITextInputBox* g_pUITextInputBox = nullptr;
CUITextInputBox* g_pUIPasswordInputBox = nullptr;

void CUITextInputBox::Init(void* parent, int width, int height, int maxLength, int passwordStyle) {
    m_pParent = parent;
    m_iWidth = width;
    m_iHeight = height;
    m_iMaxLength = maxLength;
    m_bPassword = passwordStyle != 0;
    m_bInitialized = true;
}

CUIChatInputBox::~CUIChatInputBox() {
    TrimHistory(1);
    m_TrimList.clear();
}

void CUIChatInputBox::Init(void* window) {
    m_MessageBox.Init(window, 0, 0, CHAT_MESSAGE_MAX_LENGTH, 0);
    m_WhisperBox.Init(window, 0, 0, CHAT_WHISPER_ID_MAX_LENGTH, 0);
    SaveIMEConversion();
}

void CUIChatInputBox::TrimHistory(int clear) {
    if (clear == 1) {
        m_History.clear();
        return;
    }
    while (m_History.size() > 10) m_History.pop_front();
}

void CUIChatInputBox::AddHistory(const char* line) {
    m_History.emplace_back(line ? line : "");
    TrimHistory(0);
}

void CUIChatInputBox::SetFont(void* font) {
    m_MessageBox.SetFont(font);
    m_WhisperBox.SetFont(font);
}
