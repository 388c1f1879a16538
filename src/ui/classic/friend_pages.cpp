// The friend window's pages: layout and drawing they share, the friend page's add, delete, chat and
// letter buttons, the window page's list, and the letter box's write, read, reply and delete buttons.
#include "ui/classic/friend_pages.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "assets/sound_effects.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "ui/classic/classic_palette.h"
#include "ui/classic/friend_list.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/letter_list.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/classic/question_windows.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/classic/upcalls.h"

namespace {
// Lays out, draws and runs the three pages of the friend window: friends, open chat windows and
// letters. Each page describes its list and buttons in Layout, and the shared CUITabWindow code
// positions, updates and draws them from that description. Clicks and activated rows come back to
// the page's MessageHook, which sends a request or opens a window; questions and text inputs
// answer later with a message of their own. The lists hold copies of the shared friend and letter
// lists, so a page refills its rows after a sort.
constexpr int kTextAddTitle = 1023, kTextDeleteQuestion = 1024, kTextFriendHeading = 1021, kTextServerHeading = 1022;
constexpr int kTextWindowHeading = 1026, kTextReplySubject = 1016;
constexpr int kTextNoneTicked = 1031, kTextDeleteLetters = 1017;
constexpr uint8_t kOpcodeAddFriend = 0xC1, kOpcodeDeleteFriend = 0xC3, kOpcodeReadLetter = 0xC7;
constexpr uint8_t kOpcodeDeleteLetter = 0xC8, kOpcodeLetterBox = 0xC9, kOpcodeChat = 0xCA;
constexpr uint32_t kHeaderBright = 0xFFFFFFFFu;
constexpr int kHeaderHeight = 19;

// Adding, deleting and inviting a friend to chat share this form: the opcode followed by a name
// field of fixed length 10.
void SendNameRequest(uint8_t opcode, const char* name) {
    CStreamPacketEngine e;
    e.Init(0xC1, opcode);
    e.AddFixedText(name, 10, true);
    e.Send(false, false);
}

void Rect(int entry, int x, int y, int w, int h) {
    SetWindowColor(entry, 1.0f);
    RenderColorRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

// A window a page made comes at once into its place.
void PlaceNewWindow(int id) {
    CUIWindowMgr* manager = GetFriendWindowMgr();
    // An id of 0 means that no window was made and nothing has to be placed, so MessageHook can
    // call this after each button click.
    if (CUIBaseWindow* window = manager && id ? manager->GetWindow(id) : nullptr) {
        // Both messages are sent at once instead of being posted, so the window has its place and
        // size before this function returns.
        window->SendUIMessageNow(UI_MSG_REANCHOR, 0, nullptr);
        window->SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
    }
}

// This tests the held state, which lasts over several frames; a caller that acts on the press must
// clear g_bMouseLeftHeld, or the action repeats while the button stays down.
bool InHeaderPress(int x, int y, int w) {
    return g_bMouseLeftHeld && IsMouseInBox(x, y, w, kHeaderHeight, 1);
}
}  // namespace

void SendLetterRequest(uint8_t opcode, int index) {
    CStreamPacketEngine e;
    e.Init(0xC1, opcode);
    // The index is cut to 16 bits. Reading and deleting a letter use the same layout and differ by
    // opcode.
    e.AddByte(0).AddWord(static_cast<uint16_t>(index));
    e.Send(false, false);
}

// The subject whole: the subject box keeps as many whole characters as it holds, where a cut in bytes
// ahead of the prefix left more than the box holds and could split a character.
std::string ReplySubject(const char* subject) {
    // A null subject is treated as an empty one.
    return FormatTextName(g_TextTable.GetText(kTextReplySubject), subject ? subject : "");
}

void OpenLetter(int index) {
    CUIWindowMgr* manager = GetFriendWindowMgr();
    if (!manager) return;
    // True means the letter already has a window or a reservation. An existing window is brought
    // forward; without one nothing more happens, so a second click doesn't send a second request.
    if (manager->ReserveLetterWindow(index)) {
        if (const int window = manager->GetLetterWindow(index)) manager->PostUIMessage(WINDOW_MSG_ACTIVATE, window, nullptr);
        return;
    }
    // A kept text goes straight to ReceiveLetterText and saves the round trip to the server.
    if (const CLetterList::Message* kept = GetLetterList()->GetCachedLetterText(index)) ReceiveLetterText(kept->data());
    else SendLetterRequest(kOpcodeReadLetter, index);
}

// --- the page base

void CUITabWindow::Init(const char* title, int parentId) {
    // Layout returns pointers to the page's own controls, so changes made through this local copy
    // reach the real list and buttons.
    const PageLayout layout = Layout();
    SetTitle(title);
    m_iParentId = parentId;
    SetPosition(50, 50);
    SetSize(250, 170);
    SetSizeLimits(250, 150, 0, 0);
    SetAnchorRule(0, 0, 21);
    SetResizeRule(3, 0, -19);
    // The list and the buttons take this page as parent, which is how their messages find its
    // MessageHook.
    layout.list->SetParentId(m_iControlId);
    layout.list->SetAnchorRule(2, 0, 22);
    layout.list->SetResizeRule(3, 0, -39);
    for (const PageButton& b : layout.buttons) {
        // The param is the number that comes back in GetMessageParam when the button is clicked,
        // so it must agree with the cases in MessageHook.
        b.button->SetCaptionAndParam(b.param, g_TextTable.GetText(b.text));
        b.button->SetParentId(m_iControlId);
        // The pages place their buttons 51 units apart, at 2, 53, 104 and 155, which leaves a gap
        // of one unit between buttons 50 wide.
        b.button->SetSize(50, 14);
        b.button->SetAnchorRule(2, b.x, 17);
    }
}

void CUITabWindow::LayoutControls(const PageLayout& layout, bool resize) {
    for (const PageButton& b : layout.buttons) b.button->SendUIMessageNow(UI_MSG_REANCHOR, 0, nullptr);
    layout.list->SendUIMessageNow(UI_MSG_REANCHOR, 0, nullptr);
    // A moved window needs its controls re-anchored but keeps their size, so the resize messages
    // are skipped.
    if (!resize) return;
    layout.list->SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
    layout.list->SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
}

void CUITabWindow::RefreshLayout() {
    const PageLayout layout = Layout();
    LayoutControls(layout, true);
    // This goes last, when the list already has its new place and size.
    layout.list->SendUIMessageNow(UI_MSG_LIST_FAR_END, 0, nullptr);
}

void CUITabWindow::UpdateExtra(int) {
    const PageLayout layout = Layout();
    // The list handles its input ahead of the buttons.
    layout.list->Update();
    for (const PageButton& b : layout.buttons) b.button->Update();
}

void CUITabWindow::RenderPage(const std::vector<int>& boundaries) {
    const PageLayout layout = Layout();
    // While the window is dragged or resized its controls are brought along on every draw, since
    // they keep positions of their own.
    if (m_iState == WINDOW_STATE_MOVING || m_iState == WINDOW_STATE_RESIZING)
        LayoutControls(layout, m_iState == WINDOW_STATE_RESIZING);
    const int x = GetClientX(0), y = GetClientY(0), w = GetClientWidth(), h = GetClientHeight();
    const int listHeight = layout.list->GetHeight();
    EnableAlphaBlend(true);
    // Fills the strip under the list that holds the buttons. With a list height of 100, the
    // dividing line is at y + 117 and the strip runs from y + 118 to the bottom of the client
    // area.
    Rect(7, x, y + listHeight + 18, w, h - listHeight - 18);
    EndRenderColor();
    layout.list->Render();
    for (const PageButton& b : layout.buttons) b.button->Render();
    // Blending has to be switched on again because drawing list rows switches it off.
    EnableAlphaBlend(true);
    Rect(2, x, y + 16, w, 1);
    // The header is painted after the list and so covers whatever the list drew in that area.
    Rect(5, x, y, w, 16);
    Rect(2, x, y + listHeight + 17, w, 1);
    // Each boundary is an offset from the left of the client area and gets a long line beside the
    // rows and a short one inside the header. Blending stays on at the end, and the caller's
    // RenderContents switches it off after its own texts.
    for (int offset : boundaries) {
        Rect(2, x + offset, y + 17, 1, h - 39);
        Rect(14, x + offset, y + 3, 1, 10);
    }
    EndRenderColor();
}

void CUITabWindow::RenderHeaderText(int offset, int width, const char* text, bool bright) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetBgColor(0);
    r->SetTextColor(bright ? kHeaderBright : LIST_TEXT_NORMAL);
    // The text starts 4 units inside its column, which is why callers pass the column width less
    // 4.
    r->RenderText(GetClientX(4 + offset), GetClientY(3), text, width, 0, 1);
}

bool CUITabWindow::IsMouseInHeader(int offset, int width) const {
    return IsMouseInBox(GetClientX(offset), GetClientY(0), width, kHeaderHeight, 1) != 0;
}

// --- the friend page

CUITabWindow::PageLayout CUIFriendListTabWindow::Layout() {
    // Each entry gives the button, its param, its caption text and its x offset. Params 1 to 4 are
    // add, delete, chat and letter in MessageHook.
    return {&m_FriendList,
            {{&m_AddButton, 1, 1018, 2}, {&m_DeleteButton, 2, 1019, 53}, {&m_ChatButton, 3, 1020, 104},
             {&m_LetterButton, 4, 1015, 155}}};
}

void CUIFriendListTabWindow::Init(const char* title, int parentId) {
    m_FriendList.SetShowServer(1);
    CUITabWindow::Init(title, parentId);
    // The rows are filled after the base has set up the list's parent and layout rules.
    RefreshFriendList();
}

void CUIFriendListTabWindow::RenderContents() {
    RenderPage({m_FriendList.SumColumnWidths(1)});
    const int sort = GetFriendList()->GetSortMode();
    const int first = m_FriendList.SumColumnWidths(1);
    RenderHeaderText(0, first - 4, g_TextTable.GetText(kTextFriendHeading), IsMouseInHeader(0, first) || sort == 0);
    // The server column takes all the width the name column leaves, so it grows with the window.
    const int second = GetClientWidth() - first;
    RenderHeaderText(first, second - 4, g_TextTable.GetText(kTextServerHeading),
                     IsMouseInHeader(first, second) || sort == 1);
    DisableAlphaBlend();
}

void CUIFriendListTabWindow::UpdateMouseContents() {
    const int first = m_FriendList.SumColumnWidths(1);
    for (int column : {0, 1}) {
        const int offset = column == 0 ? 0 : first;
        const int width = column == 0 ? first : GetClientWidth() - first;
        if (!InHeaderPress(GetClientX(offset), GetClientY(0), width)) continue;
        // The press is used up even when the column is already the sorted one, so holding the
        // button doesn't test the headers again.
        g_bMouseLeftHeld = false;
        // Pressing the current sort column changes nothing; the order is not reversed.
        if (GetFriendList()->GetSortMode() == column) return;
        // Sorting by name first matters for the server column too: the second sort keeps equal
        // rows in place, so friends on one server stay in name order.
        GetFriendList()->Sort(0);
        if (column == 1) GetFriendList()->Sort(1);
        PlaySoundEffect(SOUND_WINDOW_CLICK);
        RefreshFriendList();
        return;
    }
}

void CUIFriendListTabWindow::RefreshFriendList() {
    char name[11] = {};
    if (m_FriendList.GetSelectLine() > 0)
        if (const char* selected = GetSelectedFriend()) CopyListText(name, selected, sizeof name - 1);
    const int line = GetFriendList()->FillListBox(&m_FriendList.GetRowList(), name);
    // The line is 0 when the friend who was selected is no longer in the list.
    m_FriendList.SetSelectLine(line);
    m_FriendList.Scroll(0);
}

// The returned name points into the list's row and stays good until the rows change. Either output
// may be left null.
const char* CUIFriendListTabWindow::GetSelectedFriend(uint8_t* reserved, uint8_t* server) {
    auto row = m_FriendList.GetSelectedRow();
    if (row == m_FriendList.GetRows().end()) return nullptr;
    if (reserved) *reserved = row->Index;
    if (server) *server = row->Server;
    return row->Name;
}

void CUIFriendListTabWindow::AskChat() {
    uint8_t server = 0;
    const char* name = GetSelectedFriend(nullptr, &server);
    CUIWindowMgr* manager = GetFriendWindowMgr();
    // Nothing is asked for a friend whose server code is 253 or higher.
    if (!name || server >= FRIEND_SERVER_UNKNOWN || !manager) return;
    CUIFriendMenu* menu = GetFriendMenu();
    const int window = menu->FindChatWindow(name);
    if (window == 0) {
        // A request still waiting for its answer blocks another to the same friend, so repeated
        // clicks send one packet.
        if (manager->IsChatBlocked() || menu->IsPendingChat(name)) return;
        // The name is recorded as pending along with the request; RemovePendingChat takes it out
        // again.
        menu->AddPendingChat(name);
        SendNameRequest(kOpcodeChat, name);
    } else if (window > 0) {
        if (CUIBaseWindow* room = manager->GetWindow(window)) room->SetState(UI_STATE_HIDDEN);
        manager->PostUIMessage(WINDOW_MSG_ACTIVATE, window, nullptr);
    }
}

// Returns 1 for the messages this page deals with and 0 for the rest. While a modal window is
// open, clicks and activated rows count as dealt with but start nothing.
int CUIFriendListTabWindow::MessageHook() {
    CUIWindowMgr* manager = GetFriendWindowMgr();
    switch (GetMessageId()) {
    case UI_MSG_ROW_ACTIVATED:
        PlaySoundEffect(SOUND_WINDOW_CLICK);
        if (g_iModalWindowId == 0) AskChat();
        return 1;
    case UI_MSG_BUTTON_CLICK: {
        if (g_iModalWindowId != 0 || !manager) return 1;
        // Stays 0 when a case opens no window, and PlaceNewWindow then does nothing.
        int made = 0;
        switch (GetMessageParam()) {
        case 1:
            made = manager->AddWindow(WINDOW_TYPE_TEXT_INPUT, -1, -1, g_TextTable.GetText(kTextAddTitle), m_iControlId, 0);
            manager->SetAddFriendWindowId(made);
            break;
        case 2:
            // The question is the friend's name followed directly by the table text. Without a
            // selected friend no window opens.
            if (const char* name = GetSelectedFriend())
                made = manager->AddWindow(WINDOW_TYPE_QUESTION, -1, -1,
                                          (std::string(name) + g_TextTable.GetText(kTextDeleteQuestion)).c_str(),
                                          m_iControlId, 0);
            break;
        case 3: AskChat(); break;
        case 4: made = OpenLetterWriteWindow(GetSelectedFriend(), nullptr); break;
        default: break;
        }
        PlaceNewWindow(made);
        return 1;
    }
    case UI_MSG_TEXT_ANSWER: {
        // The answer hands over a heap buffer that this page owns. It is freed after the send, so
        // it must come from the malloc family; a null sends nothing and is harmless to free.
        char* text = static_cast<char*>(GetMessageData());
        if (text) SendNameRequest(kOpcodeAddFriend, text);
        std::free(text);
        return 1;
    }
    case UI_MSG_YES_NO_ANSWER:
        // Data of 1 means yes. The answer carries no name, so the friend is the one selected at
        // the moment it arrives.
        if (GetMessageData() == reinterpret_cast<void*>(1))
            if (const char* name = GetSelectedFriend()) SendNameRequest(kOpcodeDeleteFriend, name);
        return 1;
    default: return 0;
    }
}

// --- the window page

CUITabWindow::PageLayout CUIChatRoomListTabWindow::Layout() {
    return {&m_WindowList, {{&m_MinimizeAllButton, 1, 1025, 2}}};
}

void CUIChatRoomListTabWindow::RenderContents() {
    // The page has a single column, so there are no boundaries to draw.
    RenderPage({});
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetBgColor(0);
    r->SetTextColor(LIST_TEXT_NORMAL);
    r->RenderText(GetClientX(8), GetClientY(3), g_TextTable.GetText(kTextWindowHeading), GetClientWidth() - 8, 0, 1);
    DisableAlphaBlend();
}

void CUIChatRoomListTabWindow::RemoveWindowItem(int windowId) {
    m_WindowList.RemoveText(windowId);
    // A scroll by 0 follows each change of the rows on these pages, so the list can settle its
    // position for the new row count.
    m_WindowList.Scroll(0);
}

int CUIChatRoomListTabWindow::GetSelectedWindowId() {
    auto row = m_WindowList.GetSelectedRow();
    // 0 stands for no selection, and the row handler below treats it as no window.
    return row == m_WindowList.GetRows().end() ? 0 : row->WindowId;
}

int CUIChatRoomListTabWindow::MessageHook() {
    CUIWindowMgr* manager = GetFriendWindowMgr();
    switch (GetMessageId()) {
    case UI_MSG_BUTTON_CLICK:
        if (GetMessageParam() == 1 && g_iModalWindowId == 0 && manager) manager->MinimizeAll(false);
        return 1;
    case UI_MSG_ROW_ACTIVATED: {
        const int id = GetSelectedWindowId();
        CUIBaseWindow* window = manager && id ? manager->GetWindow(id) : nullptr;
        // A row may outlive its window; the message is then done without any action.
        if (!window) return 1;
        // Activating the window that is already visible and on top minimizes it, so the same row
        // works as a toggle. A window that is hidden or behind another is brought forward.
        if (window->GetState() != UI_STATE_HIDDEN && manager->GetTopWindowBelowFriend() == id) {
            manager->PostUIMessage(WINDOW_MSG_MINIMIZE, id, nullptr);
        } else {
            PlaySoundEffect(SOUND_WINDOW_CLICK);
            manager->PostUIMessage(WINDOW_MSG_ACTIVATE, id, nullptr);
            // Releases the press, so code that checks the mouse later doesn't act on it as well.
            g_bMouseLeftHeld = false;
        }
        return 1;
    }
    default: return 0;
    }
}

// --- the letter page

CUITabWindow::PageLayout CUILetterBoxTabWindow::Layout() {
    // Params 1 to 4 are write, read, reply and delete in MessageHook, from left to right.
    return {&m_LetterList,
            {{&m_WriteButton, 1, 1015, 2}, {&m_ReadButton, 2, 1027, 53}, {&m_ReplyButton, 3, 1010, 104},
             {&m_DeleteButton, 4, 1011, 155}}};
}

void CUILetterBoxTabWindow::Init(const char* title, int parentId) {
    CUITabWindow::Init(title, parentId);
    RefreshLetterList();
}

void CUILetterBoxTabWindow::RenderContents() {
    std::vector<int> boundaries;
    // Columns 1 to 3 each get a line at their left edge. Column 0 has no text heading: it holds
    // the tick-all box and the envelope picture drawn further down.
    for (int column = 1; column < 4; ++column) boundaries.push_back(m_LetterList.SumColumnWidths(column));
    RenderPage(boundaries);
    const int sort = GetLetterList()->GetSortMode();
    for (int column = 1; column < 4; ++column) {
        const int offset = m_LetterList.SumColumnWidths(column);
        const int width = column < 3 ? m_LetterList.GetColumnWidth(column) : GetClientWidth() - offset;
        // The headings are consecutive texts, 1028 for column 1 up to 1030 for column 3, so their
        // order in the text table has to follow the columns.
        RenderHeaderText(offset, width - 4, g_TextTable.GetText(1027 + column),
                         IsMouseInHeader(offset, width) || sort == column);
    }
    RenderCheckBoxMark(GetClientX(1), GetClientY(3), m_bAllChecked);
    // The envelope is a textured picture, so texturing must be on before it is drawn.
    EnableTexture2D();
    RenderBitmap(TEXTURE_LETTER_ENVELOPE, static_cast<float>(GetClientX(11)), static_cast<float>(GetClientY(3)), 13, 9,
                 0, 0, 0.8125f, 0.28125f);
    DisableAlphaBlend();
}

void CUILetterBoxTabWindow::UpdateMouseContents() {
    if (!g_bMouseLeftHeld) return;
    const int x = GetClientX(0), y = GetClientY(0);
    // The first 10 units of the header are the tick-all box and are tested ahead of the sort
    // columns.
    if (InHeaderPress(x, y, 10)) {
        // The press is taken even when a modal window then blocks the ticking, so it isn't tried
        // again while the button is held.
        g_bMouseLeftHeld = false;
        if (g_iModalWindowId != 0) return;
        SelectAll(m_bAllChecked == 0 ? 1 : 0);
        PlaySoundEffect(SOUND_WINDOW_CLICK);
        return;
    }
    for (int column = 0; column < 4; ++column) {
        // Column 0 sorts from offset 10 on, beside the tick-all box: with a column width of 30 its
        // sort area runs from 10 to 29. The last column takes the width that is left.
        const int offset = column == 0 ? 10 : m_LetterList.SumColumnWidths(column);
        const int width = column == 0   ? m_LetterList.GetColumnWidth(0) - 10
                          : column < 3 ? m_LetterList.GetColumnWidth(column)
                                       : GetClientWidth() - offset;
        if (!InHeaderPress(x + offset, y, width)) continue;
        g_bMouseLeftHeld = false;
        if (GetLetterList()->GetSortMode() == column) return;
        GetLetterList()->Sort(column);
        PlaySoundEffect(SOUND_WINDOW_CLICK);
        RefreshLetterList();
        return;
    }
}

void CUILetterBoxTabWindow::RefreshLetterList() {
    const LETTERLIST_TEXT* selected = GetSelectedLetter();
    // The index is copied before the refill, since the selected pointer leads into rows that are
    // about to be replaced; -1 stands for no selection.
    const int index = selected ? selected->LetterIndex : -1;
    const int line = GetLetterList()->FillListBox(&m_LetterList.GetRowList(), index);
    m_LetterList.SetSelectLine(line);
    m_LetterList.Scroll(0);
    // A refill clears all ticks. It comes after the fill so that the new rows, the letter list and
    // the header box agree.
    SelectAll(0);
}

// Ticks are kept in the rows, in the shared letter list and in the header box; all three are set
// together here.
void CUILetterBoxTabWindow::SelectAll(int value) {
    m_LetterList.SetAllSelected(value);
    GetLetterList()->SetAllChecked(value);
    m_bAllChecked = value;
}

// The pointer leads into the row and is good until the rows change.
LETTERLIST_TEXT* CUILetterBoxTabWindow::GetSelectedLetter() {
    auto row = m_LetterList.GetSelectedRow();
    return row == m_LetterList.GetRows().end() ? nullptr : &*row;
}

void CUILetterBoxTabWindow::ReadSelected() {
    if (const LETTERLIST_TEXT* letter = GetSelectedLetter()) OpenLetter(letter->LetterIndex);
}

int CUILetterBoxTabWindow::MessageHook() {
    CUIWindowMgr* manager = GetFriendWindowMgr();
    switch (GetMessageId()) {
    case UI_MSG_ROW_ACTIVATED:
        PlaySoundEffect(SOUND_WINDOW_CLICK);
        if (g_iModalWindowId == 0) ReadSelected();
        return 1;
    case UI_MSG_BUTTON_CLICK: {
        if (g_iModalWindowId != 0 || !manager) return 1;
        int made = 0;
        switch (GetMessageParam()) {
        case 1: made = OpenLetterWriteWindow(nullptr, nullptr); break;
        case 2: ReadSelected(); break;
        case 3:
            if (const LETTERLIST_TEXT* letter = GetSelectedLetter())
                made = OpenLetterWriteWindow(letter->Sender, ReplySubject(letter->Subject).c_str());
            break;
        case 4:
            // Deleting works on the ticked letters, not on the selected row. With none ticked a
            // notice opens instead of the question, without this page as its parent.
            if (!m_LetterList.HasSelection())
                made = manager->AddWindow(WINDOW_TYPE_NOTICE, -1, -1, g_TextTable.GetText(kTextNoneTicked), 0, 0);
            else
                made = manager->AddWindow(WINDOW_TYPE_QUESTION, -1, -1, g_TextTable.GetText(kTextDeleteLetters),
                                          m_iControlId, 0);
            break;
        case 5: SendByteRequest(kOpcodeLetterBox, {}); break;
        default: break;
        }
        PlaceNewWindow(made);
        return 1;
    }
    case UI_MSG_YES_NO_ANSWER: {
        // The ticks are tested again, because they may have changed between the question and its
        // answer.
        if (GetMessageData() != reinterpret_cast<void*>(1) || !m_LetterList.HasSelection()) return 1;
        std::deque<LETTERLIST_TEXT*> ticked;
        m_LetterList.CollectSelected(ticked);
        // Each ticked letter gets a request of its own. No row is removed here; the pointers in
        // ticked lead into the rows, which must stay unchanged during the loop.
        for (const LETTERLIST_TEXT* letter : ticked) SendLetterRequest(kOpcodeDeleteLetter, letter->LetterIndex);
        return 1;
    }
    default: return 0;
    }
}
