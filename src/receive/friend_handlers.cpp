// Receive handlers of the friend, letter and chat-room messages: the game server's friend and room
// answers, and the chat servers' messages on a room connection.
#include "receive/friend_handlers.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "assets/sound_effects.h"
#include "data/class_rules.h"
#include "data/table_file.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/upcalls.h"
#include "net/frame_reader.h"
#include "receive/handler_trace.h"
#include "ui/classic/chat_window.h"
#include "ui/classic/friend_list.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/friend_window.h"
#include "ui/classic/letter_list.h"
#include "ui/classic/letter_windows.h"
#include "ui/classic/question_windows.h"
#include "ui/classic/upcalls.h"
#include "ui/framework/new_ui_system.h"
#include "ui/classic/new_ui_friend_window.h"

namespace {

// A name takes 10 bytes in a message. Name buffers here are one byte larger, so a name that fills
// all 10 bytes still has room for its terminator.
constexpr int kNameBytes = 10;
constexpr int kTextAddFailed = 1047, kTextAddAlready = 1048, kTextAddFull = 1049, kTextAddSelf = 1050;
constexpr int kTextAddLevel = 1068, kTextFriendAdded = 1075, kTextDeleteFailed = 1052;
constexpr int kTextInviteFailed = 1056, kTextInvited = 1057, kTextRoomFull = 1074;
constexpr int kTextRoomFailed = 1069, kTextRoomRefused = 1070, kTextRoomConnectFailed = 1058;
constexpr int kTextJoined = 1059, kTextLeft = 1060, kTextHiddenRoomLine = 1063;
constexpr int kRoomLineLimit = 150;

// Gives null when there is no window manager or when the id belongs to another kind of window,
// because the cast is checked at run time. Callers pass ids taken from messages, so they must test
// the result.
CUIChatWindow* ChatWindow(int id) {
    CUIWindowMgr* manager = GetFriendWindowMgr();
    return manager ? dynamic_cast<CUIChatWindow*>(manager->GetWindow(id)) : nullptr;
}

void Notice(const std::string& text) {
    if (CUIWindowMgr* manager = GetFriendWindowMgr()) manager->AddWindow(WINDOW_TYPE_NOTICE_FREE, -1, -1, text.c_str(), 0, 0);
}

// Takes the buffer by array reference, so sizeof is the full 11 bytes rather than the size of a
// pointer, and a buffer of any other size does not compile.
void ReadName(PacketReader& r, char (&name)[kNameBytes + 1]) { r.Text(name, sizeof name, kNameBytes); }

void RefreshFriendPage() {
    if (VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow()) host->RefreshFriendListTab();
}

void RefreshLetterPage() {
    if (VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow()) host->RefreshLetterBoxTab();
}

constexpr int kTextLettersWaiting = 1072, kTextLetterBoxFull = 1073, kTextAsksFriendship = 1051;
constexpr int kTextLetterSent = 1046, kTextNewLetter = 1062, kTextLetterTitle = 1054, kTextLetterDeleteFailed = 1055;
constexpr int kSoundFriendRequest = 42, kSoundNewLetter = 41;
constexpr int kInterfaceFriendWindow = 1;
// These share the byte that otherwise holds one friend's state. 0xFC applies to the whole list and
// is handled apart; 0xFD and above mark the friend's chat window as alone.
constexpr uint8_t kStateWholeList = 0xFC, kStateOffline = 0xFD;
// One list entry is a 10-byte name followed by one state byte.
constexpr int kFriendEntryBytes = 11;
// The game's own sender, whose letters show its picture instead of a figure.
constexpr const char* kSystemSender = "Halvorn";

// The refusals of a sent letter by result code; 0 none.
int LetterSendRefusalText(uint8_t result) {
    switch (result) {
    case 0: return 1053;
    case 2: return 1061;
    case 3: return 1064;
    case 4: return 1065;
    case 6: return 1068;
    case 7: return 423;
    default: return 0;
    }
}

// A room of the hero's or a friend's: a new chat window that enters the room.
CUIChatWindow* OpenRoomWindow(int type, const char* address, int room, uint32_t ticket) {
    CUIWindowMgr* manager = GetFriendWindowMgr();
    if (!manager) return nullptr;
    const int id = manager->AddWindow(type, 100, 100, Text(TEXT_CHAT_ROOM_TITLE), 0, 0);
    CUIChatWindow* window = ChatWindow(id);
    if (window) window->ConnectToChatServer(address, room, ticket);
    return window;
}

}  // namespace

// Set from the capacity byte of the friend list message and compared with the list size after each
// received letter. It stays 0 until that message arrives.
int g_iMaxLetterCount = 0;

// Replaces the whole friend list and marks the friend service as connected. The same message
// carries the letter count and the letter box capacity.
void ReceiveFriendList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveFriendList");
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    const uint8_t letters = r.Byte();
    const uint8_t capacity = r.Byte();
    // The count byte is consumed before the clamp runs, because arguments are evaluated first. The
    // clamp therefore works from the start of the entries, with 11 bytes for each.
    const size_t count = r.ClampCount(r.Byte(), kFriendEntryBytes, 255);
    // Checked before the reset below, so a message too short for its fixed fields leaves the
    // present list untouched.
    if (r.Overrun()) return;
    if (VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow()) host->ResetFriendSystem();
    CFriendList* friends = GetFriendList();
    for (size_t i = 0; i < count; ++i) {
        char name[kNameBytes + 1];
        ReadName(r, name);
        friends->AddFriend(name, 0, r.Byte());
    }
    friends->Sort(0);
    friends->Sort(1);
    RefreshFriendPage();
    if (CUIWindowMgr* manager = GetFriendWindowMgr()) manager->SetServerConnected(1);
    g_iMaxLetterCount = capacity;
    if (letters != 0) {
        // The order matters: the text's first number is the waiting letters, the second the
        // capacity.
        const int64_t values[] = {letters, capacity};
        AddSystemLogLine(FormatTextNumbers(g_TextTable.GetText(kTextLettersWaiting), values, 2).c_str(), 3);
    }
}

// Only result 1 changes the list. The refusals show a notice, two of them with the name put in
// front of the text, and an unlisted code is ignored.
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
    case 0: Notice(std::string(name) + Text(kTextAddFailed)); break;
    case 1:
        AddSystemLogLine(g_TextTable.GetText(kTextFriendAdded), 3);
        GetFriendList()->AddFriend(name, 0, state);
        GetFriendList()->Sort(-1);
        RefreshFriendPage();
        // Chat windows depend on the friend list too, so they are refreshed after the new entry is
        // in place.
        GetFriendMenu()->RefreshFriendChatWindows();
        break;
    case 3: Notice(Text(kTextAddAlready)); break;
    case 4: Notice(std::string(name) + Text(kTextAddFull)); break;
    case 5: Notice(Text(kTextAddSelf)); break;
    case 6: Notice(Text(kTextAddLevel)); break;
    default: break;
    }
}

void ReceiveRequestFriend(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveRequestFriend");
    PacketReader r = FrameReader(packet);
    r.Skip(3);
    char name[kNameBytes + 1];
    ReadName(r, name);
    if (r.Overrun()) return;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui && !ui->IsVisible(kInterfaceFriendWindow)) ui->Show(kInterfaceFriendWindow);
    if (CUIWindowMgr* manager = GetFriendWindowMgr()) {
        const int id = manager->AddWindow(WINDOW_TYPE_QUESTION_FREE, -1, -1, (std::string(name) + Text(kTextAsksFriendship)).c_str(), -1, 0);
        // The question window gets the bare name separately, since its visible text has the name
        // already joined to the sentence.
        if (auto* question = dynamic_cast<CUIQuestionWindow*>(manager->GetWindow(id))) question->SetRequesterName(name);
    }
    PlaySoundEffect(kSoundFriendRequest);
}

// The entry is removed only when the server confirms with result 1. Result 0 leaves the list as it
// is and shows a notice.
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

// Handles two cases through one state byte: 0xFC sets every friend's state and marks the service
// as disconnected, and any other value updates the named friend alone.
void ReceiveFriendState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveFriendState");
    PacketReader r = FrameReader(packet);
    r.Skip(3);
    char name[kNameBytes + 1];
    ReadName(r, name);
    const uint8_t state = r.Byte();
    if (r.Overrun()) return;
    CFriendList* friends = GetFriendList();
    CUIFriendMenu* menu = GetFriendMenu();
    // The name is not used in this case. The return keeps 0xFC from being stored as a single
    // friend's state below.
    if (state == kStateWholeList) {
        friends->SetAllStates(0, kStateWholeList);
        friends->Sort(-1);
        RefreshFriendPage();
        menu->NotifyFriendServiceLost();
        if (CUIWindowMgr* manager = GetFriendWindowMgr()) manager->SetServerConnected(0);
        return;
    }
    friends->SetFriendState(name, 0, state);
    friends->Sort(-1);
    RefreshFriendPage();
    menu->RefreshFriendChatWindows();
    const int room = menu->FindChatWindow(name);
    // The search can give 0 or -1 instead of a window id, so only positive values are looked up.
    // States 0xFD to 0xFF turn the alone mark on, and lower ones turn it off.
    if (CUIChatWindow* window = room > 0 ? ChatWindow(room) : nullptr) window->SetAlone(state >= kStateOffline);
}

void ReceiveLetterSendResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveLetterSendResult");
    PacketReader r = FrameReader(packet);
    r.Skip(3);
    const uint8_t result = r.Byte();
    // The id of the letter window the answer belongs to; 0 means there is none to close or unlock.
    const int windowId = static_cast<int>(r.Dword());
    if (r.Overrun()) return;
    CUIWindowMgr* manager = GetFriendWindowMgr();
    if (result == 1) {
        if (windowId != 0 && manager) manager->PostUIMessage(WINDOW_MSG_CLOSE, windowId, nullptr);
        AddSystemLogLine(FormatTextNumber(g_TextTable.GetText(kTextLetterSent), LETTER_TEXT_BYTES).c_str(), 3);
        return;
    }
    const int refusal = LetterSendRefusalText(result);
    if (refusal == 0) return;
    // After a refusal the writing window stays open with its sending mark cleared, so the text is
    // not lost. The window may be gone by now, hence the checked cast.
    if (windowId != 0 && manager)
        if (auto* writer = dynamic_cast<CUILetterWriteWindow*>(manager->GetWindow(windowId))) writer->ClearSending();
    Notice(Text(refusal));
}

// Kinds 0 and 1 add a letter quietly and pass the kind on as its read mark. Kind 2 is a newly
// arrived letter: it adds a sound, a log line and the new-letter mark, and is stored as unread.
// Other kinds add nothing.
void ReceiveLetter(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveLetter");
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    const int index = r.Word();
    char sender[kNameBytes + 1], date[11], time[9], subject[LETTER_SUBJECT_BYTES + 1];
    ReadName(r, sender);
    r.Text(date, sizeof date, 10);
    // The date and time span 30 bytes: 10 for the date, 1 skipped, 8 for the time and 11 skipped.
    // The subject is found only if these add up.
    r.Skip(1);
    r.Text(time, sizeof time, 8);
    r.Skip(11);
    r.Text(subject, sizeof subject, LETTER_SUBJECT_BYTES);
    const uint8_t kind = r.Byte();
    if (r.Overrun()) return;
    CLetterList* letters = GetLetterList();
    if (kind == 0 || kind == 1) {
        letters->AddLetter(index, sender, subject, date, time, kind);
        letters->Sort(2);
    } else if (kind == 2) {
        PlaySoundEffect(kSoundNewLetter);
        GetFriendMenu()->SetNewLetter(1);
        AddSystemLogLine(g_TextTable.GetText(kTextNewLetter), 3);
        letters->AddLetter(index, sender, subject, date, time, 0);
        letters->Sort(-1);
    }
    RefreshLetterPage();
    // Runs after the letter is added, so the letter that takes the last place already brings the
    // warning. With a limit of 50, the fiftieth letter triggers it.
    if (static_cast<int>(letters->GetLetters().size()) >= g_iMaxLetterCount)
        AddSystemLogLine(g_TextTable.GetText(kTextLetterBoxFull), 3);
}

// Keeps the message in the cache, marks the letter as read and opens a reading window with the
// text and the sender's picture.
void ReceiveLetterText(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveLetterText");
    // A kept copy holds the first bytes of the message only.
    PacketReader r(packet, std::min<size_t>(static_cast<size_t>(FrameSize(packet)), LETTER_TEXT_MESSAGE_SIZE));
    r.Skip(4);
    const int index = r.Word();
    const size_t length = r.Word();
    const uint8_t classByte = r.Byte();
    uint8_t equipment[PHOTO_EQUIPMENT_BYTES];
    r.Bytes(equipment, sizeof equipment);
    const uint8_t view = r.Byte();
    const uint8_t action = r.Byte();
    if (r.Overrun()) return;
    char text[LETTER_TEXT_BYTES + 1] = {};
    // Three limits apply: the length the message claims, the room in the buffer and the bytes left
    // in the frame. A claim that is too long shortens the text instead of rejecting the letter.
    r.Text(text, sizeof text, std::min({length, static_cast<size_t>(LETTER_TEXT_BYTES), r.Remaining()}));
    CLetterList* letters = GetLetterList();
    // Cached before the list lookup, so the text is kept even if the letter is not in the list.
    letters->CacheLetterText(index, packet, std::min(static_cast<size_t>(FrameSize(packet)), LETTER_TEXT_MESSAGE_SIZE));
    LETTERLIST_TEXT* letter = letters->GetLetter(index);
    if (!letter) return;
    letter->Read = 1;
    RefreshLetterPage();
    CUIWindowMgr* manager = GetFriendWindowMgr();
    if (!manager) return;
    const std::string title = FormatTextName(g_TextTable.GetText(kTextLetterTitle), letter->Subject);
    int id = 0;
    // An X of -1 means no position is waiting, and the window opens at 100, 100. A waiting
    // position is used once, then X goes back to -1 so the next letter does not reuse it.
    if (g_iNextLetterWindowX == -1) {
        id = manager->AddWindow(WINDOW_TYPE_LETTER_READ, 100, 100, title.c_str(), 0, 0);
    } else {
        id = manager->AddWindow(WINDOW_TYPE_LETTER_READ, g_iNextLetterWindowX, g_iNextLetterWindowY, title.c_str(), 0, 1);
        g_iNextLetterWindowX = -1;
    }
    auto* window = dynamic_cast<CUILetterReadWindow*>(manager->GetWindow(id));
    if (!window) return;
    window->SetLetter(letter, text);
    manager->SetLetterWindow(index, id);
    CUIPhotoViewer& photo = window->GetPhoto();
    if (strncasecmp(letter->Sender, kSystemSender, kNameBytes) == 0) {
        photo.SetDisabled(1);
    } else {
        photo.SetClass(CCharacterManager::ClassFromServerByte(classByte));
        photo.SetEquipment(equipment);
        photo.SetAction(action + PHOTO_ACTION_ATTACK);
        // One byte holds both values: the low six bits are the angle in steps of 6 degrees, the
        // top two the zoom in steps of 10 percent from 80. For 0x4F, the low bits give 15, so 90
        // degrees, and the top bits give 1, so a zoom of 0.9.
        photo.SetAngle(static_cast<float>((view & 63) * 6));
        photo.SetZoom(static_cast<float>(((view >> 6) * 10 + 80)) / 100.0f);
    }
    window->SendUIMessageNow(UI_MSG_LIST_FAR_END, 0, nullptr);
}

void ReceiveLetterDeleteResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveLetterDeleteResult");
    PacketReader r = FrameReader(packet);
    r.Skip(3);
    const uint8_t result = r.Byte();
    const int index = r.Word();
    if (r.Overrun()) return;
    if (result == 0) {
        Notice(Text(kTextLetterDeleteFailed));
    } else if (result == 1) {
        GetLetterList()->RemoveLetter(index);
        // The cached text goes with the list entry; otherwise a later letter under the same index
        // could be matched with the old text.
        GetLetterList()->RemoveCachedLetterText(index);
    }
    RefreshLetterPage();
}

// The game server's answer with the chat server address, room and ticket. Only result 1 opens or
// reconnects a window. Results 0 and 2 drop the pending chat and show a notice, and other results
// do nothing.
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
    CUIWindowMgr* manager = GetFriendWindowMgr();
    switch (type) {
    case 0:
        menu->RemovePendingChat(name);
        OpenRoomWindow(WINDOW_TYPE_CHAT, address, room, ticket);
        break;
    case 1: {
        const int found = menu->FindChatWindow(name);
        // -1 ends the case with no window opened. A positive id that is still a chat window is
        // moved to the new room; 0 or an id with no chat window falls through and opens a hidden
        // one.
        if (found == -1) break;
        if (CUIChatWindow* window = found ? ChatWindow(found) : nullptr) {
            // The old connection is closed before the window connects to the new room, so the
            // window keeps its place and its text.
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
    // The window may have been closed while the answer was on its way; then there is nowhere to
    // show it.
    if (!window) return;
    if (result == 0) {
        window->AddChatText(255, g_TextTable.GetText(kTextInviteFailed), 1, 0);
    } else if (result == 1) {
        // The message does not carry the invited name, so it is taken from the window's current
        // selection, which can be null.
        if (const char* invited = window->GetSelectedInviteName())
            window->AddChatText(255, (std::string(invited) + Text(kTextInvited)).c_str(), 1, 0);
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
    // Only a refusal is shown. Success needs no line here, and a message too short to hold a
    // result is ignored.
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
        // Joins are announced only from the third member on, so an ordinary chat of two opens
        // without a line.
        if (window->UpdateMember(name, index, 0) > 2) window->AddChatText(255, (std::string(name) + Text(kTextJoined)).c_str(), 1, 0);
    } else if (state == 1) {
        // The count is read before the member is removed. With three present, the leaving is
        // announced; removing first would give 2 and no line.
        if (window->GetMemberCount() > 2) window->AddChatText(255, (std::string(name) + Text(kTextLeft)).c_str(), 1, 0);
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
        // Entries read before the frame ran out stay in the member list; the incomplete one is
        // dropped.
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
    // Lengths up to 149 pass. The buffer has 150 zeroed bytes, so at least one zero is left after
    // the text to end it.
    if (r.Overrun() || !window || length >= kRoomLineLimit) return;
    char text[kRoomLineLimit] = {};
    r.Bytes(text, static_cast<size_t>(length));
    if (r.Overrun()) return;
    // Decodes the line in place. Only the received length is passed, so the closing zero stays as
    // it is.
    Xor3ByteKey(text, length);
    CUIWindowMgr* manager = GetFriendWindowMgr();
    CUIFriendMenu* menu = GetFriendMenu();
    const int state = window->GetState();
    // The first line in an invited room moves the window from the unseen state to the ordinary
    // hidden state and lists it. The log line therefore comes once per room; later lines take the
    // branch below and only mark the window unread.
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
    // At most 99 bytes are taken, which leaves one for the terminator. An empty notice is not
    // logged.
    r.Text(text, sizeof text, std::min<size_t>(r.Remaining(), 99));
    if (text[0]) AddSystemLogLine(text, 3);
}
