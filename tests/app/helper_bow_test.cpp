// The helper and the archer's own skill code in one tick: the helper aims the bow skill (its walk into
// reach, the right press, the slot and the selection) and the hero's dispatcher shoots or walks as the
// player's right press would make it.
#include "skill_cast_fixture.h"

#include <cmath>

#include "helper/new_ui_helper.h"
#include "hero/skills/skill_dispatch.h"
#include "hero/skills/skill_range.h"
#include "ui/windows/hud/option_window.h"

namespace {

using namespace cast_test;

constexpr int kArrowSquall = 235;
constexpr int kReach = 6;

class HelperBowTest : public SkillCastTest {
protected:
    void SetUp() override {
        SkillCastTest::SetUp();
        m_SavedAutoAttack = GetNewUIOptionWindow()->IsAutoAttack();
        m_pSavedHelper = g_pHelper;
        Hero().Class = 2;
        m_Attributes->classCode = 2;
        m_Attributes->level = 80;
        m_Attributes->life = m_Attributes->maxLife = 500;
        m_Attributes->ability = 100;
        HoldBow(true);
        Learn(0, kArrowSquall);
        m_Attributes->skillCount = 1;
        m_Skills[kArrowSquall].distance = kReach;
        m_Skills[kArrowSquall].manaCost = 6;
        helper.reset(new CNewUIHelper(&Hero()));
        g_pHelper = helper.get();
        helper->m_bAutoPotion = 0;
        helper->m_bReturnToStart = 0;
        helper->m_iHuntingRange = 8;
        helper->m_iBasicSkill = kArrowSquall;
        g_bMouseRightPressed = g_bMouseRightHeld = g_bMouseLeftPressed = g_bMouseLeftHeld = false;
        helper->Start();
    }
    void TearDown() override {
        helper->Stop();
        g_pHelper = m_pSavedHelper;
        helper.reset();
        CancelSkillTrigger();
        g_HeldAttackMode = -1;
        GetNewUIOptionWindow()->SetAutoAttack(m_SavedAutoAttack);
        Hero().Moving = 0;
        SkillCastTest::TearDown();
    }
    // A monster of the sample town, character 3, at the tile.
    static CHARACTER& Monster(int x, int y) {
        CHARACTER& m = Target(x, y, 0x0456);
        m.Object.Kind = 2;
        m.Object.Visible = 1;
        m.Object.Alpha = 1.0f;
        m.Object.CurrentAction = m.Object.PriorAction = 0;
        m.Dying = 0;
        return m;
    }
    // One logic tick as the game scene runs it: the helper's tick, then the hero's skill code.
    void Tick() {
        platform::ManualClockAdvance(200);
        helper->Update();
        UseHeroSkill(&Hero());
    }
    // The arrow squalls sent, of the requests since the last call.
    std::vector<Frame> Squalls() {
        std::vector<Frame> squalls;
        for (const Frame& f : Requests())
            if (f.size() > 4 && f[2] == 0x1E && f[3] == 0 && f[4] == kArrowSquall) squalls.push_back(f);
        return squalls;
    }

    std::unique_ptr<CNewUIHelper> helper;
    CNewUIHelper* m_pSavedHelper = nullptr;
    bool m_SavedAutoAttack = true;
};

// A monster whose truncated distance the helper reads as within the skill's reach while the skill's own
// range test does not (6.3 tiles for a reach of 6): the helper walks the hero into reach, where the next
// ticks shoot; it never stands facing the monster without a shot.
TEST_F(HelperBowTest, AMonsterJustBeyondTheReachIsWalkedToAndThenShot) {
    const struct {
        const char* what;
        int x, y;
    } cases[] = {{"six west, one north", 94, 101}, {"six east, two north", 106, 102}, {"five east, four south", 105, 96}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Place(Hero(), 100, 100);
        Hero().Moving = 0;
        Hero().Object.CurrentAction = 1;  // standing, as the last case's shot ended
        CHARACTER& monster = Monster(c.x, c.y);
        ASSERT_FALSE(IsWithinRange(&Hero(), c.x, c.y, kReach)) << "the case lies beyond the skill's reach";
        Tick();
        EXPECT_TRUE(Squalls().empty()) << "no shot beyond the reach";
        ASSERT_EQ(Hero().Moving, 1) << "the hero does not walk into reach";
        const CharacterPath& path = Hero().Path;
        ASSERT_GT(path.StepCount, 1);
        const int endX = path.X[path.StepCount - 1], endY = path.Y[path.StepCount - 1];
        EXPECT_LE(std::hypot(endX - c.x, endY - c.y), static_cast<double>(kReach)) << "the walk ends out of reach";
        // Where the walk ends, the next ticks shoot at the monster.
        Place(Hero(), endX, endY);
        Hero().Moving = 0;
        m_Attributes->coolDowns[0] = 0;
        // The helper drops a target held by a hero idle for five seconds for one tick: two ticks at most.
        std::vector<Frame> shots;
        for (int tick = 0; tick < 2 && shots.empty(); ++tick) {
            Tick();
            shots = Squalls();
        }
        ASSERT_EQ(shots.size(), 1u) << "no shot from the end of the walk";
        EXPECT_EQ(shots[0][5], endX);
        EXPECT_EQ(shots[0][6], endY);
        const int dx = (shots[0][8] >> 4) - 8, dy = (shots[0][8] & 15) - 8;
        EXPECT_EQ(endX + dx, monster.PositionX) << "the shot's target tile";
        EXPECT_EQ(endY + dy, monster.PositionY) << "the shot's target tile";
        CancelSkillTrigger();
        Requests();
    }
}

}  // namespace
