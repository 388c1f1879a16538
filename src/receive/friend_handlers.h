// Receive handlers of the friend, letter and chat-room invitation messages.
#pragma once
#include <cstdint>

// The letter box capacity the last friend list gave.
extern int g_iMaxLetterCount;

void ReceiveFriendList(const uint8_t* packet);  // C0
void ReceiveAddFriend(const uint8_t* packet);  // C1
void ReceiveRequestFriend(const uint8_t* packet);  // C2
void ReceiveDeleteFriend(const uint8_t* packet);  // C3
void ReceiveFriendState(const uint8_t* packet);  // C4
void ReceiveLetterSendResult(const uint8_t* packet);  // C5
void ReceiveLetter(const uint8_t* packet);  // C6
// C7, also run on a kept copy (its first LETTER_TEXT_MESSAGE_SIZE bytes) of an earlier one.
void ReceiveLetterText(const uint8_t* packet);
void ReceiveLetterDeleteResult(const uint8_t* packet);  // C8
void ReceiveCreateChatRoom(const uint8_t* packet);  // CA
void ReceiveChatRoomInvite(const uint8_t* packet);  // CB

// Messages of a chat-room connection, with the id of the room window whose connection brought them.
void ReceiveChatRoomConnectResult(int room, const uint8_t* packet);  // 00
void ReceiveChatRoomUserState(int room, const uint8_t* packet);      // 01
void ReceiveChatRoomUserList(int room, const uint8_t* packet);       // 02
void ReceiveChatRoomChat(int room, const uint8_t* packet);           // 04
void ReceiveChatRoomNotice(int room, const uint8_t* packet);         // 0D
