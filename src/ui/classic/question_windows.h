// The two small asking windows of the friend system: one line of text, and a yes/no question or a
// notice with one button; each answers the window that asked, or the server for a friend request.
#pragma once

#include "ui/classic/base_window.h"
#include "ui/classic/text_input_box.h"
#include "ui/classic/ui_button.h"

constexpr int FRIEND_NAME_CHARACTERS = 10;
constexpr int UI_MSG_TEXT_ANSWER = 11;
constexpr int UI_MSG_YES_NO_ANSWER = 12;

class CUITextInputWindow : public CUIBaseWindow {
public:
    CUITextInputWindow() = default;
    void Init(const char* title, int requester) override;
    void RefreshLayout() override;
    void UpdateExtra(int flag) override;
    int MessageHook() override;
    void RenderContents() override;
    void SetInputText(const char* text) override;
    CUITextInputBox& GetInputBox() { return m_InputBox; }
    // Hands the typed text to the requester (message 11, data owned by it) and closes; nothing for
    // an empty text.
    void Submit();

private:
    void Reanchor();
    int m_iRequesterId = 0;
    CUITextInputBox m_InputBox;
    CUIButton m_OkButton;
    CUIButton m_CancelButton;
};

class CUIQuestionWindow : public CUIBaseWindow {
public:
    // kind 0 yes/no, 1 a notice with one button.
    explicit CUIQuestionWindow(int kind) : m_iKind(kind) {}
    void Init(const char* text, int requester) override;
    void RefreshLayout() override;
    void UpdateExtra(int flag) override;
    int MessageHook() override;
    void RenderContents() override;
    void SetRequesterName(const char* name);
    int GetKind() const { return m_iKind; }
    const char* GetLine(int n) const { return n == 0 ? m_szLine1 : m_szLine2; }
    // requester -1: C1 C2 with the answer and the asking player's name; otherwise message 12.
    void Answer(int yes);

private:
    void Reanchor();
    int m_iRequesterId = 0;
    int m_iKind;
    char m_szLine1[256] = {};
    char m_szLine2[256] = {};
    char m_szRequesterName[FRIEND_NAME_CHARACTERS + 1] = {};
    CUIButton m_YesButton;
    CUIButton m_NoButton;
};
