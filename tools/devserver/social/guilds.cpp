// The dev server's guilds: what players make together at the keeper and keep in the store; only a pending
// application lives in memory.
#include "devserver/social/guilds.h"

#include "devserver/social/guild_asks.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "core/packet_reader.h"
#include "devserver/store/guild_relation_store.h"
#include "devserver/social/guild_relations.h"
#include "devserver/social/guild_notice.h"
#include "devserver/store/guild_store.h"
#include "devserver/social/guild_wars.h"
#include "devserver/login.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/items/shop_requests.h"
#include "devserver/slots.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

namespace {

// Widths of the name and code fields in the packets. ReadName sizes its buffer from their sum, so
// a field read through it, the guild name included, may be at most 30 bytes wide.
constexpr size_t NAME_BYTES = 10, CODE_BYTES = 20;

// Application answers (C1 0x51), as the client words them.
constexpr uint8_t APPLY_REFUSED = 0, APPLY_JOINED = 1, APPLY_FULL = 2, APPLY_NOT_HERE = 3, APPLY_NOT_MASTER = 4,
                  APPLY_IN_GUILD = 5, APPLY_BUSY = 6;
// Leave answers (C1 0x53).
constexpr uint8_t LEAVE_WRONG_CODE = 0, LEAVE_OUT = 1, LEAVE_NOT_MASTER = 2, LEAVE_NO_MEMBER = 3,
                  LEAVE_DISBANDED = 4, LEAVE_PUT_OUT = 5;
// Position answers (C1 0xE1 result).
constexpr uint8_t ASSIGN_DONE = 1, ASSIGN_CANNOT = 0x12, ASSIGN_NOT_MASTER = 0x13;
// Also the highest kind OnGuildAssign accepts: its range check is 1 to ASSIGN_CANCEL, so a new
// kind above 3 needs that check changed as well.
constexpr uint8_t ASSIGN_CANCEL = 3;  // the kind that takes a rank away
// Creation answers (C1 0x56).
constexpr uint8_t CREATE_NAME_TAKEN = 0, CREATE_DONE = 1, CREATE_BAD_NAME = 2, CREATE_IN_GUILD = 3,
                  CREATE_NO_MARK = 4;

// The asker is kept as his player key plus one, so key 258 is held as 259. Ask, TurnsAway and the
// comparisons with askerKey all use that form and have to change together.
DevGuildAsk s_Applied[DEV_MAX_SLOTS];  // by the master slot's: the application it has to answer

// The index is not checked here, so OnGuildApplyAnswer tests ValidSlot first. Whether an
// application still waits depends on the present world time, not only on the entry being filled.
bool Pending(int master) { return s_Applied[master].Waits(DevWorldNowMs()); }

bool ValidSlot(int slot) { return slot >= 0 && slot < DEV_MAX_SLOTS; }

// Stored members are known by name and live players by slot; this joins the two. The match is
// exact, case included, and -1 means that no player of that name is in the world, which the
// callers take as an offline member.
int SlotOfName(const std::string& name) {
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot)
        if (DevPlayerInWorld(slot) && DevPlayerName(slot) == name) return slot;
    return -1;
}

// The slot itself and every player who sees it.
template <typename Fn>
void ToSlotAndViewers(int slot, Fn fn) {
    // The slot is compared on its own, so the player gets the packet about himself whatever
    // DevPlayerSees says of a player and his own slot.
    for (int to = 0; to < DEV_MAX_SLOTS; ++to)
        if (to == slot || DevPlayerSees(to, slot)) fn(to);
}

// C1 0x5D [key]: the player of the slot wears no guild mark any more.
void SendGuildGone(int slot) {
    const uint16_t key = DevPlayerKey(slot);
    ToSlotAndViewers(slot, [&](int to) {
        CStreamPacketEngine e;
        e.Init(0xC1, 0x5D);
        e.AddWordBE(key, false);
        SendToDevPlayer(to, e);
    });
}

// C2 0x52 [1][count][0 0][score][0][guild name 8][0 0 0] and per member [name 10][number][connection][status];
// a member in the world is on the first server.
void SendMemberList(int to, const DevGuild& guild) {
    // The members are read from the store at each call, so a change of membership or rank must be
    // stored before the list is sent. The count and the entries come from this one vector and
    // therefore agree.
    const std::vector<DevGuildMember> members = LoadDevGuildMembers(guild.id);
    CStreamPacketEngine e;
    e.Init(0xC2, 0x52);
    e.AddByte(1, false).AddByte(static_cast<uint8_t>(members.size()), false);
    e.AddZeros(2, false);
    e.AddDword(static_cast<uint32_t>(guild.score), false);
    e.AddByte(0, false);
    e.AddFixedText(guild.name.c_str(), DEV_GUILD_NAME_BYTES, false);
    e.AddZeros(3, false);
    for (size_t i = 0; i < members.size(); ++i) {
        e.AddFixedText(members[i].name.c_str(), NAME_BYTES, false);
        e.AddByte(static_cast<uint8_t>(i), false);
        e.AddByte(SlotOfName(members[i].name) >= 0 ? 0x80 : 0x00, false);
        e.AddByte(members[i].status, false);
    }
    SendToDevPlayer(to, e);
    LogEvent("guild: the list of %s, %zu members, to %s", guild.name.c_str(), members.size(), DevPlayerName(to).c_str());
}

// Only members found in the world get the list, and a guild that no longer loads sends nothing.
// SendMemberList loads the members again for each receiver, so with four of ten members in the
// world the store is asked for them five times.
void SendListToMembers(int64_t id) {
    DevGuild guild;
    if (!LoadDevGuild(id, &guild)) return;
    for (const DevGuildMember& m : LoadDevGuildMembers(id))
        if (const int slot = SlotOfName(m.name); slot >= 0) SendMemberList(slot, guild);
}

// C1 0x55: the keeper's talk is over, the guild made or its window closed.
void EndKeeperTalk(int slot) {
    // OnCreateGuild requires the keeper to be the talk partner, so the talk may be dropped only
    // after the guild is made or when the player closes the window.
    ForgetDevTalk(slot);
    CStreamPacketEngine e;
    e.Init(0xC1, 0x55);
    SendToDevPlayer(slot, e);
}

// Each receiver gets a packet of his own because the union part, sent by SendDevGuildViewport,
// depends on the receiver as well as on the player seen.
void SendGuildAround(int slot) {
    ToSlotAndViewers(slot, [&](int to) { SendDevGuildViewport(to, slot); });
}

// Letters and digits only, from 4 characters up to the width of the packet field: "abc" is too
// short and "my guild" fails on its space. The cast matters because isalnum is undefined for a
// negative char.
bool IsGuildName(const std::string& name) {
    return name.size() >= 4 && name.size() <= DEV_GUILD_NAME_BYTES &&
           std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// An overrun is not reported here. The callers read all their fields first and test Overrun()
// before they use what was read.
std::string ReadName(PacketReader& fields, size_t width) {
    char text[NAME_BYTES + CODE_BYTES + 1] = {};
    fields.Text(text, sizeof text, width);
    return text;
}

// The one leaving is out of the guild: its mark goes and the others get the list without it.
void TakeOut(int64_t id, const std::string& name, uint8_t told) {
    // The removal comes first because SendListToMembers reads the store: the remaining members
    // then get a list without this one, and he gets none. If the store removes nobody, nothing is
    // sent. An offline member is removed just the same, without a message.
    if (!RemoveDevGuildMember(name)) return;
    if (const int slot = SlotOfName(name); slot >= 0) {
        SendDevGuildResult(slot, 0x53, told);
        SendGuildGone(slot);
    }
    SendListToMembers(id);
}

void Disband(const DevGuild& guild) {
    // The war has to end before the guild is deleted: ending it looks up the guild's name and its
    // members in the store to tell them the result.
    CallOffDevGuildWar(guild.id);
    // Taken before the deletion, since the loop below still needs the names to reach the former
    // members.
    const std::vector<DevGuildMember> members = LoadDevGuildMembers(guild.id);
    if (!DeleteDevGuild(guild.id)) return;
    LogEvent("guild: %s is disbanded", guild.name.c_str());
    for (const DevGuildMember& m : members)
        if (const int slot = SlotOfName(m.name); slot >= 0) {
            SendDevGuildResult(slot, 0x53, LEAVE_DISBANDED);
            SendGuildGone(slot);
        }
}

}  // namespace

// The common one-byte answer. The opcode decides how the client reads the result, so a value has
// meaning only beside its opcode: 1 is APPLY_JOINED under 0x51 but LEAVE_OUT under 0x53.
void SendDevGuildResult(int slot, uint8_t opcode, uint8_t result) {
    CStreamPacketEngine e;
    e.Init(0xC1, opcode);
    e.AddByte(result, false);
    SendToDevPlayer(slot, e);
}

void SendDevKeyedLine(int to, uint16_t speakerKey, const std::string& text) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x01);
    e.AddWordBE(speakerKey, false);
    e.AddFixedText(text.c_str(), DEV_KEYED_LINE_BYTES, false);
    SendToDevPlayer(to, e);
}

// Guild and rank are looked up in the store at every call, so the handlers see changes made since
// an earlier request. A player who is not in the world counts as having no guild, and the two
// outputs may be used only when this returns true.
bool DevGuildOfPlayer(int slot, DevGuild* guild, uint8_t* status) {
    return DevPlayerInWorld(slot) && LoadDevGuildOf(DevPlayerName(slot), guild, status);
}

// Only what lives in memory is cleared: applications, relation requests, declarations and wars.
// Guilds and their members in the store are not touched.
void ResetDevGuilds() {
    std::fill(std::begin(s_Applied), std::end(s_Applied), DevGuildAsk{});
    ResetDevGuildRelations();
    ResetDevGuildWars();
}

void ForgetDevGuildApplications(int slot) {
    if (!ValidSlot(slot)) return;
    ForgetDevGuildRelationRequests(slot);
    // This clears the player's role as the master asked. The entry is replaced, not ended, so
    // nothing of it passes to the next player who holds the slot.
    s_Applied[slot] = DevGuildAsk{};
    // An applicant who leaves still rests before asking the same master again.
    const int key = DevPlayerKey(slot) + 1;
    // This is his other role, as the applicant. His key is compared with the entry of each master,
    // so this must run while DevPlayerKey still gives the key he asked with.
    for (DevGuildAsk& applied : s_Applied)
        if (applied.askerKey == key) applied.End(DevWorldNowMs());
}

void TalkToDevGuildKeeper(int slot, uint16_t keeperKey) {
    DevGuild guild;
    uint8_t status = 0;
    if (DevGuildOfPlayer(slot, &guild, &status)) {
        // One in a guild hears the keeper say so over its head; its master's client opens the creation
        // window on that line.
        LogEvent("guild: %s talks to the guild keeper, in %s already", DevPlayerName(slot).c_str(), guild.name.c_str());
        SendDevKeyedLine(slot, keeperKey, "You stand in " + guild.name + " already.");
        return;
    }
    LogEvent("guild: %s talks to the guild keeper", DevPlayerName(slot).c_str());
    CStreamPacketEngine e;
    e.Init(0xC1, 0x54);
    SendToDevPlayer(slot, e);
}

void SendDevGuildViewport(int to, int of) {
    DevGuild guild;
    uint8_t status = 0;
    // A player without a guild produces no packet, so this cannot take a mark away; SendGuildGone
    // does that.
    if (!DevGuildOfPlayer(of, &guild, &status)) return;
    CStreamPacketEngine e;
    e.Init(0xC2, 0x65);
    e.AddByte(1, false);
    e.AddDword(static_cast<uint32_t>(guild.id), false);
    e.AddByte(status, false).AddByte(0, false).AddByte(0, false);  // kind and relationship: none
    e.AddWordBE(DevPlayerKey(of), false);
    e.AddZeros(3, false);
    SendToDevPlayer(to, e);
    TellDevUnionViewport(to, of);
}

void SendDevGuildPositions(int slot) {
    DevGuild guild;
    uint8_t status = 0;
    DevPlayerState own{};
    if (!DevGuildOfPlayer(slot, &guild, &status) || !DevPlayerStateOf(slot, &own)) return;
    // The two vectors run in parallel: places[i] and kinds[i] describe the same member, so they
    // must be filled together, after the skip of the player himself and of members in other
    // worlds. With nobody left, a packet with count 0 still goes out.
    std::vector<DevPlayerState> places;
    std::vector<uint8_t> kinds;
    for (int member : DevGuildSlotsInWorld(guild.id)) {
        DevPlayerState s{};
        uint8_t rank = 0;
        if (member == slot || !DevPlayerStateOf(member, &s) || s.world != own.world) continue;
        // This overwrites guild, but the member came from that guild's own list, so the name
        // logged below is still the right one. Only the rank is wanted here.
        DevGuildOfPlayer(member, &guild, &rank);
        places.push_back(s);
        // Kind 0 is an ordinary member; master, assistant and battle master all share kind 1.
        kinds.push_back(rank == DEV_GUILD_MEMBER ? 0 : 1);
    }
    CStreamPacketEngine e;
    e.Init(0xC2, 0xBB);
    e.AddByte(static_cast<uint8_t>(places.size()), false);
    for (size_t i = 0; i < places.size(); ++i)
        e.AddByte(kinds[i], false).AddByte(places[i].x, false).AddByte(places[i].y, false);
    SendToDevPlayer(slot, e);
    LogEvent("guild: the places of %zu members of %s to %s", places.size(), guild.name.c_str(), DevPlayerName(slot).c_str());
}

std::vector<int> DevGuildMembersInWorld(int slot) {
    DevGuild guild;
    uint8_t status = 0;
    // The player himself is in the result, as he is one of his guild's members in the world.
    // Without a guild the result is empty.
    return DevGuildOfPlayer(slot, &guild, &status) ? DevGuildSlotsInWorld(guild.id) : std::vector<int>();
}

std::vector<int> DevGuildSlotsInWorld(int64_t id) {
    std::vector<int> out;
    for (const DevGuildMember& m : LoadDevGuildMembers(id))
        if (const int slot = SlotOfName(m.name); slot >= 0) out.push_back(slot);
    // The store's order of members is replaced by ascending slots, so callers do not depend on how
    // the store lists them.
    std::sort(out.begin(), out.end());
    return out;
}

void GreetDevGuildMember(int slot) {
    // Also called when an application is accepted, so a new member learns of a running war just as
    // one who enters the world does.
    SendDevGuildNotice(slot);
    TellDevGuildWar(slot);
}

// Call this while the player still counts as in the world. EndDevGuildWarsOf finds his guild
// through DevGuildOfPlayer, which fails once he is gone, and a war he leads would then go on
// without its master.
void OnDevGuildMemberLeaving(int slot) { EndDevGuildWarsOf(slot); }

// [the master's key, high byte first]: the hero asks to join the guild of the master.
bool OnGuildApply(int slot, PacketReader& fields) {
    const uint16_t key = fields.WordBE();
    // False is returned only for a packet that is too short. A request refused by the rules is
    // answered with a result code and still returns true; the other handlers here do the same.
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    DevGuild guild;
    uint8_t status = 0;
    const int master = DevPlayerSlotOfKey(key);
    if (DevGuildOfPlayer(slot, &guild, &status)) return SendDevGuildResult(slot, 0x51, APPLY_IN_GUILD), true;
    if (master < 0 || master == slot) return SendDevGuildResult(slot, 0x51, APPLY_NOT_HERE), true;
    // guild and status are used again: from here on they describe the master asked, and it is his
    // guild whose size is checked.
    if (!DevGuildOfPlayer(master, &guild, &status) || status != DEV_GUILD_MASTER)
        return SendDevGuildResult(slot, 0x51, APPLY_NOT_MASTER), true;
    if (LoadDevGuildMembers(guild.id).size() >= DEV_GUILD_SIZE) return SendDevGuildResult(slot, 0x51, APPLY_FULL), true;
    // Asked before Ask fills the entry, so a second applicant cannot replace the one the master
    // still has to answer.
    if (s_Applied[master].TurnsAway(DevPlayerKey(slot) + 1, DevWorldNowMs()))
        return SendDevGuildResult(slot, 0x51, APPLY_BUSY), true;
    s_Applied[master].Ask(DevPlayerKey(slot) + 1, DevWorldNowMs());
    CStreamPacketEngine e;
    e.Init(0xC1, 0x50);
    e.AddWordBE(DevPlayerKey(slot), false);
    SendToDevPlayer(master, e);
    LogEvent("guild: %s asks to join %s", DevPlayerName(slot).c_str(), guild.name.c_str());
    return true;
}

// [1 accepted, 0 refused][the applicant's key, high byte first]: the master's answer.
bool OnGuildApplyAnswer(int slot, PacketReader& fields) {
    const bool accepted = fields.Byte() == 1;
    const uint16_t key = fields.WordBE();
    if (fields.Overrun()) return false;
    // The key must be that of the applicant on record, so a master cannot admit a player who never
    // asked. The sum is an int, so key 65535 gives 65536 and does not wrap to 0.
    if (!ValidSlot(slot) || !Pending(slot) || s_Applied[slot].askerKey != key + 1) {
        LogEvent("guild: an answer to no application");
        return true;
    }
    // Ended before the remaining checks, so one answer uses up the application however it turns
    // out, even when the applicant has left or the guild is full.
    s_Applied[slot].End(DevWorldNowMs());
    const int applicant = DevPlayerSlotOfKey(key);
    DevGuild guild;
    uint8_t status = 0;
    if (applicant < 0) return true;
    if (!accepted) {
        LogEvent("guild: %s refuses %s", DevPlayerName(slot).c_str(), DevPlayerName(applicant).c_str());
        return SendDevGuildResult(applicant, 0x51, APPLY_REFUSED), true;
    }
    // Time has passed since the request, so the rank and the guild's size are read again and not
    // taken from the application.
    if (!DevGuildOfPlayer(slot, &guild, &status) || status != DEV_GUILD_MASTER)
        return SendDevGuildResult(applicant, 0x51, APPLY_NOT_MASTER), true;
    if (LoadDevGuildMembers(guild.id).size() >= DEV_GUILD_SIZE) return SendDevGuildResult(applicant, 0x51, APPLY_FULL), true;
    // The applicant's own guild is not looked up again here; when the store does not add him, he
    // is told that he is in a guild.
    if (!AddDevGuildMember(guild.id, DevPlayerName(applicant), DEV_GUILD_MEMBER))
        return SendDevGuildResult(applicant, 0x51, APPLY_IN_GUILD), true;
    LogEvent("guild: %s joins %s of %zu", DevPlayerName(applicant).c_str(), guild.name.c_str(),
             LoadDevGuildMembers(guild.id).size());
    SendDevGuildResult(applicant, 0x51, APPLY_JOINED);
    // From here on the messages read the membership from the store, so they have to follow the
    // successful AddDevGuildMember.
    SendGuildAround(applicant);
    SendListToMembers(guild.id);
    GreetDevGuildMember(applicant);
    return true;
}

// No fields: the member list of the hero's guild.
bool OnGuildMemberList(int slot, PacketReader&) {
    DevGuild guild;
    uint8_t status = 0;
    if (DevGuildOfPlayer(slot, &guild, &status)) SendMemberList(slot, guild);
    return true;
}

// [member name 10][the account's delete code 20]: the hero leaves (its own name), the master puts a member
// out, or the master leaving disbands the guild.
bool OnGuildLeave(int slot, PacketReader& fields) {
    const std::string name = ReadName(fields, NAME_BYTES);
    const std::string code = ReadName(fields, CODE_BYTES);
    if (fields.Overrun()) return false;
    DevGuild guild, theirs;
    uint8_t status = 0, theirStatus = 0;
    if (!DevGuildOfPlayer(slot, &guild, &status)) return true;
    const std::string self = DevPlayerName(slot);
    // The code is that of the account behind the requesting slot, and it is checked before the
    // name is looked at. Leaving, disbanding and putting a member out all need it.
    if (CheckDevDeleteCode(DevConnectionAccount(slot), code) != DEV_SECRET_MATCHES)
        return SendDevGuildResult(slot, 0x53, LEAVE_WRONG_CODE), true;
    if (name == self) {
        if (status == DEV_GUILD_MASTER) return Disband(guild), true;
        LogEvent("guild: %s leaves %s", self.c_str(), guild.name.c_str());
        TakeOut(guild.id, self, LEAVE_OUT);
        return true;
    }
    if (status != DEV_GUILD_MASTER) return SendDevGuildResult(slot, 0x53, LEAVE_NOT_MASTER), true;
    // The member is looked up in the store, not among the players in the world, so an offline
    // member can be put out too. Comparing guild ids keeps a master from removing somebody else's
    // member.
    if (!LoadDevGuildOf(name, &theirs, &theirStatus) || theirs.id != guild.id)
        return SendDevGuildResult(slot, 0x53, LEAVE_NO_MEMBER), true;
    LogEvent("guild: %s puts %s out of %s", self.c_str(), name.c_str(), guild.name.c_str());
    TakeOut(guild.id, name, LEAVE_OUT);
    SendDevGuildResult(slot, 0x53, LEAVE_PUT_OUT);
    return true;
}

// [1 make one, 0 the window closed]: the hero's choice in the keeper's talk.
bool OnGuildKeeperAnswer(int slot, PacketReader& fields) {
    const uint8_t choice = fields.Byte();
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    // Choosing to make a guild leaves the talk open, because OnCreateGuild checks for it. Another
    // choice ends it only when the partner is the keeper, so a talk with a different partner is
    // left alone.
    if (choice == 1) {
        LogEvent("guild: %s chooses to make a guild", DevPlayerName(slot).c_str());
    } else if (DevTalkPartnerType(slot) == DEV_GUILD_KEEPER) {
        EndKeeperTalk(slot);
    }
    return true;
}

// [0][name 8][mark 32, two colours a byte]: a new guild with the hero its master, made at the keeper.
bool OnCreateGuild(int slot, PacketReader& fields) {
    fields.Skip(1);
    const std::string name = ReadName(fields, DEV_GUILD_NAME_BYTES);
    uint8_t mark[DEV_GUILD_MARK_BYTES];
    fields.Bytes(mark, sizeof mark);
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    if (DevTalkPartnerType(slot) != DEV_GUILD_KEEPER) {
        LogEvent("guild: %s may not make a guild: not at the guild keeper", DevPlayerName(slot).c_str());
        return true;
    }
    DevGuild guild;
    uint8_t status = 0;
    // One byte that is not zero is enough for a mark; a mark of zeros alone counts as not drawn.
    const bool marked = std::any_of(std::begin(mark), std::end(mark), [](uint8_t b) { return b != 0; });
    // The first test that fails decides the answer: the name "ab" with no mark gives
    // CREATE_BAD_NAME, not CREATE_NO_MARK.
    const uint8_t refusal = DevGuildOfPlayer(slot, &guild, &status) ? CREATE_IN_GUILD
                            : !IsGuildName(name)          ? CREATE_BAD_NAME
                            : !marked                     ? CREATE_NO_MARK
                            : IsDevGuildNameTaken(name)   ? CREATE_NAME_TAKEN
                                                          : CREATE_DONE;
    // When the checks pass but the store does not create the guild, refusal still holds
    // CREATE_DONE. It is turned into CREATE_NAME_TAKEN below, as the client would otherwise be
    // told that the guild was made.
    if (refusal != CREATE_DONE || !CreateDevGuild(name, mark, DevPlayerName(slot))) {
        LogEvent("guild: %s may not make a guild: result %d", DevPlayerName(slot).c_str(),
                 refusal == CREATE_DONE ? CREATE_NAME_TAKEN : refusal);
        return SendDevGuildResult(slot, 0x56, refusal == CREATE_DONE ? CREATE_NAME_TAKEN : refusal), true;
    }
    LogEvent("guild: %s makes %s", DevPlayerName(slot).c_str(), name.c_str());
    SendDevGuildResult(slot, 0x56, CREATE_DONE);
    // Reached only on success. After a refusal the talk stays open and the player can send another
    // name or mark.
    EndKeeperTalk(slot);
    SendGuildAround(slot);
    return true;
}

// [0][guild key, 32 bits low byte first]: the names (its union's, its own) and mark of a guild seen over a head.
bool OnGuildMarkRequest(int slot, PacketReader& fields) {
    fields.Skip(1);
    const uint32_t id = fields.Dword();
    if (fields.Overrun()) return false;
    DevGuild guild;
    // A guild that does not load gets no answer at all.
    if (!DevPlayerInWorld(slot) || !LoadDevGuild(id, &guild)) return true;
    CStreamPacketEngine e;
    e.Init(0xC1, 0x66);
    e.AddByte(0, false).AddDword(id, false).AddByte(0, false);
    DevGuild leader;
    const int64_t leaderId = LoadDevUnionLeader(guild.id);
    // The id is tested first, so guild 0 is never loaded, and leader.name is read only after its
    // load succeeded.
    e.AddFixedText(leaderId && LoadDevGuild(leaderId, &leader) ? leader.name.c_str() : "", DEV_GUILD_NAME_BYTES, false);
    e.AddFixedText(guild.name.c_str(), DEV_GUILD_NAME_BYTES, false);
    e.AddData(guild.mark, sizeof guild.mark, false);
    SendToDevPlayer(slot, e);
    return true;
}

// [kind: 1 a rank for a member, 2 another rank, 3 none][the rank: 0x40 assistant, 0x20 battle master]
// [member name 10]: the master gives a member of his guild a rank or takes it away.
bool OnGuildAssign(int slot, PacketReader& fields) {
    // The two reads happen in the order written, as the initializers of one declaration run from
    // left to right; swapping the variables would swap the fields.
    const uint8_t kind = fields.Byte(), rank = fields.Byte();
    const std::string name = ReadName(fields, NAME_BYTES);
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    DevGuild guild, theirs;
    uint8_t status = 0, theirStatus = 0;
    const auto answer = [&](uint8_t result) {
        CStreamPacketEngine e;
        e.Init(0xC1, 0xE1);
        e.AddByte(kind, false).AddByte(result, false);
        SendToDevPlayer(slot, e);
    };
    if (!DevGuildOfPlayer(slot, &guild, &status) || status != DEV_GUILD_MASTER) return answer(ASSIGN_NOT_MASTER), true;
    // When a rank is taken away, the rank byte of the packet is ignored and the member goes back
    // to DEV_GUILD_MEMBER.
    const uint8_t wanted = kind == ASSIGN_CANCEL ? DEV_GUILD_MEMBER : rank;
    int holders = 0;
    // The named member is left out of the count, so giving him the rank he already holds is not
    // blocked by himself. With A as assistant, naming B counts one holder and 1 < 1 fails; naming
    // A again counts none and fits.
    for (const DevGuildMember& m : LoadDevGuildMembers(guild.id))
        if (m.status == wanted && m.name != name) ++holders;
    const int room = wanted == DEV_GUILD_ASSISTANT       ? 1
                     : wanted == DEV_GUILD_BATTLE_MASTER ? DEV_GUILD_BATTLE_MASTERS
                                                         : DEV_GUILD_SIZE;
    // Kinds 1 and 2 are treated alike. The master's own rank cannot be changed, which keeps the
    // guild from losing its master, and taking a rank away needs a member who has one.
    // LoadDevGuildOf must come before the tests of theirs and theirStatus, which it fills.
    const bool fits = (kind >= 1 && kind <= ASSIGN_CANCEL) &&
                      (kind == ASSIGN_CANCEL || rank == DEV_GUILD_ASSISTANT || rank == DEV_GUILD_BATTLE_MASTER) &&
                      LoadDevGuildOf(name, &theirs, &theirStatus) && theirs.id == guild.id &&
                      theirStatus != DEV_GUILD_MASTER && (kind != ASSIGN_CANCEL || theirStatus != DEV_GUILD_MEMBER) &&
                      holders < room;
    if (!fits || !SetDevGuildMemberStatus(name, wanted)) {
        LogEvent("guild: %s may not give %s rank %d", DevPlayerName(slot).c_str(), name.c_str(), wanted);
        return answer(ASSIGN_CANNOT), true;
    }
    LogEvent("guild: %s gives %s rank %d in %s", DevPlayerName(slot).c_str(), name.c_str(), wanted, guild.name.c_str());
    answer(ASSIGN_DONE);
    // The rank is part of the viewport packet, so those who see the member need it again. For an
    // offline member only the lists below change.
    if (const int member = SlotOfName(name); member >= 0) SendGuildAround(member);
    SendListToMembers(guild.id);
    return true;
}
