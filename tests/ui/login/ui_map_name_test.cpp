// The map-name banner: its fade in, five-second hold and fade out, and where it is drawn.
#include <vector>

#include "assets/texture_registry.h"
#include "data/world_number.h"
#include "platform/clock.h"
#include "support/overlay_fixture.h"
#include "ui/login/ui_map_name.h"

namespace {

class MapNameBanner : public OverlayDrawing {
protected:
    void SetUp() override {
        OverlayDrawing::SetUp();
        LoadPicture(TEXTURE_MAP_NAME);
        platform::UseManualClock(1000);
        m_savedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 3;
        m_banner.Init();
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

    int m_savedWorld = 0;
    CUIMapName m_banner;
};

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

TEST_F(MapNameBanner, WithoutItsPictureTheBannerFadesButDrawsNothing) {
    g_GlobalBitmap.UnloadImage(TEXTURE_MAP_NAME, true);
    m_banner.ShowMapName();
    EXPECT_FALSE(Frame());
    EXPECT_NEAR(m_banner.GetAlpha(), 0.215f, 1e-6);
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
        ResetRenderStateCache();
        ASSERT_TRUE(Frame());
        EXPECT_EQ(glrec::Named("BindTexture").at(0).args[1], TEXTURE_MAP_NAME);
        const std::vector<glrec::Call> v = glrec::Named("Vertex2f");
        ASSERT_EQ(v.size(), 4u);
        EXPECT_FLOAT_EQ(v[0].args[0], c.left);
        EXPECT_FLOAT_EQ(v[0].args[1], c.h - c.top);
        EXPECT_FLOAT_EQ(v[2].args[0], c.left + 166);
        EXPECT_FLOAT_EQ(v[2].args[1], c.h - c.top - 90);
        // Its colour carries the fade, and the pass after it starts white with blending off.
        EXPECT_NEAR(glrec::Named("Color4f").at(0).args[3], m_banner.GetAlpha(), 1e-6);
        EXPECT_EQ(glrec::Named("Color4f").back().args, (std::vector<double>{1, 1, 1, 1}));
        EXPECT_EQ(g_iBlendState, 0);
    }
}

}  // namespace
