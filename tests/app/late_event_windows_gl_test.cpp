// The Doppelganger, Dododa Ridevido, golden archer and Zedivez windows in the running client, drawn from
// the sample pictures over the game window: the entry window's button greyed by its lock, the event
// frame's bar in the colours of its counter, the fortress and tower panels and the coupon box.
#include <cstdint>
#include <vector>

#include "data/object_records.h"
#include "data/world_number.h"
#include "support/game_window_gl.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/events/doppel_ganger_frame.h"
#include "ui/windows/events/doppel_ganger_window.h"
#include "ui/windows/events/zoz_avuz.h"
#include "world_behaviours/match_event.h"
#include "world_behaviours/zozavuz_event_state.h"

namespace {
// The sample pictures' faces.
struct Rgb {
    int r, g, b;
};
constexpr Rgb kButtonFace{52, 96, 160}, kYellow{240, 230, 40}, kOrange{240, 140, 20}, kRed{220, 30, 30},
    kFramePanel{40, 30, 60}, kFortressPanel{70, 34, 30}, kTowerPanel{36, 40, 70}, kCouponWell{16, 20, 34};

class LateEventWindowsGl : public GameWindowGlTest {
protected:
    LateEventWindowsGl() : GameWindowGlTest("lateeventgl") {}
    static int CountOf(const std::vector<uint8_t>& rgba, Rgb c) { return Count(rgba, c.r, c.g, c.b, 24); }
};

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

    // The fortress timer at (507, 342), the tower's panel at (541, 351), each read inside its bevel
    // where no text falls, and the coupon well at (495, 255) left of its text box.
    const struct {
        int id, x, y, w, h;
        Rgb face;
    } panels[] = {{72, 507 + 6, 342 + 64, 20, 10, kFortressPanel}, {40, 541 + 6, 351 + 66, 20, 7, kTowerPanel},
                  {59, 496, 256, 4, 20, kCouponWell}};
    for (const auto& p : panels) {
        SCOPED_TRACE(p.id);
        RenderFrame(ui);
        EXPECT_EQ(CountOf(Read(p.x, p.y, p.w, p.h), p.face), 0);
        ui->Show(p.id);
        RenderFrame(ui);
        EXPECT_GT(CountOf(Read(p.x, p.y, p.w, p.h), p.face), p.w * p.h);
        ui->Hide(p.id);
    }
}

// The frame's markers over the bar: the monster's where its message put it, the hero's own in its
// colour and the others' in theirs, a member no longer listed gone, and a new member's marker starting
// at the bar's left end rather than jumping to its place.
TEST_F(LateEventWindowsGl, TheMarkersStandOnTheBarWhereTheirMessagesPutThem) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);
    auto* frame = dynamic_cast<CNewUIDoppelGangerFrame*>(ui->GetNewUIWindow(68));
    ASSERT_NE(frame, nullptr);
    CHARACTER* savedHero = g_pHero;
    g_pHero = &g_Characters[0];
    const auto savedKey = g_pHero->Key;
    g_pHero->Key = 0x0123;
    constexpr Rgb kOwn{60, 220, 80}, kOther{60, 120, 220}, kMonster{230, 230, 230};
    // A marker at fraction f is centred on the bar's left end (472) plus 167 f; read its middle.
    const auto at = [](float f) { return 472 + static_cast<int>(167 * f) - 2; };
    const auto monsterAt = [&](float f) { return CountOf(Read(at(f), 342 + 78, 5, 5), kMonster); };
    const auto memberAt = [&](float f, Rgb c) { return CountOf(Read(at(f), 342 + 81, 5, 5), c); };

    ui->Show(68);
    RenderFrame(ui);
    EXPECT_EQ(monsterAt(0.2f), 0);
    EXPECT_EQ(memberAt(0.8f, kOwn), 0);
    // A marker turned on stands at its place at once.
    frame->SetMonsterMarker(1, 0.2f);
    frame->SetPartyMarker(0x0123, 0.8f);
    frame->SetPartyMarker(0x0456, 0.5f);
    frame->SetPartyMarker(0x0789, 0.35f);
    for (auto& entry : frame->m_PartyMarkers) entry.second.position = entry.second.target;
    RenderFrame(ui);
    EXPECT_GT(monsterAt(0.2f), 10);
    EXPECT_GT(memberAt(0.8f, kOwn), 4);
    EXPECT_EQ(memberAt(0.8f, kOther), 0);
    EXPECT_GT(memberAt(0.5f, kOther), 4);
    EXPECT_EQ(memberAt(0.5f, kOwn), 0);
    EXPECT_GT(memberAt(0.35f, kOther), 4);

    // The next list names two of them and a newcomer; the monster's marker goes off.
    frame->HidePartyMarkers();
    frame->SetPartyMarker(0x0123, 0.8f);
    frame->SetPartyMarker(0x0456, 0.5f);
    frame->SetPartyMarker(0x0abc, 0.9f);
    frame->SetMonsterMarker(0, 0.0f);
    RenderFrame(ui);
    EXPECT_EQ(monsterAt(0.2f), 0);
    EXPECT_EQ(memberAt(0.35f, kOther), 0) << "a member no longer listed";
    EXPECT_GT(memberAt(0.8f, kOwn), 4);
    EXPECT_GT(memberAt(0.5f, kOther), 4);
    EXPECT_EQ(memberAt(0.9f, kOther), 0) << "the newcomer eases from the left end";
    EXPECT_GT(memberAt(0.01f, kOther), 4);
    ui->Hide(68);
    g_pHero->Key = savedKey;
    g_pHero = savedHero;
}

// In world 34 the battle panel draws the statue's bar from its right end, the altars by their bytes and
// the boss bar once the boss panel has waited; the end banner, run out, opens the ranking and goes.
TEST_F(LateEventWindowsGl, TheAltarPanelDrawsItsBarsAndTheBannerEndsInTheRanking) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);
    const int savedWorld = g_MapManager.WorldActive;
    g_MapManager.WorldActive = 34;
    ui->Show(51);
    g_byZozAvuzState = 3;
    const Rgb statueFace{60, 170, 210}, bossFace{200, 40, 40}, contractedTwo{190, 120, 40};
    const struct {
        int statue;
        int fromX;  // where the bar starts
    } statues[] = {{100, 548}, {50, 593}};
    for (const auto& c : statues) {
        SCOPED_TRACE(c.statue);
        g_iZozAvuzGauge = c.statue;
        RenderFrame(ui);
        EXPECT_GT(CountOf(Read(c.fromX + 2, 326, 20, 20), statueFace), 400);
        if (c.fromX > 548) { EXPECT_EQ(CountOf(Read(550, 326, 20, 20), statueFace), 0); }
    }
    g_iZozAvuzGauge = 0;
    g_byZozAvuzAltar[0] = 0x12;
    g_byZozAvuzAltar[1] = 0x00;
    g_bZozAvuzBossBar = true;
    g_iZozAvuzBossHp = 50;
    g_fZozAvuzBossBarDelay = 0;
    for (int frame = 0; frame < 20; ++frame) RenderFrame(ui);
    EXPECT_EQ(CountOf(Read(548, 389, 30, 6), bossFace), 0) << "the boss panel waits 21 frames";
    RenderFrame(ui);
    EXPECT_GT(CountOf(Read(548, 389, 30, 6), bossFace), 150);
    EXPECT_EQ(CountOf(Read(584, 389, 10, 6), bossFace), 0) << "50 percent is 34 pixels";
    EXPECT_EQ(CountOf(Read(548, 323, 40, 30), statueFace), 0) << "a fallen statue has no bar";
    EXPECT_GT(CountOf(Read(566, 281, 10, 10), contractedTwo), 60);

    // The last step of the leaving banner.
    g_bZozAvuzBossBar = false;
    g_byZozAvuzState = 5;
    g_chZozAvuzBanner = 0;
    g_iZozAvuzBannerTick = 31;
    g_iZozAvuzBannerSlide = 0;
    VORN3B::CNewUIMessageBoxMng* boxes = VORN3B::CNewUIMessageBoxMng::GetInstance();
    ASSERT_TRUE(boxes->IsEmpty());
    RenderFrame(ui);
    EXPECT_EQ(g_chZozAvuzBanner, -1);
    EXPECT_EQ(g_iZozAvuzBannerSlide, 390);
    EXPECT_FALSE(boxes->IsEmpty()) << "the ranking box";
    EXPECT_FALSE(ui->IsVisible(51));
    boxes->DeleteAllMsgBoxes();
    g_byZozAvuzState = 0;
    g_byZozAvuzAltar[0] = g_byZozAvuzAltar[1] = 2;
    g_iZozAvuzBannerTick = 1;
    g_MapManager.WorldActive = savedWorld;
}

// The Dovid Izured ranking opens its box at (205, 60): the divider below eleven strips and the OK
// button at its foot; the match's rows are drawn inside it.
TEST_F(LateEventWindowsGl, TheSquaresRankingBoxStandsWithItsDividerAndOkButton) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);
    CreateMatchEvent(9);
    ASSERT_NE(g_pCurrentMatch, nullptr);
    std::vector<uint8_t> records(2 * 24, 0);
    records[0] = 'A';
    records[24] = 'B';
    g_pCurrentMatch->ReceiveMatchResult(2, 4, records.data(), records.size(), 4);
    VORN3B::CNewUIMessageBoxMng* boxes = VORN3B::CNewUIMessageBoxMng::GetInstance();
    ASSERT_FALSE(boxes->IsEmpty());
    boxes->Update();
    RenderFrame(ui);
    EXPECT_EQ(g_pCurrentMatch->m_iPosX, 205) << "the rows follow the box";
    // The divider's picture over the strips, blended.
    constexpr Rgb kDivider{120, 67, 100}, kOk{52, 96, 160};
    EXPECT_GT(CountOf(Read(260, 60 + 67 + 165 + 4, 80, 12), kDivider), 1000);
    EXPECT_EQ(CountOf(Read(260, 60 + 67 + 165 - 12, 80, 10), kDivider), 0);
    EXPECT_GT(CountOf(Read(205 + 115 - 27 + 4, 60 + 298 + 4, 40, 20), kOk), 300);
    boxes->DeleteAllMsgBoxes();
    DestroyMatchEvent();
}

}  // namespace
