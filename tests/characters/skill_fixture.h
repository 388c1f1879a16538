// Fixture of the skill timing and release tests: the spawn recorder, the hero as record 0, and fakes for
// the target key, the attack rules and the keys.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "characters/character_update.h"
#include "characters/effects/skill_release_effects.h"
#include "fakes/hero/characters_calls_passes.h"
#include "core/input.h"
#include "spawn_recorder.h"

namespace chartest {

// Keys the fake input reports as pressed.
inline bool& ControlHeld() {
    static bool held = false;
    return held;
}

// Makes the key the hero aims at (the character under the cursor that it may attack) the given one:
// each test program defines it, through its fake of hero control or with the real one.
void AimHeroAtTargetKey(int key);

class SkillTest : public SpawnTest {
protected:
    static constexpr int kTargetKey = 77;

    void SetUp() override {
        SpawnTest::SetUp();
        ControlHeld() = false;
        AimHeroAtTargetKey(kTargetKey);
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
    CHARACTER* m_SavedHeroRecord = nullptr;
    int m_SavedReleaseFrame = 15;
};

}  // namespace chartest
