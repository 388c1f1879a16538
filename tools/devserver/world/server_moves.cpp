// The dev server's game servers and their worlds: the far world is the second game server's alone; a hero
// that goes there from another server is stored at its arrival, handed a ticket and moved.
#include "devserver/world/server_moves.h"

#include <cstring>
#include <map>
#include <random>

#include "core/packet_reader.h"
#include "data/table_file.h"
#include "devserver/login.h"
#include "devserver/request_log.h"
#include "devserver/session.h"
#include "devserver/slots.h"
#include "devserver/world/world.h"
#include "net/packet_builder.h"

namespace {

// Moves a hero between game servers by a ticket that works once. The port noted for each slot
// decides whether a world needs a move; the move files a ticket under the hero's name, sends it to
// the client and logs the slot out. The hero returns on another connection, so the join finds the
// ticket by name and compares its port with the one noted for the joining slot, which must be
// noted first.
constexpr size_t kNameBytes = 12;
constexpr int kTicketWords = 4;
constexpr int kSlots = DEV_MAX_SLOTS;

struct Ticket {
    uint32_t words[kTicketWords];
    uint16_t port;
    std::string account;
};

uint16_t s_PortOf[kSlots] = {};
std::map<std::string, Ticket> s_Tickets;  // by the character's name
std::mt19937 s_Words{std::random_device{}()};

uint16_t PortOfCode(uint16_t code) {
    const DevGameServer* server = FindDevGameServer(code);
    return server ? server->port : 0;
}

// Stops at the first zero byte or at size, so a field filled to its end needs no terminator.
std::string Field(const uint8_t* bytes, size_t size) {
    return std::string(reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), size));
}

}  // namespace

void ResetDevServerMoves() {
    s_Tickets.clear();
    std::memset(s_PortOf, 0, sizeof(s_PortOf));
}

void NoteDevGamePort(int slot, uint16_t port) {
    if (slot >= 0 && slot < kSlots) s_PortOf[slot] = port;
}

uint16_t DevServerMoveFor(int slot, int world) {
    if (world != DEV_FAR_WORLD || slot < 0 || slot >= kSlots || s_PortOf[slot] == 0) return 0;
    const uint16_t far = PortOfCode(DEV_FAR_SERVER_CODE);
    // Also 0 when no server has the far code, or when the hero is already on that port.
    return far && far != s_PortOf[slot] ? far : 0;
}

void SendDevServerMove(int slot, uint16_t port) {
    const std::string name = DevPlayerName(slot);
    Ticket t{{}, port, DevConnectionAccount(slot)};
    for (uint32_t& w : t.words) w = s_Words();
    // Replaces an older ticket of the same hero, so just the latest one can match.
    s_Tickets[name] = t;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xB1);
    e.AddByte(0x00, false);
    AddDevGameServerAddress(e, port);
    e.AddZeros(2, false);
    for (uint32_t w : t.words) e.AddDword(w, false);
    SendToDevPlayer(slot, e);
    LogEvent("moves: %s goes to the game server on port %u", name.c_str(), port);
    // Comes last, since the name, the account and the send above all go by the slot.
    OnDevPlayerLoggedOut(slot);
}

bool OnJoinMapServer(int slot, PacketReader& fields) {
    uint8_t account[kNameBytes], name[kNameBytes], version[5], serial[16];
    uint32_t words[kTicketWords];
    fields.Bytes(account, sizeof(account));
    fields.Bytes(name, sizeof(name));
    for (uint32_t& w : words) w = fields.Dword();
    fields.Dword();  // the client's tick
    fields.Bytes(version, sizeof(version));
    fields.Bytes(serial, sizeof(serial));
    // A frame too short fails here, before its fields are used; a refused ticket returns true
    // instead.
    if (fields.Overrun()) return false;
    Xor3ByteKey(account, sizeof(account));
    const std::string who = Field(account, 10), hero = Field(name, 10);
    const auto found = s_Tickets.find(hero);
    // The order counts: the end check guards each use of found, and the slot's range is checked
    // before it indexes s_PortOf.
    const bool valid = found != s_Tickets.end() && found->second.account == who &&
                       std::memcmp(found->second.words, words, sizeof(words)) == 0 && slot >= 0 && slot < kSlots &&
                       found->second.port == s_PortOf[slot];
    if (!valid) {
        LogEvent("moves: the join of \"%s\" refused: no ticket of its account for this server", hero.c_str());
        return true;
    }
    s_Tickets.erase(found);
    AcceptDevMovedLogin(slot, who);
    LogEvent("moves: %s joins on the game server on port %u", hero.c_str(), s_PortOf[slot]);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xB1);
    e.AddByte(0x01, false).AddByte(1, false);
    SendToDevPlayer(slot, e);
    char joinName[10] = {};
    // Fits, as Field cut the name to 10 bytes; a name of 4 leaves 6 zero bytes behind it.
    std::memcpy(joinName, hero.data(), hero.size());
    PacketReader join(reinterpret_cast<const uint8_t*>(joinName), sizeof(joinName));
    return OnJoinWorld(slot, join);
}
