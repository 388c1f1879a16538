// Tests of the castle's management records: levels, gains and prices, the records a list may or may not
// place, the rates' steps, and the byte order of the senate's requests and messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/request_wire.h"
#include "ui/framework/senatus_info.h"

namespace {

SenatusNpcRecord Record(int kind, int maxHP, int hp, int defense, int recovery = 0) {
    SenatusNpcRecord r{};
    r.kind = kind, r.index = 1, r.maxHP = maxHP, r.hp = hp, r.defenseLevel = defense, r.recoveryLevel = recovery;
    return r;
}

void PutDword(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

std::vector<uint8_t> Wire(int kind, int index, int maxHP, uint8_t exists) {
    std::vector<uint8_t> b;
    PutDword(b, static_cast<uint32_t>(kind));
    PutDword(b, static_cast<uint32_t>(index));
    PutDword(b, 2);
    PutDword(b, 1);
    PutDword(b, static_cast<uint32_t>(maxHP));
    PutDword(b, static_cast<uint32_t>(maxHP - 5));
    b.insert(b.end(), {0, 0, exists, 0});
    return b;
}

TEST(SenatusInfoRules, LevelsGainsAndPricesOfGatesAndStatues) {
    struct Case {
        SenatusNpcRecord r;
        int hpLevel, hpGain, repair, defenseGain;
    };
    const Case cases[] = {
        {Record(277, 1900000, 1900000, 0), 0, 600000, 0, 80},
        {Record(283, 1500000, 1499900, 2), 0, 700000, 2000300, 210},
        {Record(277, 1900001, 1900001, 1), 1, 0, 1000000, 120},
        {Record(277, 2600000, 2600000, 3), 2, 0, 3000000, 0},
        {Record(277, 5200000, 5199999, 0), 3, 0, 5, 80},
        {Record(283, 3400000, 3399999, 0), 2, 1600000, 3, 100},
        {Record(100, 1900000, 0, 0), -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSenatusInfo::GetGateHPLevel(c.r), c.hpLevel) << c.r.kind << " " << c.r.maxHP;
        EXPECT_EQ(CSenatusInfo::GetNextHPGain(c.r), c.hpGain) << c.r.kind << " " << c.r.maxHP;
        EXPECT_EQ(CSenatusInfo::GetRepairPrice(c.r), c.repair) << c.r.kind << " " << c.r.maxHP;
        EXPECT_EQ(CSenatusInfo::GetNextDefenseGain(c.r), c.defenseGain) << c.r.kind << " " << c.r.maxHP;
    }
    EXPECT_EQ(CSenatusInfo::GetMaxHPOfStep(283, 7), 5000000);
    EXPECT_EQ(CSenatusInfo::GetDefenseOfLevel(283, 2), 340);
    EXPECT_EQ(CSenatusInfo::GetRecoveryOfLevel(283, 9), 3);
    EXPECT_EQ(CSenatusInfo::GetRecoveryOfLevel(277, 2), 0);
    EXPECT_EQ(CSenatusInfo::GetNextRecoveryGain(Record(283, 1, 1, 0, 2)), 1);
    EXPECT_EQ(CSenatusInfo::GetNextRecoveryGain(Record(283, 1, 1, 0, 3)), 0);
}

TEST(SenatusInfoRecords, AListPlacesOnlyGatesAndStatuesOfTheirSlots) {
    CSenatusInfo info;
    struct Case {
        int kind, index;
        bool placed;
    };
    const Case cases[] = {{277, 6, true}, {277, 7, false}, {277, 0, false}, {283, 4, true},
                          {283, 5, false}, {100, 1, false}, {283, -1, false}};
    for (const Case& c : cases) {
        info.StoreNpcRecord(Wire(c.kind, c.index, 2500000, 1).data());
        const SenatusNpcRecord* r = info.GetNpcRecord(c.kind, c.index);
        EXPECT_EQ(r != nullptr && r->maxHP == 2500000, c.placed) << c.kind << " " << c.index;
    }
    const SenatusNpcRecord& gate = *info.GetGate(5);
    EXPECT_EQ(gate.hp, 2499995);
    EXPECT_EQ(gate.defenseLevel, 2);
    EXPECT_EQ(gate.recoveryLevel, 1);
    EXPECT_EQ(gate.exists, 1);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(info.GetStatue(slot)->maxHP, slot == 3 ? 2500000 : 0) << slot;

    info.AddNpcRecord(283, 2);
    EXPECT_EQ(info.GetStatue(1)->maxHP, 1500000);
    EXPECT_EQ(info.GetStatue(1)->hp, 1500000);
    EXPECT_EQ(info.GetStatue(1)->exists, 1);
}

TEST(SenatusInfoRecords, RatesStepWithinTheirBoundsAndComeBackToTheConfirmedValue) {
    CSenatusInfo info;
    const std::vector<uint8_t> update = {0xC1, 15, 0xB2, 0x08, 1, 2, 3, 0, 0, 0, 0, 0, 0x01, 0x02, 0x03};
    info.SetRatesAndMoney(update.data(), static_cast<int>(update.size()));
    EXPECT_EQ(info.GetConfirmedFirstRate(), 2);
    EXPECT_EQ(info.GetSecondRate(), 3);
    EXPECT_EQ(info.GetMoney(), 0x010203);
    info.ChangeSecondRate(1);
    EXPECT_EQ(info.GetSecondRate(), 3);
    info.ChangeFirstRate(-1);
    info.ChangeFirstRate(-1);
    info.ChangeFirstRate(-1);
    EXPECT_EQ(info.GetFirstRate(), 0);
    info.RestoreRates();
    EXPECT_EQ(info.GetFirstRate(), 2);
    // Kind 3 names neither rate.
    const std::vector<uint8_t> other = {0xC1, 10, 0xB2, 0x09, 1, 3, 0, 0, 0, 9};
    info.SetRate(other.data(), static_cast<int>(other.size()));
    EXPECT_EQ(info.GetFirstRate(), 2);
    EXPECT_EQ(info.GetSecondRate(), 3);
    const std::vector<uint8_t> second = {0xC1, 10, 0xB2, 0x09, 1, 2, 0, 0, 0, 1};
    info.SetRate(second.data(), static_cast<int>(second.size()));
    EXPECT_EQ(info.GetConfirmedSecondRate(), 1);
}

TEST(SenatusInfoRequests, RatesGoHighByteFirstAndTheWithdrawalLowByteFirst) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(164));
    CSenatusInfo info;
    info.ChangeFirstRate(2);
    info.ChangeSecondRate(3);
    info.SendRates();
    EXPECT_EQ(wire.Next(9), (std::vector<uint8_t>{0xC1, 9, 0xB2, 0x09, 1, 0, 0, 0, 2}));
    EXPECT_EQ(wire.Next(9), (std::vector<uint8_t>{0xC1, 9, 0xB2, 0x09, 2, 0, 0, 0, 3}));
    info.SendWithdrawMoney(0x01020304);
    EXPECT_EQ(wire.Next(8), (std::vector<uint8_t>{0xC1, 8, 0xB2, 0x10, 4, 3, 2, 1}));

    // A gate not yet bought is bought, whatever its life; then repaired; its HP step asks for the next.
    info.StoreNpcRecord(Wire(277, 2, 1900000, 0).data());
    info.SelectGate(1);
    info.SendGateBuyOrRepair();
    EXPECT_EQ(wire.Next(12), (std::vector<uint8_t>{0xC1, 12, 0xB2, 0x05, 0x15, 1, 0, 0, 2, 0, 0, 0}));
    info.GetSelectedGate()->exists = 1;
    info.SendGateBuyOrRepair();
    EXPECT_EQ(wire.Next(12)[3], 0x06);
    info.SendGateHPUpgrade();
    const std::vector<uint8_t> hp = wire.Next(20);
    ASSERT_EQ(hp.size(), 20u);
    EXPECT_EQ(std::vector<uint8_t>(hp.begin() + 12, hp.end()), (std::vector<uint8_t>{3, 0, 0, 0, 0xA0, 0x25, 0x26, 0}));
}

}  // namespace
