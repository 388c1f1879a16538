// The login scene's own pieces: the logo brightening over its glow, and when Escape opens the system menu.
#include <gtest/gtest.h>

#include <vector>

#include "app/login_scene.h"
#include "ui/login/login_fixture.h"
#include "ui/login/ui_mng.h"

using namespace login_test;

namespace {

class LoginSceneTest : public LoginTest {};

// The glow's and the logo's colour of each frame, from the recorded calls.
struct FrameColours {
    float glow, logo;
};
FrameColours RenderOneFrame() {
    glrec::Clear();
    RenderLoginLogo();
    std::vector<float> reds;
    for (const glrec::Call& c : glrec::Calls())
        if (c.name == "Color4f") reds.push_back(static_cast<float>(c.args[0]));
    EXPECT_EQ(reds.size(), 3u);  // glow, logo, then back to white
    return reds.size() >= 2 ? FrameColours{reds[0], reds[1]} : FrameColours{0, 0};
}

TEST_F(LoginSceneTest, TheLogoReachesFullColourAfter50FramesItsGlowAfter65AndTheFadeStopsAt10) {
    g_fLoginLogoFade = 0.0f;
    std::vector<FrameColours> frames;
    for (int i = 0; i < 520; ++i) frames.push_back(RenderOneFrame());
    EXPECT_NEAR(frames[0].logo, 0.02f, 1e-6);
    EXPECT_LT(frames[0].glow, 0.0f);  // invisible at first
    EXPECT_LT(frames[48].logo, 0.99f);
    EXPECT_GE(frames[49].logo, 0.999f);  // frame 50
    EXPECT_LT(frames[63].glow, 0.99f);
    EXPECT_GE(frames[64].glow, 0.999f);  // frame 65
    EXPECT_LT(frames[64].logo - frames[64].glow, 0.31f);
    EXPECT_NEAR(frames[499].logo, 10.0f, 1e-3);
    EXPECT_FLOAT_EQ(frames[519].logo, 10.0f);
    EXPECT_FLOAT_EQ(g_fLoginLogoFade, 10.0f);
}

TEST_F(LoginSceneTest, EscapeOpensTheSystemMenuOnlyOverTheServerListWithNothingElseOpen) {
    g_iSceneState = 2;
    CUIMng& m = GetUIMng();
    m.CreateLoginScene();
    m.ShowWin(&m.m_ServerSelWin);
    m.ShowWin(&m.m_LoginMainWin);
    m.SetEscapeToggle(true);
    EXPECT_TRUE(LoginSceneEscapeOpensMenu());
    m.SetEscapeToggle(false);
    EXPECT_FALSE(LoginSceneEscapeOpensMenu());
    m.SetEscapeToggle(true);
    CWin* const others[] = {&m.m_LoginWin, &m.m_MsgWin, &m.m_SysMenuWin, &m.m_OptionWin};
    for (CWin* w : others) {
        m.ShowWin(w);
        EXPECT_FALSE(LoginSceneEscapeOpensMenu());
        m.HideWin(w);
        EXPECT_TRUE(LoginSceneEscapeOpensMenu());
    }
    // Once a server is chosen the list is gone: Escape opens nothing.
    m.HideWin(&m.m_ServerSelWin);
    EXPECT_FALSE(LoginSceneEscapeOpensMenu());
    m.ShowWin(&m.m_ServerSelWin);
    m.HideWin(&m.m_LoginMainWin);
    EXPECT_FALSE(LoginSceneEscapeOpensMenu());
}

}  // namespace
