// Followers: the ten slots, no followers in the Zivad Ivodov worlds, mounts that keep out of sight in
// safe zones (but not in a window's portrait), the turn of a flying companion toward its owner, and the
// charge trail and burst ribbons of mount 226.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/model_writer.h"
#include "assets/bone_animation.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "world/followers.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/effects/world_calls.h"

namespace {

// A still box with eight actions, so the mount can take the owner's walk; extra bones copy the first.
void LoadMountModel(int slot, size_t bones = 0) {
    // The box is centred at height 40 with a half height of 40, so it stands on the ground and
    // reaches up to 80.
    const float centre[3] = {0, 0, 40}, half[3] = {40, 20, 40};
    ModelSource m = MakeStillBoxModel("Mount", centre, half, "mount.jpg");
    // Only grows the list: with the default of 0, or a count the box already has, the bones stay
    // as made.
    if (m.Bones.size() < bones) m.Bones.resize(bones, m.Bones[0]);
    m.Actions.resize(8, m.Actions[0]);
    for (ModelSource::Bone& b : m.Bones) {
        if (b.Positions.empty()) continue;
        // Each posed bone gets as many position and rotation entries as there are actions, so any
        // action from 0 to 7 finds its own; a bone without positions is left as it is.
        b.Positions.resize(8, b.Positions[0]);
        b.Rotations.resize(8, b.Rotations[0]);
    }
    const std::vector<uint8_t> file = WriteModelFile(m, 10);
    g_ModelTable[slot].Release();
    ASSERT_TRUE(g_ModelTable[slot].LoadFromMemory("mount.bmd", file.data(), file.size()));
}

// Gives each test a living owner of type 1129, no live followers and clear terrain attributes in
// world 0. The follower table, the attributes and the world number are globals, so TearDown clears
// or restores them, and it also empties the random script that a test may have set.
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
        // Cells are 100 units wide: 12850 / 100 = 128.5, the middle of cell 128, which the safe
        // zone test marks.
        m_Owner.Position[0] = m_Owner.Position[1] = 12850.0f;
        m_Owner.Angle[2] = 45.0f;
    }
    void TearDown() override {
        SetRandomScript({});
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
    // Twelve requests meet ten slots; the last two find none free and are dropped.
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

// The flying companions start where the game's random source puts them around the owner.
TEST_F(Followers, FlyingCompanionsStartWhereTheGamesDrawsPlaceThem) {
    struct Case {
        int model;
        float dx, dy, dz;  // from the owner, for the draws 300, 10, 20
    };
    // With the draws 300, 10, 20 the first model lands at (44, -246, 148) from its owner. The
    // second wraps its first draw: 300 % 128 = 44, less 64 gives -20, then 10 - 64 = -54, and 20
    // up.
    for (const Case c : {Case{7793, 300 - 256, 10 - 256, 20 + 128}, Case{7794, 300 % 128 - 64, 10 - 64, 20}}) {
        SetRandomScript({300, 10, 20});
        OBJECT companion;
        ASSERT_FALSE(CreateFollower(c.model, m_Owner.Position, &m_Owner, &companion));
        EXPECT_FLOAT_EQ(companion.Position[0], m_Owner.Position[0] + c.dx) << c.model;
        EXPECT_FLOAT_EQ(companion.Position[1], m_Owner.Position[1] + c.dy) << c.model;
        // Model 7794 takes its height from the ground under its own new spot, model 7793 from the
        // owner's height.
        const float ground = c.model == 7794 ? GetTerrainHeight(companion.Position[0], companion.Position[1])
                                             : m_Owner.Position[2];
        EXPECT_FLOAT_EQ(companion.Position[2], ground + c.dz) << c.model;
    }
}

TEST_F(Followers, NoneAreMadeInTheZivadIvodovWorlds) {
    for (int world : {18, 23, 53}) {
        g_MapManager.WorldActive = world;
        CreateFollowers(7793, m_Owner.Position, &m_Owner);
        EXPECT_EQ(LiveCount(), 0) << world;
        OBJECT slot;
        // The result is false even though nothing was made: true is returned for a slot already in
        // use, so only Live tells whether a follower exists.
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
    // This is the owner's cell; the mount itself stands at (100, 100), where the attribute is 0,
    // so the hiding goes by where the owner is.
    g_TerrainAttribute[GetTerrainIndex(128, 128)] = 0x01;
    // A new follower starts at alpha 0, so it is made opaque first; otherwise the check for 0
    // would prove nothing.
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
    // Owner action 20 must come out as action 2 of the mount, one of the eight its test model was
    // given.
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
        // Put back each tick, or the companion's own flight could bring it near the owner and end
        // the case under test.
        companion.Position[0] = far[0], companion.Position[1] = far[1];
        MoveFollower(&companion, false);
        // The remainder folds the difference into -180 to 180, so a step from 350 to 10 counts as
        // 20 and not 340.
        const float turn = std::fabs(std::remainder(companion.Angle[2] - before, 360.0f));
        EXPECT_LE(turn, 20.0f + 1e-3f) << tick;
    }
}

TEST_F(Followers, TheChargeOfMount226RingsBlastsWhileItsFrameIsInTheWindowAndBurstsAtNineteen) {
    // The types of the effects made since the last look.
    const auto effects = [] {
        std::vector<int> types;
        for (const fakes::EffectSpawn& s : fakes::EffectSpawns())
            if (s.kind == 'E') types.push_back(s.type);
        fakes::EffectSpawns().clear();
        return types;
    };
    OBJECT mount;
    ASSERT_FALSE(CreateFollower(226, m_Owner.Position, &m_Owner, &mount));
    const int savedTick = g_iLogicTickCount;
    g_iLogicTickCount = 1;
    mount.AnimationFrame = 8.5f;
    mount.UserByte3 = 4;
    UpdateMountChargeEffects(&mount, nullptr);  // counter 5: odd, a ring of six
    const std::vector<int> ring = effects();
    EXPECT_EQ(ring.size(), 6u);
    for (int e : ring) EXPECT_TRUE(e == 331 || e == 332) << e;
    UpdateMountChargeEffects(&mount, nullptr);  // counter 6: even, none
    EXPECT_TRUE(effects().empty());
    // Frame 3 is outside the window, so no ring comes although 19 is odd; the counter still goes
    // from 18 to 19 and sets off the single blast of type 301.
    mount.AnimationFrame = 3.0f;
    mount.UserByte3 = 18;
    UpdateMountChargeEffects(&mount, nullptr);
    EXPECT_EQ(effects(), (std::vector<int>{301}));
    EXPECT_EQ(mount.UserByte3, 253);
    // The counter sits three below the wrap of a byte: 254, 255, then 0.
    for (int i = 0; i < 3; ++i) UpdateMountChargeEffects(&mount, nullptr);
    EXPECT_EQ(mount.UserByte3, 0);
    g_iLogicTickCount = savedTick;
}

TEST_F(Followers, Mount226LeavesTheHerosSwingTrailInItsChargeAndShowsItsOwnersBurstOnce) {
    LoadMountModel(226, 10);
    CHARACTER hero;
    CHARACTER* savedHero = g_pHero;
    // The hero is a separate character from the mount's owner, so the check on the trail's owner
    // can tell the two apart.
    g_pHero = &hero;
    // A mount is posed in place, so its bones hold world points: bone 9 stands at (501, 602, 73)
    // whatever the model's origin.
    float (*bone)[4] = g_SharedBoneMatrices[9];
    const float savedBone[3][4] = {{bone[0][0], bone[0][1], bone[0][2], bone[0][3]},
                                   {bone[1][0], bone[1][1], bone[1][2], bone[1][3]},
                                   {bone[2][0], bone[2][1], bone[2][2], bone[2][3]}};
    const float placed[3][4] = {{1, 0, 0, 501}, {0, 1, 0, 602}, {0, 0, 1, 73}};
    struct Case {
        int ownerAction;  // 87: the mount charges (its action 3)
        uint8_t burst;
        bool trail;
    };
    // The cases cross the two conditions: the trail follows the owner's action alone, the burst
    // the owner's flag alone.
    for (const Case c : {Case{87, 0, true}, Case{0, 0, false}, Case{0, 1, false}, Case{87, 1, true}}) {
        fakes::SwingPoints().clear(), fakes::EffectSpawns().clear();
        for (OBJECT& f : g_Followers) f.Live = 0;
        OBJECT* mount = &g_Followers[0];
        ASSERT_FALSE(CreateFollower(226, m_Owner.Position, &m_Owner, mount));
        m_Owner.CurrentAction = static_cast<uint16_t>(c.ownerAction);
        m_Owner.BurstFlag = c.burst;
        std::memcpy(bone, placed, sizeof(placed));
        BmdModel& model = g_ModelTable[226];
        model.Scale = 1.0f;
        // Were this origin added to the bone's point again, the trail would start at (1001, 1202,
        // 143) instead of (501, 602, 73).
        model.Origin[0] = 500, model.Origin[1] = 600, model.Origin[2] = 70;
        MoveFollower(mount, false);
        ASSERT_EQ(mount->CurrentAction == 3, c.ownerAction == 87);
        ASSERT_EQ(fakes::SwingPoints().size(), c.trail ? 1u : 0u) << c.ownerAction;
        if (c.trail) {
            const fakes::WorldSwingPoint& t = fakes::SwingPoints()[0];
            EXPECT_EQ(t.owner, &hero);
            // Here b is the bone's own place and a lies 60 units along the bone's x axis: 501 + 60
            // = 561.
            const float a[3] = {561, 602, 73}, b[3] = {501, 602, 73};
            for (int k = 0; k < 3; ++k) {
                EXPECT_FLOAT_EQ(t.a[k], a[k]) << k;
                EXPECT_FLOAT_EQ(t.b[k], b[k]) << k;
                EXPECT_FLOAT_EQ(t.colour[k], 1.0f);
            }
        }
        const std::vector<fakes::EffectSpawn> burst = fakes::EffectSpawnsOf('R', 32131);
        ASSERT_EQ(burst.size(), c.burst ? 12u : 0u) << int(c.burst);
        // The move takes the flag down as it shows the burst, which is why the second move below
        // makes no ribbons.
        EXPECT_EQ(m_Owner.BurstFlag, 0);
        for (size_t i = 0; i < burst.size(); ++i) {
            const fakes::EffectSpawn& r = burst[i];
            EXPECT_EQ(r.subType, 0);
            EXPECT_EQ(r.owner, mount);
            EXPECT_FLOAT_EQ(r.scale, 40.0f);
            // Ribbons come three to a point: 0 to 2 have angle 90, 3 to 5 have 180, and 9 to 11
            // have 360.
            EXPECT_FLOAT_EQ(r.angle[2], 90.0f * static_cast<float>(i / 3 + 1));
            const float dx = r.position[0] - mount->Position[0], dy = r.position[1] - mount->Position[1];
            EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 50.0f, 1e-3f) << i;
            EXPECT_FLOAT_EQ(r.position[2], mount->Position[2]);
        }
        // Each point has its three ribbons; the four points differ.
        for (size_t i = 3; i < burst.size(); i += 3)
            EXPECT_GT(std::fabs(burst[i].position[0] - burst[i - 3].position[0]) +
                          std::fabs(burst[i].position[1] - burst[i - 3].position[1]),
                      1.0f);
        // Once shown, the burst is not shown again.
        fakes::EffectSpawns().clear();
        MoveFollower(mount, false);
        EXPECT_TRUE(fakes::EffectSpawnsOf('R', 32131).empty());
    }
    std::memcpy(bone, savedBone, sizeof(savedBone));
    g_pHero = savedHero;
    m_Owner.CurrentAction = 0;
}

TEST_F(Followers, MountDustTakesEachMountsWorldsColourAndRows) {
    for (int model : {226, 384}) LoadMountModel(model, 30);
    struct Case {
        const char* name;
        int mount, world, ownerAction;
        int dust;  // the particle type, 0 none
        float red, green;
    };
    // For mount 226 the owner's action stays at 79 and the world picks the dust: type 32102
    // without green in world 0, type 32101 with full red and green in worlds 57 and 2. For mount
    // 384 the world stays at 0 and the action decides whether dust comes at all.
    const Case cases[] = {
        {"226 in sand", 226, 0, 79, 32102, 1, 0},
        {"226 in a Rezedaz world", 226, 57, 79, 32101, 1, 1},
        {"226 in world 2", 226, 2, 79, 32101, 1, 1},
        {"384 running", 384, 0, 110, 32102, 1, 1},
        {"384 at rest", 384, 0, 122, 0, 0, 0},
        {"384 attacking", 384, 0, 90, 0, 0, 0},
    };
    for (const Case& c : cases) {
        g_MapManager.WorldActive = c.world;
        m_Owner.CurrentAction = static_cast<uint16_t>(c.ownerAction);
        int made = 0;
        // Dust need not come on every tick, so forty are run and one particle is enough; each tick
        // starts from a newly made follower. In a case with dust 0, a single particle of either
        // type fails.
        for (int tick = 0; tick < 40; ++tick) {
            for (OBJECT& f : g_Followers) f.Live = 0;
            ASSERT_FALSE(CreateFollower(c.mount, m_Owner.Position, &m_Owner, &g_Followers[0]));
            fakes::EffectSpawns().clear();
            MoveFollower(&g_Followers[0], false);
            for (const fakes::EffectSpawn& d : fakes::EffectSpawns()) {
                if (d.kind != 'P' || (d.type != 32101 && d.type != 32102)) continue;
                ++made;
                EXPECT_EQ(d.type, c.dust) << c.name;
                EXPECT_FLOAT_EQ(d.light[0], c.red) << c.name;
                EXPECT_FLOAT_EQ(d.light[1], c.green) << c.name;
            }
        }
        EXPECT_EQ(made > 0, c.dust != 0) << c.name;
    }
    m_Owner.CurrentAction = 0;
}

}  // namespace
