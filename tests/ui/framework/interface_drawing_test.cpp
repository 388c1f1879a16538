// The framework's drawing helpers: packed colours, the cursor test, the half-texel pictures, the
// framed panel and coloured texts, read from the GL recorder.
#include <gtest/gtest.h>

#include "platform/text_dc.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/framework_fixture.h"

namespace {

using framework_test::Quad;
using framework_test::RecordedQuads;
using framework_test::TextureName;

// Checks the drawing helpers by the GL calls they leave in the recorder, not by pixels. A test
// loads blank white textures where it needs them, clears the recorder, calls a helper, then reads
// back the quads and colour calls. The clear has to come after the loading and before the helper,
// so that counts and first or last calls belong to the helper alone. The fixture swaps in its own
// texture-name generator after the base set-up, and keeps the pictures it writes in a directory
// named after the running test.
class InterfaceDrawingTest : public classic_test::ClassicTest {
protected:
    void SetUp() override {
        ClassicTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be asked for here before the GL table is touched.
        if (HasFatalFailure()) return;
        gl.GenTextures = framework_test::CountingGenTextures;
        dir = classic_test::ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // The picture is written with the ending .OZT but asked for as .tga, so a load succeeds only
    // if the loader turns the one name into the other. A failed assertion leaves this helper, not
    // the test that called it.
    void Load(int id, int w, int h) {
        const std::string name = dir + "/t" + std::to_string(id);
        classic_test::WriteWhiteOzt(name + ".OZT", w, h);
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(static_cast<uint32_t>(id), (name + ".tga").c_str(), GL_NEAREST, GL_CLAMP_TO_EDGE));
    }
    std::string dir;
};

TEST_F(InterfaceDrawingTest, ColoursPackRedLowestAndAlphaHighest) {
    EXPECT_EQ(MakeColorRGBA(255, 0, 0, 255), 0xFF0000FFu);
    EXPECT_EQ(MakeColorRGBA(255, 255, 255, 255), static_cast<uint32_t>(-1));
    // Red 0x12 lands in bits 0 to 7, green 0x34 in 8 to 15, blue 0x56 in 16 to 23 and alpha 0x78
    // in the top byte, so the number reads backwards from the arguments.
    EXPECT_EQ(MakeColorRGBA(0x12, 0x34, 0x56, 0x78), 0x78563412u);
    EXPECT_EQ(MakeColorRGBA(0x1FF, 0, 0, 0), 0xFFu) << "each channel taken as a byte";
}

TEST_F(InterfaceDrawingTest, TheCursorIsInsideFromTheNearEdgesUpToButNotIncludingTheFarOnes) {
    const struct {
        int x, y;
        // The rectangle starts at 10 and is 5 long, so 10 to 14 are inside and 10 + 5 = 15 is
        // already out, on both axes.
        bool inside;
    } cases[] = {{10, 10, true}, {14, 14, true}, {15, 10, false}, {10, 15, false}, {9, 12, false}, {12, 9, false}};
    for (const auto& c : cases) {
        g_iMouseX = c.x;
        g_iMouseY = c.y;
        EXPECT_EQ(IsMouseInRect(10, 10, 5, 5), c.inside) << c.x << "," << c.y;
    }
}

TEST_F(InterfaceDrawingTest, PicturesSampleTexelCentresOfTheirAtlasPlace) {
    Load(31900, 16, 16);
    Load(31901, 64, 32);
    glrec::Clear();
    RenderImage(31900, 100, 50, 16, 16);
    RenderImageAt(31901, 0, 0, 10, 8, 20, 12);
    RenderImageRow3(31901, 0, 0, 30, 10, 4, 30, 30, 10);
    std::vector<Quad> q = RecordedQuads();
    ASSERT_EQ(q.size(), 3u);
    // Half a texel of a 16-texel picture is 0.5 / 16 = 1 / 32, and the far edge is 15.5 / 16 = 31
    // / 32.
    EXPECT_DOUBLE_EQ(q[0].u, 1 / 32.0);
    EXPECT_DOUBLE_EQ(q[0].u2, 31 / 32.0);
    EXPECT_DOUBLE_EQ(q[0].v, 1 / 32.0);
    EXPECT_DOUBLE_EQ(q[0].v2, 31 / 32.0);
    EXPECT_DOUBLE_EQ(q[0].x, 100);
    EXPECT_DOUBLE_EQ(q[0].y, 50);
    // At texel (20, 12), 10 x 8 texels: from the first texel's centre to the last one's.
    EXPECT_NEAR(q[1].u, 20.5 / 64, 1e-6);
    EXPECT_NEAR(q[1].u2, 29.5 / 64, 1e-6);
    EXPECT_NEAR(q[1].v, 12.5 / 32, 1e-6);
    EXPECT_NEAR(q[1].v2, 19.5 / 32, 1e-6);
    // The button-row form: the row's top is a third of its texel offset.
    EXPECT_NEAR(q[2].u, 4.5 / 64, 1e-6);
    EXPECT_NEAR(q[2].v, 30.5 / 3 / 32, 1e-6);
    // The row form insets its size differently: the width is 30 - 0.4 = 29.6 texels, and the
    // height is 10 - 0.2 = 9.8 texels, divided by three like the top.
    EXPECT_NEAR(q[2].u2 - q[2].u, 29.6 / 64, 1e-6);
    EXPECT_NEAR(q[2].v2 - q[2].v, 9.8 / 32 / 3, 1e-6);

    glrec::Clear();
    RenderImageColored(31900, 0, 0, 16, 16, 0, 0, MakeColorRGBA(10, 20, 30, 40));
    RenderImageUV(31900, 0, 0, 16, 16, 0.25f, 0.5f, 0.125f, 0.25f, MakeColorRGBA(1, 2, 3, 4));
    q = RecordedQuads();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_DOUBLE_EQ(q[0].u, 1 / 32.0);
    EXPECT_DOUBLE_EQ(q[1].u, 0.25);
    // The last two coordinates are extents, not end points: 0.5 + 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(q[1].v2, 0.75);
    std::vector<glrec::Call> colours = glrec::Named("Color4ub");
    ASSERT_FALSE(colours.empty());
    EXPECT_EQ(colours.front().args, (std::vector<double>{10, 20, 30, 40}));
    EXPECT_EQ(colours.back().args, (std::vector<double>{1, 2, 3, 4}));
}

TEST_F(InterfaceDrawingTest, AFortyByTwentyFourPanelIsFilledAndFramedOnePixelOutside) {
    // The loop relies on the frame texture ids being consecutive, with the edges lying between the
    // first and the last corner.
    for (int id = TEXTURE_FRAME_TOP_LEFT; id <= TEXTURE_FRAME_BOTTOM_RIGHT; ++id) Load(id, 8, 8);
    glrec::Clear();
    RenderFrame(100, 200, 40, 24, MakeColorRGBA(0, 0, 0, 128));
    const std::vector<Quad> q = RecordedQuads();
    ASSERT_EQ(q.size(), 1u + 12 + 4) << "the fill, twelve edge pieces, four corners";
    EXPECT_EQ(glrec::Named("Color4ub").front().args, (std::vector<double>{0, 0, 0, 128}));
    EXPECT_DOUBLE_EQ(q[0].x, 100);
    EXPECT_DOUBLE_EQ(q[0].w, 40);
    EXPECT_DOUBLE_EQ(q[0].h, 24);
    // The border, one round at a time (top, bottom, left, right), then the four corners.
    struct Piece {
        int texture;
        double x, y, w, h;
    };
    const int T = TEXTURE_FRAME_TOP, B = TEXTURE_FRAME_BOTTOM, L = TEXTURE_FRAME_LEFT, R = TEXTURE_FRAME_RIGHT;
    // The outer frame is 42 x 26 from (99, 199). Between the 8-pixel corners 26 pixels remain
    // across, cut into 8 + 8 + 8 + 2, and 10 down, cut into 8 + 2. The sides therefore run out
    // after two rounds, and the last two rounds hold top and bottom pieces only.
    const Piece expected[] = {
        {T, 107, 199, 8, 8}, {B, 107, 217, 8, 8}, {L, 99, 207, 8, 8},  {R, 133, 207, 8, 8},
        {T, 115, 199, 8, 8}, {B, 115, 217, 8, 8}, {L, 99, 215, 8, 2},  {R, 133, 215, 8, 2},
        {T, 123, 199, 8, 8}, {B, 123, 217, 8, 8}, {T, 131, 199, 2, 8}, {B, 131, 217, 2, 8},
        {TEXTURE_FRAME_TOP_LEFT, 99, 199, 8, 8},     {TEXTURE_FRAME_TOP_RIGHT, 133, 199, 8, 8},
        {TEXTURE_FRAME_BOTTOM_LEFT, 99, 217, 8, 8},  {TEXTURE_FRAME_BOTTOM_RIGHT, 133, 217, 8, 8}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        // Quad 0 is the fill, so piece i is quad i + 1.
        const Quad& got = q[i + 1];
        const Piece& e = expected[i];
        EXPECT_EQ(got.texture, TextureName(e.texture)) << "piece " << i;
        EXPECT_DOUBLE_EQ(got.x, e.x) << "piece " << i;
        EXPECT_DOUBLE_EQ(got.y, e.y) << "piece " << i;
        EXPECT_DOUBLE_EQ(got.w, e.w) << "piece " << i;
        EXPECT_DOUBLE_EQ(got.h, e.h) << "piece " << i;
    }
}

TEST_F(InterfaceDrawingTest, APanelTooSmallForEdgePiecesGetsItsCornersOnly) {
    glrec::Clear();
    // With the one-pixel border the frame is 14 x 12, less than two 8-pixel corners either way, so
    // no length is left for an edge.
    RenderFrame(0, 0, 12, 10, MakeColorRGBA(1, 1, 1, 1));
    EXPECT_EQ(RecordedQuads().size(), 1u + 4);
}

TEST_F(InterfaceDrawingTest, ColouredTextRestoresTheRendererColoursAndKeepsTheFont) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetFont(g_hFontNormal);
    r->SetTextColor(0x11223344u);
    r->SetBgColor(0x55667788u);
    // The call gets its own colours and font. The colours must be back afterwards, but the bold
    // font stays selected, so later text that sets no font is drawn bold.
    RenderTextColored("Abc", 10, 10, 0, 0, g_hFontBold, MakeColorRGBA(255, 0, 0, 255), 0, 1);
    EXPECT_EQ(r->GetTextColor(), 0x11223344u);
    EXPECT_EQ(r->GetBgColor(), 0x55667788u);
    EXPECT_EQ(platform::GetTextDCFont(r->GetFontDC()), g_hFontBold);
}

}  // namespace
