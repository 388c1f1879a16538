// The boxes on screen: a common box with a text wrapped into two lines, and an item-model box whose
// model the boxes' camera draws over the panels, drawn in a real window and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/render_state.h"
#include "fakes/ui_windows/ui_framework_calls.h"
#include "support/display.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/item_msgbox.h"
#include "ui/framework/msgbox_layout.h"

using namespace VORN3B;

namespace {

// Draws real message boxes into a window and checks chosen pixels of the frame that is read back.
// Layouts open a question box and an item box behind it, and a hook draws a magenta square in
// place of the item's model, so the model, white text and dark blue background can be told apart
// by colour. Probe positions are written as the boxes' corner (205, 100) plus an offset. A test
// opens its boxes, closes one if it needs to, and only then draws, since a frame shows the state
// of that moment.
class CQuestionLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override {
        CNewUICommonMessageBox* box = GetMsgBox();
        if (!box) return false;
        box->CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL);
        box->AddText("Do you want to trade with this player right now?");
        return true;
    }
};

class CItemLayout : public TMsgBoxLayout<CNewUI3DItemCommonMsgBox> {
public:
    bool SetLayout() override {
        CNewUI3DItemCommonMsgBox* box = GetMsgBox();
        if (!box) return false;
        box->Create(MSGBOX_COMMON_TYPE_OKCANCEL);
        box->AddText("Sell this item?");
        return true;
    }
};

// The item's model: a magenta square in the camera's projection, at the slot's place on the screen.
void DrawSquareModel(float x, float y, float w, float h, int, uint32_t, uint8_t, uint8_t, bool) {
    const float W = static_cast<float>(g_iWindowWidth), H = static_cast<float>(g_iWindowHeight);
    // Half of a one-degree field of view: tan(0.5 degrees) is about 0.00873, so at depth 500 the
    // screen's half height is about 4.36 units.
    const float depth = 500.0f, halfTan = std::tan(0.5f * 3.14159265f / 180.0f);
    // Undoes the projection for a point on the 640 x 480 layout. For x 255 in a 4:3 window: 255 /
    // 640 * 2 - 1 = -0.203, times 4.36 * 4 / 3 gives about -1.18. The y axis is flipped because
    // the screen counts downwards and the eye space upwards.
    auto eye = [&](float vx, float vy, float* ex, float* ey) {
        const float ndcX = vx / 640.0f * 2 - 1, ndcY = 1 - vy / 480.0f * 2;
        *ex = ndcX * depth * halfTan * W / H;
        *ey = ndcY * depth * halfTan;
    };
    float x0, y0, x1, y1;
    eye(x, y, &x0, &y0);
    eye(x + w, y + h, &x1, &y1);
    // Texturing is turned off so that the colour comes out as plain magenta. White and texturing
    // are set again at the end, because GL state carries over to whatever is drawn next.
    DisableTexture2D();
    gl.Color4f(1, 0, 1, 1);
    gl.Begin(GL_QUADS);
    // The corners run top left, bottom left, bottom right, top right, which is counter-clockwise
    // on screen, the front side by GL's default.
    gl.Vertex3f(x0, y0, -depth);
    gl.Vertex3f(x0, y1, -depth);
    gl.Vertex3f(x1, y1, -depth);
    gl.Vertex3f(x1, y0, -depth);
    gl.End();
    gl.Color4f(1, 1, 1, 1);
    EnableTexture2D();
}

class MsgBoxPictureTest : public framework_test::FrameworkPixelTest {
protected:
    void SetUp() override {
        // The check comes before the base set-up, which needs the display.
        if (!test_support::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        framework_test::FrameworkPixelTest::SetUp();
        fakes::g_pDrawItemInSlot = DrawSquareModel;
    }
    void TearDown() override {
        // GoogleTest runs TearDown after a skipped SetUp too, and the base has nothing to take
        // down then.
        if (IsSkipped()) return;
        framework_test::FrameworkPixelTest::TearDown();
    }
    std::vector<uint8_t> Draw(const char* name) {
        ClearTo(0.1f, 0.1f, 0.3f);
        CNewUISystem::GetInstance()->Render();
        std::vector<uint8_t> frame = ReadFrame();
        // Kept beside the other test files for a person to look at.
        const std::string path = std::string(VASK_BINARY_DIR) + "/test_scratch/msgbox_" + name + ".ppm";
        // The picture is an extra, so a file that can't be opened is passed over and the test goes
        // on.
        if (FILE* f = std::fopen(path.c_str(), "wb")) {
            std::fprintf(f, "P6 640 480 255\n");
            // Frame pixels are four bytes wide and the file takes three, so the alpha byte is left
            // out.
            for (size_t i = 0; i < frame.size(); i += 4) std::fwrite(&frame[i], 1, 3, f);
            std::fclose(f);
        }
        return frame;
    }
    // The clear colour 0.1, 0.1, 0.3 is 25.5, 25.5, 76.5 in bytes; one step either way allows for
    // rounding.
    static bool IsBackground(const uint8_t* p) { return std::abs(p[0] - 26) <= 1 && std::abs(p[1] - 26) <= 1 && std::abs(p[2] - 77) <= 1; }
    static bool IsMagenta(const uint8_t* p) { return p[0] >= 250 && p[1] <= 5 && p[2] >= 250; }
    static bool IsWhite(const uint8_t* p) { return p[0] >= 240 && p[1] >= 240 && p[2] >= 240; }
    // The rows between y0 and y1 holding white text ink in the columns x0..x1, as runs of rows.
    static std::vector<std::pair<int, int>> InkRows(const std::vector<uint8_t>& f, int x0, int x1, int y0, int y1) {
        std::vector<std::pair<int, int>> runs;
        for (int y = y0; y < y1; ++y) {
            bool ink = false;
            for (int x = x0; x < x1 && !ink; ++x) ink = IsWhite(At(f, x, y));
            if (!ink) continue;
            if (!runs.empty() && runs.back().second == y - 1) runs.back().second = y;
            else runs.emplace_back(y, y);
        }
        return runs;
    }
};

TEST_F(MsgBoxPictureTest, ACommonBoxShowsItsTwoLinesAndTheWaitingItemBoxItsModel) {
    {
        // Both holders end with this block, so the frame is drawn from boxes whose layouts are
        // gone.
        CLayoutHolder<CQuestionLayout> question;
        ASSERT_TRUE(OpenMsgBox(&question));
        CLayoutHolder<CItemLayout> item;
        ASSERT_TRUE(OpenMsgBox(&item));
    }
    auto* common = dynamic_cast<CNewUICommonMessageBox*>(Boxes()->GetCurrentMsgBox());
    ASSERT_NE(common, nullptr);
    ASSERT_EQ(common->GetLines().size(), 2u) << "the question wraps into two lines";
    EXPECT_EQ(common->GetHeight(), 117);

    const std::vector<uint8_t> f = Draw("common");
    EXPECT_TRUE(IsBackground(At(f, 100, 50))) << "outside the box";
    EXPECT_TRUE(IsBackground(At(f, 205 + 240, 150)));
    EXPECT_FALSE(IsBackground(At(f, 205 + 200, 100 + 30))) << "the frame's top";
    EXPECT_FALSE(IsBackground(At(f, 205 + 200, 100 + 100))) << "the frame's bottom";
    // The button is found from the box's lower edge, 100 + 117 - 50 + 15 = 182, so this probe
    // depends on the height checked above.
    EXPECT_FALSE(IsBackground(At(f, 205 + 145 + 45, 100 + 117 - 50 + 15))) << "the Cancel button";
    // Two lines of white text centred on the frame, the first from y 135, below the top edge.
    const std::vector<std::pair<int, int>> lines = InkRows(f, 205, 435, 120, 200);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_GE(lines[0].first, 135);
    EXPECT_LT(lines[0].second, lines[1].first);
    // The limits start at the opposite ends, so the first white pixel replaces both.
    int left = 640, right = 0;
    for (int y = lines[0].first; y <= lines[0].second; ++y)
        for (int x = 205; x < 435; ++x)
            if (IsWhite(At(f, x, y))) left = std::min(left, x), right = std::max(right, x);
    // The middle of the frame is at 320; four pixels either way leave room for the uneven sides of
    // the glyphs.
    EXPECT_NEAR((left + right) / 2.0, 205 + 115, 4) << "centred on the 230-wide frame";
    // The waiting item box draws no panel, but its model is drawn over the common box.
    EXPECT_TRUE(IsMagenta(At(f, 205 + 50, 100 + 50)));
    EXPECT_FALSE(IsMagenta(At(f, 205 + 28, 100 + 50))) << "only inside its 40 x 40 slot";
    EXPECT_FALSE(IsMagenta(At(f, 205 + 72, 100 + 50)));
}

TEST_F(MsgBoxPictureTest, TheItemBoxShowsItsPanelTextAndModelOnceTheOlderBoxCloses) {
    {
        CLayoutHolder<CQuestionLayout> question;
        ASSERT_TRUE(OpenMsgBox(&question));
        CLayoutHolder<CItemLayout> item;
        ASSERT_TRUE(OpenMsgBox(&item));
    }
    Boxes()->PostMsg(Boxes()->GetCurrentMsgBox(), MSGBOX_MSG_CLOSE);
    Tick();
    // A dynamic_cast of null gives null, so this also fails if no box is left.
    ASSERT_NE(dynamic_cast<CNewUI3DItemCommonMsgBox*>(Boxes()->GetCurrentMsgBox()), nullptr);

    const std::vector<uint8_t> f = Draw("item");
    EXPECT_TRUE(IsMagenta(At(f, 205 + 50, 100 + 50)));
    // The panel ends at 100 + 132 = 232: row 225 has to be covered, and row 240 just below has to
    // be background.
    EXPECT_FALSE(IsBackground(At(f, 205 + 200, 100 + 125))) << "the 132-high panel's bottom";
    EXPECT_TRUE(IsBackground(At(f, 205 + 100, 100 + 140)));
    // Its line is centred right of the model's column.
    const std::vector<std::pair<int, int>> lines = InkRows(f, 205 + 75, 435, 120, 200);
    ASSERT_EQ(lines.size(), 1u);
    int left = 640, right = 0;
    for (int y = lines[0].first; y <= lines[0].second; ++y)
        for (int x = 205 + 75; x < 435; ++x)
            if (IsWhite(At(f, x, y))) left = std::min(left, x), right = std::max(right, x);
    // The text column starts 60 into the frame and is 170 wide, up to the frame's right edge at
    // 435, so its middle is at 350.
    EXPECT_NEAR((left + right) / 2.0, 205 + 60 + 85, 4);
}

}  // namespace
