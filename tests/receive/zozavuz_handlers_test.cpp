// The ZozAvuz messages (BD): the state sequence and its banner, the reports each state takes, the
// ranking rows and altar keys against the frame and the tables, and the arrow strikes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "characters/upcalls.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "receive/event_handlers.h"
#include "receive/frame_and_pools.h"
#include "world_behaviours/direction.h"
#include "world_modules/zozavuz_event.h"

namespace {

using handler_tests::C1;

// Everything of the event the handlers write, so each test leaves it as it found it.
struct EventValues {
    // The initialisers copy the globals when the object is built. The fixture holds it as a
    // member, so the copy is made before SetUp clears the event. Arrays cannot be initialised this
    // way and are copied in the constructor.
    uint8_t occupation = g_byZozAvuzOccupation, state = g_byZozAvuzState;
    uint8_t altars[ZOZAVUZ_ALTARS];
    int32_t scores[ZOZAVUZ_RANK_ROWS];
    uint8_t classes[ZOZAVUZ_RANK_ROWS];
    char names[ZOZAVUZ_RANK_ROWS][ZOZAVUZ_RANK_NAME + 1];
    uint8_t grade = g_byZozAvuzGrade, result = g_byZozAvuzResult;
    int32_t experience = g_iZozAvuzExperience, slide = g_iZozAvuzBannerSlide;
    int8_t banner = g_chZozAvuzBanner;
    bool reported = g_bZozAvuzReportReceived;
    EventValues() {
        std::memcpy(altars, g_byZozAvuzAltar, sizeof altars);
        std::memcpy(scores, g_iZozAvuzRankScore, sizeof scores);
        std::memcpy(classes, g_byZozAvuzRankClass, sizeof classes);
        std::memcpy(names, g_szZozAvuzRankName, sizeof names);
    }
    void Restore() const {
        // Clearing must come first: it resets event values that have no copy here, and run last it
        // would wipe the ones just put back.
        ZozAvuz34::ClearState();
        g_byZozAvuzOccupation = occupation;
        g_byZozAvuzState = state;
        std::memcpy(g_byZozAvuzAltar, altars, sizeof altars);
        std::memcpy(g_iZozAvuzRankScore, scores, sizeof scores);
        std::memcpy(g_byZozAvuzRankClass, classes, sizeof classes);
        std::memcpy(g_szZozAvuzRankName, names, sizeof names);
        g_byZozAvuzGrade = grade;
        g_byZozAvuzResult = result;
        g_iZozAvuzExperience = experience;
        g_iZozAvuzBannerSlide = slide;
        g_chZozAvuzBanner = banner;
        g_bZozAvuzReportReceived = reported;
    }
};

class ZozAvuzHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedHero = g_pHero;
        // The director is copied whole, by value, because state messages write into it and
        // TearDown assigns the copy back.
        m_SavedDirector = *CDirection::GetInstance();
        // The global hero now points into this fixture. TearDown has to put the old pointer back
        // before the fixture is destroyed, or it would dangle.
        g_pHero = &m_Hero;
        g_MapManager.WorldActive = 34;
        ZozAvuz34::ClearState();
        handler_tests::ClearPools();
    }
    void TearDown() override {
        m_Saved.Restore();
        *CDirection::GetInstance() = m_SavedDirector;
        g_MapManager.WorldActive = m_SavedWorld;
        g_pHero = m_SavedHero;
        // The pools are emptied here as well as in SetUp, so arrows made by a strike do not reach
        // the next test.
        handler_tests::ClearPools();
    }
    static void State(uint8_t occupation, uint8_t state) { ReceiveZozavuzState(C1({0xBD, 0x00, occupation, state}).data()); }
    static void Boss(uint8_t percent) { ReceiveZozavuzBossHp(C1({0xBD, 0x05, percent, 0, 0, 0, 7}).data()); }
    // The key is sent high byte first: 318 is 0x013E, so 0x01 goes out before 0x3E.
    static void Altar(uint16_t key, uint8_t state) {
        ReceiveZozavuzAltarState(
            C1({0xBD, 0x03, 1, state, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)}).data());
    }

    EventValues m_Saved;
    CHARACTER m_Hero;
    CHARACTER* m_SavedHero = nullptr;
    CDirection m_SavedDirector;
    int m_SavedWorld = 0;
};

// The steps form one running sequence, so each expectation includes what earlier messages left
// behind. The second message with state 4 changes nothing and makes no calls, while going back
// from 5 to 3 keeps the banner, image and result of the first ending.
TEST_F(ZozAvuzHandlers, TheStateSequenceRaisesTheBattleAndEndsWithTheBannerOfItsOccupation) {
    const struct {
        uint8_t occupation, state;
        const char* calls;  // the window's upward calls this message makes
        bool battleStart, bossBar;
        int8_t banner;
        int image;
        uint8_t result;
    } steps[] = {
        {0, 2, "", false, false, -1, 10, 0xFF},
        {0, 3, "MoveHuntingLogAside 534,175", false, false, -1, 10, 0xFF},
        {0, 4, "MoveHuntingLogAside 534,175|MarkZozAvuzBattleClock", true, true, -1, 10, 0xFF},
        {0, 4, "", true, true, -1, 10, 0xFF},  // unchanged: absorbed
        {0, 5, "MoveHuntingLogAside 534,175", true, false, 1, 11, 1},
        {0, 3, "MoveHuntingLogAside 534,175", true, false, 1, 11, 1},
        {0, 5, "MoveHuntingLogAside 534,175", true, false, 1, 11, 1},
    };
    // Starting from 0 makes the first step, state 2, a real change and not a repeat.
    g_byZozAvuzState = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << int(s.occupation) << "," << int(s.state));
        // 77 is planted again before each message, so a -1 afterwards must come from this step and
        // not from an earlier one.
        g_iZozAvuzRankScore[3] = 77;
        // The list of fake calls keeps growing, so the entries from this index on are the ones
        // this message caused.
        const size_t before = fakes::Calls().size();
        State(s.occupation, s.state);
        std::string calls;
        for (size_t i = before; i < fakes::Calls().size(); ++i) {
            const std::string& c = fakes::Calls()[i];
            // rfind with position 0 is a prefix test. Other recorded calls are left out, so they
            // cannot upset the comparison.
            if (c.rfind("MoveHuntingLogAside", 0) == 0 || c.rfind("MarkZozAvuzBattleClock", 0) == 0)
                calls += (calls.empty() ? "" : "|") + c;
        }
        EXPECT_EQ(calls, s.calls);
        EXPECT_EQ(g_byZozAvuzState, s.state);
        EXPECT_EQ(CDirection::GetInstance()->m_MVP1STDirection.m_iState, s.state);
        EXPECT_EQ(g_bZozAvuzBattleStart, s.battleStart);
        // The boss bar is raised by a health report, not by the state change, so one is sent in
        // state 4 before the bar is checked. State 5 must then take the bar down.
        if (s.state == 4) Boss(50);
        EXPECT_EQ(g_bZozAvuzBossBar, s.bossBar);
        EXPECT_EQ(g_chZozAvuzBanner, s.banner);
        EXPECT_EQ(g_iZozAvuzBannerImage, s.image);
        EXPECT_EQ(g_byZozAvuzResult, s.result);
        // The ranking table is emptied on entering state 5, ready for new rows. In the other
        // states the planted 77 has to survive.
        EXPECT_EQ(g_iZozAvuzRankScore[3], s.state == 5 && !calls.empty() ? -1 : 77);
    }
    // Occupation 2 shows no banner and keeps the last image and result; outside world 34 no file is
    // read and the stored occupation waits for the next load.
    g_MapManager.WorldActive = 33;
    // The steps above left the banner at 1, so it is lowered by hand to see whether the next
    // message raises it.
    g_chZozAvuzBanner = -1;
    State(2, 5);
    EXPECT_EQ(g_chZozAvuzBanner, -1);
    EXPECT_EQ(g_iZozAvuzBannerImage, 11);
    EXPECT_EQ(g_byZozAvuzResult, 1);
    EXPECT_EQ(ZozAvuz34::GetOccupationState(), 2);
    // A failure later, without a log-out between, shows the failure.
    State(1, 5);
    // The state was already 5 and the occupation alone changed, from 2 to 1, yet the message is
    // still acted on. Image 11 becomes 10 and result 1 becomes 0xFF, so the earlier success does
    // not linger.
    EXPECT_EQ(g_iZozAvuzBannerImage, 10);
    EXPECT_EQ(g_byZozAvuzResult, 0xFF);
}

// World 33 with state 4 is the counterpart of the row that accepts all three reports, so its
// refusals come from the world and not from the state.
TEST_F(ZozAvuzHandlers, AltarBossAndTimeReportsCountOnlyInTheirStatesAndWorld) {
    const struct {
        int world;
        uint8_t state;
        bool altar, boss, time;
    } cases[] = {{34, 2, false, false, false}, {34, 3, true, true, false}, {34, 4, true, true, true},
                 {34, 5, false, false, false}, {33, 4, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world << " " << int(c.state));
        g_MapManager.WorldActive = c.world;
        g_byZozAvuzState = c.state;
        // Each starting value differs from the one its report carries (2 against 0x13, 100 against
        // 40, 0 against 9), so a dropped report can be told from an accepted one.
        g_byZozAvuzAltar[1] = 2;
        g_iZozAvuzBossHp = 100;
        g_iZozAvuzReportSecond = 0;
        // The altar number is the key less 316, and the table counts from zero: 318 gives number
        // 2, stored at index 1.
        Altar(318, 0x13);  // altar number 2
        Boss(40);
        ReceiveZozavuzScore(C1({0xBD, 0x04, 1, 9}).data());
        EXPECT_EQ(g_byZozAvuzAltar[1], c.altar ? 0x13 : 2);
        EXPECT_EQ(g_iZozAvuzBossHp, c.boss ? 40 : 100);
        EXPECT_EQ(g_iZozAvuzReportSecond, c.time ? 9 : 0);
        // The path search frees an altar's tile in the same battle only.
        EXPECT_EQ(IsZozAvuzWarState(), c.altar);
    }
    // Taken in any state: the gauge with the five altars, and the personal result.
    ReceiveZozavuzInfo(C1({0xBD, 0x02, 0x2A, 0, 0, 0, 0x11, 0x12, 0x13, 0x14, 0x15}).data());
    // The gauge is four bytes, low byte first, so 2A 00 00 00 is 42. The altar states follow it
    // directly, one byte each.
    EXPECT_EQ(g_iZozAvuzGauge, 42);
    EXPECT_EQ(std::vector<uint8_t>(g_byZozAvuzAltar, g_byZozAvuzAltar + 5),
              (std::vector<uint8_t>{0x11, 0x12, 0x13, 0x14, 0x15}));
    ReceiveZozavuzLeftTime(C1({0xBD, 0x07, 3, 0, 0, 0, 0x40, 0x42, 0x0F, 0}).data());
    EXPECT_EQ(g_byZozAvuzGrade, 3);
    // The experience is also sent low byte first: 40 42 0F 00 is 0x000F4240, which is 1000000.
    EXPECT_EQ(g_iZozAvuzExperience, 1000000);
}

TEST_F(ZozAvuzHandlers, RowsAndAltarsOutsideTheFrameOrTheTablesAreDropped) {
    g_byZozAvuzState = 3;
    // Valid numbers are 1 to 5, so keys 316 and 322 sit just outside both ends. Key 0 gives -316,
    // which must not be used as an index either.
    for (uint16_t key : {316, 322, 0}) Altar(key, 0x1F);  // numbers 0, 6 and far below
    EXPECT_EQ(std::vector<uint8_t>(g_byZozAvuzAltar, g_byZozAvuzAltar + 5), (std::vector<uint8_t>{2, 2, 2, 2, 2}));

    // Builds one 20-byte ranking row: index at 0, name from 1, score at 12, class at 16. The zero
    // fill ends the name and supplies the upper bytes of the score. A name longer than 11
    // characters would run into the score.
    const auto row = [](uint8_t index, const char* name, uint8_t score, uint8_t cls) {
        std::vector<uint8_t> r(20, 0);
        r[0] = index;
        std::memcpy(&r[1], name, std::strlen(name));
        r[12] = score;
        r[16] = cls;
        return r;
    };
    const struct {
        uint8_t announced;
        std::vector<std::vector<uint8_t>> rows;
        size_t tail;  // bytes of a further row cut off by the frame's end
        std::vector<int32_t> scores;
    } cases[] = {
        {2, {row(4, "Edda", 30, 2), row(0, "Brann", 10, 1)}, 0, {10, -1, -1, -1, 30}},
        {3, {row(1, "Lif", 20, 3), row(2, "Sif", 25, 4)}, 19, {-1, 20, 25, -1, -1}},  // the third is cut
        {255, {row(3, "Ulla", 40, 5)}, 0, {-1, -1, -1, 40, -1}},
        {2, {row(7, "Far", 50, 0), row(5, "Out", 60, 0)}, 0, {-1, -1, -1, -1, -1}},
    };
    // The announced count and the bytes present disagree on purpose. With 255 announced and one
    // row sent, one row is taken; with 3 announced and 19 bytes of the last, two are. Indexes 5
    // and 7 fit the frame but not the five-row table.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.announced));
        // -1 marks a row that no message has filled, so the expected scores also show which rows
        // were left alone.
        for (int32_t& s : g_iZozAvuzRankScore) s = -1;
        std::vector<uint8_t> body = {0xBD, 0x08, c.announced};
        for (const auto& r : c.rows) body.insert(body.end(), r.begin(), r.end());
        // The cut row has index 2, the same as the complete row for Sif. If it were read, 99 would
        // replace the expected 25.
        std::vector<uint8_t> cut = row(2, "Cut", 99, 9);
        body.insert(body.end(), cut.begin(), cut.begin() + static_cast<long>(c.tail));
        ReceiveZozavuzMonsters(C1(body).data());
        EXPECT_EQ(std::vector<int32_t>(g_iZozAvuzRankScore, g_iZozAvuzRankScore + 5), c.scores);
    }
    // Names and classes are not reset between cases, so row 3 still holds what the third case
    // wrote, and the rejected rows of the last case have not disturbed it.
    EXPECT_STREQ(g_szZozAvuzRankName[3], "Ulla");
    EXPECT_EQ(g_byZozAvuzRankClass[3], 5);

    // A state message cut short changes nothing.
    ReceiveZozavuzState(C1({0xBD, 0x00, 1}).data());
    EXPECT_EQ(g_byZozAvuzState, 3);
    // The occupation byte 1 did arrive, but it must not be stored without the state that belongs
    // to it.
    EXPECT_EQ(g_byZozAvuzOccupation, 0);
}

// Tile 120,80 lies at 12000,8000, at 100 units a tile. Each start is 800 units to one side and 800
// up: direction 183 starts at x 12800, 0 and 62 at x 11200, 116 and 122 at y 8800.
TEST_F(ZozAvuzHandlers, AnArrowStrikeFliesAtItsTileFromTheSideItsDirectionNames) {
    const struct {
        uint8_t direction;
        float start[3];
        int subType;
    } cases[] = {{183, {12800, 8000, 800}, 1}, {0, {11200, 8000, 800}, 0}, {62, {11200, 8000, 800}, 0},
                 {116, {12000, 8800, 800}, 2}, {122, {12000, 8800, 800}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.direction));
        // The search below keeps the last matching effect, so an arrow left from the previous case
        // could be taken for this one.
        handler_tests::ClearPools();
        ReceiveZozavuzResult(C1({0xBD, 0x0C, 0, 0, c.direction, 0x55, 120, 80}).data());
        const OBJECT* arrow = nullptr;
        for (const OBJECT& e : g_EffectPool)
            if (e.Live && e.Type == 285) arrow = &e;
        // A fatal check, because the pointer is dereferenced next.
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->Skin, c.subType);
        EXPECT_EQ(std::vector<float>(arrow->Position, arrow->Position + 3),
                  std::vector<float>(c.start, c.start + 3));
    }
}

}  // namespace
