// Fixture of the skill release tests: the skill tests' recorder and hero, an empty skill table but for
// the reach of skill 76, and monsters on tiles.
#pragma once
#include <vector>

#include "data/skill_table.h"
#include "skill_fixture.h"

namespace chartest {

class SkillRelease : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        m_SavedSkills = g_SkillInfo;
        m_Skills.assign(MAX_SKILLS, SkillInfo{});
        m_Skills[76].distance = 6;
        g_SkillInfo = m_Skills.data();
    }
    void TearDown() override {
        g_SkillInfo = m_SavedSkills;
        SkillTest::TearDown();
    }
    // A monster on the tile, facing 0.
    static CHARACTER& Monster(int index, int x, int y) {
        CHARACTER& m = Make(index, kMonster, x, y);
        m.Object.Kind = 2;
        return m;
    }
    static int IndexOf(const OBJECT* o) {
        for (int i = 0; i < MAX_CHARACTERS; ++i)
            if (&g_Characters[i].Object == o) return i;
        return -1;
    }

    std::vector<SkillInfo> m_Skills;
    SkillInfo* m_SavedSkills = nullptr;
};

}  // namespace chartest
