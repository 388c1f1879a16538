// Transformation rings: the ring and skin predicates, the move blocks, and the ring models and
// textures opened from their folders.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/asset_fixtures.h"
#include "assets/bmd_model.h"
#include "assets/texture_registry.h"
#include "characters/effects/transform_rings.h"
#include "platform/gl_api.h"

namespace {

// Checks the ring manager, one shared object, in two ways. Three tests feed its predicates with
// item types, skins and pairs of worn types, and compare the answers with tables that include near
// misses. The last test writes small model and texture files under a scratch directory, makes that
// the working directory for the two load calls, and reads the outcome from the global model table.
// Models must load before textures, and both global tables are emptied again at the end.
TEST(TransformRings, RingItemTypes) {
    const CChangeRingManager& m = *GetChangeRingManager();
    EXPECT_EQ(GetChangeRingManager(), &m);
    for (int t : {6666, 6695, 6696, 6697, 6698, 6724, 6732, 6778}) {
        EXPECT_TRUE(m.IsChangeRing(t)) << t;
        EXPECT_TRUE(m.IsChangeRingItem(t)) << t;
    }
    // The numbers next to the accepted types, a negative one, and 6666 + 65536 = 72202. The low 16
    // bits of 72202 are 6666, yet this predicate compares the whole value and refuses it.
    for (int t : {6665, 6667, 6694, 6699, 6723, 6725, 6733, 6779, -1, 6666 + 65536}) {
        EXPECT_FALSE(m.IsChangeRingItem(t)) << t;
    }
    EXPECT_TRUE(m.IsChangeRing(6666 + 65536));  // read as a 16-bit item type
}

TEST(TransformRings, SkinsAndClassTransformSkins) {
    const CChangeRingManager& m = *GetChangeRingManager();
    // Class transform skins are a subset of transform skins: 244 to 247, 256 and 257 pass the
    // first test but not the second, while 243 and 249 sit just outside the range.
    const struct {
        int skin;
        bool transform, classTransform;
    } cases[] = {
        {194, true, true},  {198, true, true},  {244, true, false}, {245, true, false}, {246, true, false},
        {247, true, false}, {248, true, true},  {256, true, false}, {257, true, false}, {537, true, true},
        {555, true, true},  {1107, true, true}, {243, false, false}, {249, false, false}, {0, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m.IsTransformSkin(c.skin), c.transform) << c.skin;
        EXPECT_EQ(m.IsClassTransformSkin(3, c.skin), c.classTransform) << c.skin;   // step 3
        EXPECT_EQ(m.IsClassTransformSkin(3 | 0x08, c.skin), c.classTransform);     // still step 3
        // Bit 0x10 makes the class value 19 and turns the answer to false even for skins such as
        // 194, whereas bit 0x08 (value 11) leaves it as it was.
        EXPECT_FALSE(m.IsClassTransformSkin(3 | 0x10, c.skin)) << c.skin;           // step 14
        EXPECT_FALSE(m.IsClassTransformSkin(0, c.skin)) << c.skin;
    }
}

TEST(TransformRings, MoveCommandAndMoveWindowBlocks) {
    const CChangeRingManager& m = *GetChangeRingManager();
    // A blocked window implies a blocked command but not the reverse: 6732 and 6778 stop the
    // command alone. One matching ring in either position is enough, so 6698 beside 6732 blocks
    // both.
    const struct {
        int a, b;
        bool command, window;
    } cases[] = {
        {6732, -1, true, false}, {-1, 6778, true, false}, {6666, -1, true, true}, {-1, 6724, true, true},
        {6698, 6732, true, true}, {-1, -1, false, false}, {6700, 6650, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m.IsMoveBlockedByRing(c.a, c.b), c.command) << c.a << " " << c.b;
        EXPECT_EQ(m.IsMoveWindowBlockedByRing(c.a, c.b), c.window) << c.a << " " << c.b;
    }
}

TEST(TransformRings, ModelsAndTexturesOpenFromTheirFolders) {
    platform::LoadNullGlApi();
    g_GlobalBitmap.UnloadAllImages();
    const std::string dir = fixtures::ScratchDir("transform_rings");
    namespace fs = std::filesystem;
    fs::create_directories(dir + "/Data/Item/xmas");
    auto pix = [](int, int) { return std::array<uint8_t, 4>{{1, 2, 3, 4}}; };
    // One mesh per model; the holiday ring's texture exists only in its own folder.
    auto writeModel = [&](const std::string& path, const char* texture) {
        ModelSource src = fixtures::MakeTestModel();
        src.Meshes.resize(1);
        // The model names a .tga while the file on disk is an .OZT, so the texture is found only
        // if the loader maps one extension to the other.
        src.Meshes[0].TextureName = texture;
        fixtures::WriteBytes(path, WriteModelFile(src, 12));
    };
    writeModel(dir + "/Data/Item/Ring01.bmd", "ring.tga");
    writeModel(dir + "/Data/Item/xmas/xmasring.bmd", "xmas.tga");
    writeModel(dir + "/Data/Item/PandaPetRing.bmd", "ring.tga");
    writeModel(dir + "/Data/Item/SkeletonRing.bmd", "ring.tga");
    fixtures::WriteBytes(dir + "/Data/Item/ring.OZT", fixtures::MakeOzt(2, 2, 32, pix));
    fixtures::WriteBytes(dir + "/Data/Item/xmas/xmas.OZT", fixtures::MakeOzt(2, 2, 32, pix));

    const auto saved = fs::current_path();
    fs::current_path(dir);
    GetChangeRingManager()->LoadModels();
    GetChangeRingManager()->LoadTextures();
    // Restored before the first assertion, because a failing ASSERT leaves the test at once and
    // would strand later tests in the scratch directory.
    fs::current_path(saved);

    // Each slot is the ring's item type plus 1137, for example 6666 + 1137 = 7803. Eight slots are
    // filled from the four files written above, so some share a file.
    for (int model : {7803, 7832, 7833, 7834, 7835, 7861, 7869, 7915}) {
        ASSERT_EQ(g_ModelTable[model].MeshCount, 1) << model;
        if (model != 7803) { EXPECT_GE(g_ModelTable[model].TextureIds[0], 33002) << model; }
    }
    EXPECT_EQ(g_ModelTable[7803].TextureIds[0], 0);  // no textures opened for the first ring here
    for (int model : {7803, 7832, 7833, 7834, 7835, 7861, 7869, 7915}) g_ModelTable[model].Release();
    g_GlobalBitmap.UnloadAllImages();
}

}  // namespace
