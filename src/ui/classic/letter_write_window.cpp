// The letter writing window: recipient, subject and text boxes, the hero's photo with its pose
// buttons, and the letter request it sends.
#include "ui/classic/letter_windows.h"

#include <algorithm>
#include <cstring>

#include "core/draw_2d.h"
#include "core/language_helper.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/codepage.h"
#include "platform/fonts.h"
#include "platform/window.h"
#include "ui/classic/classic_palette.h"
#include "ui/classic/friend_list_boxes.h"
#include "ui/classic/friend_pages.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/classic/question_windows.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_window_mgr.h"
#include "ui/classic/upcalls.h"

namespace {
// Builds the window for writing a letter and sends the finished letter as one packet.
// OpenLetterWriteWindow has the manager add the window, then prefills recipient and subject; Init
// lays out the boxes, buttons and photo. Button clicks reach MessageHook by number, and number 1
// leads to Send, which reads the boxes, stops at the first empty one, and otherwise packs the
// texts with the photo's pose. m_bSending blocks a further send until ClearSending, and
// m_iPendingFocus carries the box that is to get the keyboard over to the window's next
// activation.
constexpr int kTextTo = 1000, kTextSend = 1001, kTextClose = 1002, kTextPoseBack = 1003, kTextPoseForward = 1004;
constexpr int kTextSubject = 1005, kTextNoRecipient = 1006;  // then the subject's and the text's
constexpr int kTextDiscard = 1009, kTextFiltered = 570, kTextWriteTitle = 1071;
constexpr int kWindowOptions = 27;  // title bar, frame, movable, minimize button
// Serves as the recipient box's text limit and as the width of the name field in the packet, so
// the two must change together.
constexpr int kRecipientBytes = 10;
constexpr int kLabelX = 3, kLabelGap = 3;  // the labels' left edge, and their gap to the boxes

// A typed text in the client's code page, full-width forms made half-width, a filtered word's text
// replaced, then in UTF-8 cut to whole characters within `bytes`.
std::string TypedUtf8(CUITextInputBox& box, int characters, size_t bytes) {
    std::u16string wide(static_cast<size_t>(characters) + 1, u'\0');
    box.GetTextW(&wide[0], characters + 1);
    // Cuts the string at its first zero; otherwise the unused rest of the buffer would count as
    // text, and an empty box would not look empty to Send.
    wide.resize(std::char_traits<char16_t>::length(wide.c_str()));
    // Comes before the filter, so that a word typed in full-width forms is checked in its
    // half-width spelling.
    for (char16_t& c : wide) c = CLanguageHelper::ToHalfWidth(c);
    CLanguageHelper* helper = GetLanguageHelper();
    if (helper) {
        std::string narrow;
        helper->ToMultiByte(narrow, wide.c_str(), helper->GetCodePage());
        // A hit replaces the whole text, not just the word found. The check needs the code-page
        // copy, while the result goes back into the wide text for the UTF-8 step below.
        if (!narrow.empty() && CheckNameCharacters(narrow.c_str(), 0))
            helper->ToWide(wide, g_TextTable.GetText(kTextFiltered));
    }
    // One byte more than the limit is offered to the conversion, and the resize then drops
    // whatever it did not fill.
    std::string out(bytes + 1, '\0');
    const size_t n = platform::Utf16ToMultiByteBounded(platform::kCodePageUtf8, wide.c_str(), wide.size(), &out[0],
                                                       bytes + 1);
    out.resize(n);
    return out;
}

// The fill colour has alpha 0, so the strips that RenderContents paints first stay visible behind
// the text. x and y are anchor offsets, not screen positions.
void PlaceBox(CUITextInputBox& box, int parent, int width, int height, int limit, int x, int y) {
    box.Init(platform::NativeMainWindow(), width, height, 50, 0);
    box.SetParentId(parent);
    box.SetFont(g_hFontNormal);
    box.SetOption(0);
    box.SetBackColor(0, 0, 0, 0);
    box.SetTextLimit(limit);
    box.SetAnchorRule(0, x, y);
    box.SetState(0);
}

// param is the number that MessageHook later switches on when the button is clicked. Buttons are
// 50 wide, so neighbours placed 51 apart, such as 12 and 63, keep a gap of one unit.
void PlaceButton(CUIButton& button, int param, int text, int parent, int x) {
    button.SetCaptionAndParam(param, g_TextTable.GetText(text));
    button.SetParentId(parent);
    button.SetSize(50, 14);
    button.SetAnchorRule(2, x, 16);
}

// Looks at the first byte only, so a short buffer is enough for a text of any length. A single
// blank already counts as content.
bool IsEmptyBox(CUITextInputBox& box) {
    char head[16] = {};
    box.GetText(head, sizeof head);
    return head[0] == 0;
}
}  // namespace

// A break takes two bytes and yields one or two, so the result is never longer than the input.
// "a\r\n\r\nb" becomes "a\n \nb": the first break sees a second one behind it and adds the blank,
// then the second is converted by itself. A break at the very start gets no blank before it, since
// only a preceding break adds one.
std::string LetterLineBreaks(const std::string& text) {
    std::string out;
    size_t i = 0;
    while (i < text.size() && i < static_cast<size_t>(LETTER_TEXT_BYTES) && out.size() < static_cast<size_t>(LETTER_TEXT_BYTES)) {
        if (text.compare(i, 2, "\r\n") == 0) {
            out += '\n';
            i += 2;
            // The match above proves that two bytes were there, so i is at most the text's size
            // here and compare cannot throw. The size is tested again because the line feed may
            // just have filled the last place.
            if (text.compare(i, 2, "\r\n") == 0 && out.size() < static_cast<size_t>(LETTER_TEXT_BYTES)) out += ' ';
            continue;
        }
        out += text[i++];
    }
    return out;
}

// Adding 5 before dividing by 10 rounds the zoom to its nearest tenth above 0.8, and the angle is
// cut down to steps of 6. Zoom 1.0 and angle 90 give steps 2 and 15, so the byte is 2 * 64 + 15 =
// 143. The zoom has room for steps 0 to 3 only; the mask makes step 4 wrap to 0.
uint8_t PhotoDirectionByte(float zoom, float angle) {
    const int zoomStep = static_cast<int>((zoom * 100.0f - 80.0f + 5.0f) / 10.0f);
    const int turnStep = static_cast<int>(angle / 6.0f);
    return static_cast<uint8_t>(((zoomStep & 3) << 6) | (turnStep & 63));
}

int OpenLetterWriteWindow(const char* recipient, const char* subject) {
    CUIWindowMgr* manager = GetFriendWindowMgr();
    if (!manager) return 0;
    const std::string title = FormatTextNumber(g_TextTable.GetText(kTextWriteTitle), LETTER_TEXT_BYTES);
    const int id = manager->AddWindow(WINDOW_TYPE_LETTER_WRITE, 100, 100, title.c_str(), 0, 0);
    auto* window = dynamic_cast<CUILetterWriteWindow*>(manager->GetWindow(id));
    // The subject must come second: each setter moves the focus, and the last one wins. With both
    // given the writer starts in the text box, with a recipient alone in the subject box.
    if (window && recipient) window->SetRecipient(recipient);
    if (window && subject) window->SetSubject(subject);
    return id;
}

// The photo and pose buttons are listed whether or not the photo is shown, so RefreshLayout keeps
// their positions current in either case.
std::vector<CUIControl*> CUILetterWriteWindow::Controls() {
    return {&m_RecipientBox, &m_SubjectBox, &m_TextBox, &m_SendButton, &m_CloseButton,
            &m_PoseBackButton, &m_PoseForwardButton, &m_Photo};
}

void CUILetterWriteWindow::Init(const char* title, int parentId) {
    SetTitle(title);
    m_iParentId = parentId;
    SetPosition(50, 50);
    SetSize(250, 216);
    SetSizeLimits(250, 150, 0, 0);
    SetOption(kWindowOptions);
    // Both labels share one width, the wider one's in the font they are drawn in, and the boxes begin
    // right of it: a width of the recipient's label alone cut a longer subject label, and boxes
    // placed at that width covered the labels' last units.
    CUIRenderText* text = CUIRenderText::GetInstance();
    platform::Font* font = text->SetFont(g_hFontNormal);
    m_iLabelWidth = std::max(MeasureTextWidth(g_TextTable.GetText(kTextTo)),
                             MeasureTextWidth(g_TextTable.GetText(kTextSubject)));
    // The text renderer is shared, so the font it had before measuring is put back.
    text->SetFont(font);
    const int boxX = kLabelX + m_iLabelWidth + kLabelGap;
    PlaceBox(m_RecipientBox, m_iControlId, 238, 14, kRecipientBytes, boxX, 3);
    PlaceBox(m_SubjectBox, m_iControlId, 238, 14, m_iSubjectLimit - 1, boxX, 18);
    m_TextBox.SetMultiline(1);
    PlaceBox(m_TextBox, m_iControlId, 238, 135, m_iTextLimit - 1, 5, 33);
    // The tab targets form a ring: recipient, subject, text, and back to recipient.
    m_RecipientBox.SetTabTarget(&m_SubjectBox);
    m_SubjectBox.SetTabTarget(&m_TextBox);
    m_TextBox.SetTabTarget(&m_RecipientBox);
    PlaceButton(m_SendButton, 1, kTextSend, m_iControlId, 12);
    PlaceButton(m_CloseButton, 2, kTextClose, m_iControlId, 63);
    PlaceButton(m_PoseBackButton, 4, kTextPoseBack, m_iControlId, 250);
    PlaceButton(m_PoseForwardButton, 5, kTextPoseForward, m_iControlId, 301);
    Focus(0);
    m_bHasTextInput = 1;
    m_Photo.Init(0);
    m_Photo.SetOption(PHOTO_OPTION_INTERACTIVE);
    m_Photo.SetParentId(m_iControlId);
    m_Photo.SetAnchorRule(1, 119, 30);
    // The 49 units left out are the 30 above the photo, down to below the subject line, and the 19
    // of the button strip that RenderContents draws at the bottom.
    m_Photo.SetSize(119, GetClientHeight() - 49);
    m_Photo.CopyHeroAppearance();
    m_Photo.SetAutoUpdate(1);
    m_Photo.SetAction(PHOTO_ACTION_STAND);
    m_Photo.SetAngle(90);
    m_bPhotoShown = 1;
    // Widens the window from 250 to 370 to make room for the photo column, where the pose buttons
    // at 250 and 301 also lie. The minimum width rises with it, so resizing cannot squeeze the
    // column out.
    SetSize(m_iWidth + 120, m_iHeight);
    SetSizeLimits(370, 150, 0, 0);
}

// box must be 0, 1 or 2 for recipient, subject or text; it indexes the array unchecked. Send and
// m_iPendingFocus use the same numbering.
void CUILetterWriteWindow::Focus(int box) {
    CUITextInputBox* boxes[] = {&m_RecipientBox, &m_SubjectBox, &m_TextBox};
    boxes[box]->GiveFocus(0);
}

void CUILetterWriteWindow::SetRecipient(const char* name) {
    m_RecipientBox.SetText(name);
    Focus(1);
    // Focus is given at once and also remembered, because the activation message sets it anew and
    // would otherwise choose the recipient box.
    m_iPendingFocus = 1;
}

void CUILetterWriteWindow::SetSubject(const char* text) {
    m_SubjectBox.SetText(text);
    Focus(2);
    m_iPendingFocus = 2;
}

// A recipient alone is not worth a question. With a subject or text typed, the answer is no for
// now, and the question window gets this window's id; a yes comes back to MessageHook, which
// closes without asking here again.
bool CUILetterWriteWindow::CanClose() {
    if (IsEmptyBox(m_SubjectBox) && IsEmptyBox(m_TextBox)) return true;
    if (VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow())
        host->AddWindow(WINDOW_TYPE_QUESTION, -1, -1, g_TextTable.GetText(kTextDiscard), m_iControlId, 0);
    return false;
}

void CUILetterWriteWindow::RefreshLayout() {
    for (CUIControl* c : Controls()) c->SendUIMessageNow(UI_MSG_REANCHOR, 0, nullptr);
}

void CUILetterWriteWindow::UpdateExtra(int) {
    // The casts give the braced list one element type, which the loop needs to deduce it. The
    // photo's controls are kept apart because they are updated only while the photo is shown.
    for (CUIControl* c : {static_cast<CUIControl*>(&m_RecipientBox), static_cast<CUIControl*>(&m_SubjectBox),
                          static_cast<CUIControl*>(&m_TextBox), static_cast<CUIControl*>(&m_SendButton),
                          static_cast<CUIControl*>(&m_CloseButton)})
        c->Update();
    if (!m_bPhotoShown) return;
    m_PoseBackButton.Update();
    m_PoseForwardButton.Update();
    m_Photo.Update();
}

void CUILetterWriteWindow::RenderContents() {
    // Re-anchors the controls before anything is drawn, so they follow the frame during a drag
    // instead of lagging behind it.
    if (m_iState == WINDOW_STATE_MOVING || m_iState == WINDOW_STATE_RESIZING) RefreshLayout();
    const float x = static_cast<float>(GetClientX(0)), top = static_cast<float>(GetClientY(0));
    const float w = static_cast<float>(GetClientWidth()), bottom = top + static_cast<float>(GetClientHeight());
    EnableAlphaBlend(true);
    SetWindowColor(7, 1.0f);
    RenderColorRect(x, top, w, 29);
    SetWindowColor(2, 1.0f);
    RenderColorRect(x, top + 14, w, 1);
    RenderColorRect(x, top + 29, w, 1);
    SetWindowColor(7, 1.0f);
    RenderColorRect(x, bottom - 19, w, 19);
    SetWindowColor(2, 1.0f);
    RenderColorRect(x, bottom - 19, w, 1);
    EndRenderColor();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetTextColorRGBA(230, 220, 200, 255);
    text->SetBgColor(0);
    // The labels use the same y offsets, 3 and 18, as their boxes in Init, and the width measured
    // there.
    text->RenderText(GetClientX(kLabelX), GetClientY(3), g_TextTable.GetText(kTextTo), m_iLabelWidth, 0, 4);
    text->RenderText(GetClientX(kLabelX), GetClientY(18), g_TextTable.GetText(kTextSubject), m_iLabelWidth, 0, 4);
    m_RecipientBox.Render();
    m_SubjectBox.Render();
    m_TextBox.Render();
    DisableAlphaBlend();
    m_SendButton.Render();
    m_CloseButton.Render();
    if (!m_bPhotoShown) return;
    m_PoseBackButton.Render();
    m_PoseForwardButton.Render();
}

void CUILetterWriteWindow::RenderOver() {
    if (m_bPhotoShown) m_Photo.Render();
}

void CUILetterWriteWindow::Send() {
    char recipient[kRecipientBytes + 1] = {};
    m_RecipientBox.GetText(recipient, sizeof recipient);
    const std::string subject = TypedUtf8(m_SubjectBox, m_iSubjectLimit, LETTER_SUBJECT_BYTES);
    const std::string text = TypedUtf8(m_TextBox, m_iTextLimit, LETTER_TEXT_BYTES);
    VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow();
    // Picks the first empty field, and the number serves as both notice offset and box index. A
    // recipient with an empty subject gives 1: text 1007 is shown and the subject box gets the
    // focus. Only -1 goes on to send.
    const int missing = !recipient[0] ? 0 : subject.empty() ? 1 : text.empty() ? 2 : -1;
    if (missing >= 0) {
        if (host) host->AddWindow(WINDOW_TYPE_NOTICE, -1, -1, g_TextTable.GetText(kTextNoRecipient + missing), 0, 0);
        Focus(missing);
        m_iPendingFocus = missing;
        return;
    }
    const std::string body = LetterLineBreaks(text);
    // Set only after the checks, so a letter stopped by an empty field leaves the send button
    // working.
    m_bSending = 1;
    CStreamPacketEngine e;
    e.Init(0xC2, LETTER_OPCODE_SEND);
    e.AddDword(static_cast<uint32_t>(m_iControlId));
    e.AddFixedText(recipient, kRecipientBytes);
    e.AddFixedText(subject.c_str(), LETTER_SUBJECT_BYTES);
    e.AddByte(PhotoDirectionByte(m_Photo.GetZoom(), m_Photo.GetAngle()));
    e.AddByte(static_cast<uint8_t>(m_Photo.GetAction() - PHOTO_ACTION_ATTACK));
    // The length is that of the converted body, not of the typed text, and must match the bytes
    // added next. It fits a word, as the body has at most LETTER_TEXT_BYTES bytes.
    e.AddWord(static_cast<uint16_t>(body.size()));
    e.AddData(body.data(), body.size(), true);
    e.Send(true, true);
}

int CUILetterWriteWindow::MessageHook() {
    switch (GetMessageId()) {
    case UI_MSG_WINDOW_ACTIVATED:
        Focus(m_iPendingFocus);
        // The remembered box is used once; a later activation starts at the recipient again unless
        // something sets it anew.
        m_iPendingFocus = 0;
        return 1;
    case UI_MSG_BUTTON_CLICK:
        // While a modal window is open, clicks are swallowed here, so the letter cannot be sent or
        // closed behind a question.
        if (g_iModalWindowId != 0) return 1;
        switch (GetMessageParam()) {
        case 1:
            if (!m_bSending) Send();
            break;
        case 2:
            if (CanClose()) PostToManager(WINDOW_MSG_CLOSE);
            break;
        case 4: m_Photo.StepAction(-1); break;
        case 5: m_Photo.StepAction(1); break;
        default: break;
        }
        return 1;
    case UI_MSG_YES_NO_ANSWER:
        if (GetMessageData() == reinterpret_cast<void*>(1)) PostToManager(WINDOW_MSG_CLOSE);
        return 1;
    default: return 0;
    }
}
