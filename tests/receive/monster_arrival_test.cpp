// Monster and summon arrival by type: action, alpha, countdown, ribbons and particles.
#include <gtest/gtest.h>

#include <vector>

#include "assets/bmd_model.h"
#include "core/random.h"
#include "data/object_records.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "receive/monster_arrival.h"
#include "world_behaviours/direction.h"

namespace {

// Checks how PlayMonsterAppearance sets up a newly arrived creature: its action, alpha and
// countdown by monster type, and the ribbons and particles around a summon. The fixture keeps one
// character in a known state and empties the global effect pools, which the tests then read to see
// what was created. The direction state is shared as well: a summon arriving while it is 3 is
// shown at once and without effects.
constexpr int kModel = 700;

class MonsterAppearance : public ::testing::Test {
protected:
    void SetUp() override {
        g_ModelTable[kModel].ActionCount = 300;  // SetAction only asks whether the action exists
        ClearPools();
        m_character.Reset();
        m_character.Object.Type = kModel;
        // Action 3 and alpha 0.5 are values no listed type sets, so finding them afterwards means
        // the call left them alone.
        m_character.Object.CurrentAction = 3;
        m_character.Object.Alpha = 0.5f;
        m_character.Object.Position[0] = 1000;
        m_character.Object.Position[1] = 2000;
        m_character.Object.Position[2] = 50;
    }
    void TearDown() override {
        g_ModelTable[kModel].ActionCount = 0;
        g_ModelTable[1129].ActionCount = 0;
        // The direction singleton outlives the test, so the state the summon test sets is undone
        // here.
        CDirection::GetInstance()->m_MVP1STDirection.Init();
        ClearPools();
    }
    // Clearing Live only frees the slots; the other fields keep old values, so readers have to
    // check Live first.
    static void ClearPools() {
        for (RibbonTrail& r : g_RibbonPool) r.Live = 0;
        for (Particle& p : g_ParticlePool) p.Live = 0;
    }
    // Returns pointers into the pool in slot order, which the summon test takes as the order of
    // creation. Their contents change once the pool is cleared or reused.
    static std::vector<const RibbonTrail*> Ribbons() {
        std::vector<const RibbonTrail*> out;
        for (const RibbonTrail& r : g_RibbonPool)
            if (r.Live) out.push_back(&r);
        return out;
    }
    static int Particles() {
        int n = 0;
        for (const Particle& p : g_ParticlePool) n += p.Live ? 1 : 0;
        return n;
    }
    CHARACTER m_character;
};

}  // namespace

TEST_F(MonsterAppearance, TypesSetActionAlphaAndCountdown) {
    const struct {
        int type;
        int action;  // -1: unchanged
        float alpha;
        int countdown;
    } cases[] = {
        {21, 1, 1.0f, 0}, {44, 1, 1.0f, 0}, {53, 1, 1.0f, 60}, {54, 1, 1.0f, 60},
        {85, -1, 0.5f, 0}, {126, -1, 0.5f, 0}, {362, 7, 0.0f, 0}, {363, 7, 0.0f, 0}, {999, -1, 0.0f, 0},
    };
    for (const auto& c : cases) {
        // Running SetUp again gives each row a fresh character and empty pools.
        SetUp();
        m_character.MonsterType = static_cast<uint16_t>(c.type);
        PlayMonsterAppearance(&m_character);
        const OBJECT& o = m_character.Object;
        const int action = c.action < 0 ? 3 : c.action;
        EXPECT_EQ(o.CurrentAction, action) << c.type;
        if (c.action >= 0) {
            // The prior action must match too, so the old action 3 remains in neither field.
            EXPECT_EQ(o.PriorAction, action) << c.type;
        }
        EXPECT_FLOAT_EQ(o.Alpha, c.alpha) << c.type;
        EXPECT_EQ(m_character.SparkleTimer, c.countdown) << c.type;
        EXPECT_TRUE(Ribbons().empty()) << c.type;
    }
    // An unlisted type on the player skeleton appears at once in action 229.
    g_ModelTable[1129].ActionCount = 300;
    // The character still has alpha 0 from the last row, type 999, so the 1.0 below comes from
    // this call.
    m_character.MonsterType = 0;
    m_character.Object.Type = 1129;
    PlayMonsterAppearance(&m_character);
    EXPECT_EQ(m_character.Object.CurrentAction, 229);
    EXPECT_FLOAT_EQ(m_character.Object.Alpha, 1.0f);
    // A null character has to be accepted without a crash.
    PlayMonsterAppearance(nullptr);
}

TEST_F(MonsterAppearance, SummonsFadeInWithRibbonsUnlessTheDirectorShowsThem) {
    m_character.MonsterType = 340;
    // The wide ribbons take these numbers one each, in order. Another random draw before or
    // between them would shift the widths.
    SetRandomScript({3, 14, 9, 0});
    PlayMonsterAppearance(&m_character);
    EXPECT_FLOAT_EQ(m_character.Object.Alpha, 0.0f);
    const std::vector<const RibbonTrail*> ribbons = Ribbons();
    // Asserted because the loops below index eight ribbons: four wide ones first, then four narrow
    // ones.
    ASSERT_EQ(ribbons.size(), 8u);
    const float widths[4] = {63, 54, 59, 60};  // 60 + 3, 50 + 14 % 10, 50 + 9, 60 + 0
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ribbons[i]->Type, 32135);
        EXPECT_EQ(ribbons[i]->SubType, 7);
        EXPECT_FLOAT_EQ(ribbons[i]->Width, widths[i]);
        // The wide ribbons start 20 units off the character on both axes, 1000 + 20 and 2000 + 20.
        EXPECT_FLOAT_EQ(ribbons[i]->Position[0], 1020.0f);
        EXPECT_FLOAT_EQ(ribbons[i]->Position[1], 2020.0f);
    }
    for (int i = 4; i < 8; ++i) {
        EXPECT_EQ(ribbons[i]->Type, 32134);
        EXPECT_EQ(ribbons[i]->SubType, 17);
        EXPECT_FLOAT_EQ(ribbons[i]->Width, 10.0f);
        // The narrow ones start 120 above its height of 50.
        EXPECT_FLOAT_EQ(ribbons[i]->Position[2], 170.0f);
    }
    EXPECT_EQ(Particles(), 3);

    ClearPools();
    CDirection::GetInstance()->m_MVP1STDirection.SetState(3);  // the ZozAvuz event's state
    // Alpha goes back to 0 so that the 1.0 expected next must be written by the second call.
    m_character.Object.Alpha = 0.0f;
    PlayMonsterAppearance(&m_character);
    EXPECT_FLOAT_EQ(m_character.Object.Alpha, 1.0f);
    EXPECT_TRUE(Ribbons().empty());
    EXPECT_EQ(Particles(), 0);
}
