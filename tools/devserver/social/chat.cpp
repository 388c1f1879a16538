// The dev server's chat: lines said in view, whispers, the chat kinds and commands it answers, and the
// server's notices. No line's text goes to the request log's event lines.
#include "devserver/social/chat.h"

#include <cstring>
#include <vector>

#include "core/packet_reader.h"
#include "devserver/social/guild_notice.h"
#include "devserver/social/guild_wars.h"
#include "devserver/social/guilds.h"
#include "net/packet_builder.h"
#include "devserver/social/parties.h"
#include "devserver/social/sworn.h"
#include "platform/codepage.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/world.h"

namespace {

constexpr size_t NAME_BYTES = 10;
constexpr size_t TEXT_FIELD_BYTES = 90;

// What the server tells a speaker whose line it cannot carry, as a system-log notice.
const char kNoParty[] = "You are in no party.";
const char kNoGuild[] = "You are in no guild.";
const char kNoFaction[] = "You have joined no faction.";
const char kUnknownCommand[] = "No such command on this server.";
const char kWhisperToSelf[] = "You cannot whisper to yourself.";
const char kPostWord[] = "/post";

// The 10-byte name field and the text after it (at most 90 bytes), ended at its zero or the frame's end.
bool ReadChatFields(PacketReader& fields, char (&name)[NAME_BYTES + 1], char (&text)[TEXT_FIELD_BYTES + 1]) {
    fields.Bytes(name, NAME_BYTES);
    if (fields.Overrun()) return false;
    const size_t n = fields.Remaining() < TEXT_FIELD_BYTES ? fields.Remaining() : TEXT_FIELD_BYTES;
    fields.Bytes(text, n);
    text[n] = 0;
    return !fields.Overrun();
}

// The bytes of the text's first n that hold whole characters: a cut never keeps a lead byte (code page
// 949) without the byte after it.
size_t WholeCharacters(const char* text, size_t n) {
    size_t kept = 0;
    while (kept < n) {
        const uint8_t byte = static_cast<uint8_t>(text[kept]);
        const size_t width = platform::IsLeadByteEx(platform::kCodePageKorean, byte) ? 2 : 1;
        if (kept + width > n) break;
        kept += width;
    }
    return kept;
}

// C1 0x00 or 0x02 [the speaker's name, 10 bytes][the text, 90 bytes zero-padded]: the whole fixed
// layout, the text cut on a character's edge so that its zero always stands inside the field.
void SendChatLine(int to, uint8_t opcode, const char* speaker, const char* text) {
    CStreamPacketEngine e;
    e.Init(0xC1, opcode);
    e.AddFixedText(speaker, NAME_BYTES, false);
    const size_t n = WholeCharacters(text, strnlen(text, DEV_CHAT_TEXT_BYTES));
    if (n) e.AddData(text, n, false);
    e.AddZeros(TEXT_FIELD_BYTES - n, false);
    SendToDevPlayer(to, e);
}

bool StartsWith(const char* text, const char* word) { return std::strncmp(text, word, std::strlen(word)) == 0; }

// The speaker and every player who sees it.
void SayInView(int slot, const char* speaker, const char* text) {
    int reached = 0;
    for (int other = 0; other < DEV_MAX_SLOTS; ++other)
        if (other == slot || DevPlayerSees(other, slot)) SendChatLine(other, 0x00, speaker, text), ++reached;
    LogEvent("chat: %s says a line to %d players", speaker, reached);
}

// A "~" line, its mark kept, to every member of the speaker's party.
void SayInParty(int slot, const char* speaker, const char* text) {
    const std::vector<int> members = DevPartyMembers(slot);
    if (members.empty()) return SendDevNotice(slot, DEV_NOTICE_SYSTEM, kNoParty);
    for (int member : members) SendChatLine(member, 0x00, speaker, text);
    LogEvent("chat: %s says a line to a party of %zu", speaker, members.size());
}

// An "@" line, its mark kept, to every member of the speaker's guild in the world.
void SayInGuild(int slot, const char* speaker, const char* text) {
    const std::vector<int> members = DevGuildMembersInWorld(slot);
    if (members.empty()) return SendDevNotice(slot, DEV_NOTICE_SYSTEM, kNoGuild);
    for (int member : members) SendChatLine(member, 0x00, speaker, text);
    LogEvent("chat: %s says a line to a guild of %zu", speaker, members.size());
}

// A "$" line, its mark kept, to every hero in the world sworn to the speaker's faction.
void SayInFaction(int slot, const char* speaker, const char* text) {
    const int faction = DevSwornFaction(slot);
    if (faction == 0) return SendDevNotice(slot, DEV_NOTICE_SYSTEM, kNoFaction);
    int reached = 0;
    for (int other = 0; other < DEV_MAX_SLOTS; ++other)
        if (DevPlayerInWorld(other) && DevSwornFaction(other) == faction) SendChatLine(other, 0x00, speaker, text), ++reached;
    LogEvent("chat: %s says a line to a faction of %d", speaker, reached);
}

// "/post <text>": every player in the world reads the text under the speaker's name. Any other command
// is told to be unknown and reaches no one else.
void RunCommand(int slot, const char* speaker, const char* line) {
    const size_t word = std::strlen(kPostWord);
    if (StartsWith(line, kPostWord) && (line[word] == ' ' || line[word] == 0)) {
        const char* text = line + word;
        while (*text == ' ') ++text;
        if (!*text) return;
        int reached = 0;
        for (int other = 0; other < DEV_MAX_SLOTS; ++other)
            if (DevPlayerInWorld(other)) SendChatLine(other, 0x00, speaker, text), ++reached;
        LogEvent("chat: %s posts a line to %d players", speaker, reached);
        return;
    }
    if (RunDevGuildWarCommand(slot, line) || RunDevGuildNoticeCommand(slot, line)) return;
    LogEvent("chat: %s sends an unknown command", speaker);
    SendDevNotice(slot, DEV_NOTICE_SYSTEM, kUnknownCommand);
}

}  // namespace

void BuildDevNotice(CStreamPacketEngine& frame, uint8_t kind, const std::string& text) {
    frame.Init(0xC1, 0x0D);
    frame.AddByte(kind, false);
    frame.AddByte(0, false);                          // priority
    frame.AddByte(0, false);                          // not read
    frame.AddWord(0, false);                          // repeat count
    frame.AddDword(0, false);                         // colour
    frame.AddByte(0, false);                          // speed in tenths
    const size_t n = strnlen(text.c_str(), DEV_NOTICE_TEXT_BYTES);
    for (size_t i = 0; i < n; ++i) frame.AddByte(static_cast<uint8_t>(text[i]), false);
    frame.AddByte(0, false);
}

void SendDevNotice(int to, uint8_t kind, const std::string& text) {
    CStreamPacketEngine e;
    BuildDevNotice(e, kind, text);
    SendToDevPlayer(to, e);
}

int SendDevNoticeToAll(uint8_t kind, const std::string& text) {
    int reached = 0;
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot)
        if (DevPlayerInWorld(slot)) SendDevNotice(slot, kind, text), ++reached;
    return reached;
}

// [name 10][text]: by the text's first characters a line said in view, a command, a line to the party,
// one to the guild, or one to the speaker's sworn faction.
bool OnChat(int slot, PacketReader& fields) {
    char name[NAME_BYTES + 1] = {}, text[TEXT_FIELD_BYTES + 1] = {};
    if (!ReadChatFields(fields, name, text)) return false;
    if (!DevPlayerInWorld(slot)) return true;
    // The speaker is the slot's own character, whatever the name field holds.
    const std::string speaker = DevPlayerName(slot);
    if (text[0] == '/') {
        RunCommand(slot, speaker.c_str(), text);
    } else if (text[0] == '~') {
        SayInParty(slot, speaker.c_str(), text);
    } else if (text[0] == '@') {
        SayInGuild(slot, speaker.c_str(), text);
    } else if (text[0] == '$') {
        SayInFaction(slot, speaker.c_str(), text);
    } else {
        SayInView(slot, speaker.c_str(), text);
    }
    return true;
}

// [target name 10][text]: the target hears it wherever it is; a target not in the world answers C1 0x0C [0].
bool OnWhisper(int slot, PacketReader& fields) {
    char target[NAME_BYTES + 1] = {}, text[TEXT_FIELD_BYTES + 1] = {};
    if (!ReadChatFields(fields, target, text)) return false;
    if (!DevPlayerInWorld(slot)) return true;
    // The client already shows the line it sent; "not online" would be untrue of the speaker.
    if (DevPlayerName(slot) == target) {
        SendDevNotice(slot, DEV_NOTICE_SYSTEM, kWhisperToSelf);
        return true;
    }
    for (int other = 0; other < DEV_MAX_SLOTS; ++other) {
        if (other == slot || !DevPlayerInWorld(other) || DevPlayerName(other) != target) continue;
        SendChatLine(other, 0x02, DevPlayerName(slot).c_str(), text);
        LogEvent("chat: %s whispers to %s", DevPlayerName(slot).c_str(), target);
        return true;
    }
    LogEvent("chat: %s whispers to nobody here", DevPlayerName(slot).c_str());
    CStreamPacketEngine e;
    e.Init(0xC1, 0x0C);
    e.AddByte(0, false);
    SendToDevPlayer(slot, e);
    return true;
}
