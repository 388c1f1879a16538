// The classic text boxes: a single-line edit box, the chat boxes and the mercenary box (least form).
#pragma once
#include <cstdint>
#include <list>
#include <string>

// Control states; 3 keeps the box hidden.
constexpr int UI_STATE_HIDDEN = 3;

class CUITextInputBox {
public:
    virtual ~CUITextInputBox() = default;
    // Makes the box's edit field under the parent window.
    void Init(void* parent, int width, int height, int maxLength, int passwordStyle);
    void SetState(int state) { m_iState = state; }
    int GetState() const { return m_iState; }
    void SetFont(void* font) { m_hFont = font; }
    void SetSize(int width, int height) {
        m_iWidth = width;
        m_iHeight = height;
    }
    // Null empties the box.
    void SetText(const char* text) { m_Text = text ? text : ""; }
    const std::string& GetText() const { return m_Text; }
    void* GetFont() const { return m_hFont; }
    bool IsInitialized() const { return m_bInitialized; }
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    int GetMaxLength() const { return m_iMaxLength; }
    bool IsPassword() const { return m_bPassword; }

private:
    void* m_pParent = nullptr;
    void* m_hFont = nullptr;
    int m_iState = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iMaxLength = 0;
    bool m_bPassword = false;
    bool m_bInitialized = false;
    std::string m_Text;
};

// The chat message box and the whisper-name box with the sent-line history.
class CUIChatInputBox {
public:
    CUIChatInputBox() = default;
    virtual ~CUIChatInputBox();
    CUIChatInputBox(const CUIChatInputBox&) = delete;
    CUIChatInputBox& operator=(const CUIChatInputBox&) = delete;
    // Makes both boxes under the window and saves the IME conversion status.
    void Init(void* window);
    // 1 clears the history; any other value keeps its last 10 lines.
    void TrimHistory(int clear);
    void AddHistory(const char* line);
    size_t GetHistorySize() const { return m_History.size(); }
    void SetFont(void* font);
    CUITextInputBox& GetMessageBox() { return m_MessageBox; }
    CUITextInputBox& GetWhisperBox() { return m_WhisperBox; }

protected:
    virtual void SetInputMode(int) {}
    virtual void ShowBoxes(bool) {}

private:
    CUITextInputBox m_MessageBox;
    CUITextInputBox m_WhisperBox;
    std::list<std::string> m_History;
    std::list<std::string> m_TrimList;
};

// The mercenary boxes: the chat boxes without their input-mode and show steps.
class CUIMercenaryInputBox : public CUIChatInputBox {
protected:
    void SetInputMode(int) override {}
    void ShowBoxes(bool) override {}
};

constexpr int CHAT_MESSAGE_MAX_LENGTH = 60;
constexpr int CHAT_WHISPER_ID_MAX_LENGTH = 10;

extern CUIMercenaryInputBox* g_pMercenaryInputBox;
extern CUITextInputBox* g_pUITextInputBox;
extern CUITextInputBox* g_pUIPasswordInputBox;
