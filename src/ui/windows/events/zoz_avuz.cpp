// The ZozAvuz event window: its battle clock and panel, the end banner and the ranking box.
#include "ui/windows/events/zoz_avuz.h"

#include <cstdio>
#include <string>

#include "core/draw_2d.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/class_rules.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/upcalls.h"
#include "world_behaviours/zozavuz_event_state.h"

// Draws the event's screen from shared event globals. Render draws only in the event's world: the
// end banner while its state is 1 or 0, and the battle panel with its clock in battle states 3 and
// 4. Drawing itself moves the banner, the boss bar's delay and the clock on, so the first two run
// at the pace of drawn frames. SetRemainTime sets the clock and MarkTime gives it the tick to
// count from. Once the banner has slid out, the ranking box opens and reads the rank globals,
// which must be filled by then.
int g_ZozAvuzAnswerState = 0;

namespace {
constexpr int kWindow = 51;
// Indexes of the pictures below.
enum : int {
    IMG_BOSS_BAR = 1,
    IMG_FRAME = 3,
    IMG_BOSS_ICON = 4,
    IMG_MONSTERS = 5,
    IMG_NO_MONSTERS = 6,
    IMG_ALTAR_ONE = 7,
    IMG_ALTAR_TWO = 8,
    IMG_STATUE_BAR = 9,
    IMG_CLOCK = 12,
    IMG_CONTRACTED_ONE = 23,
    IMG_CONTRACTED_TWO = 24,
    IMG_CONTRACTED = 25,
    IMG_RANK_TABLE = 26,
    IMG_RANK_LABEL = 27,
    IMG_RANK_D = 28,
    IMG_DIGIT_0 = 33,
    IMG_POINTS_LABEL = 43,
};
// Drawing adds an index from the enum above to FIRST_TEXTURE, so the ids must run on without gaps
// and the order must match the enum. Index 26, for example, is id 31523, the rank table.
const WindowImage kImages[] = {
    {31497, "Interface\\in_bar.tga"},           {31498, "Interface\\in_bar2.jpg"},
    {31499, "Interface\\in_deco.tga"},          {31500, "Interface\\in_main-New.tga"},
    {31501, "Interface\\in_main_icon_bal1.tga"}, {31502, "Interface\\in_main_icon_dl1.tga"},
    {31503, "Interface\\in_main_icon_dl2.tga"}, {31504, "Interface\\in_main_number1.tga"},
    {31505, "Interface\\in_main_number2.tga"},  {31506, "Interface\\in_main2-New.tga"},
    {31507, "Interface\\icon_failure.tga"},     {31508, "Interface\\icon_success.tga"},
    {31509, "Interface\\t_main-New.tga"},       {31510, "Interface\\m_b_no1.tga"},
    {31511, "Interface\\m_b_no2.tga"},          {31512, "Interface\\m_b_no3.tga"},
    {31513, "Interface\\m_b_ok1.tga"},          {31514, "Interface\\m_b_ok2.tga"},
    {31515, "Interface\\m_b_ok3.tga"},          {31516, "Interface\\m_b_yes1.tga"},
    {31517, "Interface\\m_b_yes2.tga"},         {31518, "Interface\\m_b_yes3.tga"},
    {31519, "Interface\\m_main.tga"},           {31520, "Interface\\in_main_number1_1.tga"},
    {31521, "Interface\\in_main_number2_1.tga"}, {31522, "Interface\\in_main_number0_2.tga"},
    {31523, "Interface\\icon_Rank_table.tga"},  {31524, "Interface\\icon_Rank_rank.tga"},
    {31525, "Interface\\icon_Rank_D.tga"},      {31526, "Interface\\icon_Rank_C.tga"},
    {31527, "Interface\\icon_Rank_B.tga"},      {31528, "Interface\\icon_Rank_A.tga"},
    {31529, "Interface\\icon_Rank_S.tga"},      {31530, "Interface\\icon_Rank_0.tga"},
    {31531, "Interface\\icon_Rank_1.tga"},      {31532, "Interface\\icon_Rank_2.tga"},
    {31533, "Interface\\icon_Rank_3.tga"},      {31534, "Interface\\icon_Rank_4.tga"},
    {31535, "Interface\\icon_Rank_5.tga"},      {31536, "Interface\\icon_Rank_6.tga"},
    {31537, "Interface\\icon_Rank_7.tga"},      {31538, "Interface\\icon_Rank_8.tga"},
    {31539, "Interface\\icon_Rank_9.tga"},      {31540, "Interface\\icon_Rank_exp.tga"},
    {31541, "Interface\\m_main_rank.tga"},
};
const struct {
    int x, y;
} kAltars[ZOZAVUZ_ALTARS] = {{565, 280}, {582, 282}, {598, 286}, {613, 294}, {625, 306}};
// Hold counts drawn frames; the other values are pixels. The banner moves 15 pixels a frame until
// its travel passes 479.
constexpr int kBannerHold = 400, kBannerStep = 15, kBannerEdge = 479, kSlideStart = 390;
// Counted in drawn frames: the boss bar waits this long after it is switched on.
constexpr int kBossPanelDelay = 21;

void Faded(int x, int y, int w, int h, float uw, float vh, int index, float alpha = 1.0f) {
    CNewUIZozAvuz::RenderFadedImage(x, y, w, h, 0, 0, uw, vh, index, alpha);
}

bool InBattle() { return g_byZozAvuzState == 3 || g_byZozAvuzState == 4; }
}  // namespace

namespace VORN3B {
// Fills the box from the rank and result globals as they stand when it opens; later changes do not
// reach it. Returns false when there is no box or it cannot be created.
bool CCry_Wolf_Result_Set_Temple::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OK, 3.0f)) return false;
    char line[256];
    std::snprintf(line, sizeof line, "%s    %s    %s    %s", g_TextTable.GetText(680), g_TextTable.GetText(681),
                  g_TextTable.GetText(1973), g_TextTable.GetText(1977));
    box->AddText(line, MakeColorRGBA(255, 148, 21, 255));
    for (int i = 0; i < ZOZAVUZ_RANK_ROWS; ++i) {
        // A score of -1 marks an empty row. The rows after it keep their own place numbers, since
        // the number comes from the index.
        if (g_iZozAvuzRankScore[i] == -1) continue;
        std::snprintf(line, sizeof line, "%d      %s      %s      %d", i + 1, g_szZozAvuzRankName[i],
                      CCharacterManager::GetClassName(g_byZozAvuzRankClass[i]), g_iZozAvuzRankScore[i]);
        box->AddText(line);
    }
    const uint32_t outcome = MakeColorRGBA(255, 0, 255, 255);
    // Four blank lines set the outcome apart from the ranking.
    for (int i = 0; i < 4; ++i) box->AddText("    ", outcome);
    if (g_byZozAvuzResult == 1) {
        box->AddText(g_TextTable.GetText(2000), outcome);
        box->AddText(g_TextTable.GetText(2001), outcome);
    } else {
        box->AddText(g_TextTable.GetText(2009), outcome);
    }
    return true;
}
}  // namespace VORN3B

// Left visible: outside world 34 it draws nothing.
CNewUIZozAvuz::CNewUIZozAvuz() : CNewUIPictureWindow(kImages, true) {}

// The last tick goes back to 0 here, so MarkTime has to run before the clock counts, or its first
// step would take off the whole tick count.
void CNewUIZozAvuz::OpeningProcess() {
    m_iFirst = m_iMinutes = m_iRemainMs = m_iCountStep = 0;
    m_bClockRunning = false;
    m_dwLastTick = 0;
}

// A new minute starts the clock at 60 seconds. The same minute reported again sets it to 40, and a
// third time to 20, which pulls the local countdown back into line; further repeats change nothing
// until the minute changes.
void CNewUIZozAvuz::SetRemainTime(uint8_t first, uint8_t minute) {
    m_iFirst = first;
    if (minute != m_iMinutes) {
        m_iRemainMs = 60000;
        m_iCountStep = 1;
        m_bClockRunning = true;
    } else if (m_iCountStep == 1) {
        m_iRemainMs = 40000;
        m_iCountStep = 2;
    } else if (m_iCountStep == 2) {
        m_iRemainMs = 20000;
        m_iCountStep = 0;
    }
    m_iMinutes = minute;
}

void CNewUIZozAvuz::MarkTime() { m_dwLastTick = platform::GetTickCount(); }

void CNewUIZozAvuz::RenderFadedImage(int x, int y, int width, int height, float u, float v, float uWidth,
                                     float vHeight, int index, float alpha) {
    gl.Color4f(1, 1, 1, alpha);
    // Adding 0.5 rounds to the nearest step instead of cutting off: alpha 0.5 gives 128.
    const int a = static_cast<int>(alpha * 255.0f + 0.5f);
    RenderImageUV(FIRST_TEXTURE + index, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                  static_cast<float>(height), u, v, uWidth, vHeight, MakeColorRGBA(255, 255, 255, a));
}

// The high four bits choose the picture set and the low four the picture in it: 0x12 gives the
// second contracted picture, 0x02 the second plain one. A result of -1, as for 0x00, means nothing
// is drawn.
int CNewUIZozAvuz::AltarImage(uint8_t altar) {
    const int high = altar >> 4, low = altar & 0x0F;
    if (high == 1) return low == 1 ? IMG_CONTRACTED_ONE : low == 2 ? IMG_CONTRACTED_TWO : IMG_CONTRACTED;
    return low == 1 ? IMG_ALTAR_ONE : low == 2 ? IMG_ALTAR_TWO : -1;
}

// Fills from the right with leading zeros, so 1234 becomes 0 0 0 0 0 1 2 3 4. Negative points
// count as 0, and from 1000000000 up just the last nine digits are kept.
void CNewUIZozAvuz::PointDigits(int32_t points, int digits[9]) {
    uint32_t rest = points < 0 ? 0u : static_cast<uint32_t>(points);
    for (int k = 8; k >= 0; --k, rest /= 10) digits[k] = static_cast<int>(rest % 10);
}

bool CNewUIZozAvuz::Render() {
    if (!IsZozAvuzWorld()) return true;
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    // 1 is the banner coming in and holding, 0 the banner leaving; after that RenderBanner sets -1
    // and nothing is drawn.
    if (g_chZozAvuzBanner == 1 || g_chZozAvuzBanner == 0) RenderBanner();
    if (InBattle()) {
        RenderBattlePanel();
        ZozAvuz34::RenderBattleInfo();
    }
    gl.Color4f(1, 1, 1, 1);
    DisableAlphaBlend();
    return true;
}

void CNewUIZozAvuz::RenderBanner() {
    int& counter = g_iZozAvuzBannerTick;
    // On the 400th frame the counter restarts and the state turns to 0, so this same frame already
    // draws the first step of the way out.
    if (g_chZozAvuzBanner == 1 && ++counter >= kBannerHold) {
        counter = 0;
        g_chZozAvuzBanner = 0;
    }
    const int c = counter * 2 % 140;
    // Brightness rises from 0.3 to 1.0 over 35 frames and falls back over the next 35.
    const float pulse = c <= 70 ? c * 0.01f + 0.3f : 1.0f - (c - 70) * 0.01f;
    // The rank label closes in by 15 pixels a frame; from 390 it takes 26 frames to reach 0, and
    // the grade and points wait for that.
    g_iZozAvuzBannerSlide = g_iZozAvuzBannerSlide > kBannerStep ? g_iZozAvuzBannerSlide - kBannerStep : 0;
    int x = 150;
    bool ended = false;
    if (counter * kBannerStep <= kBannerEdge) {
        if (g_chZozAvuzBanner == 1) {
            // Comes in from the left: frame 1 is at -314 and frame 31 at 136, then the banner
            // rests at 150.
            x = counter * kBannerStep - 329;
        } else {
            x = counter * kBannerStep + 150;
            // On the way out the counter moves here, since the step at the top runs just in state
            // 1. The last frame is drawn at x 615, then 32 * 15 = 480 passes the edge and the
            // banner ends.
            if (++counter * kBannerStep > kBannerEdge) ended = true;
        }
    }
    Faded(x, 50, 329, 94, 0.640625f, 0.7265625f, g_iZozAvuzBannerImage, pulse);
    Faded(230, 150, 196, 141, 195.0f / 256, 35.0f / 64, IMG_RANK_TABLE);
    Faded(250 + g_iZozAvuzBannerSlide, 188, 110, 28, 0.859375f, 0.84375f, IMG_RANK_LABEL);
    if (g_iZozAvuzBannerSlide == 0) {
        // Grades 0 to 4 pick five neighbouring pictures; a higher value falls back to the first,
        // so the index stays inside the set.
        const int grade = g_byZozAvuzGrade <= 4 ? g_byZozAvuzGrade : 0;
        Faded(370, 188, 29, 28, 0.90625f, 0.84375f, IMG_RANK_D + grade);
        Faded(229, 235, 60, 19, 0.9375f, 0.59375f, IMG_POINTS_LABEL);
        int digits[9];
        PointDigits(g_iZozAvuzExperience, digits);
        // k counts from the units, which sit at x 409, and each higher digit goes 15 pixels
        // further left.
        for (int k = 0; k < 9; ++k) Faded(409 - 15 * k, 235, 15, 19, 0.9375f, 0.59375f, IMG_DIGIT_0 + digits[8 - k]);
    }
    if (!ended) return;
    // Everything is put back to its starting value, so the next banner slides in from the
    // beginning.
    counter = 0;
    g_chZozAvuzBanner = -1;
    g_iZozAvuzBannerSlide = kSlideStart;
    OpenLayoutMsgBox<VORN3B::CCry_Wolf_Result_Set_Temple>();
    // The window stayed up for the banner after the event; with it done the window goes.
    if (g_byZozAvuzState == 5) CNewUISystem::GetInstance()->Hide(kWindow);
}

void CNewUIZozAvuz::RenderBattlePanel() {
    Faded(518, 278, 122, 119, 0.9375f, 0.921875f, IMG_FRAME);
    for (int a = 0; a < ZOZAVUZ_ALTARS; ++a) {
        const int image = AltarImage(g_byZozAvuzAltar[a]);
        if (image >= 0) Faded(kAltars[a].x, kAltars[a].y, 13, 13, 0.75f, 0.75f, image);
    }
    Faded(623, 358, 15, 15, 0.875f, 0.875f, g_iZozAvuzBossInfo != 0 ? IMG_MONSTERS : IMG_NO_MONSTERS);
    Faded(538, 392, 104, 37, 0.8125f, 0.5625f, IMG_CLOCK);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    text->SetBgColor(0);
    text->SetTextColorRGBA(255, 148, 21, 255);
    text->RenderText(582, 359, FormatTextNumber(g_TextTable.GetText(1948), g_iZozAvuzBossInfo).c_str(), 0, 0, 8);
    if (g_bZozAvuzBossBar) {
        // The delay counts up while the bar is on and down while it is off, so a short break in
        // the signal does not start the full wait again.
        if (g_fZozAvuzBossBarDelay < kBossPanelDelay) g_fZozAvuzBossBarDelay += 1.0f;
        if (g_fZozAvuzBossBarDelay >= kBossPanelDelay) {
            Faded(623, 379, 15, 15, 0.875f, 0.875f, IMG_BOSS_ICON);
            text->RenderText(600, 380, g_TextTable.GetText(1949), 0, 0, 8);
            const int hp = g_iZozAvuzBossHp < 0 ? 0 : g_iZozAvuzBossHp > 100 ? 100 : g_iZozAvuzBossHp;
            // Health is held to 0 to 100, and the width and the piece of picture shrink together:
            // 50 draws 34 pixels from 33.5 / 128 of the picture.
            Faded(548, 388, static_cast<int>(hp * 0.68f), 8, hp * 0.67f / 128, 1.0f, IMG_BOSS_BAR);
        }
    } else if (g_fZozAvuzBossBarDelay > 0) {
        g_fZozAvuzBossBarDelay -= 1.0f;
    }
    RenderClock();
    const int statue = g_iZozAvuzGauge < 0 ? 0 : g_iZozAvuzGauge > 100 ? 100 : g_iZozAvuzGauge;
    // The bar empties from the left with its right end fixed at 637. At 75, d is 22.25, so it
    // starts at 570.25, is 66.75 wide and skips the first 22 / 128 of the picture.
    const float d = (100 - statue) * 0.89f;
    // RenderClock may leave a red tint behind, so white is set again before the bar.
    gl.Color4f(1, 1, 1, 1);
    if (statue > 0)
        RenderImageUV(FIRST_TEXTURE + IMG_STATUE_BAR, 548 + d, 323, 89 - d, 30, (100 - statue) * 0.88f / 128, 0,
                      statue * 0.88f / 128, 0.90625f, 0xFFFFFFFFu);
}

void CNewUIZozAvuz::RenderClock() {
    // Time passes in state 4 alone; in state 3 the panel shows zeros.
    const bool running = m_bClockRunning && g_byZozAvuzState == 4;
    int minutes = 0, seconds = 0;
    if (running) {
        const uint32_t now = platform::GetTickCount();
        // Takes off the real time since the last drawn frame, so the clock does not depend on the
        // frame rate.
        m_iRemainMs -= static_cast<int>(now - m_dwLastTick);
        m_dwLastTick = now;
        minutes = m_iMinutes;
        // When a minute runs out before the next report, the seconds stay at 0 and the minute is
        // not lowered here; SetRemainTime does that.
        seconds = m_iRemainMs > 0 ? m_iRemainMs / 1000 : 0;
        if (g_bZozAvuzBossBar) gl.Color3f(1.0f, 0.3f, 0.3f);
        else gl.Color3f(1, 1, 1);
    } else {
        gl.Color3f(1, 1, 1);
    }
    if (minutes < 10) RenderNumber(570, 402, 0, 14, 14);
    RenderNumber(580, 402, minutes, 14, 14);
    if (seconds < 10) RenderNumber(597, 402, 0, 14, 14);
    RenderNumber(607, 402, seconds, 14, 14);
    // Stops once the last minute has run out; a report with a different minute starts the clock
    // again.
    if (running && m_iMinutes <= 0 && m_iRemainMs <= 0) {
        m_bClockRunning = false;
        m_iRemainMs = 0;
        m_iCountStep = 0;
    }
}

CNewUIZozAvuz* GetNewUIZozAvuz() {
    // The cast gives null when the window under this id is of another type, so callers must check
    // the result.
    return dynamic_cast<CNewUIZozAvuz*>(CNewUISystem::GetInstance()->GetNewUIWindow(51));
}

void CNewUIZozAvuz::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
