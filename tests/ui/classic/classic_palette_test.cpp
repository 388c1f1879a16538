// The classic palette's colours and alphas, and where the tab and separator helpers draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/screen_size.h"
#include "platform/gl_api.h"
#include "support/gl_recorder.h"
#include "ui/classic/classic_palette.h"

namespace {

// Runs the palette and drawing helpers against the GL recorder and checks the calls they leave
// behind, so no window is needed. The colour tests clear the record, set one entry and look up the
// last Color4ub. The shape tests rebuild rectangles from the vertices between Begin and End and
// compare them in drawing order, so a helper that paints the same shapes in another order fails.
// TearDown loads the real GL entry points again after each test.
class PaletteTest : public ::testing::Test {
protected:
    void SetUp() override { glrec::Install(); }
    void TearDown() override { platform::LoadRealGlApi(); }
    static std::vector<double> LastColour() {
        const auto& calls = glrec::Calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->name == "Color4ub") return it->args;
        return {};
    }
};

TEST_F(PaletteTest, EntriesGiveTheirColourAndScaledAlpha) {
    struct Case {
        int entry;
        float factor;
        std::vector<double> rgba;
    };
    // The factor scales the alpha and the fraction is dropped: entry 3 has alpha 179, and at 0.5
    // the 89.5 is expected as 89. A factor above 1 is accepted too, with 254 expected for entry 5
    // at 2.0.
    const Case cases[] = {
        {3, 1.0f, {0, 0, 0, 179}},        {2, 0.5f, {106, 97, 88, 127}},    {0, 1.0f, {146, 134, 121, 255}},
        {1, 1.0f, {37, 37, 37, 255}},     {3, 0.5f, {0, 0, 0, 89}},         {12, 1.0f, {0, 0, 8, 255}},
        {17, 0.3f, {209, 188, 134, 76}},  {18, 1.0f, {205, 209, 133, 255}}, {5, 2.0f, {53, 49, 48, 254}},
    };
    for (const Case& c : cases) {
        glrec::Clear();
        SetWindowColor(c.entry, c.factor);
        EXPECT_EQ(LastColour(), c.rgba) << "entry " << c.entry << " factor " << c.factor;
    }
}

TEST_F(PaletteTest, AnEntryOutsideThePaletteLeavesTheColour) {
    // Entry 18 still has a colour in the table above, so 19 is the first index past the end. An
    // empty result means that no Color4ub was recorded since Clear().
    for (int entry : {19, -1, 100}) {
        glrec::Clear();
        SetWindowColor(entry, 1.0f);
        EXPECT_TRUE(LastColour().empty()) << entry;
    }
}

// Each drawn rectangle in virtual units with the red value of the colour it was drawn in.
struct Painted {
    double red, left, top, width, height;
    bool operator==(const Painted& o) const {
        return red == o.red && left == o.left && top == o.top && width == o.width && height == o.height;
    }
};

std::vector<Painted> PaintedRects() {
    std::vector<Painted> out;
    double red = -1;
    std::vector<std::pair<double, double>> corners;
    for (const glrec::Call& c : glrec::Calls()) {
        if (c.name == "Color4ub") red = c.args[0];
        if (c.name == "Begin") corners.clear();
        // GL's y grows upwards, so it is turned into a distance from the top; this holds only
        // while the window is 480 high. Vertices at y 430 and 429 give top 50 and height 1.
        if (c.name == "Vertex2f") corners.emplace_back(c.args[0], 480 - c.args[1]);
        if (c.name != "End" || corners.empty()) continue;
        double l = corners[0].first, r = l, t = corners[0].second, b = t;
        for (const auto& p : corners) {
            l = std::min(l, p.first), r = std::max(r, p.first);
            t = std::min(t, p.second), b = std::max(b, p.second);
        }
        out.push_back({red, l, t, r - l, b - t});
    }
    return out;
}

class PaletteShapesTest : public PaletteTest {
protected:
    void SetUp() override {
        PaletteTest::SetUp();
        m_SavedW = g_iWindowWidth, m_SavedH = g_iWindowHeight;
        SetWindowSize(640, 480);
    }
    void TearDown() override {
        SetWindowSize(m_SavedW, m_SavedH);
        PaletteTest::TearDown();
    }
    unsigned m_SavedW = 0, m_SavedH = 0;
};

TEST_F(PaletteShapesTest, TheSelectedTabIsOpenTowardsItsPageAndTheOthersClosed) {
    glrec::Clear();
    DrawTabs(100, 50, 40, 16, 2, 1);
    // Tab 1 starts at 100 + 40 = 140, yet its left side is drawn at 139, over the right side of
    // tab 0. Its fill ends at 51 + 15 = 66 with no bottom line.
    const std::vector<Painted> expected = {
        // tab 0, not selected: top one lower, right side, bottom, entry 6 fill
        {106, 100, 51, 40, 1}, {106, 139, 51, 1, 15}, {106, 100, 65, 40, 1}, {26, 100, 52, 39, 13},
        // tab 1, selected: top, both sides, entry 5 fill down to the page
        {106, 140, 50, 40, 1}, {106, 139, 50, 1, 16}, {106, 179, 50, 1, 16}, {53, 140, 51, 39, 15},
    };
    EXPECT_EQ(PaintedRects(), expected);
}

TEST_F(PaletteShapesTest, TheSeparatorIsTwoLinesAroundADarkFill) {
    glrec::Clear();
    DrawVerticalSeparator(200, 30, 90);
    const std::vector<Painted> expected = {{106, 200, 30, 1, 90}, {106, 204, 30, 1, 90}, {37, 201, 30, 3, 90}};
    EXPECT_EQ(PaintedRects(), expected);
}

}  // namespace
