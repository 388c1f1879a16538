// The dev server's relations between guilds: the one pending request a master has to answer lives in
// memory, the unions and rivalries in the store.
#include "devserver/social/guild_relations.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/packet_reader.h"
#include "devserver/store/guild_relation_store.h"
#include "devserver/store/guild_store.h"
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

struct Pending {
    int requesterKey = 0;  // key + 1; 0: nothing pending
    uint8_t kind = 0, action = 0;
};
Pending s_Pending[DEV_MAX_SLOTS];  // by the slot of the master who is asked

bool ValidSlot(int slot) { return slot >= 0 && slot < DEV_MAX_SLOTS; }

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

const char* KindName(uint8_t kind) { return kind == UNION ? "union" : "rivalry"; }

// [1 union][2 leave][the master's own key]: his guild leaves the union it is a member of.
void LeaveUnion(int slot, const DevGuild& guild) {
    const uint16_t key = DevPlayerKey(slot);
    const int64_t leader = LoadDevUnionLeader(guild.id);
    const uint8_t result = !leader ? REL_NOT_SO : leader == guild.id ? REL_LEADS_UNION : REL_DONE;
    if (result != REL_DONE || !LeaveDevUnion(guild.id)) {
        LogEvent("guild: %s may not leave a union: result %d", guild.name.c_str(), result == REL_DONE ? REL_NOT_SO : result);
        return SendResult(slot, UNION, END, result == REL_DONE ? REL_NOT_SO : result, key);
    }
    LogEvent("guild: %s leaves its union", guild.name.c_str());
    SendResult(slot, UNION, END, REL_DONE, key);
}

}  // namespace

void ResetDevGuildRelations() { std::fill(std::begin(s_Pending), std::end(s_Pending), Pending{}); }

void ForgetDevGuildRelationRequests(int slot) {
    if (!ValidSlot(slot)) return;
    s_Pending[slot] = Pending{};
    const int key = DevPlayerKey(slot) + 1;
    for (Pending& p : s_Pending)
        if (p.requesterKey == key) p = Pending{};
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
    if (s_Pending[other].requesterKey) return SendResult(slot, kind, action, REL_BUSY, key), true;
    s_Pending[other] = {self + 1, kind, action};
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
    if (!ValidSlot(slot) || s_Pending[slot].requesterKey != key + 1 || s_Pending[slot].kind != kind ||
        s_Pending[slot].action != action) {
        LogEvent("guild: an answer to no relation request");
        return true;
    }
    s_Pending[slot] = Pending{};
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
    return true;
}
