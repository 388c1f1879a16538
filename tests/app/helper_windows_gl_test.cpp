// The helper's settings window (80) and its sub-settings window (81) drawn in a real client window from
// the sample pictures: the frame, the buttons, the check boxes as the helper's settings have them, the
// number inputs, the range digit and a page's sliders, each found by its picture's colour where it stands.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/language_helper.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "helper/new_ui_helper.h"
#include "helper/new_ui_macro.h"
#include "support/game_window_gl.h"
#include "ui/classic/text_placement.h"

namespace {

constexpr int kTolerance = 40;
// The sample pictures' faces and inks.
constexpr int kGreenButton[3] = {46, 120, 70};   // the save and reset buttons
constexpr int kRedButton[3] = {150, 52, 48};     // the exit button and the range's minus
constexpr int kNumberWell[3] = {200, 200, 190};  // the number inputs' fields
constexpr int kTick[3] = {250, 230, 80};         // a check box's tick
constexpr int kDigitInk[3] = {255, 236, 64};     // the range digit
constexpr int kSliderFill[3] = {90, 160, 220};   // a slider's filled part
constexpr int kFrameFace[3] = {44, 56, 92};      // the window's edge pieces

class HelperWindowsGl : public GameWindowGlTest {
protected:
    HelperWindowsGl() : GameWindowGlTest("helperwindowsgl") {}
    void SetUp() override {
        GameWindowGlTest::SetUp();
        m_pSavedHelper = g_pHelper;
        m_pSavedHero = g_pHero;
        g_pHelper = &m_Helper;
        g_pHero = nullptr;  // class page 0, and no range rings to make
    }
    void TearDown() override {
        g_pHelper = m_pSavedHelper;
        g_pHero = m_pSavedHero;
        GameWindowGlTest::TearDown();
    }
    // Pixels of the colour in the rectangle of the window whose left edge is at x0.
    static int ColourIn(int x0, int x, int y, int w, int h, const int (&rgb)[3]) {
        return Count(Read(x0 + x, y, w, h), rgb[0], rgb[1], rgb[2], kTolerance);
    }
    CNewUIHelper m_Helper{nullptr};
    CNewUIHelper* m_pSavedHelper = nullptr;
    CHARACTER* m_pSavedHero = nullptr;
};

TEST_F(HelperWindowsGl, TheSettingsWindowDrawsItsFrameAndEachControlWhereItStands) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);
    m_Helper.m_iHuntingRange = 3;
    m_Helper.m_bAutoPotion = 1;
    m_Helper.m_bLongRangeCounter = 0;
    constexpr int x0 = 450;
    ASSERT_TRUE(Untouched(x0, 0, 190, 429));
    ui->Show(80);
    ASSERT_TRUE(ui->IsVisible(80));
    ui->Update();
    RenderFrame(ui);
    EXPECT_TRUE(Untouched(0, 100, 250, 200)) << "the game view left of the windows";
    // Each row: what, where in the window, the colour of its picture, the fewest pixels of it.
    const struct {
        const char* what;
        int x, y, w, h;
        const int (&rgb)[3];
        int atLeast;
    } drawn[] = {
        {"left edge", 0, 64, 21, 320, kFrameFace, 800},
        {"right edge", 169, 64, 21, 320, kFrameFace, 800},
        {"save button", 120, 388, 52, 26, kGreenButton, 300},
        {"reset button", 65, 388, 52, 26, kGreenButton, 300},
        {"exit button", 20, 388, 36, 29, kRedButton, 200},
        {"range minus", 56, 97, 16, 15, kRedButton, 60},
        {"seconds away input", 135, 137, 28, 15, kNumberWell, 150},
        {"delay input", 135, 174, 28, 15, kNumberWell, 150},
        {"potion check box, on", 79, 80, 15, 15, kTick, 30},
        {"range digit", 29, 92, 15, 19, kDigitInk, 10},
    };
    for (const auto& d : drawn)
        EXPECT_GE(ColourIn(x0, d.x, d.y, d.w, d.h, d.rgb), d.atLeast) << d.what;
    EXPECT_EQ(ColourIn(x0, 18, 122, 15, 15, kTick), 0) << "the long-range counter's box is off";
    EXPECT_EQ(ColourIn(x0, 120, 300, 50, 30, kGreenButton), 0) << "no button where none stands";

    // The other page: the pick-up range's digit, the name input's field.
    m_Helper.m_iPickRange = 5;
    ui->Hide(80);
    ui->Show(80);
    CNewUIMacro* macro = ui->GetNewUIMacro();
    ASSERT_NE(macro, nullptr);
    macro->SetPage(1);
    ui->Update();
    RenderFrame(ui);
    EXPECT_GE(ColourIn(x0, 34, 216, 93, 15, kNumberWell), 400) << "the name input's field";
    EXPECT_EQ(ColourIn(x0, 135, 137, 28, 15, kNumberWell), 0) << "the hunting page's inputs are gone";
}

TEST_F(HelperWindowsGl, TheSubSettingsWindowDrawsItsButtonsAndThePagesSliders) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);
    m_Helper.m_byPotionPercent = 100;
    m_Helper.m_byHealPercent = 0;
    constexpr int x0 = 260;
    ASSERT_TRUE(Untouched(x0, 0, 190, 429));
    ui->Show(81);
    CNewUIMacroSub* sub = ui->GetNewUIMacroSub();
    ASSERT_NE(sub, nullptr);
    sub->OpenPage(3);  // the potion and the self-heal
    RenderFrame(ui);
    EXPECT_GE(ColourIn(x0, 0, 64, 21, 320, kFrameFace), 800) << "left edge";
    EXPECT_GE(ColourIn(x0, 120, 388, 52, 26, kGreenButton), 300) << "save button";
    EXPECT_GE(ColourIn(x0, 65, 388, 52, 26, kGreenButton), 300) << "reset button";
    EXPECT_GE(ColourIn(x0, 20, 388, 36, 29, kRedButton), 200) << "close button";
    // The potion's slider full, the heal's empty.
    const int full = ColourIn(x0, 33, 78, 124, 16, kSliderFill);
    EXPECT_GE(full, 1000) << "the potion slider's fill";
    EXPECT_LT(ColourIn(x0, 33, 140, 124, 16, kSliderFill), full / 10) << "the heal slider is empty";
}

// The hunting page's labels and check-box captions, in the sample's texts and the client's font: each
// stands clear of the check boxes, skill boxes, number fields and buttons beside it.
struct PlacedLabel {
    std::string text;
    float left, top, right, bottom;
};
std::vector<PlacedLabel>& PlacedLabels() {
    static std::vector<PlacedLabel> labels;
    return labels;
}
void RecordLabel(const TextPlacement& p) {
    PlacedLabels().push_back({p.text, p.left, p.top, p.left + std::min(p.width, p.fullWidth), p.top + p.height});
}

TEST_F(HelperWindowsGl, TheHuntingPageLabelsStandClearOfTheBoxesBesideThem) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(g_TextTable.Load("Data\\Local\\Text.bmd", TEXT_COUNTRY_MASK_STARTUP));
    std::unique_ptr<CLanguageHelper> language(GetLanguageHelper() ? nullptr : new CLanguageHelper("Eng"));
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);
    constexpr int x0 = 450;
    ui->Show(80);
    ui->Update();
    PlacedLabels().clear();
    const TextPlacementObserver saved = SetTextPlacementObserver(RecordLabel);
    RenderFrame(ui);
    SetTextPlacementObserver(saved);
    // Class page 0's boxes: check boxes, skill boxes, number fields, the range and detail buttons.
    const struct {
        int x, y, w, h;
    } boxes[] = {
        {79, 80, 15, 15},   {18, 122, 15, 15},  {18, 137, 15, 15},  {94, 174, 15, 15},  {94, 191, 15, 15},
        {94, 226, 15, 15},  {94, 243, 15, 15},  {25, 276, 15, 15},  {15, 218, 15, 15},  {17, 171, 32, 38},
        {61, 171, 32, 38},  {61, 222, 32, 38},  {21, 293, 32, 38},  {55, 293, 32, 38},  {89, 293, 32, 38},
        {135, 137, 28, 15}, {135, 174, 28, 15}, {135, 226, 28, 15}, {56, 78, 16, 15},   {56, 97, 16, 15},
        {132, 191, 38, 24}, {132, 243, 38, 24}, {132, 84, 38, 24},  {17, 234, 38, 24},
    };
    // The seconds' unit after each field is placed on the field's last unit, and left out.
    for (int number : {3507, 3508, 3509, 3510, 3511, 3513, 3515, 3526, 3527, 3529, 3530, 3531}) {
        const std::string text = g_TextTable.GetText(number);
        SCOPED_TRACE(std::to_string(number) + " \"" + text + "\"");
        int drawn = 0;
        for (const PlacedLabel& p : PlacedLabels()) {
            if (p.text != text) continue;
            ++drawn;
            EXPECT_LE(p.right, x0 + 190 - 21) << "runs onto the window's right side";
            // Less than a pixel across is a touch, and a box may cover a quarter of the line's height
            // (the leading under the letters).
            for (const auto& b : boxes) {
                const float across = std::min(p.right, float(x0 + b.x + b.w)) - std::max(p.left, float(x0 + b.x));
                const float rows = std::min(p.bottom, float(b.y + b.h)) - std::max(p.top, float(b.y));
                EXPECT_FALSE(across > 0.5f && rows * 4 > p.bottom - p.top)
                    << "at " << p.left - x0 << "," << p.top << " to " << p.right - x0 << "," << p.bottom
                    << ": under the box at " << b.x << "," << b.y;
            }
        }
        EXPECT_GT(drawn, 0) << "not drawn";
    }
}

}  // namespace
