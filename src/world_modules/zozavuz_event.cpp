// The ZozAvuz event as the server reports it: state, occupation, altars, boss, result, ranking and arrows.
#include "data/effect_type_numbers.h"
#include "world_modules/zozavuz_event.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "assets/upcalls.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "platform/clock.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "world/terrain_grids.h"
#include "world_modules/upcalls.h"

// Stores what the server reports about the event in globals that the drawing code reads, and
// applies the side effects of each change. SetState is the centre: it shows or hides the event
// window, starts the battle, picks the closing banner and reloads the terrain when the occupation
// changes. Some setters drop their message outside the battle or the event's world, while others
// store it unconditionally. RenderBattleInfo draws text pages in state 3, paced by a timer private
// to this file.
uint8_t g_byZozAvuzOccupation = 0;
bool g_bZozAvuzBattleStart = false;
int32_t g_iZozAvuzReportFirst = 0, g_iZozAvuzReportSecond = 0;
uint32_t g_dwZozAvuzReportTick = 0;
bool g_bZozAvuzReportReceived = false;
bool g_bZozAvuzRankTable = false;
int32_t g_iZozAvuzInfoPage = -1;

namespace {

constexpr int kEventWindow = 51;
constexpr int kWorld = 34;
constexpr uint32_t kInfoPageMs = 10000;

// Starts raised, so the first call of InfoPageDue begins a period instead of turning a page at
// once.
bool s_bInfoTimerRearm = true;
uint32_t s_dwInfoTimerStart = 0;

bool InEventWorld() { return g_MapManager.WorldActive == kWorld; }

// World 34's light map and attribute grid of an occupation; a value other than 0, 1 and 2 reads none.
void ReloadTerrainVariant(int occupation) {
    if (occupation < 0 || occupation > 2) return;
    const int folder = kWorld + 1;
    char folderName[32];
    std::snprintf(folderName, sizeof folderName, "World%d", folder);
    static const char* const kLights[] = {"TerrainLight.jpg", "TerrainLight1.jpg", "TerrainLight2.jpg"};
    char path[128];
    // The light path begins at the world folder, while the attribute path below also names Data.
    // Each loader is given its own form.
    std::snprintf(path, sizeof path, "%s\\%s", folderName, kLights[occupation]);
    OpenTerrainLight(path);
    // Occupation 0 uses the folder number itself, 35; occupations 1 and 2 append a digit, 35 * 10
    // + 1 = 351 and 352.
    const int number = occupation == 0 ? folder : folder * 10 + occupation;
    std::snprintf(path, sizeof path, "Data\\%s\\EncTerrain%d.att", folderName, number);
    OpenTerrainAttribute(path);
}

// The battle text's own 10-second page timer (rearmed on each report, as the frame loop's one is).
bool InfoPageDue() {
    const uint32_t now = platform::TimeGetTime();
    if (s_bInfoTimerRearm) {
        s_dwInfoTimerStart = now;
        s_bInfoTimerRearm = false;
    }
    // Unsigned subtraction stays right when the clock wraps: a start of 0xFFFFFF00 and a present
    // time of 0x100 give 512 elapsed.
    if (now - s_dwInfoTimerStart < kInfoPageMs) return false;
    // The next period begins at the next call, not at this moment, so a pause in drawing does not
    // count towards it.
    s_bInfoTimerRearm = true;
    return true;
}

// Two of the texts hold a doubled percent sign; they are never read as formats, so no other sign is taken.
std::string UndoublePercent(const char* text) {
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        out += *p;
        // Skips the second sign of a pair, so 50%% becomes 50%. A single sign at the end is
        // compared with the terminator and stays.
        if (p[0] == '%' && p[1] == '%') ++p;
    }
    return out;
}

}  // namespace

namespace ZozAvuz34 {

int GetOccupationState() { return g_byZozAvuzOccupation; }
int GetEventState() { return g_byZozAvuzState; }

void SetState(int occupation, int state) {
    const uint8_t o = static_cast<uint8_t>(occupation);
    const uint8_t s = static_cast<uint8_t>(state);
    // The occupation is stored only at the end of the method, so both this test and the later one
    // compare with the previous value.
    if (o == g_byZozAvuzOccupation && s == g_byZozAvuzState) return;
    g_byZozAvuzState = s;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (s >= 3 && s <= 5) {
        ui->Show(kEventWindow);
        MoveHuntingLogAside(534, 175);
    }
    if (s == 4) {
        // A message that changes only the occupation during state 4 also gets here, and so raises
        // the flag and marks the clock again.
        g_bZozAvuzBattleStart = true;
        MarkZozAvuzBattleClock();
    } else {
        g_bZozAvuzBossBar = false;
    }
    if (s == 5) {
        // Wipes the scores of an earlier event before SetRankEntry fills in new ones.
        for (int32_t& score : g_iZozAvuzRankScore) score = -1;
        // Occupation 0 gives image 11 and result 1, and 1 gives image 10 and result 0xFF.
        // Occupation 2 raises no banner, so the window shown above is hidden again unless a banner
        // was already up.
        if (o != 2) {
            g_chZozAvuzBanner = 1;
            g_iZozAvuzBannerImage = o == 0 ? 11 : 10;
            g_byZozAvuzResult = o == 0 ? 1 : 0xFF;
        }
        // With a banner to show the window stays up and goes when the banner has run.
        if (g_chZozAvuzBanner != 1) ui->Hide(kEventWindow);
    }
    if (o == g_byZozAvuzOccupation) return;
    g_byZozAvuzOccupation = o;
    // Elsewhere the world load applies the stored occupation when world 34 is next entered.
    if (InEventWorld()) ReloadTerrainVariant(o);
}

void HideResult() {
    g_bZozAvuzRankTable = false;
    g_chZozAvuzBanner = -1;
}

// Leaves the banner flag and ranking table to HideResult. Because both values become 0, a
// following SetState(0, 0) counts as unchanged and does nothing.
void ClearState() {
    g_byZozAvuzOccupation = 0;
    g_byZozAvuzState = 0;
    g_iZozAvuzGauge = 0;
    g_iZozAvuzBossHp = 100;
    g_iZozAvuzBossInfo = 0;
    g_bZozAvuzBossBar = false;
    g_fZozAvuzBossBarDelay = 0.0f;
    g_bZozAvuzBattleStart = false;
    g_iZozAvuzReportFirst = g_iZozAvuzReportSecond = 0;
    g_dwZozAvuzReportTick = 0xFFFFFFFFu;
    g_iZozAvuzBannerTick = 1;
    g_iZozAvuzBannerImage = 10;
    g_iZozAvuzInfoPage = -1;
    s_bInfoTimerRearm = true;
    ForgetZozAvuzTalk();
}

void SetAltarStates(int32_t gauge, const uint8_t altars[ZOZAVUZ_ALTARS]) {
    g_iZozAvuzGauge = gauge;
    // Copies ZOZAVUZ_ALTARS bytes without a check, so the caller must supply that many.
    std::memcpy(g_byZozAvuzAltar, altars, ZOZAVUZ_ALTARS);
}

void SetAltarState(int number, uint8_t state) {
    if (!IsWarState() || !IsZozAvuzWorld() || number < 1 || number > ZOZAVUZ_ALTARS) return;
    g_byZozAvuzAltar[number - 1] = state;
}

void SetBossHP(int32_t percent, uint8_t info) {
    if (!IsWarState() || !IsZozAvuzWorld()) return;
    g_iZozAvuzBossInfo = info;
    // The bar follows the sign of the percentage, while the figure itself is stored as given, with
    // no clamping.
    if (percent > 0 && !g_bZozAvuzBossBar) g_bZozAvuzBossBar = true;
    else if (percent <= 0 && g_bZozAvuzBossBar) g_bZozAvuzBossBar = false;
    SetBossHpPercent(percent);
}

void SetBossHpPercent(int32_t percent) { g_iZozAvuzBossHp = percent; }

void SetTimeReport(uint8_t first, uint8_t second) {
    if (!IsBattleState() || !IsZozAvuzWorld()) return;
    g_iZozAvuzReportFirst = first;
    g_iZozAvuzReportSecond = second;
    g_dwZozAvuzReportTick = platform::GetTickCount();
    g_bZozAvuzReportReceived = true;
}

void SetPersonalResult(uint8_t grade, int32_t experience) {
    g_byZozAvuzGrade = grade;
    g_iZozAvuzExperience = experience;
}

void SetRankEntry(int row, uint8_t characterClass, int32_t score, const char* name) {
    if (row < 0 || row >= ZOZAVUZ_RANK_ROWS) return;
    g_iZozAvuzRankScore[row] = score;
    g_byZozAvuzRankClass[row] = characterClass;
    // Copies a fixed number of bytes whether or not the name ends sooner, so the source must be
    // that long. The terminator goes into the extra slot behind them.
    std::memcpy(g_szZozAvuzRankName[row], name, ZOZAVUZ_RANK_NAME);
    g_szZozAvuzRankName[row][ZOZAVUZ_RANK_NAME] = '\0';
}

void SpawnArrowStrike(uint8_t direction, uint8_t /*ignored*/, uint8_t tileX, uint8_t tileY) {
    // A tile is 100 units wide: tile (10, 20) gives the target (1000, 2000, 100). By default the
    // arrow starts at (200, 2000, 800); direction 116 or 122 starts it at (1000, 2800, 800) and
    // 183 at (1800, 2000, 800).
    const float target[3] = {tileX * 100.0f, tileY * 100.0f, 100.0f};
    float start[3] = {target[0] - 800.0f, target[1], 800.0f};
    int subType = 0;
    if (direction == 116 || direction == 122) {
        start[0] = target[0];
        start[1] = target[1] + 800.0f;
        subType = 2;
    } else if (direction == 183) {
        start[0] = target[0] + 800.0f;
        subType = 1;
    }
    OBJECT* hero = g_pHero ? &g_pHero->Object : nullptr;
    const float white[3] = {1.0f, 1.0f, 1.0f};
    SpawnEffect(EFFECT_TUSK_BOLT, start, target, hero ? hero->Light : white, subType, hero, -1, 0, 0, 0, 0.0f, -1);
}

bool IsBattleState() { return g_byZozAvuzState == 4; }

void RenderBattleInfo() {
    if (g_byZozAvuzState != 3) return;
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetBgColorRGBA(0, 0, 0, 170);
    // The page number moves only when the timer is due. It starts at -1, which is shown as page 0,
    // so the first turn merely makes it 0.
    if (InfoPageDue() && ++g_iZozAvuzInfoPage > 3) g_iZozAvuzInfoPage = 0;
    const int page = g_iZozAvuzInfoPage < 0 ? 0 : g_iZozAvuzInfoPage;
    for (int k = 0; k < 4; ++k) {
        if (k == 0) text->SetTextColorRGBA(100, 200, 255, 255);
        else text->SetTextColorRGBA(100, 150, 255, 255);
        // Four pages of four lines cover texts 1957 to 1972. Page 2 with k = 1 gives 1966, one of
        // the two that need their percent signs undoubled.
        const int number = 1957 + 4 * page + k;
        const char* raw = g_TextTable.GetText(number);
        const std::string line = number == 1966 || number == 1967 ? UndoublePercent(raw) : std::string(raw ? raw : "");
        text->RenderText(190, 63 + 13 * k, line.c_str(), 0, 0, 1, nullptr);
    }
}

}  // namespace ZozAvuz34
