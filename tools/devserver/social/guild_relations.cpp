// The dev server's relations between guilds: the one pending request a master has to answer lives in
// memory, the unions and rivalries in the store.
#include "devserver/social/guild_relations.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/packet_reader.h"
#include "devserver/store/guild_relation_store.h"
#include "devserver/store/guild_store.h"
#include "devserver/social/guild_asks.h"
#include "devserver/social/guilds.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/world.h"

namespace {

constexpr uint8_t UNION = 1, RIVALRY = 2;  // relation kinds
constexpr uint8_t START = 1, END = 2;      // what is asked of the relation
// Answers (C1 0xE6 result), each a line of its own in the client's log.
constexpr uint8_t REL_REFUSED = 0x00, REL_DONE = 0x01, REL_NOT_MASTER = 0x15, REL_OTHER_NOT_MASTER = 0x16,
                  REL_NOT_HERE = 0x17, REL_SO_ALREADY = 0x18, REL_NOT_SO = 0x19, REL_BUSY = 0x1A,
                  REL_UNION_FULL = 0x1B, REL_LEADS_UNION = 0x1C, REL_SAME_UNION = 0x1D;

// How the guild of a player in view stands to the viewer's (C2 0x67), as the client names it.
constexpr uint8_t SEEN_NONE = 0, SEEN_UNION = 1, SEEN_RIVAL = 2, SEEN_UNION_LEADER = 4;

struct Pending {
    DevGuildAsk ask;
    uint8_t kind = 0, action = 0;
};
Pending s_Pending[DEV_MAX_SLOTS];  // by the slot of the master who is asked

bool ValidSlot(int slot) { return slot >= 0 && slot < DEV_MAX_SLOTS; }

// Whether the request to the master slot waits still: one left unanswered lapses as a guild application does.
bool Waits(int master) { return s_Pending[master].ask.Waits(DevWorldNowMs()); }

// C1 0xE6 [kind][action][result][key of the master it concerns, high byte first].
void SendResult(int to, uint8_t kind, uint8_t action, uint8_t result, uint16_t key) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xE6);
    e.AddByte(kind, false).AddByte(action, false).AddByte(result, false).AddWordBE(key, false);
    SendToDevPlayer(to, e);
}

bool MasterOf(int slot, DevGuild* guild) {
    uint8_t status = 0;
    return DevGuildOfPlayer(slot, guild, &status) && status == DEV_GUILD_MASTER;
}

// The guild that leads the union of the guild, itself when it is in none.
int64_t UnionOf(int64_t guild) {
    const int64_t leader = LoadDevUnionLeader(guild);
    return leader ? leader : guild;
}

// Why the relation cannot be asked for or made between the two guilds; REL_DONE when it can.
uint8_t Check(uint8_t kind, uint8_t action, const DevGuild& asking, const DevGuild& asked) {
    if (asking.id == asked.id || UnionOf(asking.id) == UnionOf(asked.id))
        return kind == UNION && action == START ? REL_SAME_UNION : REL_NOT_SO;
    if (kind == UNION) {
        if (LoadDevUnionLeader(asking.id)) return REL_SO_ALREADY;
        const int64_t leader = LoadDevUnionLeader(asked.id);
        if (leader && leader != asked.id) return REL_LEADS_UNION;  // only a union's leader takes guilds in
        return CountDevUnion(asked.id) >= DEV_UNION_SIZE ? REL_UNION_FULL : REL_DONE;
    }
    const bool rivals = AreDevGuildRivals(asking.id, asked.id);
    return action == START ? (rivals ? REL_SO_ALREADY : REL_DONE) : (rivals ? REL_DONE : REL_NOT_SO);
}

bool Make(uint8_t kind, uint8_t action, const DevGuild& asking, const DevGuild& asked) {
    if (kind == UNION) return JoinDevUnion(asking.id, asked.id);
    return SetDevGuildRivals(asking.id, asked.id, action == START);
}

uint8_t RelationTo(int to, int64_t theirs) {
    DevGuild mine;
    uint8_t status = 0;
    if (!DevGuildOfPlayer(to, &mine, &status) || mine.id == theirs) return SEEN_NONE;
    const int64_t leader = LoadDevUnionLeader(theirs);
    if (leader && leader == LoadDevUnionLeader(mine.id)) return leader == theirs ? SEEN_UNION_LEADER : SEEN_UNION;
    return AreDevGuildRivals(theirs, mine.id) ? SEEN_RIVAL : SEEN_NONE;
}

// C2 0x67 [count] and per player [key, high byte first][0 0][guild key, 32 bits low byte first][relation]
// [union name 8, empty when in none][0 0 0]: the union and relation of the guilds of players the slot sees.
void SendUnionViewport(int to, const std::vector<int>& of) {
    std::vector<std::pair<int, DevGuild>> shown;
    for (int slot : of) {
        DevGuild guild;
        uint8_t status = 0;
        if (DevGuildOfPlayer(slot, &guild, &status)) shown.emplace_back(slot, guild);
    }
    if (shown.empty()) return;
    CStreamPacketEngine e;
    e.Init(0xC2, 0x67);
    e.AddByte(static_cast<uint8_t>(shown.size()), false);
    for (const auto& [slot, guild] : shown) {
        DevGuild leader;
        const int64_t leaderId = LoadDevUnionLeader(guild.id);
        e.AddWordBE(DevPlayerKey(slot), false);
        e.AddZeros(2, false);
        e.AddDword(static_cast<uint32_t>(guild.id), false).AddByte(RelationTo(to, guild.id), false);
        e.AddFixedText(leaderId && LoadDevGuild(leaderId, &leader) ? leader.name.c_str() : "", DEV_GUILD_NAME_BYTES,
                       false);
        e.AddZeros(3, false);
    }
    SendToDevPlayer(to, e);
}

// The relations of the guilds changed: each player in the world learns them anew for the members it sees
// (and for itself).
void RetellRelations(const std::vector<int64_t>& guilds) {
    std::vector<int> members;
    for (int64_t id : guilds)
        for (int slot : DevGuildSlotsInWorld(id)) members.push_back(slot);
    std::sort(members.begin(), members.end());
    for (int to = 0; to < DEV_MAX_SLOTS; ++to) {
        if (!DevPlayerInWorld(to)) continue;
        std::vector<int> seen;
        for (int m : members)
            if (m == to || DevPlayerSees(to, m)) seen.push_back(m);
        if (!seen.empty()) SendUnionViewport(to, seen);
    }
}

const char* KindName(uint8_t kind) { return kind == UNION ? "union" : "rivalry"; }

// [1 union][2 leave][the master's own key]: his guild leaves the union it is a member of.
void LeaveUnion(int slot, const DevGuild& guild) {
    const uint16_t key = DevPlayerKey(slot);
    const int64_t leader = LoadDevUnionLeader(guild.id);
    const uint8_t result = !leader ? REL_NOT_SO : leader == guild.id ? REL_LEADS_UNION : REL_DONE;
    const std::vector<int64_t> was = LoadDevUnionGuilds(leader);
    if (result != REL_DONE || !LeaveDevUnion(guild.id)) {
        LogEvent("guild: %s may not leave a union: result %d", guild.name.c_str(), result == REL_DONE ? REL_NOT_SO : result);
        return SendResult(slot, UNION, END, result == REL_DONE ? REL_NOT_SO : result, key);
    }
    LogEvent("guild: %s leaves its union", guild.name.c_str());
    SendResult(slot, UNION, END, REL_DONE, key);
    RetellRelations(was);
}

}  // namespace

void TellDevUnionViewport(int to, int of) {
    DevGuild guild;
    uint8_t status = 0;
    if (!DevGuildOfPlayer(of, &guild, &status)) return;
    if (LoadDevUnionLeader(guild.id) || RelationTo(to, guild.id) != SEEN_NONE) SendUnionViewport(to, {of});
}

void ResetDevGuildRelations() { std::fill(std::begin(s_Pending), std::end(s_Pending), Pending{}); }

void ForgetDevGuildRelationRequests(int slot) {
    if (!ValidSlot(slot)) return;
    s_Pending[slot] = Pending{};
    // An asker who leaves still rests before asking the same master again.
    const int key = DevPlayerKey(slot) + 1;
    for (Pending& p : s_Pending)
        if (p.ask.askerKey == key) p.ask.End(DevWorldNowMs());
}

// [kind 1 union, 2 rivalry][action 1 start, 2 end][the other master's key, high byte first].
bool OnGuildRelationRequest(int slot, PacketReader& fields) {
    const uint8_t kind = fields.Byte(), action = fields.Byte();
    const uint16_t key = fields.WordBE();
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    if ((kind != UNION && kind != RIVALRY) || (action != START && action != END)) {
        LogEvent("guild: a relation request of kind %d, action %d", kind, action);
        return true;
    }
    const uint16_t self = DevPlayerKey(slot);
    DevGuild asking, asked;
    if (!MasterOf(slot, &asking)) return SendResult(slot, kind, action, REL_NOT_MASTER, self), true;
    if (kind == UNION && action == END) return LeaveUnion(slot, asking), true;
    const int other = DevPlayerSlotOfKey(key);
    if (other < 0 || other == slot) return SendResult(slot, kind, action, REL_NOT_HERE, key), true;
    if (!MasterOf(other, &asked)) return SendResult(slot, kind, action, REL_OTHER_NOT_MASTER, key), true;
    if (const uint8_t why = Check(kind, action, asking, asked); why != REL_DONE)
        return SendResult(slot, kind, action, why, key), true;
    if (s_Pending[other].ask.TurnsAway(self + 1, DevWorldNowMs()))
        return SendResult(slot, kind, action, REL_BUSY, key), true;
    s_Pending[other].ask.Ask(self + 1, DevWorldNowMs());
    s_Pending[other].kind = kind;
    s_Pending[other].action = action;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xE5);
    e.AddByte(kind, false).AddByte(action, false).AddWordBE(self, false);
    SendToDevPlayer(other, e);
    LogEvent("guild: %s asks %s to %s a %s", asking.name.c_str(), asked.name.c_str(), action == START ? "start" : "end",
             KindName(kind));
    return true;
}

// [kind][action][1 accepted, 0 refused][the asking master's key, high byte first]: the asked master's answer.
bool OnGuildRelationAnswer(int slot, PacketReader& fields) {
    const uint8_t kind = fields.Byte(), action = fields.Byte();
    const bool accepted = fields.Byte() == 1;
    const uint16_t key = fields.WordBE();
    if (fields.Overrun()) return false;
    if (!ValidSlot(slot) || !Waits(slot) || s_Pending[slot].ask.askerKey != key + 1 || s_Pending[slot].kind != kind ||
        s_Pending[slot].action != action) {
        LogEvent("guild: an answer to no relation request");
        return true;
    }
    s_Pending[slot].ask.End(DevWorldNowMs());
    const int asker = DevPlayerSlotOfKey(key);
    DevGuild asking, asked;
    if (asker < 0) return true;
    if (!accepted) {
        LogEvent("guild: %s refuses the %s", DevPlayerName(slot).c_str(), KindName(kind));
        return SendResult(asker, kind, action, REL_REFUSED, key), true;
    }
    // Either may have left his guild or changed its relations since the request.
    uint8_t result = !MasterOf(asker, &asking) ? REL_NOT_MASTER
                     : !MasterOf(slot, &asked) ? REL_OTHER_NOT_MASTER
                                               : Check(kind, action, asking, asked);
    if (result == REL_DONE && !Make(kind, action, asking, asked)) result = REL_SO_ALREADY;
    if (result != REL_DONE) return SendResult(asker, kind, action, result, key), true;
    LogEvent("guild: %s and %s %s a %s", asking.name.c_str(), asked.name.c_str(), action == START ? "start" : "end",
             KindName(kind));
    SendResult(asker, kind, action, REL_DONE, key);
    SendResult(slot, kind, action, REL_DONE, key);
    RetellRelations(kind == UNION ? LoadDevUnionGuilds(UnionOf(asked.id)) : std::vector<int64_t>{asking.id, asked.id});
    return true;
}

// No fields: the guilds of the hero's union, the leader first, each with its member count, mark and name;
// result 0 and no rows when its guild is in none.
bool OnUnionList(int slot, PacketReader&) {
    DevGuild guild;
    uint8_t status = 0;
    if (!DevGuildOfPlayer(slot, &guild, &status)) return true;
    const std::vector<int64_t> guilds = LoadDevUnionGuilds(UnionOf(guild.id));
    CStreamPacketEngine e;
    e.Init(0xC2, 0xE9);
    e.AddByte(static_cast<uint8_t>(guilds.size()), false).AddByte(guilds.empty() ? 0 : 1, false);
    e.AddZeros(2, false);
    for (int64_t id : guilds) {
        DevGuild g;
        if (!LoadDevGuild(id, &g)) g.id = id;
        e.AddByte(static_cast<uint8_t>(LoadDevGuildMembers(id).size()), false);
        e.AddData(g.mark, sizeof g.mark, false);
        e.AddFixedText(g.name.c_str(), DEV_GUILD_NAME_BYTES, false);
    }
    SendToDevPlayer(slot, e);
    return true;
}

// [guild name 8]: the master of a union's leading guild puts a member guild out of the union.
bool OnUnionPutOut(int slot, PacketReader& fields) {
    char name[DEV_GUILD_NAME_BYTES + 1] = {};
    fields.Text(name, sizeof name, DEV_GUILD_NAME_BYTES);
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    DevGuild leader, member;
    const std::vector<int64_t> was = MasterOf(slot, &leader) ? LoadDevUnionGuilds(leader.id) : std::vector<int64_t>();
    const bool done = MasterOf(slot, &leader) && LoadDevUnionLeader(leader.id) == leader.id &&
                      LoadDevGuildNamed(name, &member) && member.id != leader.id &&
                      LoadDevUnionLeader(member.id) == leader.id && LeaveDevUnion(member.id);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xEB);
    e.AddByte(0x01, false).AddByte(done ? 1 : 0, false);
    SendToDevPlayer(slot, e);
    if (!done) {
        LogEvent("guild: %s may not put %s out of a union", DevPlayerName(slot).c_str(), name);
        return true;
    }
    LogEvent("guild: %s puts %s out of its union", leader.name.c_str(), member.name.c_str());
    // The master put out learns his guild left, as when he leaves himself.
    for (int m : DevGuildSlotsInWorld(member.id))
        if (DevGuild g; MasterOf(m, &g)) SendResult(m, UNION, END, REL_DONE, DevPlayerKey(m));
    RetellRelations(was);
    return true;
}
