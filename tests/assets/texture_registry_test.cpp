// Texture registry: reference counts, id spaces, dynamic ids, the lookup cache and its sweep.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/error_report.h"
#include "core/render_state.h"
#include "asset_fixtures.h"
#include "assets/texture_registry.h"
#include "platform/gl_api.h"
#include "support/counted_pictures.h"

namespace {

class TextureRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::UseCountedTextureNames(1);
        ResetRenderStateCache();
        dir = fixtures::ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A 2 x 2 TGA picture under a.tga and b.tga.
        auto pix = [](int x, int y) { return std::array<uint8_t, 4>{{uint8_t(x), uint8_t(y), 7, 255}}; };
        fixtures::WriteBytes(dir + "/a.OZT", fixtures::MakeOzt(2, 2, 32, pix));
        fixtures::WriteBytes(dir + "/b.OZT", fixtures::MakeOzt(2, 2, 32, pix));
    }
    void TearDown() override { g_GlobalBitmap.UnloadAllImages(); }
    std::string Path(const char* name) { return dir + "/" + name; }
    std::string dir;
};

TEST_F(TextureRegistryTest, SamePathTwiceCountsReferencesAndFreesOnLastDelete) {
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31500, Path("a.tga").c_str(), GL_NEAREST, GL_REPEAT));
    const GLuint name = g_GlobalBitmap.GetTexture(31500)->TextureName;
    // Second load: same name, not read again (no new OpenGL name).
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31500, Path("A.TGA").c_str(), GL_NEAREST, GL_REPEAT));
    EXPECT_EQ(g_GlobalBitmap.GetTexture(31500)->RefCount, 2);
    EXPECT_EQ(g_GlobalBitmap.GetTexture(31500)->TextureName, name);
    DeleteBitmap(31500);
    ASSERT_NE(g_GlobalBitmap.FindTexture(31500), nullptr);
    DeleteBitmap(31500);
    EXPECT_EQ(g_GlobalBitmap.FindTexture(31500), nullptr);
    DeleteBitmap(31500);  // not loaded: nothing happens
}

TEST_F(TextureRegistryTest, OtherPathUnderUsedIdReplacesAndLogs) {
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31500, Path("a.tga").c_str(), GL_NEAREST, GL_REPEAT));
    g_GlobalBitmap.LoadImage(31500, Path("a.tga").c_str(), GL_NEAREST, GL_REPEAT);
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31500, Path("b.tga").c_str(), GL_NEAREST, GL_REPEAT));
    BitmapEntry* e = g_GlobalBitmap.GetTexture(31500);
    EXPECT_EQ(std::string(e->FileName), Path("b.tga"));
    EXPECT_EQ(e->RefCount, 1);
}

TEST_F(TextureRegistryTest, BmpAndMissingFilesFailWithoutEntry) {
    fixtures::WriteBytes(dir + "/c.OZB", std::vector<uint8_t>(64, 1));
    EXPECT_FALSE(LoadBitmap(Path("c.bmp").c_str(), 31501, GL_NEAREST, GL_REPEAT, false, true));
    EXPECT_FALSE(LoadBitmap(Path("none.jpg").c_str(), 31502, GL_NEAREST, GL_REPEAT, false, true));
    EXPECT_EQ(g_GlobalBitmap.EntryCount(), 0u);
}

TEST_F(TextureRegistryTest, FatalLoadShowsTheFullPathAndEnds) {
    const std::string path = Path("missing.jpg");
    // The child is a process of its own, whose scratch folder bears its own number.
    const std::string folder = dir.substr(dir.rfind('/') + 1);
    EXPECT_EXIT(LoadBitmap(path.c_str(), 31503, GL_NEAREST, GL_REPEAT, true, true), ::testing::ExitedWithCode(1),
                "LoadBittmap Failed: /.*/" + folder + "/missing\\.jpg");
}

TEST_F(TextureRegistryTest, ErrorEntryUntilLoaded) {
    // 30600 lies in a direct range: the miss leaves the missing mark, and a load clears it.
    for (uint32_t id : {30600u, 31500u}) {
        BitmapEntry* e = g_GlobalBitmap.GetTexture(id);
        EXPECT_STREQ(e->FileName, "CGlobalBitmap::GetTexture Error!!!");
        EXPECT_EQ(e->TextureName, 0u);
        EXPECT_EQ(e->Width, 0.0f);
        // What a caller wrote into the entry is gone by the next miss.
        e->TextureName = 7, e->Width = 64.0f, e->FileName[0] = 'x';
        e = g_GlobalBitmap.GetTexture(id);
        EXPECT_STREQ(e->FileName, "CGlobalBitmap::GetTexture Error!!!");
        EXPECT_EQ(e->TextureName, 0u);
        EXPECT_EQ(e->Width, 0.0f);
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(id, Path("a.tga").c_str(), GL_NEAREST, GL_REPEAT));
        EXPECT_EQ(g_GlobalBitmap.GetTexture(id)->Id, id);
        EXPECT_NE(g_GlobalBitmap.GetTexture(id)->TextureName, 0u);
    }
}

// The channel count is the one GetTexture hands out, for a loaded picture, a miss in a direct range
// and a miss outside them, whatever a caller wrote into the error entry.
TEST_F(TextureRegistryTest, TextureComponentsAreThoseOfTheEntryHandedOut) {
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31500, Path("a.tga").c_str(), GL_NEAREST, GL_REPEAT));
    for (uint32_t id : {31500u, 30600u, 0u}) {
        SCOPED_TRACE(id);
        g_GlobalBitmap.GetTexture(12345u)->Components = 4;  // a miss's entry, written to
        EXPECT_EQ(g_GlobalBitmap.TextureComponents(id), id == 31500u ? 4 : 0);
        EXPECT_EQ(g_GlobalBitmap.TextureComponents(id), g_GlobalBitmap.GetTexture(id)->Components);
    }
}

TEST_F(TextureRegistryTest, DynamicIdsByNameAndReuse) {
    EXPECT_EQ(g_GlobalBitmap.LoadImageByName(Path("a.tga").c_str(), GL_NEAREST, GL_REPEAT), 33002u);
    EXPECT_EQ(g_GlobalBitmap.LoadImageByName(Path("b.tga").c_str(), GL_NEAREST, GL_REPEAT), 33003u);
    EXPECT_EQ(g_GlobalBitmap.LoadImageByName(Path("a.tga").c_str(), GL_NEAREST, GL_REPEAT), 33002u);
    EXPECT_EQ(g_GlobalBitmap.GetTexture(33002)->RefCount, 2);
    // A failed load uses its id all the same.
    EXPECT_EQ(g_GlobalBitmap.LoadImageByName(Path("none.tga").c_str(), GL_NEAREST, GL_REPEAT), TEXTURE_NONE);
    EXPECT_EQ(g_GlobalBitmap.NewTextureId(), 33005u);
    // Lookups by name ignore case; by file name ignore the folder.
    EXPECT_EQ(g_GlobalBitmap.FindImageByName(Path("B.tga").c_str())->Id, 33003u);
    EXPECT_EQ(g_GlobalBitmap.FindImageByFileName("B.TGA")->Id, 33003u);
    EXPECT_EQ(g_GlobalBitmap.FindImageByFileName("c.tga"), nullptr);
}

TEST_F(TextureRegistryTest, NameLookupFollowsLoadsReplacementsUnloadsAndRenames) {
    // Two ids under one name (any case): the lower id answers until it goes.
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31600, Path("a.tga").c_str(), GL_NEAREST, GL_REPEAT));
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31501, Path("A.tga").c_str(), GL_NEAREST, GL_REPEAT));
    EXPECT_EQ(g_GlobalBitmap.FindImageByName(Path("a.TGA").c_str())->Id, 31501u);
    DeleteBitmap(31501);
    EXPECT_EQ(g_GlobalBitmap.FindImageByName(Path("a.tga").c_str())->Id, 31600u);
    // Another picture under the id: the old name is gone, the new one found.
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31600, Path("b.tga").c_str(), GL_NEAREST, GL_REPEAT));
    EXPECT_EQ(g_GlobalBitmap.FindImageByName(Path("a.tga").c_str()), nullptr);
    EXPECT_EQ(g_GlobalBitmap.FindImageByName(Path("B.tga").c_str())->Id, 31600u);
    g_GlobalBitmap.RenameImage(31600, "water01");
    EXPECT_EQ(g_GlobalBitmap.FindImageByName(Path("b.tga").c_str()), nullptr);
    EXPECT_EQ(g_GlobalBitmap.FindImageByName("WATER01")->Id, 31600u);
    g_GlobalBitmap.UnloadAllImages();
    EXPECT_EQ(g_GlobalBitmap.FindImageByName("water01"), nullptr);
}

TEST_F(TextureRegistryTest, WrappedCounterSkipsIdsStillInUse) {
    g_GlobalBitmap.SetLastDynamicId(0x7FFFFFFE - 1);
    EXPECT_EQ(g_GlobalBitmap.LoadImageByName(Path("a.tga").c_str(), GL_NEAREST, GL_REPEAT), 0x7FFFFFFEu);
    // Next candidate is 0x7FFFFFFF: the counter wraps to 33001 and hands out 33002.
    EXPECT_EQ(g_GlobalBitmap.LoadImageByName(Path("b.tga").c_str(), GL_NEAREST, GL_REPEAT), 33002u);
    EXPECT_EQ(g_GlobalBitmap.WrapCount(), 1u);
    // After the wrap, ids still listed are skipped.
    g_GlobalBitmap.SetLastDynamicId(33001);
    EXPECT_EQ(g_GlobalBitmap.NewTextureId(), 33003u);
    DeleteBitmap(33002);
    g_GlobalBitmap.SetLastDynamicId(33001);
    EXPECT_EQ(g_GlobalBitmap.NewTextureId(), 33002u);
}

TEST_F(TextureRegistryTest, RangeEndIdsLiveInBandMapsAndSweepDropsUnused) {
    const uint32_t ends[] = {30255, 30285, 30286, 30316, 30317, 30352, 30001, 30003,
                             30010, 30020, 31291, 31307, 31308, 31318, 30500, 31000};
    for (uint32_t id : ends) ASSERT_TRUE(g_GlobalBitmap.LoadImage(id, Path("a.tga").c_str(), GL_NEAREST, GL_REPEAT));
    for (uint32_t id : ends) {
        g_GlobalBitmap.GetTexture(id);
        EXPECT_FALSE(g_GlobalBitmap.Cache().InDirectRange(id)) << id;
        EXPECT_TRUE(g_GlobalBitmap.Cache().InBandMap(id)) << id;
    }
    for (uint32_t id : {30002u, 30256u, 30999u, 31317u}) EXPECT_TRUE(g_GlobalBitmap.Cache().InDirectRange(id)) << id;

    CBitmapCache& cache = g_GlobalBitmap.Cache();
    cache.Sweep(1000);                  // starts the timer
    g_GlobalBitmap.GetTexture(30500);   // a hit since the start
    cache.Sweep(3000);                  // elapsed: used entries kept with count 0, unused dropped
    EXPECT_TRUE(cache.InBandMap(30500));
    EXPECT_FALSE(cache.InBandMap(31000));
    cache.Sweep(3500);                  // not elapsed yet
    EXPECT_TRUE(cache.InBandMap(30500));
    cache.Sweep(5000);                  // no lookup between the sweeps: dropped
    EXPECT_FALSE(cache.InBandMap(30500));
    // The texture itself stays loaded; the next lookup puts it back.
    EXPECT_EQ(g_GlobalBitmap.GetTexture(30500)->Id, 30500u);
    EXPECT_TRUE(cache.InBandMap(30500));
}

// A picture kept in a band map, looked up, then unloaded, loaded as another picture, and all unloaded:
// each lookup answers what the registry holds at that moment.
TEST_F(TextureRegistryTest, BandLookupsFollowUnloadsAndReloads) {
    for (uint32_t id : {31005u, 32042u, 33500u}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(id, Path("a.tga").c_str(), GL_NEAREST, GL_REPEAT));
        const GLuint first = g_GlobalBitmap.GetTexture(id)->TextureName;
        EXPECT_EQ(g_GlobalBitmap.GetTexture(id)->TextureName, first);
        ASSERT_TRUE(g_GlobalBitmap.Cache().InBandMap(id));
        g_GlobalBitmap.UnloadImage(id, true);
        EXPECT_EQ(g_GlobalBitmap.FindTexture(id), nullptr);
        EXPECT_EQ(g_GlobalBitmap.TextureComponents(id), 0);
        EXPECT_EQ(g_GlobalBitmap.GetTexture(id)->Id, 0u);
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(id, Path("b.tga").c_str(), GL_NEAREST, GL_REPEAT));
        const BitmapEntry* again = g_GlobalBitmap.GetTexture(id);
        EXPECT_EQ(again->Id, id);
        EXPECT_NE(again->TextureName, first);
        EXPECT_EQ(g_GlobalBitmap.TextureComponents(id), 4);
        g_GlobalBitmap.UnloadAllImages();
        EXPECT_EQ(g_GlobalBitmap.GetTexture(id)->Id, 0u);
    }
}

TEST_F(TextureRegistryTest, LoadsAndUnloadsKeepTheBindCacheHonest) {
    static std::vector<GLuint> binds;
    binds.clear();
    gl.BindTexture = [](GLenum, GLuint t) { binds.push_back(t); };
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31510, Path("a.tga").c_str(), GL_NEAREST, GL_REPEAT));
    const GLuint a = g_GlobalBitmap.GetTexture(31510)->TextureName;
    // The upload leaves the new texture bound, and the cache knows it.
    EXPECT_EQ(g_iBoundTexture, 31510);
    BindTexture(31510);
    EXPECT_EQ(binds, std::vector<GLuint>({a}));
    // The registry answers the cache's lookup, with the picture's component count.
    EXPECT_EQ(ResolveTexture(31510).name, a);
    EXPECT_EQ(ResolveTexture(31510).components, 4);
    EXPECT_EQ(ResolveTexture(31599).name, 0u);
    // Uploading another texture binds it: binding 31510 again must reach OpenGL.
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31511, Path("b.tga").c_str(), GL_NEAREST, GL_REPEAT));
    const GLuint b = g_GlobalBitmap.GetTexture(31511)->TextureName;
    BindTexture(31510);
    EXPECT_EQ(binds, std::vector<GLuint>({a, b, a}));

    // Deleting the bound texture, by id or by its OpenGL name, makes the next bind of anything real.
    DeleteBitmap(31510);
    EXPECT_EQ(g_iBoundTexture, BOUND_TEXTURE_UNKNOWN);
    BindTexture(-static_cast<int>(b));
    DeleteBitmap(31511);
    EXPECT_EQ(g_iBoundTexture, BOUND_TEXTURE_UNKNOWN);
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31512, Path("a.tga").c_str(), GL_NEAREST, GL_REPEAT));
    g_GlobalBitmap.UnloadAllImages();
    EXPECT_EQ(g_iBoundTexture, BOUND_TEXTURE_UNKNOWN);
}

TEST(TextureNames, FileNamePartsAndContainerName) {
    EXPECT_EQ(CGlobalBitmap::GetFileName("Data\\Effect\\Chrome01.jpg", true), "Chrome01.jpg");
    EXPECT_EQ(CGlobalBitmap::GetFileName("Data/Effect/Chrome01.jpg", false), "Chrome01");
    EXPECT_EQ(CGlobalBitmap::GetFileExtension("Data\\a.b\\name"), "");
    EXPECT_EQ(CGlobalBitmap::GetFileExtension("x.TGA"), "TGA");
    EXPECT_EQ(CGlobalBitmap::MakeContainerName("Data\\Interface\\ok.jpg", "OZJ"), "Data\\Interface\\ok.OZJ");
    EXPECT_EQ(CGlobalBitmap::MakeContainerName("Data\\a.b\\name", "OZT"), "Data\\a.b\\name.OZT");
}

}  // namespace
