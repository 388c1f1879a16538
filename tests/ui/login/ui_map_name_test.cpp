// The map-name banner: the worlds' pictures and their loading, its fade in, five-second hold and fade
// out, and where it is drawn.
#include <algorithm>
#include <string>
#include <vector>

#include "assets/texture_registry.h"
#include "data/world_number.h"
#include "platform/clock.h"
#include "support/map_name_pictures.h"
#include "support/overlay_fixture.h"
#include "ui/login/ui_map_name.h"

namespace {

class MapNameBanner : public OverlayDrawing {
protected:
    void SetUp() override {
        OverlayDrawing::SetUp();
        platform::UseManualClock(1000);
        m_savedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 3;
        m_banner.Reset();
    }
    void TearDown() override {
        g_MapManager.WorldActive = m_savedWorld;
        platform::ResetClockHooks();
        OverlayDrawing::TearDown();
    }

    // One drawn frame; true when the banner was drawn.
    bool Frame() {
        glrec::Clear();
        m_banner.Render();
        return glrec::Count("Begin") > 0;
    }

    // The file name of the picture in the banner's texture, and its first pixel's red.
    static std::string LoadedFile() {
        const BitmapEntry* e = g_GlobalBitmap.FindTexture(TEXTURE_MAP_NAME);
        return e ? CGlobalBitmap::GetFileName(e->FileName, true) : std::string();
    }
    static int LoadedGrey() {
        const BitmapEntry* e = g_GlobalBitmap.FindTexture(TEXTURE_MAP_NAME);
        return e && e->Pixels ? e->Pixels[0] : -1;
    }

    MapNamePictureFolder m_pictures{3, 7, 11};
    int m_savedWorld = 0;
    CUIMapName m_banner;
};

TEST(MapNameTable, NamesThePictureOfEachListedWorldOnly) {
    const CUIMapName banner;
    const struct {
        int world;
        const char* file;  // empty: no picture
    } cases[] = {{0, "dedizuve.tga"},     {3, "ravor.tga"},          {11, "bloodcastle.tga"},
                 {17, "bloodcastle.tga"}, {52, "bloodcastle.tga"},   {53, "chaoscastle.tga"},
                 {36, "Korvath.tga"},     {39, "Zedivez.tga"},       {50, "IllusionTemple.tga"},
                 {58, "RezedazBoss.tga"}, {72, "ImperialGuardian.tga"}, {79, "LuremMarket.tga"},
                 {5, ""},                 {32, ""},                  {40, ""},
                 {54, ""},                {73, ""},                  {80, ""},
                 {-1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        EXPECT_EQ(banner.FindImagePath(c.world), *c.file ? std::string("Interface\\ImgsMapName\\") + c.file : "");
    }
    EXPECT_EQ(banner.GetImageTable().size(), 63u);
    EXPECT_EQ(banner.FindImagePath(5), "");  // a lookup adds nothing
    EXPECT_EQ(banner.GetImageTable().size(), 63u);
}

TEST_F(MapNameBanner, LoadsTheWorldsPictureOnShowingAndAgainOnlyForAnotherWorld) {
    m_banner.ShowMapName();
    EXPECT_EQ(LoadedFile(), "ravor.tga");
    EXPECT_EQ(LoadedGrey(), 40 + 3 * 3);
    g_MapManager.WorldActive = 11;
    m_banner.ShowMapName();
    EXPECT_EQ(LoadedFile(), "bloodcastle.tga");
    EXPECT_EQ(LoadedGrey(), 40 + 3 * 11);
    // The same world again keeps the loaded picture; a world that shares the file loads it afresh.
    m_pictures.Write(11, 200);
    m_banner.ShowMapName();
    EXPECT_EQ(LoadedGrey(), 40 + 3 * 11);
    g_MapManager.WorldActive = 12;
    m_banner.ShowMapName();
    EXPECT_EQ(LoadedGrey(), 200);
    EXPECT_EQ(m_banner.GetShownWorld(), 12);
    // The first banner after a reset loads its picture again.
    m_pictures.Write(11, 120);
    m_banner.Reset();
    m_banner.ShowMapName();
    EXPECT_EQ(LoadedGrey(), 120);
}

TEST_F(MapNameBanner, AListedWorldWithoutItsPictureFileEndsTheClient) {
    g_MapManager.WorldActive = 8;
    EXPECT_EXIT(m_banner.ShowMapName(), ::testing::ExitedWithCode(1),
                "LoadBittmap Failed: Data.Interface.ImgsMapName.Tarvos.tga");
}

TEST_F(MapNameBanner, FadesInHoldsMoreThanFiveSecondsAndFadesOut) {
    EXPECT_FALSE(Frame());  // nothing shown before a world is entered
    m_banner.ShowMapName();
    EXPECT_EQ(m_banner.GetState(), CUIMapName::FADING_IN);
    EXPECT_FLOAT_EQ(m_banner.GetAlpha(), 0.2f);
    int frames = 0;
    while (m_banner.GetState() == CUIMapName::FADING_IN && frames < 100) {
        EXPECT_TRUE(Frame());
        ++frames;
    }
    EXPECT_NEAR(frames, 54, 1);  // 0.015 a drawn frame from 0.2
    EXPECT_EQ(m_banner.GetState(), CUIMapName::HOLDING);
    EXPECT_FLOAT_EQ(m_banner.GetAlpha(), 1.0f);
    // The hold counts milliseconds; exactly 5000 does not end it.
    platform::ManualClockAdvance(5000);
    EXPECT_TRUE(Frame());
    EXPECT_EQ(m_banner.GetState(), CUIMapName::HOLDING);
    platform::ManualClockAdvance(1);
    EXPECT_TRUE(Frame());
    EXPECT_EQ(m_banner.GetState(), CUIMapName::FADING_OUT);
    frames = 0;
    bool drawn = true;
    while (m_banner.GetState() != CUIMapName::HIDDEN && frames < 100) {
        drawn = Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 67, 1);
    EXPECT_FALSE(drawn);  // the frame that reaches zero draws nothing
    EXPECT_FALSE(Frame());
}

TEST_F(MapNameBanner, EnteringAgainRestartsAndTheTournamentWorldHidesIt) {
    m_banner.ShowMapName();
    for (int i = 0; i < 10; ++i) Frame();
    m_banner.ShowMapName();  // the same world: shown again from its first opacity
    EXPECT_EQ(m_banner.GetState(), CUIMapName::FADING_IN);
    EXPECT_FLOAT_EQ(m_banner.GetAlpha(), 0.2f);
    EXPECT_EQ(m_banner.GetShownWorld(), 3);
    g_MapManager.WorldActive = 40;
    m_banner.ShowMapName();
    EXPECT_FALSE(m_banner.IsShowing());
    EXPECT_FALSE(Frame());
    EXPECT_EQ(m_banner.GetShownWorld(), 3);
}

TEST_F(MapNameBanner, AWorldWithoutAPictureReleasesTheLastOneAndDrawsNothing) {
    m_banner.ShowMapName();
    ASSERT_TRUE(Frame());
    g_MapManager.WorldActive = 5;
    m_banner.ShowMapName();
    EXPECT_EQ(g_GlobalBitmap.FindTexture(TEXTURE_MAP_NAME), nullptr);
    EXPECT_FALSE(Frame());
    EXPECT_NEAR(m_banner.GetAlpha(), 0.215f, 1e-6);
    // Back in a listed world its picture is loaded and drawn.
    g_MapManager.WorldActive = 3;
    m_banner.ShowMapName();
    EXPECT_EQ(LoadedFile(), "ravor.tga");
    EXPECT_TRUE(Frame());
}

TEST_F(MapNameBanner, KeepsItsPixelSizeAndFollowsTheScreenCentre) {
    const struct {
        unsigned w, h;
        float left, top;  // window pixels, y down
    } cases[] = {{1280, 960, 557, 440}, {640, 480, 237, 220}, {800, 600, 317, 275}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        g_iWindowWidth = c.w;
        g_iWindowHeight = c.h;
        g_fScreenRateX = c.w / 640.0f;
        g_fScreenRateY = c.h / 480.0f;
        m_banner.ShowMapName();
        ASSERT_EQ(LoadedFile(), "ravor.tga");
        NameAsId(TEXTURE_MAP_NAME);
        ResetRenderStateCache();
        ASSERT_TRUE(Frame());
        EXPECT_EQ(glrec::Named("BindTexture").at(0).args[1], TEXTURE_MAP_NAME);
        const std::vector<glrec::Call> v = glrec::Named("Vertex2f");
        ASSERT_EQ(v.size(), 4u);
        EXPECT_FLOAT_EQ(v[0].args[0], c.left);
        EXPECT_FLOAT_EQ(v[0].args[1], c.h - c.top);
        EXPECT_FLOAT_EQ(v[2].args[0], c.left + 166);
        EXPECT_FLOAT_EQ(v[2].args[1], c.h - c.top - 90);
        // Of the 256 x 128 picture only its top-left 166 x 90 pixels.
        float sMin = 1, sMax = 0, tMin = 1, tMax = 0;
        for (const glrec::Call& t : glrec::Named("TexCoord2f")) {
            sMin = std::min(sMin, float(t.args[0])), sMax = std::max(sMax, float(t.args[0]));
            tMin = std::min(tMin, float(t.args[1])), tMax = std::max(tMax, float(t.args[1]));
        }
        EXPECT_FLOAT_EQ(sMin, 0.0f);
        EXPECT_FLOAT_EQ(sMax, 166.0f / 256.0f);
        EXPECT_FLOAT_EQ(tMax - tMin, 90.0f / 128.0f);
        // Its colour carries the fade, and the pass after it starts white with blending off.
        EXPECT_NEAR(glrec::Named("Color4f").at(0).args[3], m_banner.GetAlpha(), 1e-6);
        EXPECT_EQ(glrec::Named("Color4f").back().args, (std::vector<double>{1, 1, 1, 1}));
        EXPECT_EQ(g_iBlendState, 0);
    }
}

}  // namespace
