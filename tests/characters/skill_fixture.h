// Fixture of the skill timing and release tests: every effect, particle and ribbon a step creates
// recorded with its arguments, the hero as record 0, and fakes for the target key and the attack rules.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "action_fixture.h"
#include "characters/character_update.h"
#include "characters/skill_release_effects.h"
#include "core/input.h"

namespace chartest {
// Its own recorder, apart from the one of spawn_recorder.h: the two record different arguments.
inline namespace skill_fixture {

struct Spawn {
    char kind;  // 'E' effect, 'P' particle, 'R' ribbon
    int type;
    int sub;
    float position[3];
    float angle[3];
    float light[3];
    float end[3];  // a ribbon's target position
    OBJECT* owner;  // an effect's or particle's owner, a ribbon's target
    int key;        // an effect's target key, a ribbon's first value
    int skill;      // an effect's skill, a ribbon's second value
    int extra;      // a ribbon's byte
    int link;       // a ribbon's int extra
    float scale;    // an effect's or particle's scale, a ribbon's width
};

inline std::vector<Spawn>& Spawns() {
    static std::vector<Spawn> all;
    return all;
}

inline Spawn Record(char kind, int type, int sub, const float* p, const float* a, const float* l) {
    Spawn s{};
    s.kind = kind;
    s.type = type;
    s.sub = sub;
    for (int k = 0; k < 3; ++k) {
        s.position[k] = p[k];
        s.angle[k] = a ? a[k] : 0.0f;
        s.light[k] = l ? l[k] : 1.0f;
    }
    return s;
}

// Keys the fake input reports as pressed.
inline bool& ControlHeld() {
    static bool held = false;
    return held;
}
inline std::vector<int>& AttackableRecords() {
    static std::vector<int> records;
    return records;
}

class SkillTest : public ActionTest {
protected:
    static constexpr int kTargetKey = 77;

    void SetUp() override {
        ActionTest::SetUp();
        Spawns().clear();
        ControlHeld() = false;
        AttackableRecords().clear();
        EffectSpawners s = GetEffectSpawners();
        s.SpawnEffect = [](int type, const float* p, const float* a, const float* l, int sub, OBJECT* owner, int key,
                           int skill, int, int, float scale, int) {
            Spawn r = Record('E', type, sub, p, a, l);
            r.owner = owner;
            r.key = key;
            r.skill = skill;
            r.scale = scale;
            Spawns().push_back(r);
        };
        s.SpawnParticle = [](int type, const float* p, const float* a, const float* l, int sub, float scale,
                             OBJECT* owner) {
            Spawn r = Record('P', type, sub, p, a, l);
            r.owner = owner;
            r.scale = scale;
            Spawns().push_back(r);
        };
        s.SpawnRibbon = [](int type, const float* p, const float* end, const float* a, int sub, OBJECT* target,
                           float width, int16_t first, uint16_t second, uint8_t byte, int link, const float* l,
                           int16_t) {
            Spawn r = Record('R', type, sub, p, a, l);
            for (int k = 0; k < 3; ++k) r.end[k] = end[k];
            r.owner = target;
            r.key = first;
            r.skill = second;
            r.extra = byte;
            r.link = link;
            r.scale = width;
            Spawns().push_back(r);
        };
        SetEffectSpawners(s);
        CharacterHooks h = GetCharacterHooks();
        h.GetAttackableTargetKey = [](CHARACTER*) { return static_cast<int>(kTargetKey); };
        RegisterCharacterHooks(h);
        m_SavedRelease = GetSkillReleaseHooks();
        SkillReleaseHooks r = m_SavedRelease;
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
        ActionTest::TearDown();
    }

    static std::vector<Spawn> Of(char kind, int type) {
        std::vector<Spawn> out;
        for (const Spawn& s : Spawns())
            if (s.kind == kind && s.type == type) out.push_back(s);
        return out;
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

}  // namespace skill_fixture
}  // namespace chartest
