// The dev server's party search: a player in the world registers its party (the classes it wants, a
// level range, a password of digits or none), every player lists the registrations, and a join through
// the list puts the joiner into the registrant's party. Nothing of it is stored: a registration lasts
// until it is withdrawn or its player leaves the world.
#include "devserver/social/party_search.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/packet_reader.h"
#include "net/packet_builder.h"
#include "devserver/social/parties.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/world/world.h"

namespace {

constexpr size_t NAME_FIELD = 11, CLASSES = 7, PASSWORD_BYTES = 20;
constexpr uint8_t RESULT_REFUSED = 0;

struct Registration {
    bool registered = false;
    uint8_t classes[CLASSES] = {};
    int32_t levelRange = 0;
    bool hasPassword = false;
    char password[PASSWORD_BYTES + 1] = {};
};

Registration s_Registered[DEV_MAX_SLOTS];

bool Listed(int slot) {
    return slot >= 0 && slot < DEV_MAX_SLOTS && s_Registered[slot].registered && DevPlayerInWorld(slot);
}

// The registrant in the world whose character has the name; -1 when none.
int RegistrantNamed(const char* name) {
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot)
        if (Listed(slot) && DevPlayerName(slot) == name) return slot;
    return -1;
}

}  // namespace

void ResetDevPartySearch() {
    for (Registration& r : s_Registered) r = Registration();
}

void ForgetDevPartySearch(int slot) {
    if (slot >= 0 && slot < DEV_MAX_SLOTS) s_Registered[slot] = Registration();
}

// No fields: C2 F3 F0 [3 zeros][count 32][48-byte entries]: name 11, 0, then world, x, y, level range
// and level as 32-bit values, the 7 wanted classes, 4 zeros, the password flag, the member count.
bool OnPartySearchList(int slot, PacketReader&) {
    if (!DevPlayerInWorld(slot)) return true;
    std::vector<int> listed;
    for (int other = 0; other < DEV_MAX_SLOTS && listed.size() < DEV_PARTY_SEARCH_LISTED; ++other)
        if (Listed(other)) listed.push_back(other);
    CStreamPacketEngine e;
    e.Init(0xC2, 0xF3);
    e.AddByte(0xF0, false);
    for (int i = 0; i < 3; ++i) e.AddByte(0, false);
    e.AddDword(static_cast<uint32_t>(listed.size()), false);
    for (int other : listed) {
        const Registration& r = s_Registered[other];
        DevPlayerState state{};
        DevPlayerStateOf(other, &state);
        int level = 0, points = 0;
        uint64_t experience = 0;
        DevPlayerProgress(other, &level, &experience, &points);
        char name[NAME_FIELD + 1] = {};
        std::strncpy(name, DevPlayerName(other).c_str(), NAME_FIELD - 1);
        e.AddData(name, NAME_FIELD + 1, false);
        for (uint32_t value : {uint32_t{state.world}, uint32_t{state.x}, uint32_t{state.y},
                               static_cast<uint32_t>(r.levelRange), static_cast<uint32_t>(level)})
            e.AddDword(value, false);
        e.AddData(r.classes, CLASSES, false);
        for (int i = 0; i < 4; ++i) e.AddByte(0, false);
        e.AddByte(r.hasPassword ? 1 : 0, false);
        const size_t members = DevPartyMembers(other).size();
        e.AddDword(static_cast<uint32_t>(members ? members : 1), false);
    }
    SendToDevPlayer(slot, e);
    LogEvent("party search: %zu parties listed to %s", listed.size(), DevPlayerName(slot).c_str());
    return true;
}

// [flag: 1 register or update, 0 withdraw][3][7 classes][0][level range 32][password flag][password 20]
bool OnPartySearchRegister(int slot, PacketReader& fields) {
    const uint8_t flag = fields.Byte();
    fields.Skip(3);
    Registration r;
    fields.Bytes(r.classes, CLASSES);
    fields.Skip(1);
    r.levelRange = fields.Int();
    r.hasPassword = fields.Byte() == 1;
    if (r.hasPassword) fields.Text(r.password, sizeof(r.password), PASSWORD_BYTES);
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    if (flag == 0) {
        ForgetDevPartySearch(slot);
        LogEvent("party search: %s withdraws", DevPlayerName(slot).c_str());
        return true;
    }
    r.registered = true;
    s_Registered[slot] = r;
    LogEvent("party search: %s registers for levels within %d%s", DevPlayerName(slot).c_str(), r.levelRange,
             r.hasPassword ? ", with a password" : "");
    return true;
}

// [leader name 11][password flag][password 20]: a right password (or none asked) joins the leader's
// party; anything else is answered as a refused invitation (C1 0x41 0).
bool OnPartySearchJoin(int slot, PacketReader& fields) {
    char name[NAME_FIELD + 1] = {}, password[PASSWORD_BYTES + 1] = {};
    fields.Text(name, sizeof(name), NAME_FIELD);
    fields.Skip(1);
    fields.Text(password, sizeof(password), PASSWORD_BYTES);
    if (fields.Overrun()) return false;
    if (!DevPlayerInWorld(slot)) return true;
    const int leader = RegistrantNamed(name);
    const bool passwordRight = leader >= 0 && (!s_Registered[leader].hasPassword ||
                                               std::strcmp(s_Registered[leader].password, password) == 0);
    if (leader < 0 || leader == slot || !passwordRight) {
        LogEvent("party search: %s is refused the party of %s", DevPlayerName(slot).c_str(),
                 leader < 0 ? "no one registered" : DevPlayerName(leader).c_str());
        SendDevPartyResult(slot, RESULT_REFUSED);
        return true;
    }
    const int joined = JoinDevParty(leader, slot);
    if (joined != DEV_PARTY_JOINED) SendDevPartyResult(slot, static_cast<uint8_t>(joined));
    return true;
}
