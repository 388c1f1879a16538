// Ground-item labels read back from a real window: the colour kinds, the set-item box, the place over the
// item or at the mouse, and which items the name window labels with and without Alt; and the tooltip
// box's line colours over the same frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "core/camera.h"
#include "core/language_helper.h"
#include "core/mouse_state.h"
#include "core/screen_size.h"
#include "data/items/tooltip_lines.h"
#include "fakes/hero/ui_windows_calls.h"
#include "items/item_label.h"
#include "items/tooltip_box.h"
#include "platform/window.h"
#include "ui/classic/classic_fixture.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/windows/hud/name_window.h"

namespace {

using classic_test::ClassicPixelTest;

// An .OZT of an 8 x 8 picture of one colour (blue, green, red, alpha).
void WriteOzt(const std::string& path, const uint8_t bgra[4]) {
    std::vector<uint8_t> b(4 + 18, 0);
    const uint8_t header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 8, 0, 32, 0};
    std::copy(header, header + 18, b.begin() + 4);
    for (int i = 0; i < 8 * 8; ++i) b.insert(b.end(), bgra, bgra + 4);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

class ItemLabelTest : public ClassicPixelTest {
protected:
    void SetUp() override {
        ClassicPixelTest::SetUp();
        if (HasFatalFailure()) return;
        // Clear frame pieces, so the frame leaves the box as it is.
        const uint8_t clear[4] = {0, 0, 0, 0};
        LoadFramePieces(clear, "clear");
        if (HasFatalFailure()) return;
        ClearGroundItems();
        g_bWindowActive = true;
        CKeyStateTable::GetInstance().Clear();
    }
    void TearDown() override {
        CKeyStateTable::GetInstance().Clear();
        g_bWindowActive = false;
        ClearGroundItems();
        ClassicPixelTest::TearDown();
    }
    void LoadFramePieces(const uint8_t bgra[4], const char* tag) {
        const std::string dir = classic_test::ScratchDir(std::string("frame_") + tag + "_" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        for (int id = TEXTURE_TOOLTIP_TOP_LEFT; id <= TEXTURE_TOOLTIP_BOTTOM_RIGHT; ++id) {
            const std::string name = dir + "/f" + std::to_string(id);
            WriteOzt(name + ".OZT", bgra);
            g_GlobalBitmap.UnloadImage(static_cast<uint32_t>(id), true);
            ASSERT_TRUE(g_GlobalBitmap.LoadImage(static_cast<uint32_t>(id), (name + ".tga").c_str(), GL_NEAREST,
                                                 GL_CLAMP_TO_EDGE));
        }
    }
    // The smallest rectangle holding every pixel of the colour (r, g, b): left, top, right, bottom
    // (the last two one past it).
    std::array<int, 4> Extent(uint8_t r, uint8_t g, uint8_t b) const {
        std::array<int, 4> e{640, 480, -1, -1};
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const uint8_t* p = At(frame, x, y);
                if (p[0] != r || p[1] != g || p[2] != b) continue;
                e = {std::min(e[0], x), std::min(e[1], y), std::max(e[2], x + 1), std::max(e[3], y + 1)};
            }
        return e;
    }
    static GROUND_ITEM& Lay(int index, const char* label, int x, int y, int color = 0) {
        GROUND_ITEM& r = g_GroundItems[index];
        std::snprintf(r.Label, sizeof r.Label, "%s", label);
        r.LabelColor = color;
        r.LabelEmphasis = 1;
        r.Item.type = 100;
        r.Item.setOption = 0;
        r.Object.Live = r.Object.Visible = 1;
        r.ScreenX = static_cast<int16_t>(x);
        r.ScreenY = static_cast<int16_t>(y);
        return r;
    }
    void Frame(void (*draw)()) {
        ClearTo(0.5f, 0.5f, 0.5f);
        Begin2DMode();
        draw();
        End2DMode();
        frame = ReadFrame();
    }
    // The brightest pixel inside a box, by the sum of its channels.
    std::array<int, 3> Brightest(const ItemLabelBox& b) const {
        std::array<int, 3> best{0, 0, 0};
        for (int y = static_cast<int>(b.top); y < static_cast<int>(b.top + b.height); ++y)
            for (int x = static_cast<int>(b.left); x < static_cast<int>(b.left + b.width); ++x) {
                const uint8_t* p = At(frame, x, y);
                if (p[0] + p[1] + p[2] > best[0] + best[1] + best[2]) best = {p[0], p[1], p[2]};
            }
        return best;
    }
    // A label's box starts at its top-left corner: dark there, the grey of the clear colour just outside.
    bool LabelAt(const ItemLabelBox& b) const {
        const uint8_t* in = At(frame, static_cast<int>(b.left) + 2, static_cast<int>(b.top) + 2);
        const uint8_t* out = At(frame, static_cast<int>(b.left) + 2, static_cast<int>(b.top) - 3);
        return in[0] < 60 && out[0] > 110;
    }
    std::vector<uint8_t> frame;
};

TEST_F(ItemLabelTest, EachColourKindDrawsItsTextColourOnADarkBox) {
    const struct {
        int kind;
        uint8_t rgb[3];
    } cases[] = {{0, {255, 255, 255}},  {1, {255, 204, 25}},  {2, {229, 135, 33}},   {3, {178, 178, 178}},
                 {4, {255, 76, 76}},    {6, {76, 76, 255}},   {11, {25, 255, 127}},  {13, {255, 255, 255}},
                 {14, {255, 127, 51}},  {15, {255, 255, 255}}, {-3, {255, 255, 255}}};
    for (const auto& c : cases) {
        Lay(4, "HHHH", 300, 200, c.kind);
        Frame([] { RenderColoredTextLine(g_GroundItems[4], true); });
        const ItemLabelBox box = LayoutItemLabel(g_GroundItems[4], true);
        const std::array<int, 3> text = Brightest(box);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(text[k], c.rgb[k], 4) << "kind " << c.kind << " channel " << k;
        const uint8_t* corner = At(frame, static_cast<int>(box.left) + 2, static_cast<int>(box.top) + 2);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(corner[k], 128 * 0.3, 4) << "black at 0.7 over the grey";
    }
}

TEST_F(ItemLabelTest, SetItemsGetABlueBoxAndGreenTextButMoneyDoesNot) {
    const struct {
        int type, set;
        bool blue;
    } cases[] = {{100, 1, true}, {100, 2, true}, {100, 5, true}, {100, 3, false}, {100, 4, false},
                 {ITEM_TYPE_MONEY, 1, false}};
    for (const auto& c : cases) {
        GROUND_ITEM& r = Lay(4, "HHHH", 300, 200, 4);
        r.Item.type = static_cast<int16_t>(c.type);
        r.Item.setOption = static_cast<uint8_t>(c.set);
        Frame([] { RenderColoredTextLine(g_GroundItems[4], true); });
        const ItemLabelBox box = LayoutItemLabel(r, true);
        const uint8_t* corner = At(frame, static_cast<int>(box.left) + 2, static_cast<int>(box.top) + 2);
        const std::array<int, 3> text = Brightest(box);
        const std::string what = "type " + std::to_string(c.type) + " set " + std::to_string(c.set);
        if (c.blue) {
            EXPECT_GT(corner[2], corner[0] + 60) << what;
            // Pure green text, darker than the blue box by the sum of its channels.
            int green = 0;
            for (int y = static_cast<int>(box.top); y < static_cast<int>(box.top + box.height); ++y)
                for (int x = static_cast<int>(box.left); x < static_cast<int>(box.left + box.width); ++x) {
                    const uint8_t* p = At(frame, x, y);
                    green += p[1] > 230 && p[0] < 40 && p[2] < 40;
                }
            EXPECT_GT(green, 5) << what;
        } else {
            EXPECT_NEAR(corner[2], corner[0], 4) << what;
            EXPECT_EQ(text[0], 255) << what << ": the red of kind 4";
        }
    }
}

TEST_F(ItemLabelTest, LabelsStandOverTheItemsScreenPointOrAtTheMouse) {
    GROUND_ITEM& r = Lay(4, "Wide label text", 200, 150);
    g_iMouseX = 450;
    g_iMouseY = 320;
    const ItemLabelBox over = LayoutItemLabel(r, true), mouse = LayoutItemLabel(r, false);
    // Both hang 2 right of and 12 above their point; the box is 4 narrower than its centring width.
    EXPECT_FLOAT_EQ(over.left + over.width / 2, 200.0f);
    EXPECT_FLOAT_EQ(over.top, 138.0f);
    EXPECT_FLOAT_EQ(mouse.left + mouse.width / 2, 450.0f);
    EXPECT_FLOAT_EQ(mouse.top, 308.0f);
    EXPECT_GT(over.width, 60.0f) << "the box holds the whole text";
    // Two units of dark on either side of the text, one below it.
    platform::TextSize text{0, 0};
    CUIRenderText::GetInstance()->SetFont(g_hFontBold);
    ASSERT_NE(GetLanguageHelper(), nullptr);
    GetLanguageHelper()->GetTextExtent(CUIRenderText::GetInstance()->GetFontDC(), r.Label, 0, &text);
    EXPECT_FLOAT_EQ(over.width, text.cx / g_fScreenRateX + 4);
    EXPECT_FLOAT_EQ(over.height, text.cy / g_fScreenRateY + 1);
    Frame([] { RenderColoredTextLine(g_GroundItems[4], true); });
    EXPECT_TRUE(LabelAt(over));
    EXPECT_FALSE(LabelAt(mouse));
    r.Label[0] = '\0';
    Frame([] { RenderColoredTextLine(g_GroundItems[4], true); });
    EXPECT_FALSE(LabelAt(over)) << "an empty label draws nothing";
}

// The frame's pieces lie over the box's rim, from one unit above and left of it: the label's right
// corner ends at the box's right edge, the tooltip's one unit past it; both end one unit below.
TEST_F(ItemLabelTest, TheFramePiecesLieOverTheRimOfTheLabelAndOfTheTooltipBox) {
    const uint8_t magenta[4] = {255, 0, 255, 255};
    LoadFramePieces(magenta, "solid");
    ASSERT_FALSE(HasFatalFailure());
    const GROUND_ITEM& r = Lay(4, "Wide label text", 200, 150);
    const ItemLabelBox label = LayoutItemLabel(r, true);
    Frame([] { RenderColoredTextLine(g_GroundItems[4], true); });
    const std::array<int, 4> drawn = Extent(255, 0, 255);
    const float want[4] = {label.left - 1, label.top - 1, label.left + label.width, label.top + label.height + 1};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(drawn[i], want[i], 1.0f) << "label frame edge " << i;

    ClearTooltipLines();
    int line = 0;
    PutTooltipLine(&line, "A line of a tooltip", 0, 0);
    PutTooltipLine(&line, "and its second line", 0, 0);
    Frame([] { RenderTooltipBox(320, 100, 2, 0, 3, 0, 1); });
    const TooltipBoxLayout box = LayoutTooltipBox(320, 100, 2, 0, 0);
    const std::array<int, 4> tip = Extent(255, 0, 255);
    const float wantTip[4] = {box.left - 1, box.top - 1, box.left + box.width + 1, box.top + box.height + 1};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(tip[i], wantTip[i], 1.0f) << "tooltip frame edge " << i;
    // Its middle is the box's own dark, not a piece.
    const uint8_t* middle = At(frame, static_cast<int>(box.left + box.width / 2), static_cast<int>(box.top + box.height / 2));
    EXPECT_FALSE(middle[0] == 255 && middle[1] == 0 && middle[2] == 255);
    ClearTooltipLines();
}

// The tooltip box over the same clear frame: each colour code's text, and code 9 green on blue.
TEST_F(ItemLabelTest, TooltipLinesDrawInTheirColourCodes) {
    const struct {
        int code;
        uint8_t rgb[3];  // the text's colour; 9 also draws its blue background
    } cases[] = {{0, {255, 255, 255}}, {2, {255, 51, 25}}, {4, {25, 255, 127}}, {9, {0, 255, 0}}};
    for (const auto& c : cases) {
        ClearTooltipLines();
        int line = 0;
        PutTooltipLine(&line, "HHHH", c.code, 1);
        Frame([] { RenderTooltipBox(320, 100, 1, 0, 3, 0, 1); });
        const TooltipBoxLayout layout = LayoutTooltipBox(320, 100, 1, 0, 0);
        const ItemLabelBox box{layout.left, layout.top, layout.width, layout.height};
        int matching = 0, blue = 0;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.top + box.height); ++y)
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.left + box.width); ++x) {
                const uint8_t* p = At(frame, x, y);
                bool near = true;
                for (int k = 0; k < 3; ++k) near &= std::abs(p[k] - c.rgb[k]) <= 6;
                matching += near;
                blue += p[2] > 180 && p[0] < 80;
            }
        EXPECT_GT(matching, 5) << "code " << c.code << " draws no text in its colour";
        EXPECT_EQ(blue > 20, c.code == 9) << "code " << c.code;
    }
    ClearTooltipLines();
}

TEST_F(ItemLabelTest, TheNameWindowLabelsItemsInViewWhileAltIsOnAndTheCursorItemOnlyOnce) {
    Lay(3, "Seen", 100, 100);
    Lay(5, "Out of view", 300, 100).Object.Visible = 0;
    Lay(7, "Gone", 500, 100).Object.Live = 0;
    Lay(9, "Pointed", 100, 300);
    g_iMouseX = 400;
    g_iMouseY = 350;
    static CNewUINameWindow window;
    CKeyStateTable& keys = CKeyStateTable::GetInstance();
    auto step = [&](bool altDown) {
        keys.StepKey(platform::VK_MENU, altDown);
        window.UpdateKeyEvent();
    };
    auto shown = [&](int index, bool atItem) { return LabelAt(LayoutItemLabel(g_GroundItems[index], atItem)); };
    const struct {
        int picked;
        bool altDown;
        bool seen, pointedAtMouse, pointedAtItem;
    } frames[] = {
        {-1, false, false, false, false},  // nothing pointed, Alt never pressed
        {9, false, false, true, false},    // the pointed item only, at the mouse
        {9, true, true, true, false},      // Alt pressed: on, the pointed one still only at the mouse
        {-1, false, true, false, true},    // released: stays on
        {-1, true, true, false, true},     // pressed again: off, but down
        {-1, true, true, false, true},     // held
        {-1, false, false, false, false},  // released: off
    };
    for (size_t i = 0; i < sizeof frames / sizeof frames[0]; ++i) {
        const auto& f = frames[i];
        fakes::g_iSelectedItem = f.picked;
        step(f.altDown);
        Frame([] { window.Render(); });
        EXPECT_EQ(shown(3, true), f.seen) << "frame " << i;
        EXPECT_EQ(shown(9, false), f.pointedAtMouse) << "frame " << i;
        EXPECT_EQ(shown(9, true), f.pointedAtItem) << "frame " << i;
        EXPECT_FALSE(shown(5, true)) << "frame " << i;
        EXPECT_FALSE(shown(7, true)) << "frame " << i;
    }
    EXPECT_FALSE(window.ShowsAllItemNames());
}

}  // namespace
