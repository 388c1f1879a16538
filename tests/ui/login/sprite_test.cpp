// Sprites and gauges on the recording backend: placement and hotspot, anchored and tiled resizing,
// frames and the animation step, cursor tests, plain and textured drawing, gauge fill by value.
#include <gtest/gtest.h>

#include "ui/login/gauge_bar.h"
#include "ui/login/login_fixture.h"
#include "ui/login/sprite.h"

using namespace login_test;

namespace {

class SpriteTest : public LoginTest {};

std::vector<double> TexCoords() {
    std::vector<double> out;
    for (const glrec::Call& c : glrec::Calls())
        if (c.name == "TexCoord2f") out.insert(out.end(), c.args.begin(), c.args.end());
    return out;
}

TEST_F(SpriteTest, PlacementInWindowPixelsWithTheHotspotAndTheScaledCursorTest) {
    CSprite s;
    s.Create(100, 20, -1);
    s.SetPosition(10, 30);
    s.Show(true);
    glrec::Clear();
    s.Render();
    std::vector<Quad> q = DrawnQuads();
    ASSERT_EQ(q.size(), 1u);
    // Top-left, bottom-left, bottom-right, top-right in OpenGL's upward y of a 600-pixel window.
    EXPECT_EQ(q[0].x[0], 10);
    EXPECT_EQ(q[0].x[2], 110);
    EXPECT_EQ(q[0].y[0], 570);
    EXPECT_EQ(q[0].y[1], 550);
    EXPECT_EQ(s.GetXPos(), 10);
    EXPECT_EQ(s.GetYPos(), 30);
    EXPECT_TRUE(s.CursorIn(10, 30));
    EXPECT_FALSE(s.CursorIn(110, 30));  // right and bottom edges are outside
    EXPECT_FALSE(s.CursorIn(10, 50));
    EXPECT_TRUE(s.CursorIn(109, 49));

    CSprite hot;
    hot.Create(100, 20, -1, 0, nullptr, 5, 5);
    hot.SetPosition(10, 30);
    EXPECT_EQ(hot.GetXPos(), 5);
    EXPECT_EQ(hot.GetYPos(), 25);

    // Scaled: the sprite lives in a 400 x 300 space drawn over the window.
    CSprite scaled;
    scaled.Create(100, 20, -1, 0, nullptr, 0, 0, false, 0, 2.0f, 2.0f);
    scaled.SetPosition(10, 30);
    scaled.Show(true);
    EXPECT_TRUE(scaled.CursorIn(20, 60));
    EXPECT_TRUE(scaled.CursorIn(219, 99));
    EXPECT_FALSE(scaled.CursorIn(220, 60));
    glrec::Clear();
    scaled.Render();
    q = DrawnQuads();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].x[0], 20);
    EXPECT_EQ(q[0].y[0], 540);  // (300 - 30) * 2

    // Hidden: nothing drawn, no cursor.
    s.Show(false);
    glrec::Clear();
    s.Render();
    EXPECT_TRUE(DrawnQuads().empty());
    EXPECT_FALSE(s.CursorIn(50, 40));
}

TEST_F(SpriteTest, AnchoredEdgesStayAndTiledTexturesRepeatInsteadOfStretching) {
    CSprite bottom;
    bottom.Create(100, 20, -1, 0, nullptr, 0, 0, false, SPRITE_ANCHOR_BOTTOM);
    bottom.SetPosition(10, 30);
    bottom.SetSize(0, 50, SPRITE_Y);
    EXPECT_EQ(bottom.GetHeight(), 50);
    EXPECT_EQ(bottom.GetYPos(), 0);  // the bottom stays at 50, the top grows up to 0
    bottom.SetPosition(10, 30);      // placed by its creation size: the bottom edge stays at 50
    EXPECT_EQ(bottom.GetYPos(), 0);

    CSprite right;
    right.Create(100, 20, -1, 0, nullptr, 0, 0, false, SPRITE_ANCHOR_RIGHT);
    right.SetPosition(10, 30);
    right.SetSize(160, 0, SPRITE_X);
    EXPECT_EQ(right.GetXPos(), -50);  // the right edge stays at 110
    EXPECT_EQ(right.GetWidth(), 160);

    LoadPicture(900, 4, 4);
    CSprite tiled;
    tiled.Create(4, 4, 900, 0, nullptr, 0, 0, true);
    tiled.SetSize(40, 8);
    tiled.Show(true);
    glrec::Clear();
    tiled.Render();
    const std::vector<double> uv = TexCoords();
    ASSERT_EQ(uv.size(), 8u);
    EXPECT_NEAR(uv[0], 0.5 / 4, 1e-6);  // top-left keeps its half-texel inset
    EXPECT_NEAR(uv[4], 10.0, 1e-6);     // bottom-right: 40 / 4 repeats across
    EXPECT_NEAR(uv[5], 2.0, 1e-6);      // and 8 / 4 down
}

TEST_F(SpriteTest, TexturedPlainAndUnloadedSpritesDrawTheirOwnWay) {
    LoadPicture(901, 64, 64);
    CSprite textured;
    textured.Create(32, 16, 901);
    textured.SetColor(10, 20, 30);
    textured.SetAlpha(40);
    textured.Show(true);
    CSprite plain;
    plain.Create(32, 16, -1);
    plain.Show(true);
    CSprite unloaded;  // an id the registry does not hold draws plain
    unloaded.Create(32, 16, 902);
    unloaded.Show(true);

    glrec::Clear();
    textured.Render();
    ASSERT_EQ(glrec::Named("Color4ub").size(), 1u);
    EXPECT_EQ(glrec::Named("Color4ub")[0].args, (std::vector<double>{10, 20, 30, 40}));
    const std::vector<double> uv = TexCoords();
    ASSERT_EQ(uv.size(), 8u);
    // Half-texel insets: (0.5, 0.5) to (31.5, 15.5) of 64 x 64.
    EXPECT_NEAR(uv[0], 0.5 / 64, 1e-6);
    EXPECT_NEAR(uv[3], 15.5 / 64, 1e-6);
    EXPECT_NEAR(uv[4], 31.5 / 64, 1e-6);
    EXPECT_TRUE(DrawnQuads()[0].textured);

    for (CSprite* s : {&plain, &unloaded}) {
        glrec::Clear();
        s->Render();
        EXPECT_TRUE(TexCoords().empty());
        EXPECT_EQ(glrec::Count("Disable", GL_TEXTURE_2D), s == &plain ? 1 : 0);  // once, then cached
        EXPECT_EQ(glrec::Count("BindTexture"), 0);
        EXPECT_EQ(s->GetTexWidth(), 0);
    }
}

TEST_F(SpriteTest, FramesMoveTheTextureWindowAndTheAnimationStepCountsItsInterval) {
    LoadPicture(903, 16, 64);
    const SpritePoint frames[4] = {{0, 0}, {0, 16}, {0, 32}, {0, 48}};
    CSprite s;
    s.Create(16, 16, 903, 4, frames);
    s.Show(true);
    auto topV = [&] {
        glrec::Clear();
        s.Render();
        return TexCoords()[1];
    };
    EXPECT_NEAR(topV(), 0.5 / 64, 1e-6);
    s.SetFrameRange(0, 3, 100.0, true);
    s.SetFrame(2);
    EXPECT_NEAR(topV(), 32.5 / 64, 1e-6);
    s.SetFrame(4);   // past the last frame
    s.SetFrame(-1);  // before the first
    EXPECT_EQ(s.GetCurrentFrame(), 2);
    EXPECT_NEAR(topV(), 32.5 / 64, 1e-6);

    // Every 40 ms: the frame changes on every third call and wraps.
    s.SetFrameRange(0, 3, 100.0, true);
    s.SetFrame(0);
    std::vector<int> seen;
    for (int i = 0; i < 15; ++i) {
        s.Update(40);
        seen.push_back(s.GetCurrentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0, 0, 1}));
    s.SetFrameRange(0, 3, 100.0, false);
    for (int i = 0; i < 20; ++i) s.Update(40);
    EXPECT_EQ(s.GetCurrentFrame(), 3);  // without the loop it stops on the last frame

    // An image record with a source corner is one frame there.
    CSprite piece;
    piece.CreateFromImage(SpriteImage{903, 0, 48, 16, 16});
    piece.Show(true);
    glrec::Clear();
    piece.Render();
    EXPECT_NEAR(TexCoords()[1], 48.5 / 64, 1e-6);
}

TEST_F(SpriteTest, GaugeFillsItsBarRectangleByValue) {
    LoadPicture(904, 4, 4);
    const GaugeRect bar = {0, 0, 656, 15};
    CGaugeBar g;
    g.Create(4, 15, 904, &bar);
    g.SetPosition(72, 540);
    g.Show(true);
    struct Case {
        unsigned value, maximum;
        int width;
    };
    for (const Case& c : {Case{0, 11, 0}, Case{1, 11, 59}, Case{10, 11, 596}, Case{11, 11, 656}, Case{5, 0, 656},
                          Case{150, 100, 656}}) {
        g.SetValue(c.value, c.maximum);
        EXPECT_EQ(g.GetBar().GetWidth(), c.width) << c.value << "/" << c.maximum;
        EXPECT_EQ(g.GetBar().GetXPos(), 72);
    }
    // The bar's texture repeats along it: u runs to width / 4.
    g.SetValue(1, 2);
    glrec::Clear();
    g.Render();
    EXPECT_NEAR(TexCoords()[4], 328.0 / 4, 1e-6);
    EXPECT_EQ(g.GetHeight(), 15);

    // Without a background the cursor test uses the bar rectangle moved by the position.
    const GaugeRect thin = {0, 0, 160, 4};
    CGaugeBar load;
    load.Create(160, 4, 904, &thin);
    load.SetPosition(100, 50);
    load.Show(true);
    CInput& input = CInput::GetInstance();
    struct Point {
        int x, y;
        bool in;
    };
    for (const Point& p : {Point{100, 50, true}, Point{259, 53, true}, Point{260, 50, false}, Point{100, 54, false},
                           Point{99, 50, false}}) {
        MoveTo(p.x, p.y);
        input.Update();
        EXPECT_EQ(load.CursorIn(), p.in) << p.x << "," << p.y;
    }
    load.Show(false);
    MoveTo(100, 50);
    input.Update();
    EXPECT_FALSE(load.CursorIn());
}

}  // namespace
