// The dev server's parties: invitations and their answers, the members' list and life levels sent to
// every member, leaving and putting out, and who hears a party line. A party lives while two of its
// members stay in the world; the store keeps none.
#include "devserver/social/parties.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/packet_reader.h"
#include "net/packet_builder.h"
#include "devserver/social/party_search.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/world.h"

namespace {

constexpr size_t NAME_BYTES = 10;

// The answers C1 0x41 carries, as the client shows them.
constexpr uint8_t RESULT_REFUSED = 0, RESULT_IN_ANOTHER = 1, RESULT_FULL = 2, RESULT_NOT_HERE = 3;

struct Party {
    std::vector<int> members;  // slots, the leader first; a member's number is its index
    std::vector<uint8_t> levels;         // as last sent to every member
    std::vector<DevPlayerState> places;  // as last sent to every member
};

std::vector<Party> s_Parties;
int s_InvitedBy[DEV_MAX_SLOTS];  // the inviter's key + 1 of the slot's pending invitation; 0: none
uint32_t s_RefreshedAt = 0;

bool ValidSlot(int slot) { return slot >= 0 && slot < DEV_MAX_SLOTS; }

Party* PartyOf(int slot) {
    for (Party& p : s_Parties)
        if (std::find(p.members.begin(), p.members.end(), slot) != p.members.end()) return &p;
    return nullptr;
}

// Tenths of full life, rounded up so that only the dead show none.
uint8_t LifeLevel(const DevPlayerState& s) {
    if (s.maxLife == 0) return 0;
    return static_cast<uint8_t>(std::min<uint64_t>(10, (uint64_t{s.life} * 10 + s.maxLife - 1) / s.maxLife));
}

DevPlayerState StateOf(int slot) {
    DevPlayerState s{};
    DevPlayerStateOf(slot, &s);
    return s;
}

void SendResult(int slot, uint8_t result) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x41);
    e.AddByte(result, false);
    SendToDevPlayer(slot, e);
}

void SendOut(int slot) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x43);
    SendToDevPlayer(slot, e);
}

// Every member, or only the one slot asked.
void SendToMembers(const Party& party, CStreamPacketEngine& e, int only) {
    for (int member : party.members)
        if (only < 0 || member == only) SendToDevPlayer(member, e);
}

// C1 0x42 [0][count] and per member [name 10][number][world][x][y][0 0][life 32][full life 32].
// What went to every member is what the refresh compares with.
void SendList(Party& party, int only = -1) {
    std::vector<DevPlayerState> places;
    for (int member : party.members) places.push_back(StateOf(member));
    if (only < 0) party.places = places;
    CStreamPacketEngine e;
    e.Init(0xC1, 0x42);
    e.AddByte(0, false);
    e.AddByte(static_cast<uint8_t>(party.members.size()), false);
    for (size_t i = 0; i < party.members.size(); ++i) {
        const std::string name = DevPlayerName(party.members[i]);
        for (size_t b = 0; b < NAME_BYTES; ++b) e.AddByte(b < name.size() ? static_cast<uint8_t>(name[b]) : 0, false);
        const DevPlayerState& s = places[i];
        e.AddByte(static_cast<uint8_t>(i), false);
        e.AddByte(s.world, false).AddByte(s.x, false).AddByte(s.y, false);
        e.AddZeros(2, false);
        e.AddDword(s.life, false).AddDword(s.maxLife, false);
    }
    SendToMembers(party, e, only);
}

// C1 0x44 [count] and a life level per member in list order.
void SendLevels(Party& party, int only = -1) {
    std::vector<uint8_t> levels;
    for (int member : party.members) levels.push_back(LifeLevel(StateOf(member)));
    if (only < 0) party.levels = levels;
    CStreamPacketEngine e;
    e.Init(0xC1, 0x44);
    e.AddByte(static_cast<uint8_t>(levels.size()), false);
    for (uint8_t level : levels) e.AddByte(level, false);
    SendToMembers(party, e, only);
}

void SendWhole(Party& party, int only = -1) {
    SendList(party, only);
    SendLevels(party, only);
}

// The member at the index is out; a party of one left is no party.
void RemoveMember(Party& party, size_t index) {
    const int gone = party.members[index];
    party.members.erase(party.members.begin() + static_cast<std::ptrdiff_t>(index));
    SendOut(gone);
    LogEvent("party: %s is out of %s's party", DevPlayerName(gone).c_str(),
             party.members.empty() ? "its" : DevPlayerName(party.members[0]).c_str());
    if (party.members.size() >= 2) {
        SendWhole(party);
        return;
    }
    for (int last : party.members) SendOut(last);
    s_Parties.erase(s_Parties.begin() + (&party - s_Parties.data()));
}

bool SamePlaces(const std::vector<DevPlayerState>& a, const std::vector<DevPlayerState>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].world != b[i].world || a[i].x != b[i].x || a[i].y != b[i].y || a[i].life != b[i].life) return false;
    return true;
}

}  // namespace

void ResetDevParties() {
    s_Parties.clear();
    std::fill(std::begin(s_InvitedBy), std::end(s_InvitedBy), 0);
    s_RefreshedAt = 0;
    ResetDevPartySearch();
}

void LeaveDevParty(int slot) {
    if (!ValidSlot(slot)) return;
    s_InvitedBy[slot] = 0;
    ForgetDevPartySearch(slot);
    if (Party* party = PartyOf(slot))
        RemoveMember(*party, static_cast<size_t>(
                                 std::find(party->members.begin(), party->members.end(), slot) - party->members.begin()));
}

std::vector<int> DevPartyMembers(int slot) {
    const Party* party = PartyOf(slot);
    return party ? party->members : std::vector<int>();
}

void TickDevParties(uint32_t nowMs) {
    if (nowMs - s_RefreshedAt < DEV_PARTY_REFRESH_MS) return;
    s_RefreshedAt = nowMs;
    for (Party& party : s_Parties) {
        std::vector<DevPlayerState> places;
        std::vector<uint8_t> levels;
        for (int member : party.members) {
            places.push_back(StateOf(member));
            levels.push_back(LifeLevel(places.back()));
        }
        if (!SamePlaces(places, party.places)) SendList(party);
        if (levels != party.levels) SendLevels(party);
    }
}

void TellDevPartyBuffs(int slot, const std::vector<DevPartyBuff>& buffs) {
    const Party* party = PartyOf(slot);
    if (!party) return;
    const size_t count = std::min<size_t>(buffs.size(), 255);
    CStreamPacketEngine e;
    e.Init(0xC1, 0x2E);
    e.AddFixedText(DevPlayerName(slot).c_str(), NAME_BYTES + 1, false);
    e.AddByte(static_cast<uint8_t>(count), false);
    for (size_t i = 0; i < count; ++i)
        e.AddByte(static_cast<uint8_t>(buffs[i].buff), false).AddDword(static_cast<uint32_t>(buffs[i].seconds), false);
    for (int member : party->members)
        if (member != slot) SendToDevPlayer(member, e);
    std::string ids;
    for (size_t i = 0; i < count; ++i) ids += (i ? " " : "") + std::to_string(buffs[i].buff);
    LogEvent("party: %s's buffs [%s] are told to its party", DevPlayerName(slot).c_str(), ids.c_str());
}

void TellDevPartyPickUp(int slot, int type, int level) {
    const Party* party = PartyOf(slot);
    if (!party) return;
    CStreamPacketEngine e;
    e.Init(0xC1, 0x47);
    e.AddWordBE(DevPlayerKey(slot), false).AddZeros(3, false);
    e.AddDword(static_cast<uint32_t>(type) & 0x1FFF, false).AddByte(static_cast<uint8_t>(level), false);
    for (int member : party->members)
        if (member != slot) SendToDevPlayer(member, e);
    LogEvent("party: %s's pick-up is told to its party", DevPlayerName(slot).c_str());
}

void SendDevPartyResult(int slot, uint8_t result) { SendResult(slot, result); }

int JoinDevParty(int leader, int slot) {
    if (PartyOf(slot)) return RESULT_IN_ANOTHER;
    Party* party = PartyOf(leader);
    if (party && party->members[0] != leader) return RESULT_NOT_HERE;
    if (party && party->members.size() >= DEV_PARTY_SIZE) return RESULT_FULL;
    if (!party) {
        s_Parties.push_back(Party());
        party = &s_Parties.back();
        party->members.push_back(leader);
    }
    party->members.push_back(slot);
    LogEvent("party: %s joins %s's party of %zu", DevPlayerName(slot).c_str(), DevPlayerName(leader).c_str(),
             party->members.size());
    SendWhole(*party);
    return DEV_PARTY_JOINED;
}

// [key of the one invited, high byte first]: the invitation goes to it, or the inviter learns why not.
bool OnPartyInvite(int slot, PacketReader& fields) {
    const uint16_t key = fields.WordBE();
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    const int invited = DevPlayerSlotOfKey(key);
    const Party* own = PartyOf(slot);
    if (invited < 0 || invited == slot) return SendResult(slot, RESULT_NOT_HERE), true;
    if (own && own->members[0] != slot) {
        LogEvent("party: %s may not invite: it does not lead its party", DevPlayerName(slot).c_str());
        return true;
    }
    if (own && own->members.size() >= DEV_PARTY_SIZE) return SendResult(slot, RESULT_FULL), true;
    if (PartyOf(invited)) return SendResult(slot, RESULT_IN_ANOTHER), true;
    DevPlayerState inviter{};
    DevPlayerStateOf(slot, &inviter);
    s_InvitedBy[invited] = inviter.key + 1;
    CStreamPacketEngine e;
    e.Init(0xC1, 0x40);
    e.AddWordBE(inviter.key, false);
    SendToDevPlayer(invited, e);
    LogEvent("party: %s invites %s", DevPlayerName(slot).c_str(), DevPlayerName(invited).c_str());
    return true;
}

// [1 accepted, 0 refused][the inviter's key, high byte first]: the answer to the pending invitation.
bool OnPartyAnswer(int slot, PacketReader& fields) {
    const bool accepted = fields.Byte() == 1;
    const uint16_t key = fields.WordBE();
    if (fields.Overrun()) return false;
    if (!ValidSlot(slot) || !DevPlayerInWorld(slot) || s_InvitedBy[slot] != key + 1) {
        LogEvent("party: an answer to no invitation");
        return true;
    }
    s_InvitedBy[slot] = 0;
    const int inviter = DevPlayerSlotOfKey(key);
    if (inviter < 0) return SendResult(slot, RESULT_NOT_HERE), true;
    if (!accepted) {
        LogEvent("party: %s refuses %s", DevPlayerName(slot).c_str(), DevPlayerName(inviter).c_str());
        return SendResult(inviter, RESULT_REFUSED), true;
    }
    const int joined = JoinDevParty(inviter, slot);
    if (joined == RESULT_IN_ANOTHER) SendResult(inviter, RESULT_IN_ANOTHER);
    if (joined == RESULT_NOT_HERE || joined == RESULT_FULL) SendResult(slot, static_cast<uint8_t>(joined));
    if (joined == RESULT_FULL) SendResult(inviter, RESULT_FULL);
    return true;
}

// No fields: the party's list and levels again, to the one who asks.
bool OnPartyListRequest(int slot, PacketReader&) {
    if (Party* party = PartyOf(slot)) SendWhole(*party, slot);
    return true;
}

// [member number]: a member leaves, or the leader puts one out.
bool OnPartyLeave(int slot, PacketReader& fields) {
    const uint8_t number = fields.Byte();
    if (fields.Overrun()) return false;
    Party* party = PartyOf(slot);
    if (!party || number >= party->members.size()) return true;
    if (party->members[number] != slot && party->members[0] != slot) {
        LogEvent("party: %s may not put out a member: it does not lead its party", DevPlayerName(slot).c_str());
        return true;
    }
    RemoveMember(*party, number);
    return true;
}
