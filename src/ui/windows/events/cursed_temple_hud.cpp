// The Durizi Ridazi HUD's pictures, drawing, timed notices and mouse: the time frame, the mini map with
// the posts, members, carrier and hero, the skill frame with its tooltips, the score banner and the
// three-page guide notice.
#include <array>
#include <cstdio>
#include <string>

#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "data/object_records.h"
#include "data/skill_table.h"
#include "data/text_table.h"
#include "data/items/tooltip_lines.h"
#include "data/world_number.h"
#include "items/tooltip_box.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/new_ui_scroll_bar.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/events/cursed_temple_system.h"
#include "ui/windows/events/event_box_look.h"
#include "ui/windows/window_images.h"

namespace {

// The values run on from 31702, so a name put in the middle shifts those behind it. Ten ids are
// kept free for each set of digits: 31717 to 31726 for the allied side, 31727 to 31736 for the
// other, and TEX_VS follows at 31737. The result board uses the two ids just below the run.
enum : int {
    TEX_MAP_FRAME = 31702, TEX_MAP, TEX_OPACITY, TEX_RELIC, TEX_ALLIED_BOX, TEX_ALLIED_MEMBER, TEX_ALLIED_NPC,
    TEX_ILLUSION_BOX, TEX_ILLUSION_MEMBER, TEX_ILLUSION_NPC, TEX_HERO, TEX_SKILL_FRAME, TEX_SKILL_UP,
    TEX_SKILL_DOWN, TEX_TIME_FRAME, TEX_ALLIED_DIGIT, TEX_ILLUSION_DIGIT = TEX_ALLIED_DIGIT + 10,
    TEX_VS = TEX_ILLUSION_DIGIT + 10, TEX_SEPARATOR, TEX_ALLIED_LABEL, TEX_ILLUSION_LABEL, TEX_LEFT, TEX_RIGHT
};
// These ids lie outside the run above. The two skill sheets are in the picture list below; TEX_DOT
// is not, so this window neither loads nor deletes it.
constexpr int TEX_DOT = 31253, TEX_SKILL_SHEET = 31309, TEX_SKILL_SHEET_GREY = 31315;

// Plain records, so that the table outlives the window system's own clean-up at exit.
struct Image {
    int id;
    char file[64];
};
// 28 fixed pictures plus two sets of ten digits. The fill does not check its index against this
// number, so a new picture needs it raised as well; a number too high would leave entries with id
// 0 and no file name.
constexpr size_t kImageCount = 48;

// Fills the table on the first call and hands out the same one afterwards. VisitPictures and
// Release both walk it, so what is loaded and what is deleted stay in step.
const std::array<Image, kImageCount>& Images() {
    static std::array<Image, kImageCount> images = {};
    static bool filled = false;
    if (filled) return images;
    size_t n = 0;
    // Copies the file name into the table, which lets the digit loop below reuse one buffer for
    // its names. A name longer than 63 characters would be cut.
    auto add = [&n](int id, const char* file) {
        images[n].id = id;
        std::snprintf(images[n].file, sizeof images[n].file, "%s", file);
        ++n;
    };
    const Image fixed[] = {{TEX_MAP_FRAME, "Interface\\newui_ctminmapframe.tga"},
                           {TEX_MAP, "Interface\\newui_ctminmap.jpg"},
                           {TEX_OPACITY, "Interface\\newui_Bt_clearness_illusion.jpg"},
                           {TEX_RELIC, "Interface\\newui_ctminmap_Relic.tga"},
                           {TEX_ALLIED_BOX, "Interface\\newui_ctminmap_TeamA_box.tga"},
                           {TEX_ALLIED_MEMBER, "Interface\\newui_ctminmap_TeamA_member.tga"},
                           {TEX_ALLIED_NPC, "Interface\\newui_ctminmap_TeamA_npc.tga"},
                           {TEX_ILLUSION_BOX, "Interface\\newui_ctminmap_TeamB_box.tga"},
                           {TEX_ILLUSION_MEMBER, "Interface\\newui_ctminmap_TeamB_member.tga"},
                           {TEX_ILLUSION_NPC, "Interface\\newui_ctminmap_TeamB_npc.tga"},
                           {TEX_HERO, "Interface\\newui_ctminmap_Hero.tga"},
                           {TEX_SKILL_FRAME, "Interface\\newui_ctskillframe.tga"},
                           {TEX_SKILL_UP, "Interface\\newui_ctskillup.jpg"},
                           {TEX_SKILL_DOWN, "Interface\\newui_ctskilldown.jpg"},
                           {TEX_TIME_FRAME, "Interface\\newui_ctgametimeframe.tga"},
                           {TEX_VS, "Interface\\newui_ctscorevs0.tga"},
                           {TEX_SEPARATOR, "Interface\\newui_ctscorevs1.tga"},
                           {TEX_ALLIED_LABEL, "Interface\\newui_ctscorealliedgaail.tga"},
                           {TEX_ILLUSION_LABEL, "Interface\\newui_ctscoreillsiongaail.tga"},
                           {TEX_LEFT, "Interface\\newui_ctscoreleft.tga"},
                           {TEX_RIGHT, "Interface\\newui_ctscoreright.tga"},
                           {31319, "Interface\\newui_msgbox_top.tga"},
                           {31320, "Interface\\newui_msgbox_middle.tga"},
                           {31321, "Interface\\newui_msgbox_bottom.tga"},
                           {31322, "Interface\\newui_msgbox_back.jpg"},
                           {31329, "Interface\\newui_btn_empty_very_small.tga"},
                           {TEX_SKILL_SHEET, "Interface\\newui_skill2.jpg"},
                           {TEX_SKILL_SHEET_GREY, "Interface\\newui_non_skill2.jpg"}};
    for (const Image& image : fixed) add(image.id, image.file);
    char name[64];
    // Digit d gets the set's first id plus d, so the score banner finds a picture by adding the
    // digit to the first id.
    for (int d = 0; d < 10; ++d) {
        std::snprintf(name, sizeof name, "Interface\\newui_ctscorealliednum%d.tga", d);
        add(TEX_ALLIED_DIGIT + d, name);
        std::snprintf(name, sizeof name, "Interface\\newui_ctscoreillusionnum%d.tga", d);
        add(TEX_ILLUSION_DIGIT + d, name);
    }
    filled = true;
    return images;
}

// Tiles per screen unit: TileToMiniMap divides by it, so a larger value draws the markers closer
// together.
constexpr float kMapScale = 1.56f;
constexpr float kTranslucent = 0.51f;
// One past the last page: pages 0, 1 and 2 are shown, and reaching 3 ends the notice.
constexpr int kLastPage = 3;
// Milliseconds: the score stands for five seconds between its fades, and a guide page for ten.
constexpr uint32_t kScoreHold = 5000, kGuidePage = 10000;

int SkillCost(int skill) {
    return SkillInfoOf(skill).requiredCount;
}

// Draws the top left part of a texture. uw and vh are the shares of its width and height in use,
// so a picture 134 wide in a 256 wide texture passes 134 / 256.
void Quad(int texture, float x, float y, float w, float h, float uw, float vh) {
    RenderBitmap(texture, x, y, w, h, 0, 0, uw, vh);
}

// The six windows that, open together, leave no room for the right-hand parts.
bool RightSideCovered() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // One hidden window among the six is enough for the right-hand parts to be drawn.
    for (int id : {16, 13, 6, 1, 3, 4})
        if (!ui->IsVisible(id)) return false;
    return true;
}

bool IsInside(int x, int y, int w, int h) { return IsMouseInRect(x, y, w, h); }

}  // namespace

// Release clears its loaded flag, so the pictures are not deleted twice if it has already run.
CNewUICursedTempleSystem::~CNewUICursedTempleSystem() { Release(); }

bool CNewUICursedTempleSystem::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    VisitPictures(AssetLoader());
    // Tells Release that there are pictures to delete; a window whose Create failed before this
    // point deletes none.
    m_bImagesLoaded = true;
    // Screen positions and sizes of the opacity, next skill and previous skill buttons, in the
    // order UpdateMouseEvent and the drawing index them. They are fixed and do not follow the x
    // and y given to Create.
    const struct {
        int texture, x, y, w, h;
    } buttons[3] = {{TEX_OPACITY, 513, 238, 38, 24}, {TEX_SKILL_UP, 562, 201, 15, 13}, {TEX_SKILL_DOWN, 562, 214, 15, 13}};
    for (int i = 0; i < 3; ++i) {
        m_Buttons[i].SetImageStates(true, buttons[i].texture, true, false, false);
        m_Buttons[i].SetButtonRect(buttons[i].x, buttons[i].y, buttons[i].w, buttons[i].h, buttons[i].w, buttons[i].h, 0);
    }
    Show(false);
    return true;
}

void CNewUICursedTempleSystem::Release() {
    // Goes through the table backwards, so pictures are deleted in the reverse of their loading
    // order.
    if (m_bImagesLoaded)
        for (auto it = Images().rbegin(); it != Images().rend(); ++it) DeleteBitmap(static_cast<uint32_t>(it->id));
    m_bImagesLoaded = false;
    CNewUIEmptyWindow::Release();
}

// Keeps the event skill within 210 to 213. Direction 0 asks for a step up, refused at 213; any
// other value asks for a step down, refused at 210. Without a hero both are refused.
bool CNewUICursedTempleSystem::CanChangeSkill(int direction) {
    if (!g_pHero) return false;
    return direction == 0 ? g_pHero->EventSkill < 213 : g_pHero->EventSkill > 210;
}

// The map is turned by 45 degrees: the screen x comes from the sum of the tile coordinates and the
// screen y from their difference. Tile (138, 58) at scale 1.56 gives x = 464 + 112 / 1.56, about
// 535.8, and y = 299 + 35 / 1.56, about 321.4. Axis 0 returns x, any other value y.
float CNewUICursedTempleSystem::TileToMiniMap(float tileX, float tileY, float scale, int axis) {
    return axis == 0 ? 464.0f + (tileX + tileY - 84.0f) / scale : 299.0f + (tileX - tileY - 45.0f) / scale;
}

// Opens the guide notice at its first page. A call while it is showing starts it over, and Update
// turns the pages from the time stored here.
void CNewUICursedTempleSystem::StartTimer() {
    CursedTempleMatch& m = Match();
    m.guide = true;
    m.guidePage = 0;
    m.guidePageStart = platform::GetTickCount();
}

void CNewUICursedTempleSystem::StopTimer() {
    CursedTempleMatch& m = Match();
    m.guide = false;
    m.guidePage = 0;
    m.guidePageStart = 0;
}

// Starts the banner fully transparent in phase 0. The phase start stays 0 because the fade-in does
// not use it; Update sets it when the hold begins.
void CNewUICursedTempleSystem::StartScoreEffect() {
    CursedTempleMatch& m = Match();
    m.scoreEffect = true;
    m.scorePhase = 0;
    m.scoreAlpha = 0.0f;
    m.scorePhaseStart = 0;
}

void CNewUICursedTempleSystem::ClearScoreEffect() {
    // Borrows the reset of the start and then switches the effect off. The order matters, since
    // the start sets the flag to true.
    StartScoreEffect();
    Match().scoreEffect = false;
}

// Moves the two timed notices on. The score banner passes through fade-in (0), hold (1) and
// fade-out (2). The fades advance by a step per call, about 67 calls from end to end, while the
// hold and the guide pages go by the clock.
bool CNewUICursedTempleSystem::Update() {
    CursedTempleMatch& m = Match();
    const uint32_t now = platform::GetTickCount();
    if (m.scoreEffect) {
        if (m.scorePhase == 0) {
            m.scoreAlpha += 0.015f;
            if (m.scoreAlpha > 1.0f) {
                // Held at exactly 1 so that the banner stands fully opaque and the fade-out starts
                // from there.
                m.scoreAlpha = 1.0f;
                m.scorePhase = 1;
                m.scorePhaseStart = now;
            }
        } else if (m.scorePhase == 1) {
            // The unsigned difference stays right when the tick count wraps round to 0.
            if (now - m.scorePhaseStart >= kScoreHold) m.scorePhase = 2;
        } else {
            m.scoreAlpha -= 0.015f;
            if (m.scoreAlpha < 0.0f) ClearScoreEffect();
        }
    }
    if (m.guide && now - m.guidePageStart >= kGuidePage) {
        ++m.guidePage;
        m.guidePageStart = now;
        // After the third page, 30 seconds in all, the notice closes and its page goes back to 0.
        if (m.guidePage >= kLastPage) StopTimer();
    }
    return true;
}

bool CNewUICursedTempleSystem::UpdateMouseEvent() {
    CursedTempleMatch& m = Match();
    if (m_Buttons[0].UpdateMouseEvent()) {
        // Switches between opaque and translucent. The exact comparison works because this line
        // assigns the very constant it tests for; any other opacity goes back to 1.
        m.opacity = m.opacity == 1.0f ? kTranslucent : 1.0f;
        return false;
    }
    // The button is updated before the wheel is tested. Inside the condition a wheel turn would
    // skip the call and the button would miss that update.
    const bool next = m_Buttons[1].UpdateMouseEvent();
    if (g_iMouseWheel >= 1 || next) {
        if (CanChangeSkill(0)) ++g_pHero->EventSkill;
        // The turn is used up even when the skill is already at its end, so it does not reach
        // anything that reads the wheel later. However far the wheel moved, the skill changes by
        // one.
        g_iMouseWheel = 0;
        return false;
    }
    const bool previous = m_Buttons[2].UpdateMouseEvent();
    if (g_iMouseWheel <= -1 || previous) {
        if (CanChangeSkill(1)) --g_pHero->EventSkill;
        g_iMouseWheel = 0;
        return false;
    }
    // The area of the skill frame, mini map and time display on the right edge; a cursor inside it
    // gives false even when no button was hit.
    return !IsInside(512, 179, 128, 255);
}

bool CNewUICursedTempleSystem::Render() {
    // Outside the temple world the window hides itself and draws nothing, so leaving the world
    // needs no separate call to close it.
    if (!g_MapManager.IsCursedTemple()) {
        CNewUISystem* ui = CNewUISystem::GetInstance();
        if (ui->IsVisible(GetInterfaceId())) ui->Hide(GetInterfaceId());
        return true;
    }
    const float a = Match().opacity;
    // Only the parts on the right give way to the other windows; the score banner and the guide
    // are drawn in either case.
    if (!RightSideCovered()) {
        RenderTimeFrame(a);
        RenderMiniMap(a);
        RenderSkillFrame(a);
    }
    RenderScoreBanner();
    RenderGuideNotice();
    return true;
}

void CNewUICursedTempleSystem::RenderTimeFrame(float a) {
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, a);
    Quad(TEX_TIME_FRAME, 506, 393, 134, 37, 134 / 256.0f, 37 / 64.0f);
    gl.Color4f(1.0f, 0.6f, 0.3f, a);
    Quad(TEX_DOT, 574.5f, 407.5f, 3, 9, 0.75f, 0.5625f);
    // 125 seconds are shown as 2 and 5, on either side of the dot picture.
    const uint32_t seconds = Match().remainingSeconds;
    const int minutes = static_cast<int>(seconds / 60), rest = static_cast<int>(seconds % 60);
    gl.Color4f(0, 0, 0, a);
    RenderUINumber(559.5f, 404.5f, minutes, 1.1f);
    RenderUINumber(594.5f, 404.5f, rest, 1.1f);
    gl.Color4f(1.0f, 0.6f, 0.3f, a);
    RenderUINumber(559.5f, 404.5f, minutes, 1.1f);
    RenderUINumber(594.5f, 404.5f, rest, 1.1f);
    // The GL colour stays set between draws, so it goes back to opaque white; otherwise later
    // drawing would take on this tint and opacity.
    gl.Color4f(1, 1, 1, 1);
    DisableAlphaBlend();
}

// Draws from back to front: frames and map, posts, members, carrier, then the hero on top, and the
// numbers last. Markers are placed through TileToMiniMap.
void CNewUICursedTempleSystem::RenderMiniMap(float a) {
    CursedTempleMatch& m = Match();
    m.mapScale = kMapScale;
    const float s = m.mapScale;
    auto sx = [s](float x, float y) { return TileToMiniMap(x, y, s, 0); };
    auto sy = [s](float x, float y) { return TileToMiniMap(x, y, s, 1); };
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, a);
    Quad(TEX_SKILL_FRAME, 512, 179, 128, 53, 1, 53 / 64.0f);
    Quad(TEX_MAP, 512, 263, 128, 128, 1, 1);
    // Drawn after the map, which it overlaps, so that its border covers the map's edges.
    Quad(TEX_MAP_FRAME, 512, 232, 128, 165, 1, 165 / 256.0f);
    // The fixed posts of both sides: tile position, size on screen and the share of the texture
    // used.
    const struct {
        int texture;
        float x, y, w, h, uw, vh;
    } posts[] = {{TEX_ILLUSION_NPC, 138, 44, 9, 9, 0.5625f, 0.5625f},
                 {TEX_ILLUSION_BOX, 138, 58, 9, 8, 0.5625f, 1},
                 {TEX_ALLIED_BOX, 192, 113, 9, 8, 0.5625f, 1},
                 {TEX_ALLIED_NPC, 193, 126, 9, 9, 0.5625f, 0.5625f}};
    // A post has its top left corner on the projected point, while the markers of members, carrier
    // and hero are shifted back by a few units to sit around theirs.
    for (const auto& p : posts) Quad(p.texture, sx(p.x, p.y), sy(p.x, p.y), p.w, p.h, p.uw, p.vh);
    // Without a hero the key is 0xFFFF, the value that also marks an empty member entry or no
    // carrier, so no real key is taken for the hero's.
    const uint16_t heroKey = g_pHero ? static_cast<uint16_t>(g_pHero->Key) : 0xFFFF;
    const int member = m.team == 0 ? TEX_ILLUSION_MEMBER : TEX_ALLIED_MEMBER;
    // Stops at five entries even if the count says more.
    for (int i = 0; i < m.memberCount && i < 5; ++i) {
        const CursedTempleMatch::Member& e = m.members[i];
        // Leaves out empty entries and those with a marker of their own: the hero and the carrier
        // would otherwise be drawn twice.
        if (e.key == 0xFFFF || e.key == heroKey || e.key == m.holderKey) continue;
        Quad(member, sx(e.x, e.y) - 3, sy(e.x, e.y) - 3, 7, 7, 0.875f, 0.875f);
    }
    // A hero who carries the relic keeps the hero marker, and the relic picture is left out.
    if (m.holderKey != 0xFFFF && m.holderKey != heroKey)
        Quad(TEX_RELIC, sx(m.holderX, m.holderY) - 5, sy(m.holderX, m.holderY) - 5, 14, 14, 0.875f, 0.875f);
    m_Buttons[0].SetAlphaF(a, true);
    m_Buttons[0].Render();
    // Set again because the button was drawn in between, so that the hero marker and the numbers
    // have the window's opacity.
    gl.Color4f(1, 1, 1, a);
    if (g_pHero) {
        const float hx = static_cast<float>(g_pHero->PositionX), hy = static_cast<float>(g_pHero->PositionY);
        Quad(TEX_HERO, sx(hx, hy) - 4, sy(hx, hy) - 4, 11, 11, 0.6875f, 0.6875f);
    }
    // The opacity as a percentage, 100 when opaque, followed by the two scores.
    RenderNumber(532, 246, static_cast<int>(a * 100), 8, 8);
    RenderNumber(583, 246, m.alliedScore, 8, 8);
    RenderNumber(627, 246, m.illusionScore, 8, 8);
    gl.Color4f(1, 1, 1, 1);
    DisableAlphaBlend();
}

void CNewUICursedTempleSystem::RenderSkillFrame(float a) {
    // Without a hero the lowest skill stands in, which keeps the icon's place on the sheet valid.
    const int skill = g_pHero ? g_pHero->EventSkill : 210;
    const int cost = SkillCost(skill), points = Match().skillPoints;
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, a);
    // Icons are 20 wide in a 256 wide sheet that starts at skill 202: skill 210 begins at 160 /
    // 256 and skill 213 at 220 / 256. The grey sheet shows that the points do not cover the cost.
    RenderBitmap(points >= cost ? TEX_SKILL_SHEET : TEX_SKILL_SHEET_GREY, 539, 200, 20, 28,
                 (skill - 202) * 20 / 256.0f, 0, 20 / 256.0f, 28 / 256.0f);
    gl.Color4f(0.9f, 0.4f, 0.1f, a);
    RenderUINumber(594, 208, cost, 1.0f);
    gl.Color4f(1, 1, 1, a);
    RenderUINumber(616, 208, points, 1.0f);
    m_Buttons[1].SetPos(562, 201);
    m_Buttons[2].SetPos(562, 214);
    for (int i = 1; i < 3; ++i) {
        m_Buttons[i].SetAlphaF(a, true);
        m_Buttons[i].Render();
    }
    gl.Color4f(1, 1, 1, 1);
    DisableAlphaBlend();
    // The tooltips come last so that they lie over the frame. PutTooltipLine gets the address of
    // this index, which is how successive lines find their places.
    int line = 0;
    if (IsInside(540, 203, 18, 24)) {
        ClearTooltipLines();
        const char* name = SkillInfoOf(skill).name;
        PutTooltipLine(&line, name, 1);
        PutTooltipLine(&line, "\n", 0);
        // The description texts follow the skill number: skill 210 uses text 2379 and skill 213
        // text 2382.
        PutTooltipLine(&line, g_TextTable.GetText(2169 + skill), 7);
        RenderTooltipBox(540, 183, 3, 0, 3, 0, 1);
    } else if (IsInside(595, 203, 18, 24) || IsInside(617, 203, 18, 24)) {
        // The branch is entered for either number; this decides whether the cursor is on the cost
        // or on the points, and with it the text and the tooltip's x.
        const bool costShown = IsInside(595, 203, 18, 24);
        ClearTooltipLines();
        PutTooltipLine(&line, g_TextTable.GetText(costShown ? 2378 : 2377), 0);
        RenderTooltipBox(costShown ? 595 : 617, 183, 1, 0, 3, 0, 1);
    }
}

void CNewUICursedTempleSystem::RenderScoreBanner() {
    const CursedTempleMatch& m = Match();
    if (!m.scoreEffect) return;
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, m.scoreAlpha);
    // Draws a score with one or two digits: 12 puts 1 at tensX and 2 at unitsX, while 7 has no
    // tens and stands alone at aloneX, between the two places.
    auto digits = [](int first, int score, float tensX, float unitsX, float aloneX) {
        if (score / 10 % 10 != 0) {
            Quad(first + score / 10 % 10, tensX, 160, 56, 66, 0.875f, 0.515625f);
            Quad(first + score % 10, unitsX, 160, 56, 66, 0.875f, 0.515625f);
        } else {
            Quad(first + score % 10, aloneX, 160, 56, 66, 0.875f, 0.515625f);
        }
    };
    // The two scores differ in their first digit id and their three x positions; all else on the
    // banner is fixed on the screen.
    digits(TEX_ALLIED_DIGIT, m.alliedScore, 196, 253, 224);
    Quad(TEX_SEPARATOR, 310, 168, 20, 45, 0.625f, 0.703125f);
    digits(TEX_ILLUSION_DIGIT, m.illusionScore, 331, 388, 358);
    Quad(TEX_ALLIED_LABEL, 232, 115, 40, 36, 0.625f, 0.5625f);
    Quad(TEX_VS, 292, 123, 49, 27, 0.765625f, 0.84375f);
    Quad(TEX_ILLUSION_LABEL, 367, 115, 40, 36, 0.625f, 0.5625f);
    Quad(TEX_LEFT, 133, 115, 67, 125, 0.5234375f, 0.9765625f);
    Quad(TEX_RIGHT, 445, 115, 67, 125, 0.5234375f, 0.9765625f);
    gl.Color4f(1, 1, 1, 1);
    DisableAlphaBlend();
}

void CNewUICursedTempleSystem::RenderGuideNotice() {
    const CursedTempleMatch& m = Match();
    // The page test keeps the text numbers below within the three pages.
    if (!m.guide || m.guidePage >= kLastPage) return;
    const int p = m.guidePage;
    ClearTooltipLines();
    const uint32_t title = MakeColorRGBA(255, 176, 73, 255), black = MakeColorRGBA(0, 0, 0, 255),
                   white = MakeColorRGBA(255, 255, 255, 255);
    int line = 0;
    // A page takes four texts in a row, a title and three lines: page 0 uses 2400 to 2403 and page
    // 2 uses 2408 to 2411. The colours pass through the tooltip lines as int and are cast back
    // when drawn.
    PutTooltipLine(&line, g_TextTable.GetText(2400 + 4 * p), static_cast<int>(title));
    PutTooltipLine(&line, "", static_cast<int>(black));
    for (int k = 1; k <= 3; ++k) PutTooltipLine(&line, g_TextTable.GetText(2400 + 4 * p + k), static_cast<int>(white));
    EnableAlphaBlend(true);
    // Title, spacer and three text lines, 14 apart. They are drawn from the tooltip buffers
    // directly, without a tooltip box, so the buffers must not be refilled before this loop ends.
    for (int i = 0; i < 5; ++i)
        RenderColorText(g_TooltipText[i], 140, 50 + 14 * i, static_cast<uint32_t>(g_TooltipColor[i]), 0, 1, 300, false);
    DisableAlphaBlend();
}

// Create runs this with the asset loader to load the pictures; another visitor can walk the same
// list without the window being created.
void CNewUICursedTempleSystem::VisitPictures(AssetLoadVisitor& visitor) {
    for (const Image& image : Images())
        visitor.Bitmap(static_cast<uint32_t>(image.id), image.file, 0x2601, 0x812F, true);
}
