// Drawing the speech balloons: placing each over its owner, pushing overlapping ones apart, and the
// name and text lines with their colours (least form: no alliance, guild or shop-title rows).
#include <cstdint>
#include <cstring>

#include "core/camera.h"
#include "core/language_helper.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "hero/name_colours.h"
#include "hero/requests/balloon_metrics.h"
#include "hero/speech_balloons.h"
#include "platform/gl_api.h"
#include "platform/text_dc.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"

namespace {

// Draws the live speech balloons in three passes: measure and place each one, push overlapping
// ones apart vertically, then paint them. The order matters because the overlap test reads the
// positions and sizes stored in the slots, and painting needs the settled positions. A balloon
// counts as live while its label timer or its newest line still runs.
bool IsLive(const SpeechBalloon& b) { return b.labelTimer > 0 || b.lineLife[0] > 0; }

// The base size the normal font is made with.
constexpr int kFontSize = 12;

// Turns the font's pixel size into interface units and cuts the fraction: 12 at a vertical rate of
// 1.5 gives 8. A rate of zero or below returns 12 unscaled instead of dividing by it.
int LineHeight() {
    const int size = kFontSize < 32 ? kFontSize : 32;
    return g_fScreenRateY > 0 ? static_cast<int>(static_cast<float>(size) / g_fScreenRateY) : size;
}

bool IsStaff(const CHARACTER* owner) { return owner && owner->Object.Buffs.IsBuffed(28); }

}  // namespace

void RenderSpeechBalloon(int x, int y, const SpeechBalloon* balloon) {
    const CHARACTER* owner = balloon->owner;
    if (owner && owner->Object.Buffs.IsBuffed(27)) return;
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    CUIRenderText* text = CUIRenderText::GetInstance();
    const int line = LineHeight();
    int cy = y;
    const bool staff = IsStaff(owner);
    if (owner && owner == g_pHero) {
        text->SetBgColorRGBA(60, 100, 0, 150);
    } else if (owner) {
        const unsigned char kind = g_pHero && owner->GuildIndex == g_pHero->GuildIndex ? 1 : owner->GuildRelationship;
        text->SetBgColor(GetNameBackColorByType(kind));
    } else {
        text->SetBgColor(GetNameBackColorByType(0));
    }
    if (staff)
        text->SetTextColorRGBA(100, 250, 250, 255);
    else
        SetBalloonTextColor(balloon->colourType);
    text->RenderText(x, cy, balloon->name, balloon->width, line, 1);
    cy += line;
    text->SetBgColorRGBA(10, 30, 50, 150);
    // The older line goes first, so the newest ends up at the bottom; an expired line is skipped
    // without using a row.
    for (int i = 1; i >= 0; --i) {
        if (balloon->lineLife[i] <= 0) continue;
        // A line fades in its last nine ticks.
        const int alpha = balloon->lineLife[i] < 10 ? 128 : 255;
        if (staff)
            text->SetTextColorRGBA(250, 200, 50, alpha);
        else
            text->SetTextColorRGBA(230, 220, 200, alpha);
        text->RenderText(x, cy, balloon->lines[i], balloon->width, line, 1);
        cy += line;
    }
    text->SetBgColor(0);
}

void RenderSpeechBalloons() {
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    for (SpeechBalloon& b : g_SpeechBalloons) {
        if (!IsLive(b)) continue;
        float anchor[3] = {b.anchor[0], b.anchor[1], b.anchor[2]};
        if (b.owner) {
            const OBJECT& o = b.owner->Object;
            const bool low = o.Type == 1012 || (o.Type >= 1099 && o.Type <= 1106);
            std::memcpy(anchor, o.Position, sizeof(anchor));
            anchor[2] += o.BoundingBoxMax[2] + (low ? 20.0f : 60.0f);
        }
        int sx = 0, sy = 0;
        ProjectPosition(anchor, &sx, &sy);
        // Has to come before the next two lines, which use width and height to centre the balloon
        // and set its bottom edge on the projected point.
        MeasureSpeechBalloon(&b);
        b.x = sx - b.width / 2;
        b.y = sy - b.height;
    }
    for (SpeechBalloon& i : g_SpeechBalloons) {
        if (!IsLive(i)) continue;
        for (const SpeechBalloon& j : g_SpeechBalloons) {
            if (&i == &j || !IsLive(j)) continue;
            // Touching edges do not count as overlap, so a balloon just moved clear of j is not
            // moved by it again. With i.y 100 and height 30 against j.y 110 and height 40, 100 is
            // above the middle at 130, so i goes up to 80; from 135 it would go down to 150.
            if (i.x + i.width > j.x && i.x < j.x + j.width && i.y + i.height > j.y && i.y < j.y + j.height)
                i.y = i.y < j.y + j.height / 2 ? j.y - i.height : j.y + j.height;
        }
    }
    for (const SpeechBalloon& b : g_SpeechBalloons)
        if (IsLive(b)) RenderSpeechBalloon(b.x, b.y, &b);
}
