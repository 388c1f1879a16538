// The letter reading window: the letter's header and lines, the sender's photo, and its reply,
// delete, close and step buttons.
#include "ui/classic/letter_windows.h"

#include <cstring>

#include "core/draw_2d.h"
#include "core/render_state.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "ui/classic/classic_palette.h"
#include "ui/classic/friend_pages.h"
#include "ui/classic/friend_window.h"
#include "ui/classic/letter_list.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/classic/question_windows.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_window_mgr.h"

namespace {
// Builds and runs the window for one letter. Init places the controls, and SetLetter then copies
// the header and splits the text into list lines; the copy stays usable when the letter leaves the
// shared list. Clicks come back to MessageHook with the numbers given to the buttons in Init.
// Deleting takes two messages, the click that opens a question and the answer to it. Stepping to a
// neighbour closes this window and opens another in its place.
constexpr int kTextReply = 1010, kTextDelete = 1011, kTextClose = 1002, kTextForward = 1012, kTextBackward = 1013;
constexpr int kTextHeader = 1014, kTextDeleteQuestion = 1017;
constexpr int kWindowOptions = 27;  // title bar, frame, movable, minimize button
constexpr uint8_t kOpcodeDeleteLetter = 0xC8;

CUIFriendWindow* OpenFriendWindow() {
    CUIWindowMgr* manager = GetFriendWindowMgr();
    // Null without a manager, without a friend window, or when the control is of another type, so
    // callers must test the result.
    return manager ? dynamic_cast<CUIFriendWindow*>(manager->GetFriendWindow()) : nullptr;
}

void PlaceButton(CUIButton& button, int param, int text, int parent, int x, int width) {
    // The number passed here is the one MessageHook switches on.
    button.SetCaptionAndParam(param, g_TextTable.GetText(text));
    button.SetParentId(parent);
    button.SetSize(width, 14);
    button.SetAnchorRule(2, x, 16);
}
}  // namespace

CUILetterReadWindow::~CUILetterReadWindow() {
    // The entry is dropped only while it still names this window. A newer window may have been
    // registered for the same letter, and its entry must stay.
    if (CUIWindowMgr* manager = GetFriendWindowMgr())
        if (manager->GetLetterWindow(m_Letter.LetterIndex) == m_iControlId) manager->RemoveLetterWindow(m_Letter.LetterIndex);
}

std::vector<CUIControl*> CUILetterReadWindow::Controls() {
    // The common list for anchoring and updating. Drawing does not use it: RenderContents draws
    // the text list and the buttons, and RenderOver the photo.
    return {&m_TextList, &m_ReplyButton, &m_DeleteButton, &m_ForwardButton, &m_BackwardButton, &m_CloseButton, &m_Photo};
}

void CUILetterReadWindow::Init(const char* title, int parentId) {
    SetTitle(title);
    m_iParentId = parentId;
    SetPosition(50, 50);
    SetSize(250, 182);
    SetSizeLimits(250, 182, 0, 0);
    SetOption(kWindowOptions);
    m_TextList.SetParentId(m_iControlId);
    m_TextList.SetAnchorRule(2, 0, 20);
    m_TextList.SetResizeRule(3, 0, -36);
    // The buttons stand one pixel apart: this one covers 2 to 52, the next starts at 53. A new
    // width or a longer row means moving those after it.
    PlaceButton(m_ReplyButton, 1, kTextReply, m_iControlId, 2, 50);
    PlaceButton(m_DeleteButton, 2, kTextDelete, m_iControlId, 53, 50);
    PlaceButton(m_ForwardButton, 5, kTextForward, m_iControlId, 104, 40);
    PlaceButton(m_BackwardButton, 6, kTextBackward, m_iControlId, 145, 40);
    PlaceButton(m_CloseButton, 3, kTextClose, m_iControlId, 186, 50);
    m_Photo.Init(0);
    m_Photo.SetOption(PHOTO_OPTION_INTERACTIVE);
    m_Photo.SetParentId(m_iControlId);
    m_Photo.SetAnchorRule(1, 119, 15);
    m_Photo.SetResizeRule(2, 119, -15);
    // Replaces the rule set above and keeps 120 pixels free for the photo. The window grows by the
    // same amount, from 250 to 370, so the text keeps the width it had; the size limits follow.
    m_TextList.SetResizeRule(3, -120, -36);
    SetSize(m_iWidth + 120, m_iHeight);
    SetSizeLimits(370, 182, 0, 0);
}

void CUILetterReadWindow::SetLetter(const LETTERLIST_TEXT* letter, const char* text) {
    if (letter) m_Letter = *letter;
    // The length is bounded, so a text that fills its field without a terminating zero is not read
    // past its end.
    std::string rest = text ? std::string(text, strnlen(text, LETTER_TEXT_BYTES)) : std::string();
    size_t start = 0;
    while (start <= rest.size()) {
        size_t end = rest.find('\n', start);
        if (end == std::string::npos) end = rest.size();
        // Empty lines are left out: "ab", two line breaks and "cd" give the two lines "ab" and
        // "cd". Lines are appended to the list and nothing is cleared first, so a second call
        // would add to the earlier text.
        if (end > start) m_TextList.AddText(rest.substr(start, end - start).c_str());
        start = end + 1;
    }
    m_TextList.SendUIMessageNow(UI_MSG_LIST_FAR_END, 0, nullptr);
}

void CUILetterReadWindow::RefreshLayout() {
    // Anchoring goes to all the controls, resizing just to the text list and the photo, since the
    // buttons keep their fixed size.
    for (CUIControl* c : Controls()) c->SendUIMessageNow(UI_MSG_REANCHOR, 0, nullptr);
    m_TextList.SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
    m_TextList.SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
    m_Photo.SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
}

void CUILetterReadWindow::UpdateExtra(int) {
    for (CUIControl* c : Controls()) c->Update();
}

void CUILetterReadWindow::RenderContents() {
    // While the window is dragged its controls have to follow in every frame. A move changes only
    // their positions, a resize also the sizes of the list and the photo.
    if (m_iState == WINDOW_STATE_MOVING || m_iState == WINDOW_STATE_RESIZING) {
        for (CUIControl* c : Controls()) c->SendUIMessageNow(UI_MSG_REANCHOR, 0, nullptr);
        if (m_iState == WINDOW_STATE_RESIZING) {
            m_TextList.SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
            m_Photo.SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
        }
    }
    m_TextList.Render();
    const float x = static_cast<float>(GetClientX(0)), top = static_cast<float>(GetClientY(0));
    const float w = static_cast<float>(GetClientWidth()), bottom = top + static_cast<float>(GetClientHeight());
    EnableAlphaBlend(true);
    SetWindowColor(2, 1.0f);
    // The lower bar and its lines stop 120 pixels short of the right edge, where the photo's
    // column begins; the header bar spans the full width.
    RenderColorRect(x + w - 120, bottom - 19, 1, 19);
    RenderColorRect(x, bottom - 20, w - 120, 1);
    SetWindowColor(7, 1.0f);
    RenderColorRect(x, bottom - 19, w - 120, 18);
    SetWindowColor(2, 1.0f);
    RenderColorRect(x, top + 14, w, 1);
    SetWindowColor(7, 1.0f);
    RenderColorRect(x, top, w, 14);
    EndRenderColor();
    char header[256] = {};
    // The buffer starts zeroed and takes at most 255 bytes, so a long header is cut and still ends
    // in a zero.
    CopyListText(header,
                 FormatTextNames(g_TextTable.GetText(kTextHeader), {m_Letter.Sender, m_Letter.Date, m_Letter.Time}).c_str(),
                 sizeof header - 1);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetTextColorRGBA(230, 220, 200, 255);
    text->SetBgColor(0);
    text->RenderText(GetClientX(3), GetClientY(3), header, 0, 0, 1);
    for (CUIButton* b : {&m_ReplyButton, &m_DeleteButton, &m_ForwardButton, &m_BackwardButton, &m_CloseButton}) b->Render();
    DisableAlphaBlend();
}

void CUILetterReadWindow::RenderOver() { m_Photo.Render(); }

void CUILetterReadWindow::Step(int target) {
    CLetterList* letters = GetLetterList();
    CUIFriendWindow* friends = OpenFriendWindow();
    const int index = m_Letter.LetterIndex;
    // No neighbour in that direction: the window stays open and the friend window selects the
    // current letter's line again.
    if (target == 0) {
        if (friends) friends->SelectLetterLine(letters->GetLetterPosition(index));
        return;
    }
    if (friends) friends->SelectLetterLine(letters->GetLetterPosition(target));
    // The lines below still read this window's position, so this request must not destroy the
    // window on the spot.
    PostToManager(WINDOW_MSG_CLOSE);
    // The entry goes at once, without waiting for the destructor, which then finds that it no
    // longer names this window.
    if (CUIWindowMgr* manager = GetFriendWindowMgr()) manager->RemoveLetterWindow(index);
    // The position must be stored before OpenLetter so that the next letter can appear where this
    // one stood.
    g_iNextLetterWindowX = m_iX;
    g_iNextLetterWindowY = m_iY;
    OpenLetter(target);
}

int CUILetterReadWindow::MessageHook() {
    switch (GetMessageId()) {
    case UI_MSG_BUTTON_CLICK:
        // While a modal window is open, such as a question, button clicks are swallowed.
        if (g_iModalWindowId != 0) return 1;
        switch (GetMessageParam()) {
        case 1: OpenLetterWriteWindow(m_Letter.Sender, ReplySubject(m_Letter.Subject).c_str()); break;
        case 2:
            // Nothing is deleted yet. The question gets this window's id, and the answer arrives
            // below as a message of its own; without a host no question is opened.
            if (VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow())
                host->AddWindow(WINDOW_TYPE_QUESTION, -1, -1, g_TextTable.GetText(kTextDeleteQuestion), m_iControlId, 0);
            break;
        case 3: PostToManager(WINDOW_MSG_CLOSE); break;
        case 5: Step(GetLetterList()->GetNextLetterIndex(m_Letter.LetterIndex)); break;
        case 6: Step(GetLetterList()->GetPrevLetterIndex(m_Letter.LetterIndex)); break;
        default: break;
        }
        return 1;
    case UI_MSG_YES_NO_ANSWER:
        // The answer is a number carried in the data pointer: 1 confirms, and with any other value
        // the letter and the window stay.
        if (GetMessageData() != reinterpret_cast<void*>(1)) return 1;
        // Sends the request and closes the window; the row in the shared letter list is not
        // touched here.
        SendLetterRequest(kOpcodeDeleteLetter, m_Letter.LetterIndex);
        PostToManager(WINDOW_MSG_CLOSE);
        return 1;
    default: return 0;
    }
}
