// The Doppelganger, Dododa Ridevido, golden archer and Zedivez windows in the running client, drawn from
// the sample pictures over the game window: the entry window's button greyed by its lock, the event
// frame's bar in the colours of its counter, the fortress and tower panels and the coupon box.
#include <cstdint>
#include <vector>

#include "support/game_window_gl.h"
#include "ui/windows/doppel_ganger_frame.h"
#include "ui/windows/doppel_ganger_window.h"

namespace {
class LateEventWindowsGl : public GameWindowGlTest {
protected:
    LateEventWindowsGl() : GameWindowGlTest("lateeventgl") {}
};

// The sample pictures' faces.
struct Rgb {
    int r, g, b;
};
constexpr Rgb kButtonFace{52, 96, 160}, kYellow{240, 230, 40}, kOrange{240, 140, 20}, kRed{220, 30, 30},
    kFramePanel{40, 30, 60}, kFortressPanel{70, 34, 30}, kTowerPanel{36, 40, 70}, kCouponWell{16, 20, 34};

int CountOf(const std::vector<uint8_t>& rgba, Rgb c) { return GameWindowGlTest::Count(rgba, c.r, c.g, c.b, 24); }

TEST_F(LateEventWindowsGl, TheEntryButtonGreysWithItsLockAndTheBarTakesTheCountersColours) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);

    // The entry window at (450, 0); its enter button at (68, 190) in its own face, or greyed.
    auto* entry = dynamic_cast<CNewUIDoppelGangerWindow*>(ui->GetNewUIWindow(67));
    ASSERT_NE(entry, nullptr);
    ui->Show(67);
    RenderFrame(ui);
    EXPECT_FALSE(Untouched(450, 0, 190, 429));
    const int freeFace = CountOf(Read(450 + 70, 192, 48, 18), kButtonFace);
    EXPECT_GT(freeFace, 300);
    entry->SetStatusValue(2);
    RenderFrame(ui);
    EXPECT_LT(CountOf(Read(450 + 70, 192, 48, 18), kButtonFace), freeFace / 10);
    ui->Hide(67);

    // The frame at (413, 342): half the bar filled from its right end.
    auto* frame = dynamic_cast<CNewUIDoppelGangerFrame*>(ui->GetNewUIWindow(68));
    ASSERT_NE(frame, nullptr);
    ui->Show(68);
    const int barLeft = 413 + 59, barTop = 342 + 79;
    const struct {
        int counter;
        Rgb left, right;  // the unfilled half, the filled one
        bool leftDrawn;
    } cases[] = {{0, {0, 0, 0}, kYellow, false}, {1, kYellow, kOrange, true}, {3, kOrange, kRed, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        frame->SetCounter(5, c.counter);
        frame->SetGaugeTarget(0.5f);
        frame->m_fGaugeShown = 0.5f;
        RenderFrame(ui);
        EXPECT_GT(CountOf(Read(barLeft + 100, barTop, 50, 4), c.right), 150);
        if (c.leftDrawn) EXPECT_GT(CountOf(Read(barLeft + 10, barTop, 50, 4), c.left), 150);
        else EXPECT_EQ(CountOf(Read(barLeft + 10, barTop, 50, 4), kYellow), 0);
    }
    EXPECT_GT(CountOf(Read(413 + 5, 342 + 30, 80, 30), kFramePanel), 1000);
    ui->Hide(68);

    // The fortress timer at (507, 342), the tower's panel at (541, 351), the coupon well at (495, 255)
    // left of its text box.
    const struct {
        int id, x, y, w, h;
        Rgb face;
    } panels[] = {{72, 509, 344, 40, 12, kFortressPanel}, {40, 543, 353, 40, 12, kTowerPanel},
                  {59, 496, 256, 4, 20, kCouponWell}};
    for (const auto& p : panels) {
        SCOPED_TRACE(p.id);
        EXPECT_TRUE(Untouched(p.x, p.y, p.w, p.h));
        ui->Show(p.id);
        RenderFrame(ui);
        EXPECT_GT(CountOf(Read(p.x, p.y, p.w, p.h), p.face), p.w * p.h);
        ui->Hide(p.id);
    }
}

}  // namespace
