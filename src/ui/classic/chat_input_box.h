// The chat input boxes: a message box and a narrow id box with the history of sent lines, and the
// mercenary boxes (two digit boxes) made at start-up.
#pragma once
#include <deque>
#include <string>

#include "ui/classic/text_input_box.h"

namespace platform {
struct Font;
}

constexpr int CHAT_HISTORY_MAX = 10;
constexpr int CHAT_HISTORY_NEWEST = 10000;  // RecallHistory: back to the newest line, no recall

class CUIChatInputBox {
public:
    CUIChatInputBox() = default;
    virtual ~CUIChatInputBox();
    CUIChatInputBox(const CUIChatInputBox&) = delete;
    CUIChatInputBox& operator=(const CUIChatInputBox&) = delete;

    virtual void Init(void* parent);
    // A copy of a sent line becomes the newest; the ten newest are kept. Nothing for an empty text.
    virtual void AddHistory(const char* text);
    // Steps below 0 go to older lines (the first one saves what the player typed), above 0 to newer
    // ones (past the newest the typed text comes back). Nothing while the input method composes.
    virtual void RecallHistory(int steps);

    void Reset();
    void Render();
    // Updates both boxes; the one under the mouse takes the chat focus index. Answers 1.
    int Update();
    // The keyboard to the message box (0) or the id box (1), with its text selected.
    void FocusBox(int index);
    // At most 255 bytes and a terminator each.
    void GetTexts(char* message, char* id);
    void ClearTexts();
    void SetTexts(int setMessage, const char* message, int setId, const char* id);
    void SetState(int state);
    void SetFont(platform::Font* font);
    // The two boxes of the mercenary set-up without its options, the second one masked.
    void InitPasswordPair(void* parent);
    // 1 empties the history; anything else keeps the ten newest lines.
    void TrimHistory(int clearAll);

    CUITextInputBox& GetMessageBox() { return m_MessageBox; }
    CUITextInputBox& GetIdBox() { return m_IdBox; }
    size_t GetHistorySize() const { return m_History.size(); }
    bool IsRecalling() const { return m_bRecall != 0; }

protected:
    void InitPair(void* parent, int options, bool passwordSecond);

    CUITextInputBox m_MessageBox;
    CUITextInputBox m_IdBox;
    int m_bRecall = 0;
    char m_szSavedText[256] = {};
    std::deque<std::string> m_History;  // newest at the front
    size_t m_iHistoryCursor = 0;        // m_History.size() is past the oldest line
};

class CUIMercenaryInputBox : public CUIChatInputBox {
public:
    // Two digit boxes, at (294, 300) and (294, 350).
    void Init(void* parent) override;
    void AddHistory(const char*) override {}
    void RecallHistory(int) override {}
};

// The chat input box holding the focus: 0 the message box, 1 the id box.
extern int g_iChatInputFocus;

// The text boxes that start-up makes.
extern CUIMercenaryInputBox* g_pMercenaryInputBox;
