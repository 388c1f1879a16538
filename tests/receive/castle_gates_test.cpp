// The gate answers: only a castle gate with a result of 1 opens or closes, by its key read high byte first.
#include <gtest/gtest.h>

#include <vector>

#include "data/object_records.h"
#include "fakes/fake_calls.h"
#include "receive/castle_gates.h"
#include "receive/siege_handlers.h"
#include "frame_and_pools.h"

namespace {

using namespace handler_tests;

// Hands hand-built gate and character-mark frames to the receive handlers and reads the outcome
// from one character record planted in the global table. The record's key differs from its index,
// so a handler has to look the key up to reach it. Buff 13 on its object marks the gate as open,
// and the log of the fakes shows the order of calls while it opens.
class CastleGates : public ::testing::Test {
protected:
    void SetUp() override {
        m_Saved = g_Characters[kIndex];
        CHARACTER& c = g_Characters[kIndex];
        c = CHARACTER{};
        c.Object.Live = true;
        c.Key = 0x0123;
        c.MonsterType = CASTLE_GATE_TYPE;
        c.PositionX = 40;
        c.PositionY = 50;
    }
    void TearDown() override { g_Characters[kIndex] = m_Saved; }
    static constexpr int kIndex = 77;
    static bool Open() { return g_Characters[kIndex].Object.Buffs.IsBuffed(13); }
    CHARACTER m_Saved;
};

TEST_F(CastleGates, OnlyAGateWithAResultOfOneMoves) {
    const struct {
        int type, result, open;
        bool opened;
    } rows[] = {{CASTLE_GATE_TYPE, 1, 1, true}, {CASTLE_GATE_TYPE, 0, 1, false}, {276, 1, 1, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type * 10 + r.result);
        g_Characters[kIndex].MonsterType = static_cast<int16_t>(r.type);
        // The first row opens the gate, so without this the two rows after it would still find
        // buff 13 and fail.
        g_Characters[kIndex].Object.Buffs.ClearBuffs();
        ReceiveGateState(C1({0xB2, 0x12, static_cast<uint8_t>(r.result), static_cast<uint8_t>(r.open), 0x01, 0x23}).data());
        EXPECT_EQ(Open(), r.opened);
    }
    g_Characters[kIndex].MonsterType = CASTLE_GATE_TYPE;
    ApplyGateState(0x0123, 0, 1);
    EXPECT_FALSE(Open()) << "closing clears the open buff";
}

TEST_F(CastleGates, AGateThatOpensStopsTheHerosAttackOnItFirstAndOneThatClosesDoesNot) {
    ReceiveGateOperate(C1({0xB2, 0x13, 1, 0x01, 0x23}).data());
    EXPECT_TRUE(Open());
    ASSERT_EQ(fakes::Count("StopHeldAttackOn"), 1);
    // The log holds the record's index, 77, and not the key 0x0123 of the frame; entry 0 is the
    // earliest call.
    EXPECT_EQ(fakes::Calls()[0], "StopHeldAttackOn 77") << "before anything of the opening";
    ReceiveGateOperate(C1({0xB2, 0x13, 0, 0x01, 0x23}).data());
    EXPECT_FALSE(Open());
    EXPECT_EQ(fakes::Count("StopHeldAttackOn"), 1) << "a closing gate leaves the attack alone";
}

TEST_F(CastleGates, TheCharacterMarkStoresTheSubStateOnTheObjectOfItsKeyOnly) {
    ReceiveBCCharacterMark(C1({0xB9, 0x01, 0x01, 0x23, 5}).data());
    EXPECT_EQ(g_Characters[kIndex].Object.SubState, 5);
    ReceiveBCCharacterMark(C1({0xB9, 0x01, 0x23, 0x01, 9}).data());  // the key is high byte first
    EXPECT_EQ(g_Characters[kIndex].Object.SubState, 5);
    ReceiveBCCharacterMark(C1({0xB9, 0x01, 0x01, 0x23}).data());  // short of its value
    EXPECT_EQ(g_Characters[kIndex].Object.SubState, 5);
    // A zero that was sent is stored, while the frame before, which ends after its key, left the 5
    // in place: a missing value does not count as 0.
    ReceiveBCCharacterMark(C1({0xB9, 0x01, 0x01, 0x23, 0}).data());
    EXPECT_EQ(g_Characters[kIndex].Object.SubState, 0);
}

}  // namespace
