// Fixture of the action, animation, path and sound tests: models with action lists and sound entries,
// the item table's two-handed words, the hero's attributes, the effect creators' fake and the world
// hooks, and the sounds that a step started, read from the sound slots on the null device.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "character_fixture.h"
#include "characters/character_actions.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/hero_attributes.h"
#include "data/items/item_table.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/fake_calls.h"
#include "fakes/hero/characters_calls.h"
#include "fakes/world_modules/characters_calls.h"
#include "platform/sound.h"
#include "support/test_wave.h"

namespace chartest {

// Player model, a plain monster, and the models with rules of their own that the tests use.
constexpr int kMonster = 620;
constexpr int kModelActions = 300;

// Item models the choosers tell apart.
constexpr int kSword = 1140;       // sword group, one-handed
constexpr int kBigSword = 1150;    // sword group, two-handed
constexpr int kGreatSword = 1158;  // the two-handed swords with actions of their own
constexpr int kSpear = 2690;       // spear group, two-handed
constexpr int kShortSpear = 2700;  // spear group, one-handed
constexpr int kSpear2674 = 2674;
constexpr int kBow = 3190;         // bow (left hand)
constexpr int kCrossbow = 3194;    // crossbow (right hand)
constexpr int kStaff = 3700;       // staff group, one-handed
constexpr int kBigStaff = 3705;    // staff group, two-handed
constexpr int kStaff3711 = 3711;
constexpr int kShield = 4300;      // anything outside the weapon groups

struct EffectCall {
    int type;
    int subType;
    float position[3];
};

template <char Kind>
bool TakeCall(const fakes::EffectSpawn& s, EffectCall& out) {
    out = {s.type, s.subType, {s.position[0], s.position[1], s.position[2]}};
    return s.kind == Kind;
}
inline std::vector<EffectCall>& Effects() { return fakes::EffectSpawnView<EffectCall, TakeCall<'E'>>(); }
inline std::vector<EffectCall>& Particles() { return fakes::EffectSpawnView<EffectCall, TakeCall<'P'>>(); }

// The calls into the world modules, the blood and the killed notice this test made, one line each
// ("PickMonsterAction 1"), and how often one of them was made.
inline std::vector<std::string> WorldAsked() {
    return CallsNamed({"PickMonsterAction", "CastleSiegeWorld::SetMonsterAttackAction", "EmitMonsterSound",
                       "SetZedivez3rdState", "SpawnBloodAtBone", "ShowKilledNotice"});
}
inline int WorldAskedCount(const std::string& line) {
    const std::vector<std::string> asked = WorldAsked();
    return static_cast<int>(std::count(asked.begin(), asked.end(), line));
}

inline bool Asked(const std::string& line) { return WorldAskedCount(line) > 0; }

class ActionTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        SetRandomScript({});
        for (int type : {MODEL_PLAYER, kMonster, 39, 40, 51, 232, 612, 624, 635, 637, 640, 642, 671, 674, 697, 720,
                         728, 731, 738, 760, 765, 801, 1053, 1082, 1107, 1112, 1114, 1115, 1116, 1097, 168})
            PrepareModel(type);

        m_SavedItems = g_ItemInfo;
        m_Items.assign(MAX_ITEM_TYPES, ItemInfo{});
        g_ItemInfo = m_Items.data();
        for (int model : {kBigSword, kGreatSword, kSpear, kBigStaff, kStaff3711, kSpear2674})
            g_ItemInfo[model - MODEL_ITEM].twoHanded = 1;

        m_SavedHero = g_HeroAttributes;
        m_Hero = HeroAttributes{};
        for (ITEM& item : m_Hero.equipment) item.type = -1;
        g_HeroAttributes = &m_Hero;
    }

    void TearDown() override {
        SetRandomScript({});
        ReleaseSounds();
        g_ItemInfo = m_SavedItems;
        g_HeroAttributes = m_SavedHero;
        for (int type : m_Prepared) g_ModelTable[type].Release();
        m_Prepared.clear();
        CharacterTest::TearDown();
    }

    // A model of 300 one-shot actions of ten frames at speed 0.5, with no sounds of its own.
    void PrepareModel(int type) {
        BmdModel& m = g_ModelTable[type];
        m.Release();
        m.Actions = new BmdAction[kModelActions]();
        m.ActionCount = kModelActions;
        for (int a = 0; a < kModelActions; ++a) {
            m.Actions[a].KeyCount = 10;
            m.Actions[a].PlayOnce = 1;
            m.Actions[a].PlaySpeed = 0.5f;
        }
        for (int16_t& s : m.SoundSet) s = -1;
        m.CurrentAction = 0;
        m_Prepared.push_back(type);
    }
    bool Prepared(int type) const { return std::find(m_Prepared.begin(), m_Prepared.end(), type) != m_Prepared.end(); }
    static float Speed(int type, int action) { return g_ModelTable[type].Actions[action].PlaySpeed; }

    // A live character of the model on the tile, facing 0, every part empty.
    static CHARACTER& Make(int index, int type, int x = 100, int y = 100) {
        CHARACTER& c = g_Characters[index];
        SetupCharacter(&c, type, static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0.0f);
        c.Key = static_cast<int16_t>(index + 1);
        return c;
    }
    static CHARACTER& Player(int index, int baseClass = 0) {
        CHARACTER& c = Make(index, MODEL_PLAYER);
        c.Class = static_cast<uint8_t>(baseClass);
        return c;
    }
    static void Arm(CHARACTER& c, int right, int left = -1) {
        c.Weapon[0].Type = static_cast<int16_t>(right);
        c.Weapon[1].Type = static_cast<int16_t>(left);
    }
    static int ActionOf(const CHARACTER& c) { return c.Object.CurrentAction; }

    // Sound slots from the list, each holding five seconds of sound, so that what a step starts is
    // still sounding when the test looks.
    void LoadSounds(const std::vector<int>& slots) {
        ASSERT_TRUE(m_Sounding.Load(m_Scratch.Path() + "/tone.wav", slots));
    }
    // Every sound number the choosers play, and the model-sound range from 210.
    void LoadActionSounds() {
        std::vector<int> slots = {16, 60, 61, 62, 85, 86, 94, 95, 105, 106, 107, 108, 109, 110, 118, 121, 123, 124,
                                  134, 451, 452, 453, 454, 455, 894, 895};
        for (int s = 210; s <= 240; ++s) slots.push_back(s);
        for (int s = 690; s <= 699; ++s) slots.push_back(s);
        for (int s = 839; s <= 852; ++s) slots.push_back(s);
        LoadSounds(slots);
    }
    // The loaded slots that sound now, in ascending order; every sound is stopped afterwards.
    std::vector<int> Played() { return m_Sounding.Played(); }
    void ReleaseSounds() { m_Sounding.Release(); }

    HeroAttributes m_Hero{};

private:
    std::vector<int> m_Prepared;
    std::vector<ItemInfo> m_Items;
    ItemInfo* m_SavedItems = nullptr;
    HeroAttributes* m_SavedHero = nullptr;
    testwave::SoundingSlots m_Sounding;
};

}  // namespace chartest
