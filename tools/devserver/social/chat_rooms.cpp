// The dev server's chat rooms: a room is a number with one ticket per invited player, and every line goes
// to every member.
#include "devserver/social/chat_rooms.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "core/packet_reader.h"
#include "data/table_file.h"
#include "devserver/dev_server.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/world.h"

namespace {

// Keeps the rooms, the tickets that admit players to them and the connections now inside, all in
// memory. A game-side request opens a room or invites a friend, and SendRoomAnswer issues each
// player a ticket. The player then enters over a chat connection: OnChatEnter trades the ticket
// for a Member, and later lines, notices and leaves find that member by its connection.
// InitDevChatRooms resets the shared maps and counters together.
constexpr int kNameBytes = 10, kAddressBytes = 15;
// Room sizes are ours: the client blocks invitations at thirty members of its own.
constexpr size_t kRoomMembers = 30;

// What a ticket number admits to: one room, under the name of the player it was issued to.
struct Ticket {
    int room;
    std::string name;
};

// The index is how frames name a member after the entry list has paired it with a name, so no two
// members of a room may share one.
struct Member {
    int connection;
    uint8_t index;
    std::string name;
};

std::string s_Host = "127.0.0.2";
std::map<uint32_t, Ticket> s_Tickets;
std::map<int, std::vector<Member>> s_Rooms;
int s_NextRoom = 1;
uint32_t s_NextTicket = 100000;

std::string ReadName(PacketReader& r) {
    char name[kNameBytes + 1];
    r.Text(name, sizeof name, kNameBytes);
    return name;
}

void AddName(CStreamPacketEngine& e, const std::string& name) {
    e.AddFixedText(name.c_str(), kNameBytes, false);
}

// The slot whose player has this name, or -1. An empty name gives -1 at once, so it cannot match a
// slot whose name is empty.
int SlotOf(const std::string& name) {
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot)
        if (!name.empty() && DevPlayerName(slot) == name) return slot;
    return -1;
}

// The room answer to one player: its ticket for the room, and who the room is with.
void SendRoomAnswer(int slot, int room, uint8_t type, const std::string& partner) {
    const uint32_t ticket = s_NextTicket++;
    // The name is tied to the ticket here, and OnChatEnter takes the member's name from it, not
    // from the entering client.
    s_Tickets[ticket] = {room, DevPlayerName(slot)};
    CStreamPacketEngine e;
    e.Init(0xC1, 0xCA);
    e.AddFixedText(s_Host.c_str(), kAddressBytes, false);
    e.AddWord(static_cast<uint16_t>(room), false).AddDword(ticket, false).AddByte(type, false);
    AddName(e, partner);
    e.AddByte(1, false);
    SendDevFrame(slot, e, false, false);
}

// State 0 tells the receiver that the member came, 1 that it went.
void SendMemberState(int connection, uint8_t state, const Member& m) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x01);
    e.AddByte(state, false).AddByte(m.index, false);
    AddName(e, m.name);
    SendDevFrame(connection, e, false, false);
}

// The returned vector and the member set through the pointer are the stored ones, so adding or
// erasing members can invalidate them. The member pointer is left untouched when the connection is
// in no room.
std::vector<Member>* RoomOf(int connection, Member** member) {
    for (auto& room : s_Rooms)
        for (Member& m : room.second)
            if (m.connection == connection) {
                if (member) *member = &m;
                return &room.second;
            }
    return nullptr;
}

void Leave(int connection) {
    Member* me = nullptr;
    std::vector<Member>* members = RoomOf(connection, &me);
    if (!members) return;
    // Copied before the erase, which moves later members into its place; the others are told from
    // this copy. The room stays in the map even when empty, so its unused tickets still admit. A
    // connection in no room is ignored, so a close after a leave request does nothing.
    const Member gone = *me;
    members->erase(members->begin() + (me - members->data()));
    for (const Member& m : *members) SendMemberState(m.connection, 1, gone);
    LogEvent("chat: %s left a room", gone.name.c_str());
}

}  // namespace

void InitDevChatRooms(const std::string& host) {
    s_Host = host;
    // Both counters restart below, so a ticket kept from before could match a new room of the same
    // number.
    s_Tickets.clear();
    s_Rooms.clear();
    s_NextRoom = 1;
    s_NextTicket = 100000;
}

void OnDevChatConnectionClosed(int connection) { Leave(connection); }

int SendDevRoomNotice(const std::string& text) {
    constexpr size_t kNoticeBytes = 99;
    int reached = 0;
    for (const auto& room : s_Rooms)
        for (const Member& m : room.second) {
            CStreamPacketEngine e;
            e.Init(0xC1, 0x0D);
            e.AddZeros(2, false);
            e.AddFixedText(text.c_str(), kNoticeBytes, false);
            SendDevFrame(m.connection, e, false, false);
            ++reached;
        }
    if (reached) LogEvent("chat: a notice to %d room members", reached);
    return reached;
}

bool OnOpenChatRoom(int slot, PacketReader& fields) {
    const std::string partner = ReadName(fields);
    if (fields.Overrun()) return false;
    const int room = s_NextRoom++;
    // Creates the empty room; OnChatEnter refuses a ticket whose room is not in the map.
    s_Rooms[room];
    SendRoomAnswer(slot, room, 0, partner);
    const int other = SlotOf(partner);
    // The first room after a reset is 1: the opener gets ticket 100000 with type 0, the partner
    // 100001 with type 1. If the partner is not found, or is the opener, the opener still gets its
    // own.
    if (other >= 0 && other != slot) SendRoomAnswer(other, room, 1, DevPlayerName(slot));
    return true;
}

// An invitation from a room's member: the friend gets its ticket to the room as an invited room, the
// inviter the result for the window it named (0 not possible, 1 invited, 3 the room is full).
bool OnInviteToChatRoom(int slot, PacketReader& fields) {
    const std::string name = ReadName(fields);
    fields.Skip(1);
    const int room = fields.Word();
    const uint32_t window = fields.Dword();
    if (fields.Overrun()) return false;
    const auto members = s_Rooms.find(room);
    const std::string me = DevPlayerName(slot);
    // The inviter is matched by name, since its slot here is a game connection while members hold
    // chat connections.
    const bool inside = members != s_Rooms.end() &&
                        std::any_of(members->second.begin(), members->second.end(),
                                    [&me](const Member& m) { return m.name == me; });
    const int other = SlotOf(name);
    uint8_t result = 1;
    // This test comes first because the member count may be read only once the room is known to
    // exist.
    if (!inside || other < 0 || other == slot) result = 0;
    else if (members->second.size() >= kRoomMembers) result = 3;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xCB);
    e.AddByte(result, false).AddDword(window, false);
    SendDevFrame(slot, e, false, false);
    if (result != 1) return true;
    SendRoomAnswer(other, room, 2, me);
    LogEvent("chat: %s invited %s into room %d", me.c_str(), name.c_str(), room);
    return true;
}

bool OnChatEnter(int connection, PacketReader& fields) {
    fields.Skip(1);
    const int room = fields.Word();
    // The eleventh byte stays zero, so the number ends there even when all ten digits are used.
    char digits[11] = {};
    fields.Bytes(digits, 10);
    if (fields.Overrun()) return false;
    // The ticket travels scrambled as the client's login fields do; the server kept it as a number.
    Xor3ByteKey(digits, 10);
    auto ticket = s_Tickets.find(static_cast<uint32_t>(std::strtoul(digits, nullptr, 10)));
    CStreamPacketEngine answer;
    answer.Init(0xC1, 0x00);
    // The ticket must belong to the room the client named. A refused entry is answered with 0 and
    // leaves the ticket usable.
    const bool ok = ticket != s_Tickets.end() && ticket->second.room == room && s_Rooms.count(room);
    answer.AddByte(ok ? 1 : 0, false);
    SendDevFrame(connection, answer, false, false);
    if (!ok) return true;
    std::vector<Member>& members = s_Rooms[room];
    Member me{connection, static_cast<uint8_t>(members.size()), ticket->second.name};
    // Raises the index above those present, as the count alone could repeat one after a leave:
    // with 0 and 2 left the count gives 2, and this makes it 3.
    for (const Member& m : members) me.index = static_cast<uint8_t>(std::max<int>(me.index, m.index + 1));
    // A ticket admits once. Its name is already copied into the new member, so the entry can go.
    s_Tickets.erase(ticket);
    // Sent before the newcomer is added, so it gets no notice of itself; the list below, built
    // afterwards, does include it.
    for (const Member& m : members) SendMemberState(m.connection, 0, me);
    members.push_back(me);
    CStreamPacketEngine list;
    list.Init(0xC1, 0x02);
    list.AddZeros(3, false);
    list.AddByte(static_cast<uint8_t>(members.size()), false).AddByte(0, false);
    for (const Member& m : members) {
        list.AddByte(m.index, false);
        AddName(list, m.name);
    }
    SendDevFrame(connection, list, false, false);
    LogEvent("chat: %s entered room %d", me.name.c_str(), room);
    return true;
}

bool OnChatLeave(int connection, PacketReader&) {
    Leave(connection);
    return true;
}

bool OnChatLine(int connection, PacketReader& fields) {
    fields.Skip(1);
    const int length = fields.Byte();
    uint8_t text[256] = {};
    // A length byte is at most 255, so the read fits the buffer before the limit of 149 is
    // checked.
    fields.Bytes(text, static_cast<size_t>(length));
    Member* me = nullptr;
    std::vector<Member>* members = RoomOf(connection, &me);
    if (fields.Overrun() || length >= 150 || !members) return false;
    const uint8_t speaker = me->index;
    // The line stays scrambled: each client unscrambles what it shows.
    for (const Member& m : *members) {
        CStreamPacketEngine e;
        e.Init(0xC1, 0x04);
        e.AddByte(speaker, false).AddByte(static_cast<uint8_t>(length), false);
        e.AddData(text, static_cast<size_t>(length), false);
        SendDevFrame(m.connection, e, false, false);
    }
    return true;
}

bool OnChatKeepAlive(int, PacketReader&) { return true; }
