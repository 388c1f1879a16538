// A world object, birds and a mount moving on the sample world under a real OpenGL context: two
// pictures some ticks apart differ where each of them is drawn.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/asset_fixtures.h"
#include "assets/bmd_model.h"
#include "assets/load_data.h"
#include "assets/model_writer.h"
#include "assets/texture_registry.h"
#include "picture_fixture.h"
#include "characters/passes/part_render.h"
#include "core/camera.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"
#include "support/display.h"
#include "support/top_down_camera.h"
#include "world/ambient_creatures.h"
#include "world/followers.h"
#include "world/sample_world.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/terrain_render.h"
#include "world/world_loading.h"
#include "world/world_object_behaviour.h"
#include "world/world_objects.h"

namespace chartest {
namespace {

// Draws a controlled scene twice from straight overhead and compares the two pictures pixel by
// pixel. The fixture loads three swinging box models and clears out what the sample world already
// holds; the test then places one object, five birds and one mount at known points. Each thing's
// world position is projected to a pixel, once before and once after four ticks. Changed pixels
// must lie near those points, so the check covers both that things move and that nothing else
// does. Positions must be projected in the same state as the picture they describe, with no tick
// between.
constexpr float kAboveGround = 900.0f;
constexpr int kObjectType = 60;  // no per-type behaviour in world 0
constexpr int kBird = 175;
constexpr int kMount = 226;

// A box off its bone's origin that swings a quarter turn about z between the two keys of its action.
std::vector<uint8_t> SwingingBox(const std::string& name, const std::string& texture, float half) {
    // The offset makes the turn visible: with half 40 the box is centred 60 out along x and
    // reaches from 20 to 100, so turning the bone sweeps it sideways instead of spinning it in
    // place.
    const float centre[3] = {half * 1.5f, 0, half}, size[3] = {half, half, half};
    ModelSource m = MakeStillBoxModel(name, centre, size, texture);
    m.Actions[0].KeyCount = 2;
    for (ModelSource::Bone& b : m.Bones) {
        if (b.Positions.empty()) continue;
        // Both tracks need as many entries as KeyCount, so the first key is doubled before the
        // second one's z rotation is changed. The position stays the same in both keys.
        b.Positions[0].assign(2, b.Positions[0][0]);
        b.Rotations[0].assign(2, b.Rotations[0][0]);
        b.Rotations[0][1][2] += 1.5f;
    }
    return WriteModelFile(m, 10);
}

class ObjectMeshPicture : public SampleWorldPicture {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        ASSERT_TRUE(SetUpWorld(3000.0f));
        const std::string& run = m_Run;
        // The world's own objects and creatures go first, so that the test's birds can be found in
        // slots 0 to 4 and no stranger moves in the pictures.
        DeleteAllWorldObjects();
        ClearFlyingCreatures();

        WriteColour(run + "/Data/Player/picobject.OZT", 240, 60, 60);
        WriteColour(run + "/Data/Player/picbird.OZT", 250, 250, 250);
        WriteColour(run + "/Data/Player/picmount.OZT", 60, 60, 250);
        ASSERT_TRUE(Load(kObjectType, SwingingBox("PicObject", "picobject.tga", 40)));
        ASSERT_TRUE(Load(kBird, SwingingBox("PicBird", "picbird.tga", 30)));
        ASSERT_TRUE(Load(kMount, SwingingBox("PicMount", "picmount.tga", 40)));
        for (int m : {kObjectType, kBird, kMount}) g_LoadData.OpenTexture(m, "Player\\", GL_REPEAT, GL_NEAREST);
    }
    void TearDown() override {
        // gtest runs TearDown even after a skipped SetUp, so the world is only cleaned up when a
        // window exists.
        if (window) {
            ClearFlyingCreatures();
            for (OBJECT& f : g_Followers) f.Live = 0;
            DeleteAllWorldObjects();
        }
        SampleWorldPicture::TearDown();
    }
    std::vector<uint8_t> Draw(OBJECT* object) {
        picture::LookDownAt(m_Centre[0], m_Centre[1], m_Eye, kWidth, kHeight);
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        RenderTerrain(false);
        gl.MatrixMode(GL_MODELVIEW);
        gl.LoadIdentity();
        // The view looks along -z, so up has to be a horizontal axis; y puts north at the top.
        gl.gluLookAt(m_Centre[0], m_Centre[1], m_Eye, m_Centre[0], m_Centre[1], 0, 0, 1, 0);
        RenderWorldObject(object, false, 0, 0);
        RenderFlyingCreatures(0);
        RenderFollowers();
        return ReadPicture();
    }
    // Projects a world point the way the overhead camera does. Height matters: a bird 250 above
    // the ground and 300 north has depth 650 and a slope of 300 / 650 = 0.46, while its shadow at
    // depth 900 has 0.33, so the two land on different pixels. sy grows northwards and is compared
    // directly with the picture's row index.
    void ToScreen(const float at[3], float& sx, float& sy) const {
        const float t = std::tan(g_fCameraFOV * 0.5f * 3.14159265f / 180.0f);
        const float depth = m_Eye - at[2];
        sx = kWidth * 0.5f + (at[0] - m_Centre[0]) / depth / (t * kWidth / kHeight) * kWidth * 0.5f;
        sy = kHeight * 0.5f + (at[1] - m_Centre[1]) / depth / t * kHeight * 0.5f;
    }
    float m_Centre[2] = {0, 0};
    float m_Eye = 0;
};

TEST_F(ObjectMeshPicture, ObjectsBirdsAndAMountMoveWhereTheyAreDrawn) {
    SeedRandom(11);
    const int tx = 130, ty = 110;
    // The middle of the tile, at 13050 and 11050.
    m_Centre[0] = (tx + 0.5f) * 100.0f, m_Centre[1] = (ty + 0.5f) * 100.0f;
    const float ground = GetTerrainHeight(m_Centre[0], m_Centre[1]);
    m_Eye = ground + kAboveGround;
    OBJECT& hero = g_Characters[0].Object;
    hero.Position[0] = m_Centre[0], hero.Position[1] = m_Centre[1], hero.Position[2] = ground;

    // The swinging object south-west of the middle.
    const float at[3] = {m_Centre[0] - 350, m_Centre[1] - 250, GetTerrainHeight(m_Centre[0] - 350, m_Centre[1] - 250)};
    const float none[3] = {0, 0, 0};
    OBJECT* object = CreateWorldObject(kObjectType, at, none, 1.0f);
    ASSERT_NE(object, nullptr);
    ObjectAnimationSpeed(object) = 0.3f;

    // Five birds in the world's slots, spread over the north.
    for (int i = 0; i < 5; ++i) SpawnFlyingCreatures();
    for (int i = 0; i < 5; ++i) {
        OBJECT& bird = g_FlyingCreatures[i];
        ASSERT_EQ(bird.Live, 1) << i;
        ASSERT_EQ(bird.Type, kBird);
        // The birds stand at -500, -250, 0, 250 and 500 from the middle, which keeps their circles
        // apart.
        bird.Position[0] = m_Centre[0] - 500 + 250 * i;
        bird.Position[1] = m_Centre[1] + 300;
        bird.Position[2] = ground + 250;
        bird.Alpha = bird.AlphaTarget = 1.0f;
        bird.Angle[2] = 90.0f * i;
    }

    // A rider's mount east of the middle; the rider walks east between the pictures.
    OBJECT rider;
    rider.Live = 1, rider.Kind = 1, rider.Type = MODEL_PLAYER;
    rider.Position[0] = m_Centre[0] + 250, rider.Position[1] = m_Centre[1] - 150;
    rider.Position[2] = GetTerrainHeight(rider.Position[0], rider.Position[1]);
    // Clears bit 0 of the rider's starting tile, 133 by 109, before the mount is created there.
    g_TerrainAttribute[GetTerrainIndex(static_cast<int>(rider.Position[0] / 100), static_cast<int>(rider.Position[1] / 100))] &= ~1;
    CreateFollowers(kMount, rider.Position, &rider);
    OBJECT& mount = g_Followers[0];
    ASSERT_EQ(mount.Live, 1);
    MoveFollowers();
    mount.Alpha = 1.0f;

    // One step of the scene. The mount's alpha is set again after MoveFollowers, so it is fully
    // opaque in both pictures whatever the move did to it.
    auto tick = [&] {
        MoveWorldObjectByType(object);
        SpawnFlyingCreatures();
        MoveFollowers();
        mount.Alpha = 1.0f;
    };
    tick();
    // This picture is thrown away, so whatever a first draw sets up cannot count as a change.
    Draw(object);
    struct Spot {
        float x, y;
    };
    std::vector<Spot> before, after;
    // The order fixes what an index means further down: 0 is the object, 1 to 5 the birds, 6 the
    // mount and 7 to 11 the shadows.
    auto spots = [&](std::vector<Spot>& out) {
        out.clear();
        float sx, sy;
        ToScreen(object->Position, sx, sy), out.push_back({sx, sy});
        for (int i = 0; i < 5; ++i) ToScreen(g_FlyingCreatures[i].Position, sx, sy), out.push_back({sx, sy});
        ToScreen(mount.Position, sx, sy), out.push_back({sx, sy});
        // The birds' shadows lie on the ground below them.
        for (int i = 0; i < 5; ++i) {
            const float* p = g_FlyingCreatures[i].Position;
            const float below[3] = {p[0], p[1], GetTerrainHeight(p[0], p[1])};
            ToScreen(below, sx, sy), out.push_back({sx, sy});
        }
    };
    spots(before);
    const std::vector<uint8_t> first = Draw(object);
    for (int t = 0; t < 4; ++t) {
        rider.Position[0] += 40;
        tick();
    }
    // A bird that has left its slot would make its later spot meaningless, so the test stops here.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(g_FlyingCreatures[i].Live, 1) << "bird " << i << " flew off";
    spots(after);
    const std::vector<uint8_t> second = Draw(object);
    EXPECT_FLOAT_EQ(mount.Position[0], rider.Position[0]);

    // Each thing's spots before and after: circles wide enough for its swing and its shadow.
    constexpr float kRadius = 40.0f;
    std::vector<int> changedAt(before.size(), 0);
    int changedOutside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
            // The sum over red, green and blue has to pass 24: a shift of 8 in each channel is
            // still ignored, 9 in each counts. Alpha is not compared.
            const bool changed = std::abs(first[i] - second[i]) + std::abs(first[i + 1] - second[i + 1]) +
                                     std::abs(first[i + 2] - second[i + 2]) > 24;
            if (!changed) continue;
            bool inside = false;
            for (size_t s = 0; s < before.size(); ++s)
                for (const Spot& p : {before[s], after[s]}) {
                    const float dx = x - p.x, dy = y - p.y;
                    if (dx * dx + dy * dy > kRadius * kRadius) continue;
                    ++changedAt[s];
                    inside = true;
                }
            changedOutside += inside ? 0 : 1;
        }
    // Only the first seven spots must show change. The shadow spots merely widen the area where
    // change is allowed.
    for (size_t s = 0; s < 7; ++s) EXPECT_GT(changedAt[s], 10) << "thing " << s;
    EXPECT_EQ(changedOutside, 0);
}

}  // namespace
}  // namespace chartest
