// The chat-room window: its controls and layout, the room's members and title, the invite panel, and
// the requests it sends on the room's own connection.
#include "ui/classic/chat_window.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "assets/sound_effects.h"
#include "core/language_helper.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "data/table_file.h"
#include "data/text_table.h"
#include "net/client_socket.h"
#include "net/packet_builder.h"
#include "platform/codepage.h"
#include "platform/window.h"
#include "ui/classic/chat_room_connections.h"
#include "ui/classic/classic_palette.h"
#include "ui/classic/friend_list.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/classic/upcalls.h"

namespace {
// Runs one chat room on screen and on the wire. UI messages arrive in MessageHook, which leads to
// SendChatLine, ToggleInvitePanel or Invite. Room requests pass through SendOnRoom, which looks
// the connection up by m_iRoomNumber, so ConnectToChatServer has to come first; the invitation
// uses the main connection instead. Member changes rebuild the title and alter the resize rule of
// the message list, which takes effect once the resize message is sent. The member count, m_bAlone
// and m_iInvitePanel together decide the title, the columns and what may be sent.
constexpr int kTextInvite = 993, kTextInviteClose = 996, kTextFiltered = 570, kTextRoomFull = 1074;
constexpr uint8_t kChatEnter = 0x00, kChatLeave = 0x01, kChatLine = 0x04, kChatKeepAlive = 0x05;
constexpr uint8_t kOpcodeInvite = 0xCB;
constexpr int kRoomTitleBytes = 128;

// False while there is no hero, so then no member is taken for the player.
bool IsHero(const char* name) { return g_pHero && SameName(name, g_pHero->Name); }
}  // namespace

CUIChatWindow::CUIChatWindow() = default;

CUIChatWindow::~CUIChatWindow() { DisconnectFromChatServer(); }

void CUIChatWindow::Init(const char* title, int parentId) {
    std::memset(m_szLastLine, 0, sizeof m_szLastLine);
    SetTitle(title);
    m_iParentId = parentId;
    SetPosition(50, 50);
    SetSize(250, 170);
    SetSizeLimits(250, 150, 0, 0);
    m_InputBox.Init(platform::NativeMainWindow(), 238, 14, 50, 0);
    m_InputBox.SetSize(180, 14);
    m_InputBox.SetParentId(m_iControlId);
    m_InputBox.SetFont(g_hFontNormal);
    m_InputBox.SetOption(4);
    m_InputBox.SetBackColor(0, 0, 0, 0);
    m_InputBox.SetAnchorRule(2, 2, 12);
    m_InputBox.SetState(0);
    // 150 / 2 - 1 = 74 characters. In UTF-8 these can still exceed the byte limit of a line, which
    // is why SendChatLine cuts again.
    m_InputBox.SetTextLimit(m_iInputLimit - 1);
    for (CUIControl* list : {static_cast<CUIControl*>(&m_MessageList), static_cast<CUIControl*>(&m_MemberList),
                             static_cast<CUIControl*>(&m_InviteList)})
        list->SetParentId(m_iControlId);
    m_MessageList.SetAnchorRule(2, 0, 16);
    m_MessageList.SetResizeRule(3, 0, -16);
    // Both lists get the same place in the right-hand column. They don't collide because the
    // invite list is drawn only with its panel open, and ToggleInvitePanel then moves the member
    // list 80 further left.
    for (CUIChatPalListBox* list : {&m_MemberList, &m_InviteList}) {
        list->SetAnchorRule(3, 75, 16);
        list->SetResizeRule(2, 75, -16);
    }
    // The numbers 1 and 2 given to the two buttons are what MessageHook compares the click's
    // parameter with.
    m_InvitePanelButton.SetCaptionAndParam(1, g_TextTable.GetText(kTextInvite));
    m_InvitePanelButton.SetParentId(m_iControlId);
    m_InvitePanelButton.SetSize(53, 13);
    m_InvitePanelButton.SetAnchorRule(3, 54, 14);
    m_InviteButton.SetCaptionAndParam(2, g_TextTable.GetText(kTextInvite));
    m_InviteButton.SetParentId(m_iControlId);
    m_InviteButton.SetSize(73, 13);
    m_InviteButton.SetAnchorRule(3, 74, 14);
    // Zero makes the first UpdateExtra leave the input box at the width set above and just record
    // the window width.
    m_iLastClientWidth = 0;
}

void CUIChatWindow::RefreshLayout() {
    for (CUIControl* c : {static_cast<CUIControl*>(&m_MessageList), static_cast<CUIControl*>(&m_MemberList),
                          static_cast<CUIControl*>(&m_InviteList), static_cast<CUIControl*>(&m_InvitePanelButton),
                          static_cast<CUIControl*>(&m_InviteButton), static_cast<CUIControl*>(&m_InputBox)})
        c->SendUIMessageNow(UI_MSG_REANCHOR, 0, nullptr);
    // The rules set earlier by SetAnchorRule and SetResizeRule are carried out through these
    // messages, so changing a rule alone moves nothing.
    for (CUIControl* list : {static_cast<CUIControl*>(&m_MessageList), static_cast<CUIControl*>(&m_MemberList),
                             static_cast<CUIControl*>(&m_InviteList)}) {
        list->SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
        list->SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
    }
    m_MemberList.SendUIMessageNow(UI_MSG_LIST_FAR_END, 0, nullptr);
    m_InviteList.SendUIMessageNow(UI_MSG_LIST_FAR_END, 0, nullptr);
    m_bHasTextInput = 1;
    g_iFocusControlId = m_MemberList.GetControlId();
}

void CUIChatWindow::UpdateExtra(int /*flag*/) {
    // Despite its name, the field holds the whole window width from the last update, so the input
    // box is resized only when the window's width has changed.
    if (m_iLastClientWidth != 0 && m_iLastClientWidth != m_iWidth) {
        // What the buttons leave over, with a gap of 7 for each: a client width of 240 gives 240 -
        // 53 - 7 = 180, and 320 with the panel open gives 320 - 60 - 80 = 180.
        int width = GetClientWidth() - m_InvitePanelButton.GetWidth() - 7;
        if (IsInvitePanelOpen()) width -= m_InviteButton.GetWidth() + 7;
        m_InputBox.SetSize(width, 14);
    }
    m_iLastClientWidth = m_iWidth;
    m_InvitePanelButton.Update();
    m_MessageList.Update();
    m_MemberList.Update();
    m_InviteList.Update();
    m_InputBox.Update();
    m_InviteButton.Update();
}

void CUIChatWindow::RenderContents() {
    if (m_iState == WINDOW_STATE_MOVING || m_iState == WINDOW_STATE_RESIZING) RefreshLayout();
    // With two members or fewer the list stays hidden and the messages use its space. The resize
    // rules set in UpdateMember, RemoveMember and ToggleInvitePanel follow the same condition and
    // must change with it.
    const bool column = GetMemberCount() > 2 || IsInvitePanelOpen();
    m_MessageList.Render();
    if (column) m_MemberList.Render();
    const int top = GetClientY(0), height = GetClientHeight() - 16;
    if (IsInvitePanelOpen()) {
        m_InviteList.Render();
        DrawVerticalSeparator(GetClientX(0) + GetClientWidth() - 160, top, height);
    }
    if (column) DrawVerticalSeparator(GetClientX(0) + GetClientWidth() - 80, top, height);
    // The bottom strip is 16 high, a line of 1 and a fill of 15. It is drawn before the input box
    // and the buttons, which lie on top of it.
    const int stripY = GetClientY(0) + GetClientHeight() - 16;
    SetWindowColor(2, 1.0f);
    RenderColorRect(static_cast<float>(GetClientX(0)), static_cast<float>(stripY), static_cast<float>(GetClientWidth()), 1);
    SetWindowColor(7, 1.0f);
    RenderColorRect(static_cast<float>(GetClientX(0)), static_cast<float>(stripY + 1),
                    static_cast<float>(GetClientWidth()), 15);
    EndRenderColor();
    m_InvitePanelButton.Render();
    EnableAlphaBlend(true);
    m_InputBox.Render();
    if (IsInvitePanelOpen()) m_InviteButton.Render();
}

void CUIChatWindow::SetInputText(const char* text) {
    CUIBaseWindow::SetInputText(text);
    m_InputBox.SetText(text);
    m_InputBox.GiveFocus(1);
}

int CUIChatWindow::MessageHook() {
    switch (GetMessageId()) {
    case UI_MSG_ROW_ACTIVATED:
        // Activating a row in another list is left unhandled; only the invite list starts an
        // invitation.
        if (GetMessageParam() != m_InviteList.GetControlId()) return 0;
        PlaySoundEffect(25);
        if (g_iModalWindowId == 0) Invite();
        return 1;
    case UI_MSG_WINDOW_ACTIVATED:
        m_InputBox.GiveFocus(0);
        // The typing stays in the input box; the arrow keys go to the member list.
        g_iFocusControlId = m_MemberList.GetControlId();
        return 1;
    case UI_MSG_ENTER: {
        char16_t wide[CHAT_LINE_BYTES / 2 + 1] = {};
        m_InputBox.GetTextW(wide, CHAT_LINE_BYTES / 2 + 1);
        std::string text;
        if (CLanguageHelper* helper = GetLanguageHelper()) helper->ToMultiByte(text, wide, helper->GetCodePage());
        SendChatLine(text.c_str());
        return 1;
    }
    case UI_MSG_BUTTON_CLICK:
        // While a modal window is open the click is swallowed: it counts as handled but does
        // nothing.
        if (g_iModalWindowId != 0) return 1;
        if (GetMessageParam() == 1) ToggleInvitePanel();
        else if (GetMessageParam() == 2) Invite();
        return 1;
    default: return 0;
    }
}

// Filters, converts, cuts and sends one line, then empties the input box whether or not anything
// went out. A line that fails the character check is replaced by a fixed text, so two such lines
// in a row count as a repeat and the second isn't sent.
void CUIChatWindow::SendChatLine(const char* typed) {
    std::string line = typed ? typed : "";
    if (!line.empty() && CheckNameCharacters(line.c_str(), 0)) line = g_TextTable.GetText(kTextFiltered);
    // Into the room's line buffer as UTF-8, cut on a character boundary so one byte of it stays zero.
    std::string utf8;
    if (CLanguageHelper* helper = GetLanguageHelper()) {
        std::u16string wide;
        helper->ToWide(wide, line.c_str());
        helper->ToMultiByte(utf8, wide.c_str(), platform::kCodePageUtf8);
    } else {
        utf8 = line;
    }
    // At most 149 bytes. For 60 characters of three bytes, n starts at 149, inside the 50th
    // character, and the loop steps back to 147, which leaves 49 whole ones.
    size_t n = std::min(utf8.size(), static_cast<size_t>(CHAT_LINE_BYTES - 1));
    while (n > 0 && n < utf8.size() && (static_cast<uint8_t>(utf8[n]) & 0xC0) == 0x80) --n;
    char buffer[CHAT_LINE_BYTES] = {};
    std::memcpy(buffer, utf8.data(), n);
    // Both buffers are zero-filled past the text, so comparing all 150 bytes also compares the
    // lengths.
    if (std::memcmp(buffer, m_szLastLine, sizeof buffer) != 0) {
        // Remembered even when nothing is sent: an empty line replaces the last one, after which
        // the same text can be sent again.
        std::memcpy(m_szLastLine, buffer, sizeof buffer);
        if (n > 0 && GetConnection()) {
            // Layout: a zero byte, the length, then the text. The key is applied to the copy in
            // body, so m_szLastLine keeps the plain text for the next comparison.
            uint8_t body[2 + CHAT_LINE_BYTES] = {0, static_cast<uint8_t>(n)};
            std::memcpy(body + 2, buffer, n);
            Xor3ByteKey(body + 2, static_cast<int>(n));
            SendOnRoom(body, static_cast<int>(n) + 2, kChatLine);
        }
    }
    m_InputBox.SetText(nullptr);
    // Having fewer than two members marks the room as alone, which also makes the input box ignore
    // Enter until UpdateMember counts a second one.
    if (GetMemberCount() < 2) SetAlone(true);
}

// Sends one request to the chat server, or nothing when the room has no connection. A null body is
// allowed with length 0.
void CUIChatWindow::SendOnRoom(const uint8_t* body, int length, uint8_t opcode) {
    CClientSocket* socket = GetConnection();
    if (!socket) return;
    CStreamPacketEngine e;
    e.Init(0xC1, opcode);
    if (length > 0) e.AddData(body, static_cast<size_t>(length), true);
    // The packet engine sends through this global, so it points at the room's socket just for the
    // one call. It must be set back, or later game requests would go to the chat server; it
    // returns to g_SocketClient whatever it held before.
    g_pSocketClient = socket;
    e.Send(false, false);
    g_pSocketClient = &g_SocketClient;
}

void CUIChatWindow::ConnectToChatServer(const char* address, int room, uint32_t ticket) {
    // Set before connecting because SendOnRoom finds the socket by this number.
    m_iRoomNumber = room;
    if (!g_pChatRoomConnections || !g_pChatRoomConnections->AddConnection(room, m_iControlId, address)) return;
    // A 32-bit ticket has at most 10 decimal digits. Shorter ones are padded with zero bytes, and
    // the key covers all 10, so the field has a fixed size.
    char digits[11] = {};
    std::snprintf(digits, sizeof digits, "%u", ticket);
    Xor3ByteKey(reinterpret_cast<uint8_t*>(digits), 10);
    // The room number goes low byte first: room 300 is 0x012C and is sent as 2C 01. Only its lower
    // 16 bits are sent.
    uint8_t body[13] = {0, static_cast<uint8_t>(room & 0xFF), static_cast<uint8_t>((room >> 8) & 0xFF)};
    std::memcpy(body + 3, digits, 10);
    SendOnRoom(body, sizeof body, kChatEnter);
}

// The leave request must go first, since RemoveConnection closes and deletes the socket it is sent
// on.
void CUIChatWindow::DisconnectFromChatServer() {
    SendOnRoom(nullptr, 0, kChatLeave);
    if (g_pChatRoomConnections) g_pChatRoomConnections->RemoveConnection(m_iRoomNumber);
}

// Looked up on every call rather than stored, because the connection can be removed while the
// window lives on.
CClientSocket* CUIChatWindow::GetConnection() const {
    CHATROOM_CONNECTION* c = g_pChatRoomConnections ? g_pChatRoomConnections->GetConnection(m_iRoomNumber) : nullptr;
    return c ? &c->socket : nullptr;
}

void CUIChatWindow::SendKeepAlive() { SendOnRoom(nullptr, 0, kChatKeepAlive); }

// An index that matches no member gives an empty name, and the line is then drawn without the
// "name: " part. Notices use 255 for this.
void CUIChatWindow::AddChatText(uint8_t memberIndex, const char* text, int colourKind, int flag) {
    const char* name = m_MemberList.FindByIndex(memberIndex);
    m_MessageList.AddText(name ? name : "", text, colourKind, flag);
}

void CUIChatWindow::RebuildTitle() {
    std::string title = g_TextTable.GetText(TEXT_CHAT_ROOM_TITLE);
    m_MemberList.AppendMemberNames(&title);
    // Cut to 127 bytes here and again after the prefix is added. The prefix stands in front, so
    // the second cut takes from the member names.
    if (title.size() > kRoomTitleBytes - 1) title.resize(kRoomTitleBytes - 1);
    if (m_bAlone) title = std::string(g_TextTable.GetText(TEXT_CHAT_ALONE)) + title;
    if (title.size() > kRoomTitleBytes - 1) title.resize(kRoomTitleBytes - 1);
    SetTitle(title.c_str());
}

// Updates the member of that name or adds a new one, and answers the new member count. The state
// is kept in the row's Server field.
int CUIChatWindow::UpdateMember(const char* name, uint8_t index, uint8_t state) {
    bool found = false;
    for (GUILDLIST_TEXT& row : m_MemberList.GetRows())
        if (SameName(row.Name, name)) {
            row.Index = index;
            row.Server = state;
            found = true;
            break;
        }
    if (!found) m_MemberList.AddText(name, index, state);
    const int count = GetMemberCount();
    RebuildTitle();
    // Must follow RebuildTitle, which still adds the alone prefix while m_bAlone is set; SetAlone
    // then takes it off again.
    if (count > 1) SetAlone(false);
    if (VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow()) host->RefreshWindowList();
    if (count > 2) {
        // 80 on the right are left for the member column, or 160 when the invite list stands
        // beside it.
        m_MessageList.SetResizeRule(3, IsInvitePanelOpen() ? -160 : -80, -16);
        m_MessageList.SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
    }
    return count;
}

void CUIChatWindow::RemoveMember(const char* name) {
    // In a room of two the partner stays listed after leaving, so the title and GetPartnerName can
    // still name them.
    if (GetMemberCount() <= 2) return;
    m_MemberList.RemoveText(name);
    RebuildTitle();
    if (GetMemberCount() <= 2) {
        // Back to two members: the messages take over the member column, except with the invite
        // panel open, when that column is still drawn.
        m_MessageList.SetResizeRule(3, IsInvitePanelOpen() ? -160 : 0, -16);
        m_MessageList.SendUIMessageNow(UI_MSG_RESIZE, 0, nullptr);
    }
}

// The returned name points into the member list, so it is valid only until that list changes.
const char* CUIChatWindow::GetPartnerName(int* kind) {
    if (GetMemberCount() >= 3) {
        *kind = 2;
        return nullptr;
    }
    for (const GUILDLIST_TEXT& row : m_MemberList.GetRows())
        if (!IsHero(row.Name)) {
            *kind = 1;
            return row.Name;
        }
    *kind = 0;
    return nullptr;
}

void CUIChatWindow::SetAlone(bool flag) {
    m_bAlone = flag;
    m_InputBox.SetIgnoreEnter(flag ? 1 : 0);
    const std::string prefix = g_TextTable.GetText(TEXT_CHAT_ALONE);
    std::string title = GetTitle();
    // Testing for the prefix first lets SetAlone be called repeatedly with the same flag without
    // doubling it or cutting into the names.
    const bool prefixed = title.compare(0, prefix.size(), prefix) == 0;
    if (flag && !prefixed) title = (prefix + title).substr(0, kRoomTitleBytes - 1);
    if (!flag && prefixed) title.erase(0, prefix.size());
    SetTitle(title.c_str());
}

void CUIChatWindow::RefreshInviteList() {
    auto& rows = m_InviteList.GetRowList();
    GetFriendList()->FillListBox(&rows, nullptr);
    for (auto it = rows.begin(); it != rows.end();) {
        bool member = false;
        for (const GUILDLIST_TEXT& m : m_MemberList.GetRows())
            if (!IsHero(m.Name) && SameName(m.Name, it->Name)) member = true;
        // Drops friends who are already in the room and those whose Server value is above 252.
        // erase answers the next row, so the iterator isn't advanced in that case.
        it = member || it->Server > 252 ? rows.erase(it) : it + 1;
    }
    m_InviteList.SetSelectLine(0);
    m_InviteList.Scroll(0);
}

const char* CUIChatWindow::GetSelectedInviteName() {
    if (m_InviteList.GetSelectLine() <= 0 || m_InviteList.GetRows().empty()) return nullptr;
    auto row = m_InviteList.GetSelectedRow();
    return row == m_InviteList.GetRows().end() ? nullptr : row->Name;
}

void CUIChatWindow::ToggleInvitePanel() {
    const int panelMax = static_cast<int>(540.0f / g_fScreenRateX);
    if (!IsInvitePanelOpen()) {
        // Opening shifts everything by the panel's 80: window width, size limits, member list (75
        // to 155) and button (54 to 134). Closing undoes the same 80, so the numbers in both
        // branches must stay in step.
        m_iInvitePanel = 2;
        SetSize(m_iWidth + 80, m_iHeight);
        SetSizeLimits(330, 150, panelMax + 80, 0);
        m_MessageList.SetResizeRule(3, -160, -16);
        m_MemberList.SetAnchorRule(3, 155, 16);
        m_InvitePanelButton.SetAnchorRule(3, 134, 14);
        m_InvitePanelButton.SetCaption(g_TextTable.GetText(kTextInviteClose));
        RefreshInviteList();
        // Pulls the widened window back inside the 640-wide screen: at x 400 with width 330 it
        // would end at 730, so x becomes 310.
        if (m_iX + m_iWidth > 640) m_iX = 640 - m_iWidth;
    } else {
        m_iInvitePanel = 1;
        SetSize(m_iWidth - 80, m_iHeight);
        SetSizeLimits(250, 150, panelMax, 0);
        m_MessageList.SetResizeRule(3, GetMemberCount() < 3 ? 0 : -80, -16);
        m_MemberList.SetAnchorRule(3, 75, 16);
        m_InvitePanelButton.SetAnchorRule(3, 54, 14);
        m_InvitePanelButton.SetCaption(g_TextTable.GetText(kTextInvite));
    }
    // Needed in both branches, as the new rules take effect only through the messages sent there.
    RefreshLayout();
}

void CUIChatWindow::Invite() {
    const char* name = GetSelectedInviteName();
    // No invitation while alone, without a selected friend, or before a second member has joined.
    if (m_bAlone || !name || GetMemberCount() <= 1) return;
    if (GetMemberCount() >= CHAT_ROOM_MAX_MEMBERS) {
        AddChatText(255, g_TextTable.GetText(kTextRoomFull), 1, 0);
        return;
    }
    CStreamPacketEngine e;
    e.Init(0xC1, kOpcodeInvite);
    e.AddFixedText(name, 10, true);
    // Carries the room number and this window's control id. SendOnRoom isn't used here, so the
    // request goes out on the main connection.
    e.AddByte(0).AddWord(static_cast<uint16_t>(m_iRoomNumber)).AddDword(static_cast<uint32_t>(m_iControlId));
    e.Send(false, false);
}
