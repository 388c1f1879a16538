// Tests of the later worlds' monster attacks and event effects: the hopping spirit's three orbs, orbs
// that burst at their owner or at the end of their flight, and the PK world's fading marks.
#include <gtest/gtest.h>

#include "effects/effect_family_fixture.h"
#include "effects/sprite_pool.h"
#include "effects/posed_model.h"

namespace fx {
namespace {

class LaterWorldAttackTest : public EffectFamilyTest {
protected:
    void SetUp() override {
        EffectFamilyTest::SetUp();
        savedOther = *other;
        other->Live = other->Visible = 1;
        for (int k = 0; k < 3; ++k) other->Position[k] = origin[k];
    }
    void TearDown() override {
        *other = savedOther;
        EffectFamilyTest::TearDown();
    }
    OBJECT savedOther;
};

TEST_F(LaterWorldAttackTest, HoppingSpiritSendsThreeOrbsAtItsOwner) {
    // Far from its owner, so that no orb arrives during the test.
    const float far[3] = {origin[0] + 1500.0f, origin[1], origin[2]};
    OBJECT* spirit = Make(485, 0, other, 0.0f, -1, far);
    ASSERT_NE(spirit, nullptr);
    EXPECT_EQ(Count(487, 14), 10);
    struct Step {
        int ticks, orbs;
    };
    // Life times 20 and 19, then 18: the first orb.
    for (const Step& s : {Step{2, 0}, Step{1, 1}, Step{5, 1}, Step{1, 2}, Step{6, 3}}) {
        Tick(spirit, s.ticks);
        EXPECT_EQ(Count(486, 0), s.orbs) << EffectLifeTime(spirit);
    }
}

TEST_F(LaterWorldAttackTest, OrbBurstsAtAVisibleOwnerOrAtTheEndOfItsFlight) {
    struct Case {
        bool visible;
        int ticks;
    };
    for (const Case& c : {Case{true, 3}, Case{false, 17}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        other->Visible = c.visible;
        const float away[3] = {origin[0] + 200.0f, origin[1], origin[2]};
        OBJECT* orb = Make(486, 0, other, 0.0f, -1, away);
        ASSERT_NE(orb, nullptr);
        EXPECT_EQ(EffectLifeTime(orb), 17);
        EXPECT_FLOAT_EQ(orb->Position[2], origin[2] + 100.0f);
        int ticks = 0;
        while (orb->Live && ticks < 30) {
            EXPECT_EQ(Count(487, 0), 0);
            Tick(orb), ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks) << c.visible;
        EXPECT_EQ(Count(487, 0), 3);
    }
}

TEST_F(LaterWorldAttackTest, PkMarksFadeOutInAHundredTicks) {
    for (int type : {514, 515}) {
        OBJECT* mark = Make(type, 0, other, 1.4f);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(EffectLifeTime(mark), 200);
        EXPECT_FLOAT_EQ(mark->Position[2], 0.0f);
        int ticks = 0;
        while (mark->Live && ticks < 200) Tick(mark), ++ticks;
        EXPECT_GE(ticks, 100);
        EXPECT_LE(ticks, 101);
        EXPECT_LT(mark->Light[0], 1e-3f);
    }
}

// The holder's model moves its bones between frames and keeps no matrices of its own; the blossom's own
// model is a smaller one, whose pose the shared matrices hold when a burst comes.
class BlossomHolderTest : public LaterWorldAttackTest {
protected:
    static constexpr int kHolder = 1152, kBlossom = 489;
    void SetUp() override {
        LaterWorldAttackTest::SetUp();
        LoadPosedModel(kHolder, 2, 3, 24);
        LoadPosedModel(kBlossom, 1, 2, 3);
        g_ModelTable[kHolder].CurrentAction = 1;
        other->Type = kHolder;
        other->BoneTransform = nullptr;
        other->Angle[2] = 90.0f;
        other->HeadAngle[0] = other->HeadAngle[1] = 0.0f;
        other->PriorAction = 1;
        other->PriorAnimationFrame = 0.0f;
        other->AnimationFrame = 1.5f;
        for (OBJECT& sprite : g_SpritePool) sprite.Live = 0;
    }
    void TearDown() override {
        for (OBJECT& sprite : g_SpritePool) sprite.Live = 0;
        g_ModelTable[kHolder].Release();
        g_ModelTable[kBlossom].Release();
        LaterWorldAttackTest::TearDown();
    }
};

TEST_F(BlossomHolderTest, APetalBurstComesFromTheHoldersHandAtItsOwnFrame) {
    OBJECT* blossom = Make(kBlossom, 0, other);
    ASSERT_NE(blossom, nullptr);
    EffectLifeTime(blossom) = 30;
    Tick(blossom);
    ASSERT_EQ(CountParticles(32354), 70);
    const auto hand = BoneAtFrame(*other, 1.5f, 20);
    const float over[3] = {hand[0], hand[1], hand[2] + 70.0f};
    int glints = 0;
    for (const OBJECT& sprite : g_SpritePool)
        glints += sprite.Live && sprite.Type == 32114 && Apart(sprite.Position, over) < 0.05f ? 1 : 0;
    EXPECT_EQ(glints, 1) << "a glint 70 over the hand's bone at " << hand[0] << ", " << hand[1] << ", " << hand[2];
}

}  // namespace
}  // namespace fx
