// The dev server's chat: lines said in view, whispers, the chat kinds and commands it answers, and the
// server's notices.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class CStreamPacketEngine;
class PacketReader;

// A line's bytes before its zero, as the client's chat handlers hold them.
constexpr size_t DEV_CHAT_TEXT_BYTES = 89;
// A notice's bytes before its zero: what fits the text buffer of the client's notice handler.
constexpr size_t DEV_NOTICE_TEXT_BYTES = 200;

// Notice kinds as the client reads them: the middle of the screen, the system log.
constexpr uint8_t DEV_NOTICE_CENTRE = 0;
constexpr uint8_t DEV_NOTICE_SYSTEM = 1;

// C1 0x0D: a notice of the kind with the text, cut to DEV_NOTICE_TEXT_BYTES.
void BuildDevNotice(CStreamPacketEngine& frame, uint8_t kind, const std::string& text);
// The notice to the player of the slot.
void SendDevNotice(int to, uint8_t kind, const std::string& text);
// The notice to every player in the world; the number of players it reached.
int SendDevNoticeToAll(uint8_t kind, const std::string& text);

// The request handlers of the table (see requests.h).
bool OnChat(int slot, PacketReader& fields);
bool OnWhisper(int slot, PacketReader& fields);
