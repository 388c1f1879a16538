// Fixture of the skill timing and release tests: the spawn recorder, the hero as record 0, and fakes for
// the target key and the attack rules.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "characters/character_update.h"
#include "characters/skill_release_effects.h"
#include "characters/upcalls.h"
#include "core/input.h"
#include "spawn_recorder.h"

namespace chartest {

// Keys the fake input reports as pressed.
inline bool& ControlHeld() {
    static bool held = false;
    return held;
}
inline std::vector<int>& AttackableRecords() {
    static std::vector<int> records;
    return records;
}

class SkillTest : public SpawnTest {
protected:
    static constexpr int kTargetKey = 77;

    void SetUp() override {
        SpawnTest::SetUp();
        ControlHeld() = false;
        AttackableRecords().clear();
        m_SavedRelease = GetSkillReleaseHooks();
        SkillReleaseHooks r = m_SavedRelease;
        // The client's slot lookup, here the hero's fake.
        r.FindHeroSkillSlot = FindHeroSkillSlot;
        r.IsAttackableCharacter = [](CHARACTER* c) {
            for (int i : AttackableRecords())
                if (&g_Characters[i] == c) return true;
            return false;
        };
        RegisterSkillReleaseHooks(r);
        CInput::Source input = CInput::DefaultSource();
        input.keyPressed = [](int key) { return key == 162 && ControlHeld(); };
        CInput::SetSource(input);
        m_SavedHeroRecord = g_pHero;
        g_pHero = &g_Characters[0];
        m_SavedReleaseFrame = g_AttackReleaseFrame;
    }
    void TearDown() override {
        g_AttackReleaseFrame = m_SavedReleaseFrame;
        g_pHero = m_SavedHeroRecord;
        CInput::ResetSource();
        RegisterSkillReleaseHooks(m_SavedRelease);
        SpawnTest::TearDown();
    }

    static void Tick(CHARACTER& c) { UpdateCharacterActions(&c, &c.Object); }
    // Releases the skill on the next tick whatever the release frame.
    static void Release(CHARACTER& c, int skill, int target) {
        c.Skill = static_cast<uint16_t>(skill);
        c.TargetIndex = static_cast<int16_t>(target);
        c.AttackTime = 20;
        Tick(c);
        ASSERT_EQ(c.AttackTime, 0);
    }

private:
    SkillReleaseHooks m_SavedRelease{};
    CHARACTER* m_SavedHeroRecord = nullptr;
    int m_SavedReleaseFrame = 15;
};

}  // namespace chartest
