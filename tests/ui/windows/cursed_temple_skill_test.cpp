// The Durizi Ridazi event skill as the window uses it, and the match reports it reads: the skill points
// with their gain line, the holder and the party members, each rule a row read off the wire.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "data/skill_table.h"
#include "fakes/fake_calls.h"
#include "fakes/hero/characters_calls.h"
#include "fakes/hero/ui_windows_calls.h"
#include "hud_fixture.h"
#include "net/request_wire.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/events/cursed_temple_system.h"
#include "ui/windows/hud/system_log_window.h"

namespace {

using Bytes = std::vector<uint8_t>;
// Index into g_Characters of the one character the cases aim at; a selected value of -1 means
// nobody is under the cursor.
constexpr int kTarget = 7;

class CursedTempleSkill : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked before going on here.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(wire.Open(246));
        // The global pointer is turned to a zeroed table that the fixture owns. TearDown puts the
        // old pointer back before the table is freed.
        m_pSavedSkills = g_SkillInfo;
        m_Skills.reset(new SkillInfo[MAX_SKILLS]());
        g_SkillInfo = m_Skills.get();
        // Each of the four event skills needs 2 points and reaches 4. That makes 1 point too few
        // and 2 just enough, and the 4 comes back as the last byte of the request.
        for (int skill = 210; skill <= 213; ++skill) {
            m_Skills[skill].requiredCount = 2;
            m_Skills[skill].distance = 4;
        }
        m_SavedTarget = g_Characters[kTarget];
        g_Characters[kTarget] = CHARACTER();
        // The two bytes of the key differ, so a request with its bytes swapped would not match.
        g_Characters[kTarget].Key = 0x1234;
        g_pHero->Key = 0x0777;
        CNewUICursedTempleSystem::ResetGame();
        // The start value for the gain test: a report of 8 points must then read as 3 gained.
        CNewUICursedTempleSystem::Match().skillPoints = 5;
        SetText(2392, "Not enough points");
        SetText(2391, "%d points gained");
    }
    void TearDown() override {
        // The match is static state that outlives the fixture, so it is cleared at both ends of a
        // test.
        CNewUICursedTempleSystem::ResetGame();
        g_Characters[kTarget] = m_SavedTarget;
        g_SkillInfo = m_pSavedSkills;
        g_bMouseRightPressed = false;
        hud_test::HudTest::TearDown();
    }
    static CNewUIChatLogWindow* Log() { return CNewUISystem::GetInstance()->GetNewUIChatLogWindow(); }
    // C1 BF 02 [skill, high byte first][target key, high byte first][range]; empty when none came.
    Bytes NextRequest() { return wire.Next(9, 300); }
    nettest::RequestWire wire;
    std::unique_ptr<SkillInfo[]> m_Skills;
    SkillInfo* m_pSavedSkills = nullptr;
    CHARACTER m_SavedTarget;
};

TEST_F(CursedTempleSkill, EachRuleBeforeTheRequestInItsOrder) {
    const struct {
        const char* what;
        int skill;
        bool pending;
        int points;
        // 0xFFFF means no holder and no member.
        uint16_t holder, member;
        bool inRange;
        // selected is an index into g_Characters, while attackableKey is the character key handed
        // to the fake attack check. The row with nobody under the cursor still has 0x1234 here, so
        // its refusal cannot come from that check.
        int selected, attackableKey;
        int sentKey;  // -1: nothing sent
        bool pressKept, notice;
    } cases[] = {
        {"an answer still awaited", 210, true, 5, 0xFFFF, 0xFFFF, true, -1, 0, -1, false, false},
        {"too few points", 210, false, 1, 0xFFFF, 0xFFFF, true, -1, 0, -1, false, true},
        {"the shield on the hero", 210, false, 2, 0xFFFF, 0xFFFF, true, -1, 0, 0x0777, false, false},
        {"the holder's mark with nobody holding", 212, false, 5, 0xFFFF, 0xFFFF, true, -1, 0, -1, false, false},
        {"the holder's mark", 212, false, 5, 0x0100, 0xFFFF, true, -1, 0, 0x0777, false, false},
        {"out of range: the press stays", 211, false, 5, 0xFFFF, 0xFFFF, false, kTarget, 0x1234, -1, true, false},
        {"no one under the cursor", 213, false, 5, 0xFFFF, 0xFFFF, true, -1, 0x1234, -1, false, false},
        {"a party member", 211, false, 5, 0xFFFF, 0x1234, true, kTarget, 0x1234, -1, false, false},
        {"one the hero may not hit", 213, false, 5, 0xFFFF, 0xFFFF, true, kTarget, -1, -1, false, false},
        {"the stun on the one under the cursor", 211, false, 5, 0xFFFF, 0xFFFF, true, kTarget, 0x1234, 0x1234,
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty match; then the fields its rule looks at are filled in.
        CNewUICursedTempleSystem::ResetGame();
        CursedTempleMatch& m = CNewUICursedTempleSystem::Match();
        m.skillPoints = static_cast<uint16_t>(c.points);
        m.holderKey = c.holder;
        // One member is counted in each case, also where its key is 0xFFFF, so the member rule
        // runs against an entry that matches nobody.
        m.memberCount = 1;
        m.members[0].key = c.member;
        g_pHero->EventSkill = static_cast<uint16_t>(c.skill);
        g_pHero->EventSkillPending = c.pending;
        fakes::g_bWithinRange = c.inRange;
        fakes::g_iAttackableTargetKey = c.attackableKey;
        // The log keeps its lines from case to case, so only the difference is compared.
        const int lines = Log()->GetLineCount(4);
        g_bMouseRightPressed = true;
        CNewUICursedTempleSystem::UseEventSkill(g_pHero, &g_pHero->Object, c.selected);
        const Bytes sent = NextRequest();
        if (c.sentKey < 0) {
            EXPECT_TRUE(sent.empty());
            // A refusal must leave the flag as it was: still set where an answer was awaited,
            // still clear in the other refused cases.
            EXPECT_EQ(g_pHero->EventSkillPending, c.pending);
        } else {
            // For the stun (211) on key 0x1234 this is C1 09 BF 02 00 D3 12 34 04. The skill's
            // high byte can stay 0 because the four numbers fit in one byte.
            EXPECT_EQ(sent, (Bytes{0xC1, 9, 0xBF, 0x02, 0, static_cast<uint8_t>(c.skill),
                                   static_cast<uint8_t>(c.sentKey >> 8), static_cast<uint8_t>(c.sentKey), 4}));
            EXPECT_EQ(g_pHero->EventSkillPending, 1);
        }
        // Of these cases only the one out of range keeps the press; the others use it up, whether
        // or not a request went out.
        EXPECT_EQ(g_bMouseRightPressed, c.pressKept);
        EXPECT_EQ(Log()->GetLineCount(4) - lines, c.notice ? 1 : 0);
        if (c.notice) { EXPECT_TRUE(Log()->FindText("Not enough points", 1)); }
    }
}

// Bytes 4 and 5 are the seconds and 6 and 7 the holder's key, both low byte first. The scores are
// at 10 and 11, the team at 12, the entry count at 13, and entries of six bytes start at 14.
Bytes GameInfo(uint8_t allied, uint8_t illusion, uint8_t team, std::initializer_list<Bytes> members) {
    Bytes f = {0xC1, 0, 0xBF, 0x01, 0x2C, 0x01, 0x34, 0x12, 40, 41, allied, illusion, team,
               static_cast<uint8_t>(members.size())};
    for (const Bytes& e : members) f.insert(f.end(), e.begin(), e.end());
    // The length is known only once the entries are in: two of them give 14 + 12 = 26.
    f[1] = static_cast<uint8_t>(f.size());
    return f;
}

TEST_F(CursedTempleSkill, TheMatchReportKeepsTheHolderTheMembersAndAnnouncesAScoreChange) {
    SetText(2360, "Our side scored");
    SetText(2361, "Their side scored");
    CNewUICursedTempleSystem::ResetGame();
    const int lines = Log()->GetLineCount(4);
    Bytes first = GameInfo(0, 0, 0, {{0x21, 0x43, 9, 50, 51, 0}, {0xFF, 0xFF, 9, 60, 61, 0}});
    CNewUICursedTempleSystem::UpdateGameInfo(first.data());
    // A reference to the live match, so the later checks see each new report without fetching it
    // again.
    const CursedTempleMatch& m = CNewUICursedTempleSystem::Match();
    // 0x2C, 0x01 read low byte first is 0x012C, or 300.
    EXPECT_EQ(m.remainingSeconds, 300u);
    EXPECT_EQ(m.holderKey, 0x1234);
    EXPECT_EQ(m.holderX, 40);
    EXPECT_EQ(m.team, 0);
    EXPECT_EQ(m.memberCount, 2);
    EXPECT_EQ(m.members[0].key, 0x4321);
    EXPECT_EQ(m.members[0].x, 50);
    EXPECT_EQ(m.members[1].key, 0xFFFF) << "an entry of key 0xFFFF leaves the stored one";
    EXPECT_EQ(Log()->GetLineCount(4), lines) << "no score moved";

    // The rows build on each other, from 0:0 to 1:0, 1:1 and 2:2. In the last step both scores
    // move, and still one line comes, the one for the hero's side (team 0).
    const struct {
        uint8_t allied, illusion;
        const char* line;
    } scores[] = {{1, 0, "Our side scored"}, {1, 1, "Their side scored"}, {2, 2, "Our side scored"}};
    for (const auto& s : scores) {
        SCOPED_TRACE(s.line);
        const int before = Log()->GetLineCount(4);
        Bytes f = GameInfo(s.allied, s.illusion, 0, {});
        CNewUICursedTempleSystem::UpdateGameInfo(f.data());
        EXPECT_EQ(Log()->GetLineCount(4), before + 1);
        EXPECT_EQ(Log()->GetLine(4, Log()->GetLineCount(4) - 1)->text, s.line);
        EXPECT_EQ(m.alliedScore, s.allied);
        EXPECT_EQ(m.illusionScore, s.illusion);
    }
    // A count past the frame's end keeps the entries the frame did not carry.
    Bytes cut = GameInfo(2, 2, 0, {{0x11, 0x11, 9, 1, 2, 0}});
    // Byte 13 now claims five entries while the frame carries one and ends at byte 20.
    cut[13] = 5;
    CNewUICursedTempleSystem::UpdateGameInfo(cut.data());
    EXPECT_EQ(m.members[0].key, 0x1111);
    EXPECT_EQ(m.members[1].key, 0xFFFF);
    // A count above the five entries the table holds keeps five, and the entries past them are not read.
    std::vector<Bytes> seven;
    // The keys run from 0x0101 to 0x0107, so the fifth and last one kept is 0x0105.
    for (uint8_t k = 1; k <= 7; ++k) seven.push_back({k, 0x01, 9, k, k, 0});
    Bytes many = GameInfo(2, 2, 0, {seven[0], seven[1], seven[2], seven[3], seven[4], seven[5], seven[6]});
    CNewUICursedTempleSystem::UpdateGameInfo(many.data());
    EXPECT_EQ(m.memberCount, 5);
    EXPECT_EQ(m.members[4].key, 0x0105);
}

TEST_F(CursedTempleSkill, OnlyAGainOfPointsIsToldInTheSystemLog) {
    CNewUISystemLogWindow* log = GetNewUISystemLogWindow();
    // Each row starts from the points the row before left: 5 to 8 gains 3, 8 again is no change, 8
    // to 2 is a loss, 2 to 4 gains 2.
    const struct {
        uint8_t points;
        const char* line;  // null: no line
    } cases[] = {{8, "3 points gained"}, {8, nullptr}, {2, nullptr}, {4, "2 points gained"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.points));
        const int before = log->GetLineCount();
        const Bytes f = {0xC1, 5, 0xBF, 0x06, c.points};
        CNewUICursedTempleSystem::SetSkillPoint(f.data());
        EXPECT_EQ(CNewUICursedTempleSystem::Match().skillPoints, c.points);
        // This must stop the test on a mismatch, because the next line reads the last log line by
        // its index.
        ASSERT_EQ(log->GetLineCount(), before + (c.line ? 1 : 0));
        if (c.line) { EXPECT_EQ(log->GetLine(log->GetLineCount() - 1)->text, c.line); }
    }
}

TEST_F(CursedTempleSkill, TheWindowsOfANewGameSceneStartFromNoMatch) {
    // The same reference is read again after the windows were torn down and rebuilt, so the match
    // must not be stored inside one of them.
    CursedTempleMatch& m = CNewUICursedTempleSystem::Match();
    m.skillPoints = 7;
    m.holderKey = 0x0100;
    CNewUISystem::GetInstance()->ReleaseMainSceneWindows();
    ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
    EXPECT_EQ(m.skillPoints, 0);
    EXPECT_EQ(m.holderKey, 0xFFFF);
}

}  // namespace
