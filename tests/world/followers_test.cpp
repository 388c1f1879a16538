// Followers: the ten slots, no followers in the Zivad Ivodov worlds, mounts that keep out of sight in
// safe zones (but not in a window's portrait), and the turn of a flying companion toward its owner.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/model_writer.h"
#include "assets/effect_spawners.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "world/followers.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace {

// A still box with eight actions, so the mount can take the owner's walk.
void LoadMountModel(int slot) {
    const float centre[3] = {0, 0, 40}, half[3] = {40, 20, 40};
    ModelSource m = MakeStillBoxModel("Mount", centre, half, "mount.jpg");
    m.Actions.resize(8, m.Actions[0]);
    for (ModelSource::Bone& b : m.Bones) {
        if (b.Positions.empty()) continue;
        b.Positions.resize(8, b.Positions[0]);
        b.Rotations.resize(8, b.Rotations[0]);
    }
    const std::vector<uint8_t> file = WriteModelFile(m, 10);
    g_ModelTable[slot].Release();
    ASSERT_TRUE(g_ModelTable[slot].LoadFromMemory("mount.bmd", file.data(), file.size()));
}

class Followers : public ::testing::Test {
protected:
    void SetUp() override {
        for (OBJECT& f : g_Followers) f.Live = 0;
        m_SavedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 0;
        g_iSceneState = 5;
        std::memset(g_TerrainAttribute, 0, sizeof(g_TerrainAttribute));
        m_Owner.Live = 1;
        m_Owner.Kind = 1;
        m_Owner.Type = 1129;
        m_Owner.Position[0] = m_Owner.Position[1] = 12850.0f;
        m_Owner.Angle[2] = 45.0f;
    }
    void TearDown() override {
        for (OBJECT& f : g_Followers) f.Live = 0;
        std::memset(g_TerrainAttribute, 0, sizeof(g_TerrainAttribute));
        g_MapManager.WorldActive = m_SavedWorld;
    }
    static int LiveCount() {
        int n = 0;
        for (const OBJECT& f : g_Followers) n += f.Live ? 1 : 0;
        return n;
    }
    OBJECT m_Owner;
    int m_SavedWorld = 0;
};

TEST_F(Followers, AtMostTenAndOnlyPlayersOrTheFlyingCompanionGetOne) {
    for (int i = 0; i < 12; ++i) CreateFollowers(226, m_Owner.Position, &m_Owner);
    EXPECT_EQ(LiveCount(), MAX_FOLLOWERS);
    for (const OBJECT& f : g_Followers) {
        EXPECT_EQ(f.Owner, &m_Owner);
        EXPECT_FLOAT_EQ(f.Scale, 1.0f);
        EXPECT_FLOAT_EQ(f.Alpha, 0.0f);  // it fades in
    }
    for (OBJECT& f : g_Followers) f.Live = 0;
    OBJECT monster = m_Owner;
    monster.Type = 700;
    CreateFollowers(226, monster.Position, &monster);
    EXPECT_EQ(LiveCount(), 0);
    CreateFollowers(7793, monster.Position, &monster);
    EXPECT_EQ(LiveCount(), 1);
    EXPECT_EQ(g_Followers[0].BlendMesh, 1);
}

TEST_F(Followers, NoneAreMadeInTheZivadIvodovWorlds) {
    for (int world : {18, 23, 53}) {
        g_MapManager.WorldActive = world;
        CreateFollowers(7793, m_Owner.Position, &m_Owner);
        EXPECT_EQ(LiveCount(), 0) << world;
        OBJECT slot;
        EXPECT_FALSE(CreateFollower(233, m_Owner.Position, &m_Owner, &slot));
        EXPECT_EQ(slot.Live, 0) << world;
    }
    g_MapManager.WorldActive = 0;
    OBJECT slot;
    EXPECT_FALSE(CreateFollower(233, m_Owner.Position, &m_Owner, &slot));
    EXPECT_EQ(slot.Live, 1);
    EXPECT_TRUE(CreateFollower(323, m_Owner.Position, &m_Owner, &slot));  // a busy slot is kept
    EXPECT_EQ(slot.Type, 233);
}

TEST_F(Followers, MountsAreHiddenInSafeZonesButShownInAWindowPortrait) {
    LoadMountModel(233);
    const float start[3] = {100, 100, 0};
    CreateFollowers(233, start, &m_Owner);
    OBJECT& mount = g_Followers[0];
    g_TerrainAttribute[GetTerrainIndex(128, 128)] = 0x01;
    mount.Alpha = 1.0f;
    MoveFollower(&mount, false);
    EXPECT_FLOAT_EQ(mount.Alpha, 0.0f);
    EXPECT_FLOAT_EQ(mount.Position[0], 100.0f) << "not moved in town";
    MoveFollower(&mount, true);
    EXPECT_FLOAT_EQ(mount.Alpha, 1.0f);
    EXPECT_FLOAT_EQ(mount.Position[0], m_Owner.Position[0]);
    EXPECT_FLOAT_EQ(mount.Angle[2], 45.0f);
    // Out of town it rides with its owner, and follows the owner's walk.
    g_TerrainAttribute[GetTerrainIndex(128, 128)] = 0;
    m_Owner.Position[0] += 300;
    m_Owner.CurrentAction = 20;
    MoveFollower(&mount, false);
    EXPECT_FLOAT_EQ(mount.Alpha, 1.0f);
    EXPECT_FLOAT_EQ(mount.Position[0], m_Owner.Position[0]);
    EXPECT_EQ(mount.CurrentAction, 2);
    // In the game scene a follower of a dead owner goes.
    m_Owner.Live = 0;
    MoveFollower(&mount, false);
    EXPECT_EQ(mount.Live, 0);
    g_ModelTable[233].Release();
}

TEST_F(Followers, AFarFlyingCompanionTurnsTowardItsOwnerByAtMostTwentyDegrees) {
    const float far[3] = {m_Owner.Position[0] + 500, m_Owner.Position[1], m_Owner.Position[2] + 150};
    OBJECT companion;
    ASSERT_FALSE(CreateFollower(7794, far, &m_Owner, &companion));
    companion.Position[0] = far[0], companion.Position[1] = far[1], companion.Position[2] = far[2];
    companion.Angle[2] = 0;
    for (int tick = 0; tick < 5; ++tick) {
        const float before = companion.Angle[2];
        companion.Position[0] = far[0], companion.Position[1] = far[1];
        MoveFollower(&companion, false);
        const float turn = std::fabs(std::remainder(companion.Angle[2] - before, 360.0f));
        EXPECT_LE(turn, 20.0f + 1e-3f) << tick;
    }
}

TEST_F(Followers, TheChargeOfMount226RingsBlastsWhileItsFrameIsInTheWindowAndBurstsAtNineteen) {
    static std::vector<int> effects;
    effects.clear();
    const EffectSpawners saved = GetEffectSpawners();
    EffectSpawners s{};
    s.SpawnEffect = [](int type, const float*, const float*, const float*, int, OBJECT*, int, int, int, int, float,
                       int) { effects.push_back(type); };
    SetEffectSpawners(s);
    OBJECT mount;
    ASSERT_FALSE(CreateFollower(226, m_Owner.Position, &m_Owner, &mount));
    const int savedTick = g_iLogicTickCount;
    g_iLogicTickCount = 1;
    mount.AnimationFrame = 8.5f;
    mount.UserByte3 = 4;
    UpdateMountChargeEffects(&mount, nullptr);  // counter 5: odd, a ring of six
    EXPECT_EQ(effects.size(), 6u);
    for (int e : effects) EXPECT_TRUE(e == 331 || e == 332) << e;
    effects.clear();
    UpdateMountChargeEffects(&mount, nullptr);  // counter 6: even, none
    EXPECT_TRUE(effects.empty());
    mount.AnimationFrame = 3.0f;
    mount.UserByte3 = 18;
    UpdateMountChargeEffects(&mount, nullptr);
    EXPECT_EQ(effects, (std::vector<int>{301}));
    EXPECT_EQ(mount.UserByte3, 253);
    for (int i = 0; i < 3; ++i) UpdateMountChargeEffects(&mount, nullptr);
    EXPECT_EQ(mount.UserByte3, 0);
    SetEffectSpawners(saved);
    g_iLogicTickCount = savedTick;
}

}  // namespace
