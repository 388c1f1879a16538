// The score board: its picture and its two lines, the war view or the battle-soccer view.
#include "ui/windows/events/battle_soccer_score.h"

#include <string>

#include "core/draw_2d.h"
#include "core/screen_size.h"
#include "data/guild_mark_cache.h"
#include "data/guild_war_state.h"
#include "data/object_records.h"
#include "items/guild_mark.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"

namespace {
// Draws two score lines for a guild war or a battle-soccer match. GetLines picks the view from the
// global war state and fills the lines, and RenderContents draws them or, when there are none,
// nothing.
const uint32_t kRedOrange = MakeColorRGBA(255, 60, 0, 255);
const uint32_t kBlue = MakeColorRGBA(0, 150, 255, 255);
}  // namespace

bool CNewUIBattleSoccerScore::GetLines(Line lines[2]) {
    // Without a hero the slot is -1, which fails the range test below and leads on to the
    // battle-soccer check.
    const int ownSlot = g_pHero ? g_pHero->GuildIndex : -1;
    if (g_bGuildWarActive && ownSlot >= 0 && ownSlot < MAX_GUILD_MARKS) {
        const bool firstSide = g_byGuildWarSide == 0;
        // The own guild is on the first line whichever side it plays; only the colours follow the
        // side, red-orange for side 0. The name is a pointer into the global record, not a copy,
        // so a Line should not be kept beyond its use.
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

void CNewUIBattleSoccerScore::RenderContents() {
    Line lines[2];
    if (!GetLines(lines)) return;
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetBgColorRGBA(0, 0, 0, 128);
    const int lineY[2] = {33, 55};
    for (int i = 0; i < 2; ++i) {
        const int y = GetY() + lineY[i];
        text->SetTextColor(lines[i].colour);
        text->RenderText(GetX() + 30, y, std::to_string(lines[i].score).c_str(), 0, 0, 1);
        // A guild the cache does not know has no mark to show.
        if (lines[i].markSlot >= 0) {
            // Both lines draw from the same GUILD_MARK_TEXTURE, so each mark has to be made right
            // before its own drawing; making both first would put one mark on both lines.
            CreateGuildMarkTexture(lines[i].markSlot, true);
            RenderBitmap(GUILD_MARK_TEXTURE, static_cast<float>(GetX() + 51), static_cast<float>(y), 8, 8);
        }
        text->RenderText(GetX() + 63, y, lines[i].name, 0, 0, 1);
    }
}
