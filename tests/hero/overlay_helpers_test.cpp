// The overlay's drawing helpers: where the gauge lands when clamped, the framed text's blend state, and
// the chat block gauge's fill and caption.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "hero/chat/chat_input.h"
#include "hero/chat/chat_send.h"
#include "hero/requests/balloon_metrics.h"
#include "platform/ime.h"
#include "hero/overlay_helpers.h"
#include "support/overlay_fixture.h"

namespace {

// Corner 0 of each rectangle drawn, in interface units (y down).
std::vector<std::pair<double, double>> RectCorners() {
    std::vector<std::pair<double, double>> corners;
    const std::vector<glrec::Call> v = glrec::Named("Vertex2f");
    // Four recorded vertices make one rectangle, so every fourth one is its corner 0, and an
    // incomplete group at the end is skipped. OpenGL's y grows upwards, hence 480 - y.
    for (size_t i = 0; i + 3 < v.size(); i += 4) corners.push_back({v[i].args[0], 480 - v[i].args[1]});
    return corners;
}
// The width of rectangle n (corners 0 and 2 apart).
double RectWidth(size_t n) {
    const std::vector<glrec::Call> v = glrec::Named("Vertex2f");
    // Corner 2 lies diagonally opposite corner 0, so the difference in x is the width. at() throws
    // if rectangle n was not drawn, where [] would read past the end.
    return v.at(4 * n + 2).args[0] - v.at(4 * n).args[0];
}

using OverlayHelpers = OverlayDrawing;

TEST_F(OverlayHelpers, TheClampedGaugeStaysOneUnitFurtherInThanItNeeds) {
    const struct {
        float x, y, w, h;
        bool clamp;
        // The frame is 50 + 4 = 54 wide, so 640 - 54 = 586 would just fit, yet the clamp gives
        // 585. The last case already sits at the limit and stays where it is.
        double frameX, frameY;
    } cases[] = {{600, 100, 50, 2, true, 585, 100},  {100, 430, 50, 2, true, 100, 426},
                 {-7, -3, 50, 2, true, 0, 0},         {-7, -3, 50, 2, false, -7, -3},
                 {600, 430, 50, 2, false, 600, 430}, {585, 426, 50, 2, true, 585, 426}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " clamp " << c.clamp);
        // Drops the previous case's vertices, so that rectangle numbers start from 0 again.
        glrec::Clear();
        RenderGaugeBar(c.x, c.y, c.w, c.h, 20, false, c.clamp);
        const auto corners = RectCorners();
        ASSERT_EQ(corners.size(), 4u);  // shadow, frame, track, fill
        EXPECT_DOUBLE_EQ(corners[0].first, c.frameX + 1);
        EXPECT_DOUBLE_EQ(corners[1].first, c.frameX);
        EXPECT_DOUBLE_EQ(corners[1].second, c.frameY);
        EXPECT_DOUBLE_EQ(corners[2].first, c.frameX + 2);
        // The frame adds 2 units on each side, which agrees with the track starting at frameX + 2.
        // The fill is as wide as the value passed in, 20.
        EXPECT_DOUBLE_EQ(RectWidth(1), c.w + 4);
        EXPECT_DOUBLE_EQ(RectWidth(3), 20);
        EXPECT_EQ(g_iBlendState, 0);
    }
}

TEST_F(OverlayHelpers, TheGaugesSchemesColourFrameTrackAndFill) {
    const struct {
        bool red;
        std::vector<std::vector<double>> colours;
    } cases[] = {{false, {{0, 0.2, 0.2}, {0, 50 / 255.0, 50 / 255.0}, {0, 200 / 255.0, 50 / 255.0}}},
                 {true, {{0.2, 0, 0}, {50 / 255.0, 10 / 255.0, 0}, {200 / 255.0, 50 / 255.0, 0}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.red);
        glrec::Clear();
        RenderGaugeBar(10, 10, 50, 2, 5, c.red, true);
        const std::vector<glrec::Call> colours = glrec::Named("Color3f");
        // Four rectangles are drawn but three colours recorded: frame, track and fill, in that
        // order. The shadow sets none through Color3f.
        ASSERT_EQ(colours.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(colours[i].args[k], c.colours[i][k], 1e-6) << i << " " << k;
    }
}

TEST_F(OverlayHelpers, TheFramedTextLeavesTheBlendStateAsItFoundIt) {
    // The position in this array equals the g_iBlendState value that the function sets, which the
    // loop asserts before drawing. EnableAlphaBlend takes an argument, so a captureless lambda
    // wraps it to fit the pointer type.
    void (*const states[])() = {DisableAlphaBlend,   EnableAlphaBlendMultiply, [] { EnableAlphaBlend(true); },
                                EnableAdditiveBlend, EnableSubtractBlend,      EnableScreenBlend,
                                EnableAlphaBlendNoDepth};
    const int after[] = {0, 1, 2, 3, 4, 5, 0};  // the no-depth state is not put back
    for (int s = 0; s < 7; ++s) {
        SCOPED_TRACE(s);
        textrec::Texts().clear();
        states[s]();
        ASSERT_EQ(g_iBlendState, s);
        RenderFramedText(120, 60, "Hold");
        EXPECT_EQ(g_iBlendState, after[s]);
        ASSERT_EQ(textrec::Texts().size(), 1u);
        const textrec::Text& t = textrec::Texts()[0];
        EXPECT_EQ(t.x, 120);
        EXPECT_EQ(t.y, 60);
        EXPECT_EQ(t.alignment, 1);
        EXPECT_EQ(t.colour, textrec::Rgba(255, 255, 255));
        EXPECT_EQ(t.font, g_hFontNormal);
    }
    // The frame's top line and the box start up and left of the text.
    const auto corners = RectCorners();
    // The vertex recording is not cleared inside the loop, so these low numbers belong to the
    // first pass. Rectangles 0 to 3 come before the box, which is number 4.
    ASSERT_GE(corners.size(), 5u);
    // The text is at (120, 60): the frame begins 2 units left and 3 up, the box 1 left and 2 up.
    EXPECT_DOUBLE_EQ(corners[0].first, 118);
    EXPECT_DOUBLE_EQ(corners[0].second, 57);
    EXPECT_DOUBLE_EQ(corners[4].first, 119);
    EXPECT_DOUBLE_EQ(corners[4].second, 58);
}

TEST_F(OverlayHelpers, TheMacroGaugeFillsWithTheBlockTimeAndGoesWithIt) {
    const int saved = g_ChatBlockTime;
    const struct {
        int blockTime;
        bool shown;
        // The fill is half the block time in whole units: 100 gives 50, the full width, 51 gives
        // 25 and 1 gives 0.
        double fill;
    } cases[] = {{100, true, 50}, {51, true, 25}, {1, true, 0}, {0, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blockTime);
        glrec::Clear();
        textrec::Texts().clear();
        g_ChatBlockTime = c.blockTime;
        RenderMacroTime();
        // The caption stands for the whole gauge here: at block time 0 there is no text, and the
        // checks below are skipped.
        ASSERT_EQ(textrec::Texts().size(), c.shown ? 1u : 0u);
        if (!c.shown) continue;
        EXPECT_EQ(textrec::Texts()[0].text, "Macro Time");
        EXPECT_EQ(textrec::Texts()[0].x, 295);  // (640 - 50) / 2 with no side window open
        EXPECT_EQ(textrec::Texts()[0].y, 392);
        const auto corners = RectCorners();
        // The fill counts as a rectangle even when its width is 0, as at block time 1.
        ASSERT_EQ(corners.size(), 4u);
        EXPECT_DOUBLE_EQ(corners[1].first, 295);
        // The gauge sits 12 units below the caption at 392.
        EXPECT_DOUBLE_EQ(corners[1].second, 404);
        EXPECT_DOUBLE_EQ(RectWidth(3), c.fill);
    }
    g_ChatBlockTime = saved;
}

TEST_F(OverlayHelpers, AnInputLineIsDrawnOnlyWithoutTheEditBoxesAndLeadsTheComposition) {
    const ChatInputLines savedLines = g_ChatInputLines;
    int savedX = 0, savedY = 0;
    // The composition window's position is global platform state that each case moves, so it is
    // read here and put back at the end.
    platform::GetImeCompositionWindow(&savedX, &savedY);
    std::memset(&g_ChatInputLines, 0, sizeof g_ChatInputLines);
    std::strcpy(g_ChatInputLines.text[0], "Orla");
    std::strcpy(g_ChatInputLines.text[2], "1234");
    g_ChatInputLines.masked[2] = 1;
    g_ChatInputLines.activeLine = 2;
    const struct {
        int mode, line;
        const char* drawn;  // null: nothing
        bool composition;   // the composition window moved to the line
    } cases[] = {{1, 0, nullptr, false}, {1, 2, nullptr, false}, {0, 0, "Orla", false},
                 {0, 2, "****", true},   {0, 10, nullptr, false}, {0, -1, nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " line " << c.line);
        g_bUseTextInputBoxes = c.mode;
        // A known position away from (100, 200), so that an unmoved window can be told from a
        // moved one.
        platform::SetImeCompositionWindow(1, 1);
        textrec::Texts().clear();
        RenderChatInputLine(100, 200, c.line);
        ASSERT_EQ(textrec::Texts().size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            EXPECT_EQ(textrec::Texts()[0].text, c.drawn);
            EXPECT_EQ(textrec::Texts()[0].x, 100);
            EXPECT_EQ(textrec::Texts()[0].y, 200);
        }
        int x = 0, y = 0;
        platform::GetImeCompositionWindow(&x, &y);
        EXPECT_EQ(x, c.composition ? 100 : 1);  // the recording renderer measures no width
        EXPECT_EQ(y, c.composition ? 200 : 1);
    }
    g_bUseTextInputBoxes = 1;
    g_ChatInputLines = savedLines;
    platform::SetImeCompositionWindow(savedX, savedY);
}

}  // namespace
