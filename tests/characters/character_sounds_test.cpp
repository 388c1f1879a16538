// Character and monster sounds: the models with their own action sounds, the 500-unit hearing
// distance around the hero, and the world hooks asked for everyone else.
#include <gtest/gtest.h>

#include <algorithm>

#include "action_fixture.h"
#include "characters/character_sounds.h"

using chartest::ActionTest;

namespace {

using namespace chartest;

// Keeps the hero at (5000, 5000) and places one body at a chosen offset, so a test sets only
// model, action and distance, then compares the sounds played and the world hooks asked.
class SoundTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        LoadActionSounds();
        g_pHero->Object.Position[0] = 5000.0f;
        g_pHero->Object.Position[1] = 5000.0f;
    }
    // A body of the model in the action, `distance` units from the hero along x.
    OBJECT& Body(int type, int action, float distance = 100.0f) {
        // Each call passes the same 1 to Make, so the tests finish with one body before they ask
        // for the next.
        CHARACTER& c = Make(1, type);
        c.Object.CurrentAction = static_cast<uint16_t>(action);
        // Only x differs from the hero: a distance of 100 gives x 5100, and the distance in the
        // plane is exactly the argument.
        c.Object.Position[0] = 5000.0f + distance;
        c.Object.Position[1] = 5000.0f;
        return c.Object;
    }
};

TEST_F(SoundTest, ModelsWithTheirOwnActionSounds) {
    const struct {
        int type, action;
        std::vector<int> draws;
        std::vector<int> sounds;
    } cases[] = {
        {765, 0, {0}, {839}},   {765, 0, {1}, {840}},  {765, 1, {}, {}},     {765, 2, {1}, {842}},
        {765, 3, {}, {843}},    {765, 4, {}, {843}},   {765, 5, {0}, {844}}, {765, 6, {}, {846}},
        {765, 7, {}, {}},       {1107, 2, {}, {847}},  {1107, 3, {}, {848}}, {1107, 4, {}, {849}},
        {1107, 5, {}, {850}},   {1107, 6, {}, {}},     {1107, 0, {}, {}},    {1112, 0, {}, {852}},
        {1112, 2, {}, {}},      {1114, 0, {0}, {894}}, {1114, 0, {1}, {}},   {1115, 6, {}, {895}},
        {1116, 6, {}, {895}},   {1116, 5, {}, {}},
    };
    for (const auto& k : cases) {
        OBJECT& body = Body(k.type, k.action);
        SetRandomScript(k.draws);
        // True means the model is handled here, not that a sound was played: 765 in action 1 is
        // silent and still returns true.
        EXPECT_TRUE(PlayCharacterSounds(&body)) << k.type << " " << k.action;
        EXPECT_EQ(Played(), k.sounds) << k.type << " " << k.action;
    }
    // Every call was handled here: no world module was asked.
    EXPECT_TRUE(WorldAsked().empty());
    OBJECT& dying = Body(1107, 6);
    // The table above has 1107 silent in action 6; with UserInt2 at 100 the same action plays 851.
    dying.UserInt2 = 100;
    EXPECT_TRUE(PlayCharacterSounds(&dying));
    EXPECT_EQ(Played(), std::vector<int>{851});
}

TEST_F(SoundTest, NothingIsHeardBeyond500UnitsAndNoWorldIsAskedThen) {
    // The limit is inclusive: exactly 500 is still heard, 500.01 is not.
    OBJECT& near = Body(765, 3, 500.0f);
    EXPECT_TRUE(PlayMonsterActionSounds(&near));
    EXPECT_EQ(Played(), std::vector<int>{843});
    OBJECT& far = Body(765, 3, 500.01f);
    EXPECT_TRUE(PlayCharacterSounds(&far));
    EXPECT_TRUE(Played().empty());
    // In the plane: height makes no difference.
    OBJECT& above = Body(765, 3, 300.0f);
    // 300 along x and 900 up is about 949 in space, well past 500, yet the sound must play.
    above.Position[2] = 900.0f;
    EXPECT_TRUE(PlayCharacterSounds(&above));
    EXPECT_EQ(Played(), std::vector<int>{843});

    // The world is ready to claim the sound, so the empty list below shows that distance is tested
    // before any hook is asked.
    fakes::g_bMonsterSoundHandled = true;
    OBJECT& farMonster = Body(kMonster, 0, 600.0f);
    EXPECT_TRUE(PlayCharacterSounds(&farMonster));
    EXPECT_TRUE(WorldAsked().empty());
}

TEST_F(SoundTest, OtherModelsAreLeftToTheWorlds) {
    OBJECT& m = Body(kMonster, 0, 200.0f);
    EXPECT_FALSE(PlayMonsterActionSounds(&m));
    EXPECT_TRUE(WorldAsked().empty());
    // Unlike PlayMonsterActionSounds, this one goes on to ask the world and returns its answer.
    EXPECT_FALSE(PlayCharacterSounds(&m));
    fakes::g_bMonsterSoundHandled = true;
    EXPECT_TRUE(PlayCharacterSounds(&m));
    EXPECT_EQ(WorldAsked(), (std::vector<std::string>{"EmitMonsterSound 620", "EmitMonsterSound 620"}));
}

}  // namespace
