// The chat input boxes and their history of sent lines.
#include "ui/classic/chat_input_box.h"

#include <cstring>

#include "assets/sound_effects.h"
#include "platform/edit_field.h"
#include "platform/ime.h"
#include "platform/messages.h"
#include "ui/classic/ime_control.h"

// Keeps a pair of text boxes, a message and an id, together with a history of sent lines. The
// focus number is 0 for the message box and 1 for the id box, and Update sets it from what the
// boxes report. The history has its newest line at index 0; stepping back first saves the unsent
// text, which returns when the user steps forward past the newest line.
int g_iChatInputFocus = 0;
CUIMercenaryInputBox* g_pMercenaryInputBox = nullptr;

namespace {
constexpr int kClickSound = 25;

// The selection starts far behind such short lines, which puts the caret after the last character
// with nothing selected.
void CaretToEnd(CUITextInputBox& box) {
    if (box.GetHandle()) platform::SendEditFieldMessage(box.GetHandle(), platform::EM_SETSEL, 10000, -1);
    box.ResetCaretCount();
}
}  // namespace

CUIChatInputBox::~CUIChatInputBox() { TrimHistory(1); }

void CUIChatInputBox::Init(void* parent) {
    m_MessageBox.Init(parent, 180, 14, 50, 0);
    m_MessageBox.SetPosition(193, 422);
    m_MessageBox.SetTextColor(255, 255, 230, 210);
    m_MessageBox.GiveFocus(0);
    m_IdBox.Init(parent, 50, 14, 10, 0);
    m_IdBox.SetPosition(376, 422);
    m_IdBox.SetTextColor(255, 200, 200, 200);
    m_IdBox.SetBackColor(0, 25, 25, 25);
    m_iHistoryCursor = 0;
    m_bRecall = 0;
    m_szSavedText[0] = 0;
    // Takes back the focus given to the message box above, so the chat does not hold the keyboard
    // right after its creation.
    platform::SetFocusEditField(nullptr);
    platform::GetImeConversionStatus(&g_dwSavedIMEConversion, &g_dwSavedIMESentence);
}

// Uses the same two boxes as Init for two fields one above the other, but leaves the history
// untouched.
void CUIChatInputBox::InitPair(void* parent, int options, bool passwordSecond) {
    m_MessageBox.Init(parent, 100, 14, 10, 0);
    m_MessageBox.SetPosition(294, 300);
    m_MessageBox.SetTextColor(255, 255, 230, 210);
    m_MessageBox.SetBackColor(0, 45, 45, 45);
    if (options) m_MessageBox.SetOption(options);
    m_MessageBox.GiveFocus(0);
    m_IdBox.Init(parent, 100, 14, 10, passwordSecond ? 1 : 0);
    m_IdBox.SetPosition(294, 350);
    m_IdBox.SetTextColor(255, 255, 230, 210);
    m_IdBox.SetBackColor(0, 45, 45, 45);
    if (options) m_IdBox.SetOption(options);
    platform::SetFocusEditField(nullptr);
}

void CUIMercenaryInputBox::Init(void* parent) {
    // Option 5: digits only (bit 4 means nothing to a text box).
    InitPair(parent, 5, false);
}

void CUIChatInputBox::InitPasswordPair(void* parent) { InitPair(parent, 0, true); }

// Empty lines are not stored, repeated ones are. The reset makes the next step back start at this
// line and save the unsent text anew.
void CUIChatInputBox::AddHistory(const char* text) {
    if (!text || !*text) return;
    m_History.emplace_front(text);
    m_iHistoryCursor = 0;
    m_bRecall = 0;
    TrimHistory(0);
}

void CUIChatInputBox::TrimHistory(int clearAll) {
    if (clearAll == 1) {
        m_History.clear();
        m_iHistoryCursor = 0;
        return;
    }
    while (m_History.size() > CHAT_HISTORY_MAX) m_History.pop_back();
    if (m_iHistoryCursor > m_History.size()) m_iHistoryCursor = m_History.size();
}

// Negative steps go to older lines, positive ones to newer. With lines c, b, a (c newest) and x
// typed, -1 shows c, -1 again b, then +1 gives c and +1 more gives x back. During an input
// method's composition nothing changes.
void CUIChatInputBox::RecallHistory(int steps) {
    if (m_History.empty() || !m_MessageBox.GetHandle() || platform::IsImeComposing()) return;
    if (steps == CHAT_HISTORY_NEWEST) {
        m_iHistoryCursor = 0;
        m_bRecall = 0;
    }
    if (steps > 0) {
        PlaySoundEffect(kClickSound);
        for (int i = 0; i < steps; ++i) {
            if (m_iHistoryCursor == 0) {
                if (m_bRecall) {
                    m_MessageBox.SetText(m_szSavedText);
                    CaretToEnd(m_MessageBox);
                    m_bRecall = 0;
                }
                return;
            }
            --m_iHistoryCursor;
        }
    } else if (steps < 0) {
        PlaySoundEffect(kClickSound);
        for (int i = 0; i < -steps; ++i) {
            if (m_iHistoryCursor >= m_History.size()) continue;
            // The first step back only saves the typed text and stays at index 0, or the newest
            // line would be skipped.
            if (!m_bRecall) {
                m_MessageBox.GetText(m_szSavedText, sizeof(m_szSavedText));
                m_bRecall = 1;
            } else {
                ++m_iHistoryCursor;
            }
        }
        // A step beyond the oldest line stays on it; the history is not empty here, so size - 1
        // cannot wrap around.
        if (m_iHistoryCursor >= m_History.size()) m_iHistoryCursor = m_History.size() - 1;
    }
    m_MessageBox.SetText(m_History[m_iHistoryCursor].c_str());
    CaretToEnd(m_MessageBox);
}

void CUIChatInputBox::Reset() {
    g_iChatInputFocus = 0;
    FocusBox(0);
    ClearTexts();
    TrimHistory(1);
}

void CUIChatInputBox::Render() {
    m_MessageBox.Render();
    m_IdBox.Render();
}

int CUIChatInputBox::Update() {
    // If both boxes report 1 in the same call, the id box wins because it is asked last.
    if (m_MessageBox.Update(0) == 1) g_iChatInputFocus = 0;
    if (m_IdBox.Update(0) == 1) g_iChatInputFocus = 1;
    return 1;
}

void CUIChatInputBox::FocusBox(int index) {
    // The message box's state stands for both, since SetState gives them the same one.
    if (m_MessageBox.GetState() == UI_STATE_HIDDEN) return;
    CUITextInputBox& box = index == 1 ? m_IdBox : m_MessageBox;
    box.GiveFocus(0);
    // Selects the whole text, so typing replaces it; the message is posted and handled later, not
    // within this call.
    if (box.GetHandle()) platform::PostMessageTo(box.GetHandle(), platform::EM_SETSEL, 0, -1);
}

// Both buffers must have room for 256 bytes.
void CUIChatInputBox::GetTexts(char* message, char* id) {
    m_MessageBox.GetText(message, 256);
    m_IdBox.GetText(id, 256);
}

void CUIChatInputBox::ClearTexts() {
    m_MessageBox.SetText(nullptr);
    m_IdBox.SetText(nullptr);
}

// A text is set only when its flag is exactly 1; the other box keeps what it holds.
void CUIChatInputBox::SetTexts(int setMessage, const char* message, int setId, const char* id) {
    if (setMessage == 1) m_MessageBox.SetText(message);
    if (setId == 1) m_IdBox.SetText(id);
}

void CUIChatInputBox::SetState(int state) {
    m_IdBox.SetState(state);
    m_MessageBox.SetState(state);
    // The focus is given after both boxes have their new state, and goes to the message box.
    if (state == 0) m_MessageBox.GiveFocus(0);
}

void CUIChatInputBox::SetFont(platform::Font* font) {
    m_MessageBox.SetFont(font);
    m_IdBox.SetFont(font);
}
