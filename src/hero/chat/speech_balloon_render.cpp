// Drawing the speech balloons: placing each over its owner, pushing overlapping ones apart, and the
// shop-title, alliance, guild, name and text rows with their colours.
#include <cstdint>
#include <cstring>
#include <string>

#include "core/camera.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "hero/chat/name_colours.h"
#include "hero/requests/balloon_metrics.h"
#include "hero/chat/speech_balloons.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_button.h"
#include "ui/windows/shops/personal_shop_titles.h"
#include "ui/windows/social/sworn_ranking.h"
#include "world_modules/castle_siege_state.h"

namespace {

// Places and draws the balloons that are live, meaning that the label timer or the first text line
// still runs. RenderSpeechBalloons works in three passes over g_SpeechBalloons: it measures and
// places each balloon over its anchor, pushes overlapping ones apart vertically, and only then
// draws. The order matters because the pushing needs every size and position, and the drawing
// needs the final ones. RenderSpeechBalloon then stacks the rows downwards from the balloon's top,
// and may skip a balloon because of a buff or a castle siege.
bool IsLive(const SpeechBalloon& b) { return b.labelTimer > 0 || b.lineLife[0] > 0; }

constexpr int BUFF_HIDDEN = 27, BUFF_SIEGE_FIGHTER = 18;

// Converts the font size, counted as 32 at most, from screen pixels to layout units: size 24 at a
// vertical rate of 1.5 gives 16. A rate of 0 would divide by zero, so the size is then used as it
// is.
int LineHeight() {
    const int size = g_iFontBaseSize < 32 ? g_iFontBaseSize : 32;
    return g_fScreenRateY > 0 ? static_cast<int>(static_cast<float>(size) / g_fScreenRateY) : size;
}

// The pair of siege marks a mark belongs to, -1 for none: the sides of a castle siege.
int SiegePair(int mark) {
    // Two marks in one row are on the same side: 6 and 9 both give 0, 7 and 10 both give 1.
    static const int kPairs[4][2] = {{6, 9}, {7, 10}, {8, 11}, {12, 13}};
    for (int i = 0; i < 4; ++i)
        if (mark == kPairs[i][0] || mark == kPairs[i][1]) return i;
    return -1;
}

// During a siege the fighters of the other sides say nothing the hero can read.
bool HiddenBySiege(const CHARACTER* owner) {
    // The hero's own balloon and balloons without an owner are never hidden here.
    if (!owner || owner == g_pHero || !g_pHero || !IsCastleSiegeInProgress()) return false;
    if (!owner->Object.Buffs.IsBuffed(BUFF_SIEGE_FIGHTER)) return false;
    const int heroPair = SiegePair(g_pHero->MarkKind);
    // A hero whose mark is in no pair reads everyone. With hero mark 6, a fighter marked 9 is
    // shown, one marked 10 is hidden, and so is one whose mark is in no pair.
    return heroPair != -1 && SiegePair(owner->MarkKind) != heroPair;
}

void RenderShopTitleRow(int x, int y, int line, const SpeechBalloon& balloon) {
    CUIRenderText* text = CUIRenderText::GetInstance();
    const CPersonalShopTitleMng* titles = GetPersonalShopTitleMng();
    text->SetFont(g_hFontBold);
    text->SetBgColor(titles->GetTitleBoxColor(balloon.owner));
    text->SetTextColor(titles->GetTitleTextColor(balloon.owner));
    const char* word = g_TextTable.GetText(1104);
    float measured = 0, height = 0;
    VORN3B::GetVirtualTextExtent(g_hFontBold, word, &measured, &height);
    // The word takes its measured width and the title the rest of the row: in a balloon 100 wide a
    // word of 30 leaves the title 70, starting at x + 30.
    const int wordWidth = static_cast<int>(measured);
    text->RenderText(x, y, word, wordWidth, line, 1);
    text->SetTextColor(titles->GetTitleBackColor(balloon.owner));
    text->RenderText(x + wordWidth, y, balloon.shopTitle, balloon.width - wordWidth, line, 1);
    // The bold font belongs to this row only; the label rows that follow rely on the normal font
    // being set again.
    text->SetFont(g_hFontNormal);
}

}  // namespace

void RenderSpeechBalloon(int x, int y, const SpeechBalloon* balloon) {
    const CHARACTER* owner = balloon->owner;
    if (owner && owner->Object.Buffs.IsBuffed(BUFF_HIDDEN)) return;
    if (HiddenBySiege(owner)) return;
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    CUIRenderText* text = CUIRenderText::GetInstance();
    const int line = LineHeight();
    // cy moves down one line height per drawn row, so an absent title, label or text line leaves
    // no gap.
    int cy = y;
    if (owner && balloon->shopTitle[0]) {
        RenderShopTitleRow(x, cy, line, *balloon);
        cy += line;
    }
    const bool staff = IsBalloonStaff(owner);
    // The label colours stay the name row's background.
    if (owner && owner == g_pHero) {
        text->SetBgColorRGBA(60, 100, 0, 150);
        text->SetTextColorRGBA(200, 255, 0, 255);
    } else {
        // Two players without a guild share none.
        const bool sameGuild = owner && g_pHero && owner->GuildIndex != -1 && owner->GuildIndex == g_pHero->GuildIndex;
        // No owner counts as no relation (0) and a shared guild as 1; otherwise the relation byte
        // decides.
        const unsigned char kind = !owner ? 0 : sameGuild ? 1 : owner->GuildRelationship;
        text->SetBgColor(GetNameBackColorByType(kind));
        text->SetTextColor(GetNameColorByType(kind));
    }
    for (const char* label : balloon->labels) {
        if (!label[0]) continue;
        text->RenderText(x, cy, label, balloon->width, line, 1);
        cy += line;
    }
    if (staff)
        text->SetTextColorRGBA(100, 250, 250, 255);
    else
        SetBalloonTextColor(balloon->colourType);
    if (staff) text->SetFont(g_hFontBold);
    text->RenderText(x, cy, balloon->name, balloon->width, line, 1);
    if (staff) text->SetFont(g_hFontNormal);
    cy += line;
    if (balloon->guildWarMark == 0)
        text->SetBgColorRGBA(10, 30, 50, 150);
    else if (balloon->guildWarMark == 1)
        text->SetBgColorRGBA(30, 50, 0, 150);
    else if (staff)
        text->SetBgColorRGBA(30, 30, 30, 200);
    else
        text->SetBgColorRGBA(50, 0, 0, 150);
    // Kept for the mark drawn at the end, which needs the top of the text lines after cy has moved
    // past them.
    const int linesTop = cy;
    for (int i = 1; i >= 0; --i) {
        if (balloon->lineLife[i] <= 0) continue;
        // A line fades in its last nine ticks.
        const int alpha = balloon->lineLife[i] < 10 ? 128 : 255;
        if (staff)
            text->SetTextColorRGBA(250, 200, 50, static_cast<uint8_t>(alpha));
        else
            text->SetTextColorRGBA(230, 220, 200, static_cast<uint8_t>(alpha));
        text->RenderText(x, cy, balloon->lines[i], balloon->width, line, 1);
        cy += line;
    }
    // The background colour stays set in the shared text renderer, so without this later texts
    // would get a box.
    text->SetBgColor(0);
    // The viewport's Sworn list says whether the mark shows at all.
    if (owner && owner->Object.Kind == 1 && owner->Object.Type == MODEL_PLAYER && owner->SwornMark != 0 &&
        (owner->SwornFaction == 1 || owner->SwornFaction == 2))
        if (CNewUISwornRanking* sworn = GetNewUISwornRanking())
            sworn->RenderMark(static_cast<float>(x), static_cast<float>(y), owner->SwornFaction, owner->SwornRank, 1,
                              static_cast<float>(linesTop));
}

void RenderSpeechBalloons() {
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    for (SpeechBalloon& b : g_SpeechBalloons) {
        if (!IsLive(b)) continue;
        // A copy, so the stored anchor stays unchanged. A balloon without an owner uses it as it
        // is; otherwise it is replaced by the owner's position, raised above the top of its
        // bounding box.
        float anchor[3] = {b.anchor[0], b.anchor[1], b.anchor[2]};
        if (b.owner) {
            const OBJECT& o = b.owner->Object;
            const bool low = o.Type == 1012 || (o.Type >= 1099 && o.Type <= 1106);
            std::memcpy(anchor, o.Position, sizeof(anchor));
            anchor[2] += o.BoundingBoxMax[2] + (low ? 20.0f : 60.0f);
        }
        int sx = 0, sy = 0;
        ProjectPosition(anchor, &sx, &sy);
        // Has to run before the two lines below, which use the width and height it sets.
        MeasureSpeechBalloon(&b);
        // Centres the balloon on the projected point with its bottom edge there: point 320,200 and
        // size 100 by 40 give x 270 and y 160.
        b.x = sx - b.width / 2;
        b.y = sy - b.height;
    }
    for (SpeechBalloon& i : g_SpeechBalloons) {
        if (!IsLive(i)) continue;
        for (const SpeechBalloon& j : g_SpeechBalloons) {
            if (&i == &j || !IsLive(j)) continue;
            // Balloons that merely touch do not overlap. Only i moves, above j when its top lies
            // in or over j's upper half, else below. With both 40 high and j at 100, i at 90 goes
            // to 60 and i at 125 goes to 140.
            if (i.x + i.width > j.x && i.x < j.x + j.width && i.y + i.height > j.y && i.y < j.y + j.height)
                i.y = i.y < j.y + j.height / 2 ? j.y - i.height : j.y + j.height;
        }
    }
    for (const SpeechBalloon& b : g_SpeechBalloons)
        if (IsLive(b)) RenderSpeechBalloon(b.x, b.y, &b);
}
