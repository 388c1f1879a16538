// The dev server's guild notice: set by the master's chat command, one statement in the store.
#include "devserver/social/guild_notice.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "devserver/social/chat.h"
#include "devserver/store/guild_store.h"
#include "devserver/social/guilds.h"
#include "devserver/request_log.h"
#include "devserver/world/world.h"

namespace {

constexpr uint8_t NOTICE_GUILD = 2;  // the notice kind the client shows as its guild's notice
const char kWord[] = "/guildnotice";
const char kNoGuild[] = "You are in no guild.";
const char kNotMaster[] = "Only the guild master sets the guild notice.";
const char kTakenDown[] = "The guild notice is taken down.";

}  // namespace

bool RunDevGuildNoticeCommand(int slot, const char* line) {
    const size_t word = std::strlen(kWord);
    // Letter case is ignored, and the word must end at a space or the line's end, so
    // "/guildnotices" is not taken. A line shorter than the word fails the comparison first, so
    // line[word] is never read past its end.
    if (strncasecmp(line, kWord, word) != 0 || (line[word] != ' ' && line[word] != 0)) return false;
    const char* text = line + word;
    while (*text == ' ') ++text;
    DevGuild guild;
    uint8_t status = 0;
    // A refusal still returns true, because the line was this command even though nothing is set.
    if (!DevGuildOfPlayer(slot, &guild, &status)) return SendDevNotice(slot, DEV_NOTICE_SYSTEM, kNoGuild), true;
    if (status != DEV_GUILD_MASTER) return SendDevNotice(slot, DEV_NOTICE_SYSTEM, kNotMaster), true;
    // Text beyond DEV_CHAT_TEXT_BYTES is cut off; spaces alone leave an empty notice.
    const std::string notice(text, strnlen(text, DEV_CHAT_TEXT_BYTES));
    // Stored before anyone is told, so members never see a notice that failed to save.
    if (!SaveDevGuildNotice(guild.id, notice)) {
        LogEvent("guild: the notice of %s could not be stored", guild.name.c_str());
        return true;
    }
    LogEvent("guild: %s %s the notice of %s", DevPlayerName(slot).c_str(), notice.empty() ? "takes down" : "sets",
             guild.name.c_str());
    // Only the master hears of a removal; the other members get no message.
    if (notice.empty()) return SendDevNotice(slot, DEV_NOTICE_SYSTEM, kTakenDown), true;
    for (int member : DevGuildSlotsInWorld(guild.id)) SendDevNotice(member, NOTICE_GUILD, notice);
    return true;
}

void SendDevGuildNotice(int slot) {
    DevGuild guild;
    uint8_t status = 0;
    if (!DevGuildOfPlayer(slot, &guild, &status)) return;
    const std::string notice = LoadDevGuildNotice(guild.id);
    // An empty text, as a removal saves it, sends nothing.
    if (!notice.empty()) SendDevNotice(slot, NOTICE_GUILD, notice);
}
