// The dev server's castle senate: six gates and four statues, a treasury and two rates, kept for the
// server's run. What the senate does to them is paid from the treasury: a repair one zen a point of life
// restored, a buy-back the record's whole first life, a step of strengthening the zen the castle window
// names for it.
#include "devserver/events/castle_senate.h"

#include <algorithm>

#include "core/packet_reader.h"
#include "net/packet_builder.h"
#include "devserver/events/castle_siege.h"
#include "devserver/request_log.h"
#include "devserver/items/shop_requests.h"
#include "devserver/items/shops.h"
#include "devserver/slots.h"
#include "devserver/world/world.h"

namespace {

constexpr uint8_t kCastleTalk = 12;
constexpr int kGates = 6, kStatues = 4;
constexpr int32_t kGateLife = 1900000, kStatueLife = 1500000;
constexpr int32_t kTopLife = 4000000;  // the most a record's life is strengthened to
constexpr int kTopLevel = 3;
// B2 05 to B2 07's results as the client words them: done, not done, the treasury short; a buy-back
// of one standing, a strengthening of one destroyed or at its top.
constexpr uint8_t kDone = 1, kNotDone = 0, kShort = 3, kStandsAlready = 4, kNotStanding = 4, kAtTop = 5;
// What B2 05 to B2 10 answer one who is not the castle's master, as the gateman's fee does.
constexpr uint8_t kNotMaster = 2;
// B2 1A's kinds: the rate on mixing and the rate on the NPC shops.
constexpr uint8_t kMixTax = 1, kShopTax = 2;

struct Record {
    int32_t kind, number, defence, recovery, maxLife, life;
    bool standing;
};

Record s_Records[kGates + kStatues];
int64_t s_Treasury = DEV_CASTLE_TREASURY;
int32_t s_Rates[2] = {0, 0};

void AddDword(CStreamPacketEngine& e, uint32_t v) { e.AddDword(v, false); }

bool AtSenate(int slot) { return DevPlayerCanAct(slot) && DevTalkPartnerType(slot) == DEV_CASTLE_SENATE; }

// The treasury, the records and the rates are the castle's owners': only the master of the guild that holds
// the castle changes them; anyone at the senate may read them.
bool Refused(int slot, const char* what) {
    if (IsDevCastleMaster(slot)) return false;
    LogEvent("castle: %s may not %s: not the master of the castle's guild", DevPlayerName(slot).c_str(), what);
    return true;
}

int32_t FirstLife(int32_t kind) { return kind == DEV_CASTLE_GATE_KIND ? kGateLife : kStatueLife; }

Record* RecordOf(uint32_t kind, uint32_t number) {
    for (Record& r : s_Records)
        if (static_cast<uint32_t>(r.kind) == kind && static_cast<uint32_t>(r.number) == number) return &r;
    return nullptr;
}

CStreamPacketEngine Castle(uint8_t subCode, uint8_t result) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xB2);
    e.AddByte(subCode, false).AddByte(result, false);
    return e;
}

// B2 05 to 07: the result, then from 8 the record's kind and number and the values given.
void SendRecordAnswer(int slot, uint8_t subCode, uint8_t result, const Record* r, std::initializer_list<int32_t> values) {
    CStreamPacketEngine e = Castle(subCode, result);
    e.AddZeros(3, false);
    AddDword(e, r ? static_cast<uint32_t>(r->kind) : 0);
    AddDword(e, r ? static_cast<uint32_t>(r->number) : 0);
    for (int32_t v : values) AddDword(e, static_cast<uint32_t>(v));
    SendToDevPlayer(slot, e);
}

// Pays the cost from the treasury; false, nothing paid, when it holds less.
bool Pay(int64_t cost) {
    if (s_Treasury < cost) return false;
    s_Treasury -= cost;
    return true;
}

void AddTreasury(CStreamPacketEngine& e) {
    for (int shift = 56; shift >= 0; shift -= 8) e.AddByte(static_cast<uint8_t>(s_Treasury >> shift), false);
}

bool ReadRecord(PacketReader& fields, uint32_t* kind, uint32_t* number) {
    *kind = fields.Dword();
    *number = fields.Dword();
    return !fields.Overrun();
}

}  // namespace

void ResetDevCastleSenate() {
    int at = 0;
    for (int n = 1; n <= kGates; ++n) s_Records[at++] = {DEV_CASTLE_GATE_KIND, n, 0, 0, kGateLife, kGateLife, true};
    for (int n = 1; n <= kStatues; ++n) s_Records[at++] = {DEV_CASTLE_STATUE_KIND, n, 0, 0, kStatueLife, kStatueLife, true};
    // The first gate was struck in the last battle and the second broken down.
    s_Records[0].life = kGateLife - 700000;
    s_Records[1].standing = false;
    s_Records[1].life = 0;
    s_Treasury = DEV_CASTLE_TREASURY;
    s_Rates[0] = s_Rates[1] = 0;
}

void TalkToDevCastleSenate(int slot) {
    LogEvent("castle: %s talks to the senate", DevPlayerName(slot).c_str());
    CStreamPacketEngine e;
    e.Init(0xC1, 0x30);
    e.AddByte(kCastleTalk, false).AddByte(0, false).AddByte(0, false);
    SendToDevPlayer(slot, e);
}

// [kind]: 1 the gates' records, 2 the statues'; the result at 4, the count at 8, 28 bytes each from 12.
bool OnCastleNpcList(int slot, PacketReader& fields) {
    const uint8_t which = fields.Byte();
    if (fields.Overrun()) return false;
    if (!AtSenate(slot) || (which != 1 && which != 2)) return true;
    const bool gates = which == 1;
    CStreamPacketEngine e;
    e.Init(0xC1, 0xB3);
    e.AddByte(which, false).AddByte(1, false);
    e.AddZeros(3, false);
    AddDword(e, static_cast<uint32_t>(gates ? kGates : kStatues));
    for (const Record& r : s_Records) {
        if ((r.kind == DEV_CASTLE_GATE_KIND) != gates) continue;
        for (int32_t v : {r.kind, r.number, r.defence, r.recovery, r.maxLife, r.life}) AddDword(e, static_cast<uint32_t>(v));
        e.AddZeros(2, false);
        e.AddByte(r.standing ? 1 : 0, false).AddByte(0, false);
    }
    LogEvent("castle: %s reads the %s", DevPlayerName(slot).c_str(), gates ? "gates" : "statues");
    SendToDevPlayer(slot, e);
    return true;
}

// No fields: both rates and the treasury, the treasury high byte first.
bool OnCastleSenateInfo(int slot, PacketReader&) {
    if (!AtSenate(slot)) return true;
    CStreamPacketEngine e = Castle(0x08, 1);
    e.AddByte(static_cast<uint8_t>(s_Rates[0]), false).AddByte(static_cast<uint8_t>(s_Rates[1]), false);
    AddTreasury(e);
    LogEvent("castle: %s reads the rates and the treasury", DevPlayerName(slot).c_str());
    SendToDevPlayer(slot, e);
    return true;
}

// [kind][number]: a destroyed gate or statue stands again at its first life and levels.
bool OnCastleNpcBuy(int slot, PacketReader& fields) {
    uint32_t kind = 0, number = 0;
    if (!ReadRecord(fields, &kind, &number)) return false;
    if (!AtSenate(slot)) return true;
    Record* r = RecordOf(kind, number);
    if (Refused(slot, "buy back a record")) return SendRecordAnswer(slot, 0x05, kNotMaster, r, {}), true;
    const int32_t life = r ? FirstLife(r->kind) : 0;
    const uint8_t result = !r ? kNotDone : r->standing ? kStandsAlready : !Pay(life) ? kShort : kDone;
    if (result == kDone) *r = {r->kind, r->number, 0, 0, life, life, true};
    SendRecordAnswer(slot, 0x05, result, r, {});
    LogEvent("castle: %s buys back %u %u: %d", DevPlayerName(slot).c_str(), kind, number, result);
    return true;
}

// [kind][number]: a standing record's life is restored to its maximum.
bool OnCastleNpcRepair(int slot, PacketReader& fields) {
    uint32_t kind = 0, number = 0;
    if (!ReadRecord(fields, &kind, &number)) return false;
    if (!AtSenate(slot)) return true;
    Record* r = RecordOf(kind, number);
    if (Refused(slot, "repair a record"))
        return SendRecordAnswer(slot, 0x06, kNotMaster, r, {r ? r->life : 0, r ? r->maxLife : 0}), true;
    const uint8_t result = !r || !r->standing || r->life >= r->maxLife ? kNotDone
                           : !Pay(r->maxLife - r->life)                ? kShort
                                                                       : kDone;
    if (result == kDone) r->life = r->maxLife;
    SendRecordAnswer(slot, 0x06, result, r, {r ? r->life : 0, r ? r->maxLife : 0});
    LogEvent("castle: %s repairs %u %u: %d", DevPlayerName(slot).c_str(), kind, number, result);
    return true;
}

// [kind][number][upgrade][value]: 1 the defence level, 2 a statue's recovery level, each one step up to 3;
// 3 the maximum life, raised to the value (the life with it).
bool OnCastleNpcUpgrade(int slot, PacketReader& fields) {
    uint32_t kind = 0, number = 0;
    if (!ReadRecord(fields, &kind, &number)) return false;
    const uint32_t upgrade = fields.Dword();
    const int32_t value = fields.Int();
    if (fields.Overrun()) return false;
    if (!AtSenate(slot)) return true;
    Record* r = RecordOf(kind, number);
    if (Refused(slot, "strengthen a record"))
        return SendRecordAnswer(slot, 0x07, kNotMaster, r, {static_cast<int32_t>(upgrade), value}), true;
    int32_t* level = !r ? nullptr
                     : upgrade == 1 ? &r->defence
                     : upgrade == 2 && r->kind == DEV_CASTLE_STATUE_KIND ? &r->recovery
                                                                         : nullptr;
    const bool next = level ? *level < kTopLevel && value == *level + 1
                            : r && upgrade == 3 && value > r->maxLife && value <= kTopLife;
    const int64_t cost = upgrade == 1 ? DEV_CASTLE_DEFENCE_STEP : upgrade == 2 ? DEV_CASTLE_RECOVERY_STEP : DEV_CASTLE_LIFE_STEP;
    const uint8_t result = !r ? kNotDone : !r->standing ? kNotStanding : !next ? kAtTop : !Pay(cost) ? kShort : kDone;
    if (result == kDone && level) *level = value;
    if (result == kDone && !level) r->maxLife = r->life = value;
    SendRecordAnswer(slot, 0x07, result, r, {static_cast<int32_t>(upgrade), value});
    LogEvent("castle: %s strengthens %u %u (%u to %d): %d", DevPlayerName(slot).c_str(), kind, number, upgrade, value, result);
    return true;
}

void SetDevCastleRate(int slot, uint8_t kind, int32_t rate) {
    const bool master = !AtSenate(slot) || !Refused(slot, "set a rate");
    const bool ok = AtSenate(slot) && master && (kind == 1 || kind == 2) && rate >= 0 && rate <= DEV_CASTLE_TOP_RATE;
    if (ok) s_Rates[kind - 1] = rate;
    CStreamPacketEngine e = Castle(0x09, ok ? 1 : master ? 0 : kNotMaster);
    e.AddByte(kind, false).AddDwordBE(static_cast<uint32_t>(ok ? rate : 0), false);
    SendToDevPlayer(slot, e);
    LogEvent("castle: %s sets rate %d to %d: %s", DevPlayerName(slot).c_str(), kind, rate, ok ? "taken" : "refused");
    if (!ok) return;
    // The first rate is the tax on the NPC shops, as the castle window words it, the second the tax on
    // mixing, in percent.
    for (int other = 0; other < DEV_MAX_SLOTS; ++other) {
        if (!DevPlayerInWorld(other)) continue;
        CStreamPacketEngine tax = Castle(0x1A, kind == 1 ? kShopTax : kMixTax);
        tax.AddByte(static_cast<uint8_t>(rate), false);
        SendToDevPlayer(other, tax);
    }
}

// [amount]: zen out of the treasury into the hero's purse, stored before the answer.
bool OnCastleWithdraw(int slot, PacketReader& fields) {
    const uint32_t amount = fields.Dword();
    if (fields.Overrun()) return false;
    if (!AtSenate(slot)) return true;
    if (Refused(slot, "withdraw from the treasury")) {
        CStreamPacketEngine e = Castle(0x10, kNotMaster);
        AddTreasury(e);
        SendToDevPlayer(slot, e);
        return true;
    }
    DevProgress progress;
    const bool ok = amount > 0 && amount <= s_Treasury && DevPlayerProgressNow(slot, &progress) &&
                    progress.zen <= DEV_ZEN_LIMIT - std::min(amount, DEV_ZEN_LIMIT) && PayDevPlayerZen(slot, amount);
    if (ok) s_Treasury -= amount;
    CStreamPacketEngine e = Castle(0x10, ok ? 1 : 0);
    AddTreasury(e);
    SendToDevPlayer(slot, e);
    LogEvent("castle: %s withdraws %u zen: %s", DevPlayerName(slot).c_str(), amount, ok ? "paid" : "refused");
    return true;
}
