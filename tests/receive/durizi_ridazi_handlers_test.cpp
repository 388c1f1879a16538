// The Durizi Ridazi messages: the entry result, the scores with the holy item's carrier, the event
// state and the event skill's chain of effects.
#include <gtest/gtest.h>

#include <vector>

#include "characters/character_table.h"
#include "effects/effect_pool.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/effect_queries.h"
#include "receive/event_handlers.h"
#include "receive/frame_and_pools.h"
#include "support/started_window_system.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/events/cursed_temple_enter.h"
#include "ui/windows/events/cursed_temple_result.h"
#include "ui/windows/events/cursed_temple_system.h"
#include "world_behaviours/upcalls.h"
#include "data/hero_attributes.h"
#include "world_behaviours/world_hooks.h"

namespace {

using handler_tests::C1;
using handler_tests::Effects;

constexpr int kHolyItem = 417;
constexpr int kChain = 217;

class DuriziRidaziHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedWorld = g_MapManager.WorldActive;
        ASSERT_TRUE(windows.Start());
        DeleteCharactersExcept(-1);
        handler_tests::ClearPools();
        g_MapManager.WorldActive = 47;
        Temple().Reset();
        Temple().m_wHolyItemHolderKey = 0xFFFF;
    }
    void TearDown() override {
        handler_tests::ClearPools();
        DeleteCharactersExcept(-1);
        Temple().Reset();
        Temple().m_wHolyItemHolderKey = 0xFFFF;
        Temple().m_BarrierTiles.clear();
        windows.Stop();
        g_MapManager.WorldActive = m_SavedWorld;
    }
    static CursedTemple& Temple() { return *CursedTemple::GetInstance(); }
    static CHARACTER* Player(int key) {
        CHARACTER* c = CreateCharacter(key, 1129, 20, 20, 0.0f);
        if (c) c->Object.Kind = 1;
        return c;
    }
    static std::vector<uint8_t> Score(int carrier, uint8_t allied, uint8_t cult) {
        return C1({0xBF, 0x01, 0, 0, static_cast<uint8_t>(carrier & 0xFF), static_cast<uint8_t>(carrier >> 8), 0, 0,
                   allied, cult, 2, 0});
    }
    test_support::StartedWindowSystem windows;

private:
    int m_SavedWorld = -1;
};

// A carrier named twice gets one holy item; nobody after him takes every holy item away.
TEST_F(DuriziRidaziHandlers, TheCarrierGetsTheHolyItemOnce) {
    CHARACTER* carrier = Player(0x0105);
    CHARACTER* other = Player(0x0106);
    ASSERT_TRUE(carrier && other);
    ReceiveCursedTempleEnterInfo(Score(0x0105, 0, 0).data());
    ReceiveCursedTempleEnterInfo(Score(0x0105, 1, 0).data());
    EXPECT_EQ(Effects(kHolyItem), 1);
    EXPECT_TRUE(HasEffect(kHolyItem, &carrier->Object, -1));
    EXPECT_EQ(Temple().m_bAlliedScored, 1);
    // One of another owner goes as well.
    ShowHolyItemCarrier(0xFFFF, 0x0106);
    ASSERT_EQ(Effects(kHolyItem), 2);
    ReceiveCursedTempleEnterInfo(Score(0xFFFF, 1, 0).data());
    EXPECT_EQ(Effects(kHolyItem), 0);
    EXPECT_EQ(Temple().m_wHolyItemHolderKey, 0xFFFF);
    // A key nobody in view has is kept, without an effect.
    ReceiveCursedTempleEnterInfo(Score(0x0777, 1, 0).data());
    EXPECT_EQ(Effects(kHolyItem), 0);
    EXPECT_EQ(Temple().m_wHolyItemHolderKey, 0x0777);
}

TEST_F(DuriziRidaziHandlers, StateIsTheCodePlusOneAndTheStartOpensTheSystemWindow) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const struct {
        uint8_t code;
        int state;
        bool opens;
    } cases[] = {{0, 1, false}, {1, 2, true}, {2, 3, false}, {3, 4, false}, {7, 8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.code));
        ui->Hide(31);
        ReceiveCursedTempleUser(C1({0xBF, 0x09, 0, c.code}).data());
        EXPECT_EQ(Temple().m_iState, c.state);
        EXPECT_EQ(ui->IsVisible(31), c.opens);
    }
    // A frame without byte 5 is dropped.
    Temple().m_iState = 0;
    ReceiveCursedTempleUser(C1({0xBF, 0x09, 0}).data());
    EXPECT_EQ(Temple().m_iState, 0);
}

TEST_F(DuriziRidaziHandlers, EntryCodeZeroClosesTheWindows) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ui->Show(10);
    ReceiveCursedTempleState(C1({0xBF, 0x00, 3}).data());
    EXPECT_TRUE(ui->IsVisible(10)) << "a refusal leaves the windows";
    ReceiveCursedTempleState(C1({0xBF, 0x00, 0}).data());
    EXPECT_FALSE(ui->IsVisible(10));
}

// One chain effect per target that is not the one before; keys past the frame's end are not read.
TEST_F(DuriziRidaziHandlers, TheEventSkillChainsOnceForARepeatedTarget) {
    CHARACTER* caster = Player(0x0201);
    CHARACTER* a = Player(0x0202);
    CHARACTER* b = Player(0x0203);
    ASSERT_TRUE(caster && a && b);
    const struct {
        std::vector<uint8_t> targets;
        uint8_t count;
        int effects;
    } cases[] = {
        {{0x02, 0x02, 0x02, 0x02}, 2, 1},
        {{0x02, 0x02, 0x03, 0x02, 0x02, 0x02}, 3, 3},
        {{0x01, 0x02, 0x02, 0x02}, 2, 1},
        {{0x02, 0x02}, 9, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.count));
        handler_tests::ClearPools();
        std::vector<uint8_t> body = {0xBF, 0x0A, 0x00, 0x28, 0x01, 0x02, c.count, 0};
        body.insert(body.end(), c.targets.begin(), c.targets.end());
        ReceiveCursedTempleSkill(C1(body).data());
        EXPECT_EQ(Effects(kChain), c.effects);
        EXPECT_EQ(caster->Skill, 0x28);
    }
}

// The match's end opens the board whether or not the system window showed; the open system window gives
// its team, and a side wins only with more points than the other and at least two.
TEST_F(DuriziRidaziHandlers, TheMatchEndOpensTheBoardWithTheSystemWindowsTeam) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    auto* board = dynamic_cast<CNewUICursedTempleResult*>(ui->GetNewUIWindow(32));
    ASSERT_NE(board, nullptr);
    const struct {
        bool systemShown;
        int team;
        uint8_t allied, illusion;
        int ownTeam, result;
    } cases[] = {{true, 0, 3, 1, 0, 1}, {true, 1, 3, 1, 1, 2}, {true, 0, 1, 0, 0, 2},
                 {true, 1, 2, 4, 1, 1}, {false, 0, 3, 1, 2, 2}, {true, 0, 2, 2, 0, 2},
                 {true, 0, 3, 3, 0, 2}, {true, 1, 3, 3, 1, 2}, {true, 0, 2, 1, 0, 1}, {true, 1, 2, 1, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.systemShown << " team " << c.team << " " << int(c.allied) << ":"
                                        << int(c.illusion));
        ui->Hide(32);
        board->ClearResult();
        CNewUICursedTempleSystem::Match().team = c.team;
        if (c.systemShown) ui->Show(31);
        // Two rows of 20 bytes: an allied and an illusion player.
        std::vector<uint8_t> body = {0xBF, 0x04, c.allied, c.illusion, 2};
        const uint8_t rows[2][20] = {{'A', 'n', 'n', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0},
                                     {'B', 'o', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 0, 0, 0, 7, 1, 0, 0}};
        for (const auto& row : rows) body.insert(body.end(), row, row + 20);
        ReceiveCursedTempleSystem(C1(body).data());
        EXPECT_TRUE(ui->IsVisible(32));
        EXPECT_FALSE(ui->IsVisible(31));
        EXPECT_EQ(board->m_iOwnTeam, c.ownTeam);
        EXPECT_EQ(board->m_iResult, c.result);
        ASSERT_EQ(board->m_Allied.size(), 1u);
        ASSERT_EQ(board->m_Illusion.size(), 1u);
        EXPECT_STREQ(board->m_Allied[0].name, "Ann");
        EXPECT_EQ(board->m_Allied[0].points, 10);
        EXPECT_EQ(board->m_Illusion[0].points, 263);
        EXPECT_EQ(board->m_Illusion[0].teamScore, c.illusion);
    }
    // A count beyond the frame reads only the rows it holds.
    board->ClearResult();
    ReceiveCursedTempleSystem(C1({0xBF, 0x04, 3, 0, 200}).data());
    EXPECT_TRUE(board->m_Allied.empty() && board->m_Illusion.empty());
    EXPECT_EQ(board->m_iResult, 2);
    ui->Hide(32);
}

// The end of an event skill's effect takes the character's effects of its skill, only while the buff is
// on and only on that character (without a buff table every buff is hidden, so the set keeps it here).
TEST_F(DuriziRidaziHandlers, TheSkillsEndTakesItsEffectsFromThatCharacter) {
    CHARACTER* c = Player(0x0210);
    CHARACTER* other = Player(0x0211);
    ASSERT_TRUE(c && other);
    const float at[3] = {0, 0, 0}, angle[3] = {0, 0, 0}, light[3] = {1, 1, 1};
    for (CHARACTER* who : {c, other}) {
        who->Object.Buffs.RegisterBuff(34);
        SpawnEffect(418, at, angle, light, 0, &who->Object, -1, 0, 0, 0, 0.0f, -1);
        SpawnEffect(419, at, angle, light, 0, &who->Object, -1, 0, 0, 0, 0.0f, -1);
    }
    ASSERT_EQ(Effects(418), 2);
    ReceiveCursedTempleRemain(C1({0xBF, 0x07, 0, 211, 0x10, 0x02}).data());  // skill 211 wants buff 65
    EXPECT_EQ(Effects(419), 2);
    ReceiveCursedTempleRemain(C1({0xBF, 0x07, 0, 210, 0x10}).data());  // short of the key's high byte
    EXPECT_EQ(Effects(418), 2);
    ReceiveCursedTempleRemain(C1({0xBF, 0x07, 0, 210, 0x10, 0x02}).data());
    EXPECT_FALSE(HasEffect(418, &c->Object, -1));
    EXPECT_TRUE(HasEffect(418, &other->Object, -1));
    EXPECT_EQ(Effects(419), 2);
}

// The entries left reach the entry window for the hero's own temple, as far as the frame holds it; a
// hero without a temple keeps the count he had.
TEST_F(DuriziRidaziHandlers, TheEntriesLeftOfTheHerosTempleReachTheEntryWindow) {
    auto* entry = dynamic_cast<CNewUICursedTempleEnter*>(CNewUISystem::GetInstance()->GetNewUIWindow(30));
    ASSERT_NE(entry, nullptr);
    HeroAttributes* const saved = g_HeroAttributes;
    HeroAttributes hero{};
    InitHeroAttributes(&hero);
    g_HeroAttributes = &hero;
    const struct {
        int level;
        std::vector<uint8_t> counts;
        int kept;
    } cases[] = {{300, {1, 2, 3, 4, 5, 6}, 2}, {390, {1, 2, 3, 4, 5, 6}, 5}, {390, {9, 9}, 5},
                 {100, {7, 7, 7, 7, 7, 7}, 5}};
    entry->SetEnterInfo(0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        hero.level = static_cast<uint16_t>(c.level);
        std::vector<uint8_t> body = {0xBF, 0x03};
        body.insert(body.end(), c.counts.begin(), c.counts.end());
        ReceiveCursedTempleResult(C1(body).data());
        EXPECT_EQ(entry->GetEnterCount(), c.kept);
    }
    g_HeroAttributes = saved;
}

}  // namespace
