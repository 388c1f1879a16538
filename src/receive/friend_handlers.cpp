// Receive handlers of the friend, letter and chat-room messages: the game server's friend and room
// answers, and the chat servers' messages on a room connection.
#include "receive/friend_handlers.h"

#include <cstring>
#include <string>

#include "data/table_file.h"
#include "data/text_table.h"
#include "data/upcalls.h"
#include "net/frame_reader.h"
#include "receive/handler_trace.h"
#include "ui/classic/chat_window.h"
#include "ui/classic/friend_list.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/friend_window.h"
#include "ui/classic/new_ui_friend_window.h"

// The letter messages and the friend list, request and state messages only leave their trace line
// until the friend window's pages are built.

namespace {

constexpr int kNameBytes = 10;
constexpr int kTextAddFailed = 1047, kTextAddAlready = 1048, kTextAddFull = 1049, kTextAddSelf = 1050;
constexpr int kTextAddLevel = 1068, kTextFriendAdded = 1075, kTextDeleteFailed = 1052;
constexpr int kTextInviteFailed = 1056, kTextInvited = 1057, kTextRoomFull = 1074;
constexpr int kTextRoomFailed = 1069, kTextRoomRefused = 1070, kTextRoomConnectFailed = 1058;
constexpr int kTextJoined = 1059, kTextLeft = 1060, kTextHiddenRoomLine = 1063;
constexpr int kRoomLineLimit = 150;

CUIWindowMgr* Manager() {
    VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow();
    return host ? host->GetWindowMgr() : nullptr;
}

CUIChatWindow* ChatWindow(int id) {
    CUIWindowMgr* manager = Manager();
    return manager ? dynamic_cast<CUIChatWindow*>(manager->GetWindow(id)) : nullptr;
}

void Notice(const std::string& text) {
    if (CUIWindowMgr* manager = Manager()) manager->AddWindow(WINDOW_TYPE_NOTICE_FREE, -1, -1, text.c_str(), 0, 0);
}

std::string Text(int number) { return g_TextTable.GetText(number); }

void ReadName(PacketReader& r, char (&name)[kNameBytes + 1]) { r.Text(name, sizeof name, kNameBytes); }

void RefreshFriendPage() {
    CUIWindowMgr* manager = Manager();
    if (auto* page = manager ? dynamic_cast<CUIFriendWindow*>(manager->GetFriendWindow()) : nullptr)
        page->RefreshFriendList();
}

// A room of the hero's or a friend's: a new chat window that enters the room.
CUIChatWindow* OpenRoomWindow(int type, const char* address, int room, uint32_t ticket) {
    CUIWindowMgr* manager = Manager();
    if (!manager) return nullptr;
    const int id = manager->AddWindow(type, 100, 100, Text(TEXT_CHAT_ROOM_TITLE).c_str(), 0, 0);
    CUIChatWindow* window = ChatWindow(id);
    if (window) window->ConnectToChatServer(address, room, ticket);
    return window;
}

}  // namespace

void ReceiveFriendList(const uint8_t* packet) { TraceReceive(packet, "ReceiveFriendList"); }

void ReceiveAddFriend(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveAddFriend");
    PacketReader r = FrameReader(packet);
    r.Skip(3);
    const uint8_t result = r.Byte();
    char name[kNameBytes + 1];
    ReadName(r, name);
    const uint8_t state = r.Byte();
    if (r.Overrun()) return;
    switch (result) {
    case 0: Notice(name + Text(kTextAddFailed)); break;
    case 1:
        AddSystemLogLine(g_TextTable.GetText(kTextFriendAdded), 3);
        GetFriendList()->AddFriend(name, 0, state);
        GetFriendList()->Sort(-1);
        RefreshFriendPage();
        GetFriendMenu()->RefreshFriendChatWindows();
        break;
    case 3: Notice(Text(kTextAddAlready)); break;
    case 4: Notice(name + Text(kTextAddFull)); break;
    case 5: Notice(Text(kTextAddSelf)); break;
    case 6: Notice(Text(kTextAddLevel)); break;
    default: break;
    }
}

void ReceiveRequestFriend(const uint8_t* packet) { TraceReceive(packet, "ReceiveRequestFriend"); }

void ReceiveDeleteFriend(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeleteFriend");
    PacketReader r = FrameReader(packet);
    r.Skip(3);
    const uint8_t result = r.Byte();
    char name[kNameBytes + 1];
    ReadName(r, name);
    if (r.Overrun()) return;
    if (result == 0) {
        Notice(Text(kTextDeleteFailed));
    } else if (result == 1) {
        GetFriendList()->RemoveFriend(name);
        RefreshFriendPage();
    }
}

void ReceiveFriendState(const uint8_t* packet) { TraceReceive(packet, "ReceiveFriendState"); }
void ReceiveLetterSendResult(const uint8_t* packet) { TraceReceive(packet, "ReceiveLetterSendResult"); }
void ReceiveLetter(const uint8_t* packet) { TraceReceive(packet, "ReceiveLetter"); }
void ReceiveLetterText(const uint8_t* packet) { TraceReceive(packet, "ReceiveLetterText"); }
void ReceiveLetterDeleteResult(const uint8_t* packet) { TraceReceive(packet, "ReceiveLetterDeleteResult"); }

void ReceiveCreateChatRoom(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateChatRoom");
    PacketReader r = FrameReader(packet);
    r.Skip(3);
    char address[16];
    r.Text(address, sizeof address, 15);
    const int room = r.Word();
    const uint32_t ticket = r.Dword();
    const uint8_t type = r.Byte();
    char name[kNameBytes + 1];
    ReadName(r, name);
    const uint8_t result = r.Byte();
    if (r.Overrun()) return;
    CUIFriendMenu* menu = GetFriendMenu();
    if (result == 0 || result == 2) {
        menu->RemovePendingChat(name);
        Notice(Text(result == 0 ? kTextRoomFailed : kTextRoomRefused));
        return;
    }
    if (result != 1) return;
    CUIWindowMgr* manager = Manager();
    switch (type) {
    case 0:
        menu->RemovePendingChat(name);
        OpenRoomWindow(WINDOW_TYPE_CHAT, address, room, ticket);
        break;
    case 1: {
        const int found = menu->FindChatWindow(name);
        if (found == -1) break;
        if (CUIChatWindow* window = found ? ChatWindow(found) : nullptr) {
            window->DisconnectFromChatServer();
            window->ConnectToChatServer(address, room, ticket);
            break;
        }
        [[fallthrough]];
    }
    case 2:
        // A room the hero was asked into stays out of sight until its first line.
        if (CUIChatWindow* window = OpenRoomWindow(WINDOW_TYPE_CHAT_INVITED, address, room, ticket)) {
            window->SetState(WINDOW_STATE_HIDDEN);
            if (manager) manager->PostUIMessage(WINDOW_MSG_TO_BACK, window->GetControlId(), nullptr);
        }
        break;
    default: break;
    }
}

void ReceiveChatRoomInvite(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChatRoomInvite");
    PacketReader r = FrameReader(packet);
    r.Skip(3);
    const uint8_t result = r.Byte();
    const int windowId = static_cast<int>(r.Dword());
    if (r.Overrun()) return;
    CUIChatWindow* window = ChatWindow(windowId);
    if (!window) return;
    if (result == 0) {
        window->AddChatText(255, g_TextTable.GetText(kTextInviteFailed), 1, 0);
    } else if (result == 1) {
        if (const char* invited = window->GetSelectedInviteName())
            window->AddChatText(255, (invited + Text(kTextInvited)).c_str(), 1, 0);
    } else if (result == 3) {
        window->AddChatText(255, g_TextTable.GetText(kTextRoomFull), 1, 0);
    }
}

void ReceiveChatRoomConnectResult(int window, const uint8_t* packet) {
    (void)window;
    TraceReceive(packet, "ReceiveChatRoomConnectResult");
    PacketReader r = FrameReader(packet);
    r.Skip(3);
    const uint8_t result = r.Byte();
    if (!r.Overrun() && result == 0) Notice(Text(kTextRoomConnectFailed));
}

void ReceiveChatRoomUserState(int windowId, const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChatRoomUserState");
    PacketReader r = FrameReader(packet);
    r.Skip(3);
    const uint8_t state = r.Byte();
    const uint8_t index = r.Byte();
    char name[kNameBytes + 1];
    ReadName(r, name);
    CUIChatWindow* window = ChatWindow(windowId);
    if (r.Overrun() || !window) return;
    if (state == 0) {
        if (window->UpdateMember(name, index, 0) > 2) window->AddChatText(255, (name + Text(kTextJoined)).c_str(), 1, 0);
    } else if (state == 1) {
        if (window->GetMemberCount() > 2) window->AddChatText(255, (name + Text(kTextLeft)).c_str(), 1, 0);
        window->RemoveMember(name);
    } else {
        return;
    }
    if (window->IsInvitePanelOpen()) window->RefreshInviteList();
}

void ReceiveChatRoomUserList(int windowId, const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChatRoomUserList");
    PacketReader r = FrameReader(packet);
    r.Skip(6);
    const int count = r.Byte();
    r.Skip(1);
    CUIChatWindow* window = ChatWindow(windowId);
    if (r.Overrun() || !window) return;
    // The count is the server's word: the entries stop where the frame ends.
    for (int i = 0; i < count; ++i) {
        const uint8_t index = r.Byte();
        char name[kNameBytes + 1];
        ReadName(r, name);
        if (r.Overrun()) return;
        window->UpdateMember(name, index, 0);
    }
}

void ReceiveChatRoomChat(int windowId, const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChatRoomChat");
    PacketReader r = FrameReader(packet);
    r.Skip(3);
    const uint8_t speaker = r.Byte();
    const int length = r.Byte();
    CUIChatWindow* window = ChatWindow(windowId);
    if (r.Overrun() || !window || length >= kRoomLineLimit) return;
    char text[kRoomLineLimit] = {};
    r.Bytes(text, static_cast<size_t>(length));
    if (r.Overrun()) return;
    Xor3ByteKey(text, length);
    CUIWindowMgr* manager = Manager();
    CUIFriendMenu* menu = GetFriendMenu();
    const int state = window->GetState();
    if (state == WINDOW_STATE_HIDDEN) {
        menu->MarkUnread(windowId);
        AddSystemLogLine(g_TextTable.GetText(kTextHiddenRoomLine), 3);
        window->SetState(UI_STATE_HIDDEN);
        if (manager) manager->RefreshWindowList();
    } else if (state == UI_STATE_HIDDEN || (manager && manager->GetTopWindowId() != windowId)) {
        menu->MarkUnread(windowId);
    }
    window->AddChatText(speaker, text, 3, 0);
}

void ReceiveChatRoomNotice(int window, const uint8_t* packet) {
    (void)window;
    TraceReceive(packet, "ReceiveChatRoomNotice");
    PacketReader r = FrameReader(packet);
    r.Skip(5);
    char text[100] = {};
    r.Text(text, sizeof text, std::min<size_t>(r.Remaining(), 99));
    if (text[0]) AddSystemLogLine(text, 3);
}
