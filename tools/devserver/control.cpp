// The dev server's operator control FIFO and its commands.
#include "devserver/control.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "devserver/events/arena_rounds.h"
#include "devserver/world/buffs.h"
#include "devserver/social/chat.h"
#include "devserver/social/chat_rooms.h"
#include "devserver/events/event_clock.h"
#include "devserver/events/castle_siege.h"
#include "devserver/events/cursed_temple.h"
#include "devserver/events/events.h"
#include "devserver/login.h"
#include "devserver/events/zozavuz.h"
#include "devserver/events/rezedaz.h"
#include "devserver/request_log.h"
#include "devserver/world/spawns.h"
#include "devserver/social/sworn.h"
#include "devserver/world/world.h"

namespace {

// Bounds what is left unfinished after a poll; a complete line is run whatever its length.
constexpr size_t MAX_LINE = 256;
constexpr unsigned long kMaxClockStepMs = 86400000;  // a day at a time

int s_iFd = -1;
// Bytes read but not yet ended by a newline, kept from one poll to the next so a command may
// arrive in pieces.
std::string s_Pending;

}  // namespace

// A FIFO left from an earlier run is used again, while any other kind of file at the path is
// refused. Mode 0600 lets only the owner write commands into a FIFO made here.
bool OpenDevControl(const std::string& path) {
    if (::mkfifo(path.c_str(), 0600) != 0 && errno != EEXIST) return false;
    struct stat st = {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISFIFO(st.st_mode)) return false;
    // Held open for writing too, so the FIFO never reads as ended between two writers.
    s_iFd = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
    s_Pending.clear();
    return s_iFd >= 0;
}

// May be called when nothing is open or called twice: -1 marks the FIFO as closed, and
// PollDevControl then does nothing.
void CloseDevControl() {
    if (s_iFd >= 0) ::close(s_iFd);
    s_iFd = -1;
    s_Pending.clear();
}

// Never blocks: the descriptor is non-blocking, so read fails once the FIFO is empty and that ends
// the loop. All waiting bytes are gathered first, then cut into lines.
void PollDevControl() {
    if (s_iFd < 0) return;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(s_iFd, buffer, sizeof(buffer))) > 0) s_Pending.append(buffer, static_cast<size_t>(n));
    size_t end;
    // Of "a\nb" the line "a" runs now and "b" stays until its newline comes.
    while ((end = s_Pending.find('\n')) != std::string::npos) {
        std::string line = s_Pending.substr(0, end);
        s_Pending.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) RunDevControlLine(line);
    }
    // A line that never ends is dropped rather than kept growing.
    if (s_Pending.size() > MAX_LINE) {
        LogEvent("control: a line of more than %zu bytes dropped", MAX_LINE);
        s_Pending.clear();
    }
}

// Tries each command's prefix in turn and returns whether the command was carried out. A line
// whose prefix fits but whose arguments do not mostly falls through to the end, where it is logged
// as unknown.
bool RunDevControlLine(const std::string& line) {
    static const std::string kRevive = "revive ", kNotice = "notice ", kEvent = "event ";
    // The text after "event " is offered to six handlers in turn until one returns true, so an
    // earlier handler wins a word that two would take. When all refuse, the line ends up as an
    // unknown command.
    if (line.compare(0, kEvent.size(), kEvent) == 0 && RunDevEventCommand(line.substr(kEvent.size()))) return true;
    if (line.compare(0, kEvent.size(), kEvent) == 0 && RunDevSiegeCommand(line.substr(kEvent.size()))) return true;
    if (line.compare(0, kEvent.size(), kEvent) == 0 && RunDevCursedTempleCommand(line.substr(kEvent.size())))
        return true;
    if (line.compare(0, kEvent.size(), kEvent) == 0 && RunDevZozavuzCommand(line.substr(kEvent.size()))) return true;
    if (line.compare(0, kEvent.size(), kEvent) == 0 && RunDevRezedazCommand(line.substr(kEvent.size()))) return true;
    if (line.compare(0, kEvent.size(), kEvent) == 0 && RunDevArenaCommand(line.substr(kEvent.size()))) return true;
    // The size test sends a command without its argument on to the unknown ones. All the rest of
    // the line is the name.
    if (line.compare(0, kRevive.size(), kRevive) == 0 && line.size() > kRevive.size())
        return ReviveDevCharacter(line.substr(kRevive.size()));
    if (line.compare(0, kNotice.size(), kNotice) == 0 && line.size() > kNotice.size()) {
        // The chat rooms get the same text, but the count logged is only what SendDevNoticeToAll
        // returned.
        const int reached = SendDevNoticeToAll(DEV_NOTICE_CENTRE, line.substr(kNotice.size()));
        SendDevRoomNotice(line.substr(kNotice.size()));
        LogEvent("control: a notice to %d players", reached);
        return true;
    }
    static const std::string kLobby = "lobby ";
    if (line.compare(0, kLobby.size(), kLobby) == 0 && line.size() > kLobby.size()) {
        const int reached = SendDevNoticeToLobby(line.substr(kLobby.size()));
        LogEvent("control: a notice to %d players choosing a character", reached);
        return true;
    }
    static const std::string kLogin = "login ";
    if (line.compare(0, kLogin.size(), kLogin) == 0 && line.size() > kLogin.size()) {
        const int reached = SendDevNoticeToLogin(line.substr(kLogin.size()));
        LogEvent("control: a notice to %d players at the login", reached);
        return true;
    }
    static const std::string kCastle = "castle ";
    if (line.compare(0, kCastle.size(), kCastle) == 0 && line.size() > kCastle.size())
        return HandDevCastleTo(line.substr(kCastle.size()));
    static const std::string kSworn = "sworn ";
    if (line.compare(0, kSworn.size(), kSworn) == 0) {
        // "sworn NAME FACTION"
        const size_t blank = line.rfind(' ');
        // The last blank parts the name from the number: in "sworn Bob 2" it is at 9, so the name
        // is the 3 characters from 6. In "sworn 2" it is at 5, not past the prefix, and the line
        // is refused.
        if (blank > kSworn.size())
            return SwearDevHero(line.substr(kSworn.size(), blank - kSworn.size()), std::atoi(line.c_str() + blank + 1));
    }
    // "clock +MS": a held events' clock moves on.
    static const std::string kClock = "clock +";
    if (line.compare(0, kClock.size(), kClock) == 0) {
        char* end = nullptr;
        const char* digits = line.c_str() + kClock.size();
        const unsigned long ms = std::strtoul(digits, &end, 10);
        // strtoul itself would take blanks or a second sign, so the first character must be a
        // digit: "clock +-5" is refused. Text after the number is refused too, and a number that
        // overflows comes back as the largest value, above the limit.
        if (end != digits && *end == '\0' && *digits >= '0' && *digits <= '9' && ms <= kMaxClockStepMs) {
            if (!AdvanceDevEventClock(static_cast<uint32_t>(ms))) {
                LogEvent("control: the events' clock runs free");
                return false;
            }
            LogEvent("control: the events' clock is at +%llu ms",
                     static_cast<unsigned long long>(DevEventClockAdvancedMs()));
            return true;
        }
    }
    // "buff NAME ID SECONDS"
    static const std::string kBuff = "buff ";
    if (line.compare(0, kBuff.size(), kBuff) == 0) {
        const size_t last = line.rfind(' ');
        // Two blanks are looked for from the end: "buff Bob 5 60" has them at 10 and 8, giving
        // "Bob", 5 and 60. The test for 0 keeps last - 1 from wrapping round.
        const size_t middle = last == std::string::npos || last == 0 ? std::string::npos : line.rfind(' ', last - 1);
        if (middle != std::string::npos && middle > kBuff.size())
            return GiveDevBuff(line.substr(kBuff.size(), middle - kBuff.size()), std::atoi(line.c_str() + middle + 1),
                               std::atoi(line.c_str() + last + 1));
    }
    // "effect NAME KIND"
    static const std::string kEffect = "effect ";
    if (line.compare(0, kEffect.size(), kEffect) == 0) {
        // The prefix ends in a blank, so one is always found; without a name it is the prefix's
        // own, and the test below refuses the line.
        const size_t last = line.rfind(' ');
        char* end = nullptr;
        const long kind = std::strtol(line.c_str() + last + 1, &end, 10);
        if (last > kEffect.size() && end != line.c_str() + last + 1 && *end == '\0')
            return ShowDevEffect(line.substr(kEffect.size(), last - kEffect.size()), static_cast<int>(kind));
    }
    // "act TYPE ACTION": the monsters of the type play the action, as a server may tell of any character
    int type = 0, action = 0;
    // Catches anything after the second number: "act 5 3x" fills three values, not two, and is
    // refused.
    char rest = 0;
    if (std::sscanf(line.c_str(), "act %d %d%c", &type, &action, &rest) == 2 && type >= 0 && action >= 0 &&
        action <= 255) {
        const int acted = ActDevMonsters(type, static_cast<uint8_t>(action));
        LogEvent("control: %d monsters of type %d play action %d", acted, type, action);
        // False when no monster of the type played the action, though the command itself was
        // understood.
        return acted > 0;
    }
    if (line == "strikes on" || line == "strikes off") {
        const bool on = line == "strikes on";
        SetDevMonsterStrikes(on);
        LogEvent("control: monsters strike %s", on ? "again" : "no more");
        return true;
    }
    // At most 64 characters of the line go into the log.
    LogEvent("control: unknown command \"%.64s\"", line.c_str());
    return false;
}
