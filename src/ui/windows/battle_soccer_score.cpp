// The score board: its picture and its two lines, the war view or the battle-soccer view.
#include "ui/windows/battle_soccer_score.h"

#include <string>

#include "core/draw_2d.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/guild_mark_cache.h"
#include "data/guild_war_state.h"
#include "data/object_records.h"
#include "items/guild_mark.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/windows/window_images.h"

namespace {
// Draws a board picture and, over it, two rows with a score, a guild mark and a guild name.
// GetLines picks the rows anew at each draw: a guild war comes first, then battle soccer, and with
// neither the board stays empty. Both views read the same pair of scores. Create loads the picture
// and Release unloads it.
constexpr int TEX_BOARD = 31590;
const struct {
    int id;
    const char* file;
} kImages[] = {{TEX_BOARD, "Interface\\newui_Figure_ground.tga"}};
const uint32_t kRedOrange = MakeColorRGBA(255, 60, 0, 255);
const uint32_t kBlue = MakeColorRGBA(0, 150, 255, 255);
}  // namespace

CNewUIBattleSoccerScore::~CNewUIBattleSoccerScore() { Release(); }

bool CNewUIBattleSoccerScore::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    // Fails before any image is loaded, so m_bImagesLoaded stays false and Release has no images
    // to unload.
    if (!manager || !CNewUIEmptyWindow::Create(manager, x, y)) return false;
    LoadWindowImages(kImages);
    m_bImagesLoaded = true;
    Show(false);
    return true;
}

void CNewUIBattleSoccerScore::Release() {
    // The flag keeps the unloading to one time, since the destructor calls Release again after an
    // explicit one.
    if (m_bImagesLoaded) UnloadWindowImages(kImages);
    m_bImagesLoaded = false;
    CNewUIEmptyWindow::Release();
}

bool CNewUIBattleSoccerScore::GetLines(Line lines[2]) {
    const int ownSlot = g_pHero ? g_pHero->GuildIndex : -1;
    // The slot indexes g_GuildMarks below, so -1 (no hero) or a slot past the table must not get
    // through; such a hero falls to the battle-soccer check even during a war.
    if (g_bGuildWarActive && ownSlot >= 0 && ownSlot < MAX_GUILD_MARKS) {
        const bool firstSide = g_byGuildWarSide == 0;
        // The hero's guild is in row 0 on either side; the side only swaps the colours, so side 0
        // shows it in red-orange and any other in blue.
        lines[0] = {g_iGuildWarScore[0], ownSlot, g_GuildMarks[ownSlot].guildName, firstSide ? kRedOrange : kBlue};
        lines[1] = {g_iGuildWarScore[1], FindGuildMarkByName(g_GuildWarEnemyName), g_GuildWarEnemyName,
                    firstSide ? kBlue : kRedOrange};
        return true;
    }
    if (!g_bBattleSoccerActive) return false;
    for (int i = 0; i < 2; ++i)
        lines[i] = {g_iGuildWarScore[i], FindGuildMarkByName(g_BattleSoccerGuildNames[i]), g_BattleSoccerGuildNames[i],
                    i == 0 ? kRedOrange : kBlue};
    return true;
}

bool CNewUIBattleSoccerScore::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderImage(TEX_BOARD, static_cast<float>(GetX()), static_cast<float>(GetY()), 131, 70);
    RenderContents();
    DisableAlphaBlend();
    return true;
}

void CNewUIBattleSoccerScore::RenderContents() {
    Line lines[2];
    if (!GetLines(lines)) return;
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetBgColorRGBA(0, 0, 0, 128);
    // Offsets from the window's top: a board at y 100 has its rows at 133 and 155.
    const int lineY[2] = {33, 55};
    for (int i = 0; i < 2; ++i) {
        const int y = GetY() + lineY[i];
        text->SetTextColor(lines[i].colour);
        text->RenderText(GetX() + 30, y, std::to_string(lines[i].score).c_str(), 0, 0, 1);
        // A guild the cache does not know has no mark to show.
        if (lines[i].markSlot >= 0) {
            // Both rows use the same texture id, so each mark must be made right before it is
            // drawn.
            CreateGuildMarkTexture(lines[i].markSlot, true);
            RenderBitmap(GUILD_MARK_TEXTURE, static_cast<float>(GetX() + 51), static_cast<float>(y), 8, 8);
        }
        text->RenderText(GetX() + 63, y, lines[i].name, 0, 0, 1);
    }
}
