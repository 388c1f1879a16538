// The dev server's guild wars: declarations waiting for their answer and the wars that run, in memory.
#include "devserver/social/guild_wars.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "core/packet_reader.h"
#include "data/text_table.h"
#include "devserver/store/guild_store.h"
#include "devserver/social/guilds.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/world.h"

namespace {

constexpr uint8_t WAR = 0, MATCH = 1;  // kinds, as the client reads them
// Declaration answers (C1 0x60), as the client words them.
constexpr uint8_t DECLARE_FAILED = 0, DECLARE_SENT = 1, DECLARE_NO_GUILD = 2, DECLARE_NOT_MASTER = 4,
                  DECLARE_AT_WAR = 5, DECLARE_OWN_GUILD = 6;
// War ends (C1 0x63), as the client words them.
constexpr uint8_t END_LOST = 0, END_WON = 1, END_THEIR_MASTER_LEFT = 3, END_OUR_MASTER_LEFT = 4,
                  END_CALLED_OFF = 5;
constexpr int kWarTexts[2] = {248, 249};  // the client's own command words for a war and a match
constexpr uint8_t MATCH_OVER = 255;  // the ball match score's first score when the match has ended

struct War {
    int64_t guild[2] = {};  // the declaring guild, then the one that accepted
    uint8_t kind = WAR;
    int score[2] = {};
};

struct Declaration {
    int64_t from = 0;  // the declaring guild; 0: none waits for the slot's answer
    uint8_t kind = WAR;
};

std::string s_Words[2];  // the client's own words for the two kinds, empty when its texts have none
std::vector<War> s_Wars;
Declaration s_Declared[DEV_MAX_SLOTS];  // by the slot of the master asked

bool ValidSlot(int slot) { return slot >= 0 && slot < DEV_MAX_SLOTS; }

bool MasterOf(int slot, DevGuild* guild) {
    uint8_t status = 0;
    return DevGuildOfPlayer(slot, guild, &status) && status == DEV_GUILD_MASTER;
}

// The slot of the guild's master in the world, -1 when he is not there.
int MasterSlot(int64_t id) {
    for (int slot : DevGuildSlotsInWorld(id)) {
        DevGuild guild;
        if (MasterOf(slot, &guild)) return slot;
    }
    return -1;
}

War* WarOf(int64_t guild) {
    for (War& w : s_Wars)
        if (w.guild[0] == guild || w.guild[1] == guild) return &w;
    return nullptr;
}

int SideOf(const War& w, int64_t guild) { return w.guild[0] == guild ? 0 : 1; }

bool Declaring(int64_t guild) {
    return std::any_of(std::begin(s_Declared), std::end(s_Declared), [&](const Declaration& d) { return d.from == guild; });
}

// The kind of a declaration command, -1 when the word is none.
int KindOfWord(const std::string& word) {
    if (strcasecmp(word.c_str(), "/GuildWar") == 0) return WAR;
    if (strcasecmp(word.c_str(), "/BattleSoccer") == 0) return MATCH;
    for (int kind : {WAR, MATCH})
        if (!s_Words[kind].empty() && word == s_Words[kind]) return kind;
    return -1;
}

// C1 0x62 [the other guild's name 8][kind][side] to each member of the side in the world, then the score.
void SendStart(const War& w, int side, int to = -1) {
    DevGuild other;
    if (!LoadDevGuild(w.guild[1 - side], &other)) return;
    for (int slot : DevGuildSlotsInWorld(w.guild[side])) {
        if (to >= 0 && slot != to) continue;
        CStreamPacketEngine e;
        e.Init(0xC1, 0x62);
        e.AddFixedText(other.name.c_str(), DEV_GUILD_NAME_BYTES, false);
        e.AddByte(w.kind, false).AddByte(static_cast<uint8_t>(side), false);
        SendToDevPlayer(slot, e);
    }
}

// C1 0x64 [own score][the other's] to each member of both sides in the world, or to one player.
void SendScore(const War& w, int to = -1) {
    for (int side : {0, 1})
        for (int slot : DevGuildSlotsInWorld(w.guild[side])) {
            if (to >= 0 && slot != to) continue;
            CStreamPacketEngine e;
            e.Init(0xC1, 0x64);
            e.AddByte(static_cast<uint8_t>(w.score[side]), false).AddByte(static_cast<uint8_t>(w.score[1 - side]), false);
            SendToDevPlayer(slot, e);
        }
}

// F3 23 [first guild's name 8][its score][second's name 8][its score] to every player in the world: the
// ball match's board, sent before the members' own score so theirs is what their board keeps; the
// first score MATCH_OVER when it has ended.
void SendMatchScore(const War& w, bool over = false) {
    DevGuild a, b;
    if (w.kind != MATCH || !LoadDevGuild(w.guild[0], &a) || !LoadDevGuild(w.guild[1], &b)) return;
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot) {
        if (!DevPlayerInWorld(slot)) continue;
        CStreamPacketEngine e;
        e.Init(0xC1, 0xF3);
        e.AddByte(0x23, false);
        e.AddFixedText(a.name.c_str(), DEV_GUILD_NAME_BYTES, false);
        e.AddByte(over ? MATCH_OVER : static_cast<uint8_t>(w.score[0]), false);
        e.AddFixedText(b.name.c_str(), DEV_GUILD_NAME_BYTES, false);
        e.AddByte(static_cast<uint8_t>(w.score[1]), false);
        SendToDevPlayer(slot, e);
    }
}

// The war ends: each side's members in the world are told how, and a winner's guild gains a point.
void Finish(const War& ended, const uint8_t (&told)[2], int winner, const char* why) {
    const War w = ended;
    s_Wars.erase(std::remove_if(s_Wars.begin(), s_Wars.end(), [&](const War& x) { return x.guild[0] == w.guild[0]; }),
                 s_Wars.end());
    if (winner >= 0 && !AddDevGuildScore(w.guild[winner], 1)) LogEvent("guild: a war's point could not be stored");
    DevGuild a, b;
    LoadDevGuild(w.guild[0], &a);
    LoadDevGuild(w.guild[1], &b);
    LogEvent("guild: the %s of %s and %s ends at %d:%d (%s)", w.kind == WAR ? "war" : "match", a.name.c_str(),
             b.name.c_str(), w.score[0], w.score[1], why);
    for (int side : {0, 1})
        for (int slot : DevGuildSlotsInWorld(w.guild[side])) SendDevGuildResult(slot, 0x63, told[side]);
    SendMatchScore(w, true);
}

// The checks of a declaration in order; DECLARE_SENT when it can go to the other master.
uint8_t Check(int slot, const std::string& name, DevGuild* own, DevGuild* other, int* otherMaster) {
    if (!MasterOf(slot, own)) return DECLARE_NOT_MASTER;
    if (name.empty() || !LoadDevGuildNamed(name, other)) return DECLARE_NO_GUILD;
    if (other->id == own->id) return DECLARE_OWN_GUILD;
    if (WarOf(own->id) || WarOf(other->id) || Declaring(own->id) || Declaring(other->id)) return DECLARE_AT_WAR;
    *otherMaster = MasterSlot(other->id);
    if (*otherMaster < 0 || s_Declared[*otherMaster].from) return DECLARE_FAILED;
    return DECLARE_SENT;
}

}  // namespace

void InitDevGuildWars(const std::string& dataDir) {
    ResetDevGuildWars();
    for (std::string& w : s_Words) w.clear();
    CTextTable texts;
    std::vector<uint8_t> bytes;
    if (!platform::ReadFileBytes((dataDir + "\\Data\\Local\\Text.bmd").c_str(), bytes) ||
        !texts.LoadFromBytes(bytes.data(), bytes.size(), TEXT_COUNTRY_MASK_STARTUP))
        return;
    for (int kind : {WAR, MATCH}) s_Words[kind] = texts.Get(kWarTexts[kind]);
}

void ResetDevGuildWars() {
    s_Wars.clear();
    std::fill(std::begin(s_Declared), std::end(s_Declared), Declaration{});
}

bool RunDevGuildWarCommand(int slot, const char* line) {
    char word[32] = {}, name[32] = {};
    if (std::sscanf(line, "%31s %31s", word, name) < 1) return false;
    const int kind = KindOfWord(word);
    if (kind < 0) return false;
    DevGuild own, other;
    int otherMaster = -1;
    const uint8_t result = Check(slot, name, &own, &other, &otherMaster);
    if (result != DECLARE_SENT) {
        LogEvent("guild: %s may not declare a %s: result %d", DevPlayerName(slot).c_str(), kind == WAR ? "war" : "match",
                 result);
        SendDevGuildResult(slot, 0x60, result);
        return true;
    }
    s_Declared[otherMaster] = {own.id, static_cast<uint8_t>(kind)};
    CStreamPacketEngine e;
    e.Init(0xC1, 0x61);
    e.AddFixedText(own.name.c_str(), DEV_GUILD_NAME_BYTES, false);
    e.AddByte(static_cast<uint8_t>(kind), false);
    SendToDevPlayer(otherMaster, e);
    SendDevGuildResult(slot, 0x60, DECLARE_SENT);
    LogEvent("guild: %s declares a %s on %s", own.name.c_str(), kind == WAR ? "war" : "match", other.name.c_str());
    return true;
}

void TellDevGuildWar(int slot) {
    DevGuild guild;
    uint8_t status = 0;
    if (!DevGuildOfPlayer(slot, &guild, &status)) return;
    const War* w = WarOf(guild.id);
    if (!w) return;
    SendStart(*w, SideOf(*w, guild.id), slot);
    SendScore(*w, slot);
}

void EndDevGuildWarsOf(int slot) {
    if (!ValidSlot(slot)) return;
    s_Declared[slot] = Declaration{};
    DevGuild guild;
    if (!MasterOf(slot, &guild)) return;
    for (Declaration& d : s_Declared)
        if (d.from == guild.id) d = Declaration{};
    const War* w = WarOf(guild.id);
    if (!w) return;
    const int side = SideOf(*w, guild.id);
    uint8_t told[2];
    told[side] = END_OUR_MASTER_LEFT;
    told[1 - side] = END_THEIR_MASTER_LEFT;
    Finish(*w, told, 1 - side, "a master left");
}

void CallOffDevGuildWar(int64_t guild) {
    for (Declaration& d : s_Declared)
        if (d.from == guild) d = Declaration{};
    if (const War* w = WarOf(guild)) Finish(*w, {END_CALLED_OFF, END_CALLED_OFF}, -1, "called off");
}

bool DevGuildWarBlow(int slot, uint16_t key) {
    const int target = DevPlayerSlotOfKey(key);
    DevGuild striker, struck;
    uint8_t status = 0;
    if (target < 0 || target == slot || !DevGuildOfPlayer(slot, &striker, &status) ||
        !DevGuildOfPlayer(target, &struck, &status))
        return false;
    War* w = WarOf(striker.id);
    if (!w || WarOf(struck.id) != w || striker.id == struck.id) return false;
    const int side = SideOf(*w, striker.id);
    ++w->score[side];
    LogEvent("guild: %s scores for %s against %s (%d:%d)", DevPlayerName(slot).c_str(), striker.name.c_str(),
             struck.name.c_str(), w->score[side], w->score[1 - side]);
    SendMatchScore(*w);
    SendScore(*w);
    if (w->score[side] >= DEV_GUILD_WAR_WINNING_SCORE) {
        uint8_t told[2];
        told[side] = END_WON;
        told[1 - side] = END_LOST;
        Finish(*w, told, side, "won");
    }
    return true;
}

// [1 accepted, 0 refused].
bool OnGuildWarAnswer(int slot, PacketReader& fields) {
    const bool accepted = fields.Byte() == 1;
    if (fields.Overrun()) return false;
    if (!ValidSlot(slot) || !s_Declared[slot].from) {
        LogEvent("guild: an answer to no war declaration");
        return true;
    }
    const Declaration d = s_Declared[slot];
    s_Declared[slot] = Declaration{};
    DevGuild declaring, own;
    const int declarer = MasterSlot(d.from);
    if (!LoadDevGuild(d.from, &declaring) || declarer < 0) return true;
    if (!accepted) {
        LogEvent("guild: %s refuses the war of %s", DevPlayerName(slot).c_str(), declaring.name.c_str());
        return SendDevGuildResult(declarer, 0x60, DECLARE_FAILED), true;
    }
    // Either may have left his guild or gone to war since the declaration.
    if (!MasterOf(slot, &own) || WarOf(own.id) || WarOf(declaring.id))
        return SendDevGuildResult(declarer, 0x60, DECLARE_FAILED), true;
    War w;
    w.guild[0] = declaring.id;
    w.guild[1] = own.id;
    w.kind = d.kind;
    s_Wars.push_back(w);
    LogEvent("guild: %s and %s are at %s", declaring.name.c_str(), own.name.c_str(), d.kind == WAR ? "war" : "a match");
    SendMatchScore(w);
    for (int side : {0, 1}) SendStart(w, side);
    SendScore(w);
    return true;
}
