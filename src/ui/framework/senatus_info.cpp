// The client's copy of the castle's management data: gates and statues, the two rates, the castle's
// money, the rules that price and level them, and the castle requests.
#include "ui/framework/senatus_info.h"

#include "core/packet_reader.h"
#include "net/packet_builder.h"

CSenatusInfo g_SenatusInfo;

namespace {

constexpr int kSteps = 4;
// The tables are indexed by level, 0 to 3. Each gain is the distance to the next entry, as in
// 1900000 + 600000 = 2500000 for the gate, and the top level gains 0. Change a value and its gain
// together.
const int32_t kGateHP[kSteps] = {1900000, 2500000, 3500000, 5200000};
const int32_t kStatueHP[kSteps] = {1500000, 2200000, 3400000, 5000000};
const int32_t kGateHPGain[kSteps] = {600000, 1000000, 1700000, 0};
const int32_t kStatueHPGain[kSteps] = {700000, 1200000, 1600000, 0};
const int32_t kGateDefense[kSteps] = {100, 180, 300, 520};
const int32_t kStatueDefense[kSteps] = {80, 180, 340, 550};
const int32_t kGateDefenseGain[kSteps] = {80, 120, 220, 0};
const int32_t kStatueDefenseGain[kSteps] = {100, 160, 210, 0};
constexpr int kTopLevel = 3;

bool Known(int kind) { return kind == SENATUS_GATE_KIND || kind == SENATUS_STATUE_KIND; }
// Any kind but the gate gets the statue table, so callers test Known first.
const int32_t* Of(int kind, const int32_t* gate, const int32_t* statue) {
    return kind == SENATUS_GATE_KIND ? gate : statue;
}
// A level outside the table, below 0 or above 3, falls to the top entry: 4 and -1 both give 3. The
// tables are thus never read out of bounds, and a gain looked up this way is 0.
int Step(int level) { return level >= 0 && level < kSteps - 1 ? level : kSteps - 1; }

// Keeps a rate the player changes within 0 to 3.
int32_t Clamp(int32_t v) { return v < 0 ? 0 : v > kTopLevel ? kTopLevel : v; }

// The caller's array must hold at least count values; they follow the sub code in order.
void SendCastleRequest(uint8_t subCode, const uint32_t* dwords, int count) {
    CStreamPacketEngine request;
    request.Init(0xC1, 0xB2);
    request.AddByte(subCode);
    for (int i = 0; i < count; ++i) request.AddDword(dwords[i]);
    request.Send(false, false);
}

void SendBuyOrRepair(const SenatusNpcRecord* r) {
    if (!r) return;
    const uint32_t body[2] = {static_cast<uint32_t>(r->kind), static_cast<uint32_t>(r->index)};
    // One button serves both actions: a record that exists is repaired with 0x06, one that does
    // not is bought with 0x05.
    SendCastleRequest(r->exists ? 0x06 : 0x05, body, 2);
}

void SendUpgrade(const SenatusNpcRecord* r, uint32_t type, int32_t value) {
    if (!r) return;
    const uint32_t body[4] = {static_cast<uint32_t>(r->kind), static_cast<uint32_t>(r->index), type,
                              static_cast<uint32_t>(value)};
    SendCastleRequest(0x07, body, 4);
}

void SendHPUpgrade(const SenatusNpcRecord* r) {
    // The request carries the new total, not the gain: a gate with maximum 1900000 is at level 0
    // and asks for 2500000. At the top, level 4 falls back to entry 3, so the value stays 5200000.
    if (r) SendUpgrade(r, 3, CSenatusInfo::GetMaxHPOfStep(r->kind, CSenatusInfo::GetGateHPLevel(*r) + 1));
}

int64_t MoneyAt(PacketReader& r) {
    int64_t v = 0;
    // Eight bytes, highest first: a last pair of 0x01 0x2C after zeros gives 300. The shift is
    // done unsigned, because shifting into the sign bit of a signed value is not reliable.
    for (int i = 0; i < 8; ++i) v = static_cast<int64_t>((static_cast<uint64_t>(v) << 8) | r.Byte());
    return v;
}

}  // namespace

int32_t CSenatusInfo::GetMaxHPOfStep(int kind, int step) {
    // An unknown kind gives -1 here and in the other lookups.
    return Known(kind) ? Of(kind, kGateHP, kStatueHP)[Step(step)] : -1;
}

int32_t CSenatusInfo::GetGateHPLevel(const SenatusNpcRecord& r) {
    if (!Known(r.kind)) return -1;
    const int32_t* steps = Of(r.kind, kGateHP, kStatueHP);
    // The level is the first step the maximum does not exceed, so a value between steps counts as
    // the higher one: a gate with 2000000 is at level 1. Above the third step it is 3.
    for (int level = 0; level < kTopLevel; ++level)
        if (r.maxHP <= steps[level]) return level;
    return kTopLevel;
}

int32_t CSenatusInfo::GetNextHPGain(const SenatusNpcRecord& r) {
    if (!Known(r.kind)) return -1;
    const int32_t* steps = Of(r.kind, kGateHP, kStatueHP);
    // Needs an exact match, unlike GetGateHPLevel: a maximum of 2000000 is on no step and gives a
    // gain of 0.
    for (int level = 0; level < kSteps; ++level)
        if (r.maxHP == steps[level]) return Of(r.kind, kGateHPGain, kStatueHPGain)[level];
    return 0;
}

int32_t CSenatusInfo::GetDefenseLevel(const SenatusNpcRecord& r) { return Known(r.kind) ? r.defenseLevel : -1; }

int32_t CSenatusInfo::GetDefenseOfLevel(int kind, int level) {
    return Known(kind) ? Of(kind, kGateDefense, kStatueDefense)[Step(level)] : -1;
}

int32_t CSenatusInfo::GetNextDefenseGain(const SenatusNpcRecord& r) {
    return Known(r.kind) ? Of(r.kind, kGateDefenseGain, kStatueDefenseGain)[Step(r.defenseLevel)] : -1;
}

int32_t CSenatusInfo::GetStatueUpgradeLevel(const SenatusNpcRecord& r) {
    // Only a statue has a recovery level; a gate gives 0.
    return Known(r.kind) ? (IsStatue(r) ? r.recoveryLevel : 0) : -1;
}

int32_t CSenatusInfo::GetRecoveryOfLevel(int kind, int level) {
    if (!Known(kind)) return -1;
    // A statue's recovery equals its level, so each level adds 1 until the top.
    return kind == SENATUS_GATE_KIND ? 0 : Step(level);
}

int32_t CSenatusInfo::GetNextRecoveryGain(const SenatusNpcRecord& r) {
    if (!Known(r.kind)) return -1;
    return IsStatue(r) && r.recoveryLevel >= 0 && r.recoveryLevel < kTopLevel ? 1 : 0;
}

int32_t CSenatusInfo::GetRepairPrice(const SenatusNpcRecord& r) {
    if (!Known(r.kind)) return -1;
    // 32-bit arithmetic, as the server prices it; unsigned to wrap rather than overflow.
    const uint32_t perHP = IsGate(r) ? 5u : 3u;
    // A gate missing 100000 HP at defense level 2 costs 5 * 100000 + 2 * 1000000 = 2500000. The
    // defense part is charged even when no HP is missing.
    const uint32_t missing = static_cast<uint32_t>(r.maxHP) - static_cast<uint32_t>(r.hp);
    return static_cast<int32_t>(perHP * missing + 1000000u * static_cast<uint32_t>(r.defenseLevel));
}

// With nothing selected, this and the tests below answer false.
bool CSenatusInfo::CanUpgradeGateDefense() {
    const SenatusNpcRecord* r = GetSelectedGate();
    return r && r->defenseLevel < kTopLevel;
}
bool CSenatusInfo::CanUpgradeGateHP() {
    const SenatusNpcRecord* r = GetSelectedGate();
    return r && GetGateHPLevel(*r) < kTopLevel;
}
bool CSenatusInfo::IsGateDamaged() {
    const SenatusNpcRecord* r = GetSelectedGate();
    return r && r->hp < r->maxHP;
}
bool CSenatusInfo::CanUpgradeStatueDefense() {
    const SenatusNpcRecord* r = GetSelectedStatue();
    return r && r->defenseLevel < kTopLevel;
}
bool CSenatusInfo::CanUpgradeStatueHP() {
    const SenatusNpcRecord* r = GetSelectedStatue();
    // GetGateHPLevel picks its table by the record's kind, so it serves statues as well.
    return r && GetGateHPLevel(*r) < kTopLevel;
}
bool CSenatusInfo::CanUpgradeStatueRecovery() {
    const SenatusNpcRecord* r = GetSelectedStatue();
    return r && r->recoveryLevel < kTopLevel;
}
bool CSenatusInfo::IsStatueDamaged() {
    const SenatusNpcRecord* r = GetSelectedStatue();
    return r && r->hp < r->maxHP;
}

void CSenatusInfo::SendGateBuyOrRepair() { SendBuyOrRepair(GetSelectedGate()); }
void CSenatusInfo::SendStatueBuyOrRepair() { SendBuyOrRepair(GetSelectedStatue()); }
void CSenatusInfo::SendGateHPUpgrade() { SendHPUpgrade(GetSelectedGate()); }
void CSenatusInfo::SendStatueHPUpgrade() { SendHPUpgrade(GetSelectedStatue()); }
void CSenatusInfo::SendGateDefenseUpgrade() {
    // Sends the level to reach, not a step of one. The top level is not tested here;
    // CanUpgradeGateDefense answers that.
    if (const SenatusNpcRecord* r = GetSelectedGate()) SendUpgrade(r, 1, r->defenseLevel + 1);
}
void CSenatusInfo::SendStatueDefenseUpgrade() {
    if (const SenatusNpcRecord* r = GetSelectedStatue()) SendUpgrade(r, 1, r->defenseLevel + 1);
}
void CSenatusInfo::SendStatueRecoveryUpgrade() {
    if (const SenatusNpcRecord* r = GetSelectedStatue()) SendUpgrade(r, 2, GetStatueUpgradeLevel(*r) + 1);
}

// Sends one request for each rate, numbered 1 and 2, with the value highest byte first. The
// confirmed rates stay as they are until SetRate or SetRatesAndMoney stores the server's values.
void CSenatusInfo::SendRates() {
    const int32_t rates[2] = {m_iFirstRate, m_iSecondRate};
    for (int which = 0; which < 2; ++which) {
        CStreamPacketEngine request;
        request.Init(0xC1, 0xB2);
        request.AddByte(0x09).AddByte(static_cast<uint8_t>(which + 1)).AddDwordBE(static_cast<uint32_t>(rates[which]));
        request.Send(false, false);
    }
}

// The stored money does not change here, only when a packet brings the new amount.
void CSenatusInfo::SendWithdrawMoney(uint32_t amount) {
    CStreamPacketEngine request;
    request.Init(0xC1, 0xB2);
    request.AddByte(0x10).AddDword(amount);
    request.Send(false, false);
}

SenatusNpcRecord* CSenatusInfo::GetNpcRecord(int kind, int index) {
    // Records are numbered from 1 and slots from 0, so index 1 is slot 0.
    if (kind == SENATUS_GATE_KIND) return GetGate(index - 1);
    if (kind == SENATUS_STATUE_KIND) return GetStatue(index - 1);
    return nullptr;
}

void CSenatusInfo::StoreNpcRecord(const uint8_t* record) {
    // The caller must pass at least SENATUS_RECORD_SIZE bytes, as the length is not known here.
    PacketReader r(record, SENATUS_RECORD_SIZE);
    SenatusNpcRecord n = {};
    n.kind = static_cast<int32_t>(r.Dword());
    n.index = static_cast<int32_t>(r.Dword());
    n.defenseLevel = static_cast<int32_t>(r.Dword());
    n.recoveryLevel = static_cast<int32_t>(r.Dword());
    n.maxHP = static_cast<int32_t>(r.Dword());
    n.hp = static_cast<int32_t>(r.Dword());
    // Six dwords take 24 bytes and two more are skipped, so the exists byte is at offset 26.
    r.Skip(2);
    n.exists = r.Byte();
    // The whole slot is replaced, and a record without a slot is dropped.
    if (SenatusNpcRecord* slot = GetNpcRecord(n.kind, n.index)) *slot = n;
}

void CSenatusInfo::AddNpcRecord(int kind, int index) {
    SenatusNpcRecord* slot = GetNpcRecord(kind, index);
    if (!slot) return;
    *slot = SenatusNpcRecord{};
    slot->kind = kind;
    slot->index = index;
    // A new gate or statue starts at the lowest step with full HP, 1900000 for a gate, and with
    // its levels at 0.
    slot->maxHP = slot->hp = GetMaxHPOfStep(kind, 0);
    slot->exists = 1;
}

void CSenatusInfo::SetRatesAndMoney(const uint8_t* packet, int size) {
    PacketReader r(packet, static_cast<size_t>(size));
    r.Seek(5);
    const int first = r.Byte(), second = r.Byte();
    const int64_t money = MoneyAt(r);
    // Everything is read before anything is stored, so a packet that is too short changes nothing.
    // The rates are the bytes at 5 and 6 and the money the eight from 7, which takes 15 bytes in
    // all.
    if (r.Overrun()) return;
    m_iFirstRate = m_iConfirmedFirstRate = first;
    m_iSecondRate = m_iConfirmedSecondRate = second;
    m_iMoney = money;
}

void CSenatusInfo::SetRate(const uint8_t* packet, int size) {
    PacketReader r(packet, static_cast<size_t>(size));
    r.Seek(5);
    const int which = r.Byte();
    const int32_t value = static_cast<int32_t>(r.DwordBE());
    if (r.Overrun()) return;
    // Sets the shown and the confirmed rate together, which drops an unsent change to that rate. A
    // number other than 1 or 2 is ignored.
    if (which == 1) m_iFirstRate = m_iConfirmedFirstRate = value;
    if (which == 2) m_iSecondRate = m_iConfirmedSecondRate = value;
}

void CSenatusInfo::SetMoney(const uint8_t* packet, int size) {
    PacketReader r(packet, static_cast<size_t>(size));
    r.Seek(5);
    const int64_t money = MoneyAt(r);
    if (!r.Overrun()) m_iMoney = money;
}

// Moves only the shown rate: 3 with delta 1 stays 3. Nothing is sent until SendRates, and
// RestoreRates brings back the confirmed value.
void CSenatusInfo::ChangeFirstRate(int delta) { m_iFirstRate = Clamp(m_iFirstRate + delta); }
void CSenatusInfo::ChangeSecondRate(int delta) { m_iSecondRate = Clamp(m_iSecondRate + delta); }
void CSenatusInfo::RestoreRates() {
    m_iFirstRate = m_iConfirmedFirstRate;
    m_iSecondRate = m_iConfirmedSecondRate;
}
