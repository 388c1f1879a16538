// The hero's answers to the character code: the records outlined under the cursor, the talk target and
// the key a released skill aims at.
#include <gtest/gtest.h>

#include "characters/upcalls.h"
#include "data/object_records.h"
#include "hero/skills/attack_permission.h"
#include "hero/hero_control.h"

namespace {

// Checks three answers read from the hero's shared state: which character is outlined, whom a talk
// aims at, and which key a skill release gets. The functions under test look at global selections,
// the hero pointer and the character table, so SetUp saves the globals and makes record 0 a live
// hero, and TearDown puts them back. Tests set the globals right before they ask.
class HeroAnswers : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedCharacter = g_SelectedCharacter;
        m_SavedNpc = g_SelectedNpc;
        m_SavedTalk = g_TalkNpc;
        m_SavedHero = g_pHero;
        for (int i : {0, 7, 8}) g_Characters[i].Reset();
        g_pHero = &g_Characters[0];
        g_pHero->Object.Live = 1;
    }
    void TearDown() override {
        for (int i : {0, 7, 8}) g_Characters[i].Reset();
        g_SelectedCharacter = m_SavedCharacter;
        g_SelectedNpc = m_SavedNpc;
        g_TalkNpc = m_SavedTalk;
        g_pHero = m_SavedHero;
        // Not saved but simply switched off: the release test turns it on, and TearDown runs even
        // when a test stops early.
        g_bAutoCtrl = false;
    }
    static CHARACTER& Put(int index, uint8_t kind, int16_t key) {
        CHARACTER& c = g_Characters[index];
        c.Object.Live = 1;
        c.Object.Kind = kind;
        c.Key = key;
        return c;
    }

    int m_SavedCharacter = -1, m_SavedNpc = -1, m_SavedTalk = -1;
    CHARACTER* m_SavedHero = nullptr;
};

TEST_F(HeroAnswers, TheCharacterAndTheNpcUnderTheCursorAreOutlined) {
    const struct {
        int character, npc;
        int index;
        bool outlined;
    } cases[] = {{5, -1, 5, true}, {-1, 9, 9, true}, {5, 9, 9, true}, {5, 9, 4, false}, {-1, -1, -1, false},
                 {-1, -1, 0, false}};
    // With character 5 and NPC 9 both selected, index 9 is outlined. Index -1 must not match the
    // -1 that stands for no selection.
    for (const auto& k : cases) {
        g_SelectedCharacter = k.character;
        g_SelectedNpc = k.npc;
        EXPECT_EQ(IsCharacterHighlighted(k.index), k.outlined) << k.character << " " << k.npc << " " << k.index;
    }
}

TEST_F(HeroAnswers, TheTalkTargetIsTheNpcThePendingTalkAimsAt) {
    g_TalkNpc = 12;
    EXPECT_EQ(GetTalkNpc(), 12);
    g_TalkNpc = -1;
    EXPECT_EQ(GetTalkNpc(), -1);
}

TEST_F(HeroAnswers, AReleaseAimsAtTheKeyOfTheCharacterItIsGivenWhenTheHeroMayHitIt) {
    Put(7, 2, 321);  // a monster
    g_bAutoCtrl = true;  // as if Ctrl were held: anyone but the hero
    const struct {
        int index;
        // -1 means no target: the hero itself, a negative index, and MAX_CHARACTERS, which is one
        // past the last record.
        int key;
    } cases[] = {{7, 321}, {0, -1}, {-1, -1}, {MAX_CHARACTERS, -1}};
    for (const auto& k : cases) {
        g_SelectedCharacter = -1;  // the cursor plays no part
        EXPECT_EQ(GetAttackableTargetKey(&g_Characters[0], k.index), k.key) << k.index;
        EXPECT_EQ(GetAttackableTargetKey(&g_Characters[7], k.index), -1) << "not the hero " << k.index;
    }
    // The same monster gave 321 above, so that answer hung on automatic Ctrl.
    g_bAutoCtrl = false;
    EXPECT_EQ(GetAttackableTargetKey(&g_Characters[0], 7), -1);
}

}  // namespace
