// Receive handlers of the friend, letter and chat-room invitation messages.
#include "receive/friend_handlers.h"

#include "receive/handler_trace.h"

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveFriendList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveFriendList");
}

void ReceiveAddFriend(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveAddFriend");
}

void ReceiveRequestFriend(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveRequestFriend");
}

void ReceiveDeleteFriend(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeleteFriend");
}

void ReceiveFriendState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveFriendState");
}

void ReceiveLetterSendResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveLetterSendResult");
}

void ReceiveLetter(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveLetter");
}

void ReceiveLetterText(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveLetterText");
}

void ReceiveLetterDeleteResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveLetterDeleteResult");
}

void ReceiveCreateChatRoom(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateChatRoom");
}

void ReceiveChatRoomInvite(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveChatRoomInvite");
}

void ReceiveChatRoomConnectResult(int room, const uint8_t* packet) {
    (void)room;
    TraceReceive(packet, "ReceiveChatRoomConnectResult");
}

void ReceiveChatRoomUserState(int room, const uint8_t* packet) {
    (void)room;
    TraceReceive(packet, "ReceiveChatRoomUserState");
}

void ReceiveChatRoomUserList(int room, const uint8_t* packet) {
    (void)room;
    TraceReceive(packet, "ReceiveChatRoomUserList");
}

void ReceiveChatRoomChat(int room, const uint8_t* packet) {
    (void)room;
    TraceReceive(packet, "ReceiveChatRoomChat");
}

void ReceiveChatRoomNotice(int room, const uint8_t* packet) {
    (void)room;
    TraceReceive(packet, "ReceiveChatRoomNotice");
}
