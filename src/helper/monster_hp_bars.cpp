// The monster health bars: the table the server fills and the bars drawn over the monsters in view.
#include "helper/monster_hp_bars.h"

#include <string>

#include "core/camera.h"
#include "core/draw_2d.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "data/short_number.h"
#include "hero/hero_control.h"
#include "hero/upcalls.h"
#include "platform/gl_api.h"
#include "receive/upcalls.h"
#include "ui/classic/ui_render_text.h"
#include "world/view_frustum.h"

// Keeps a fixed table of monster health reports and draws bars over live monsters in view that
// have an entry. AddMonsterHPBar decodes a wire record into the table, and RenderMonsterHPBars
// walks g_Characters and looks entries up by key and kind. A key of -1 marks a free slot, but
// static storage starts with key 0, which counts as used. ClearMonsterHPBars therefore has to run
// before the first record is added.
MonsterHPBar g_MonsterHPBars[MAX_MONSTER_HP_BARS];

namespace {
constexpr int kMonsterKind = 2;
constexpr int TEXTURE_MONSTER_HP_FILL = 32492;
constexpr int TEXTURE_MONSTER_HP_BACK = 32493;

// Reads little-endian: E8 03 00 00 gives 1000. The top byte is widened to unsigned first, since
// shifting a byte of 0x80 or more by 24 as an int would run into the sign bit.
int32_t Int32At(const uint8_t* p) {
    return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
}
}  // namespace

void ClearMonsterHPBars() {
    for (MonsterHPBar& bar : g_MonsterHPBars) bar = MonsterHPBar{-1, 0, 0, 0, 0};
}

void AddMonsterHPBar(const uint8_t* record) {
    for (MonsterHPBar& bar : g_MonsterHPBars) {
        if (bar.key != -1) continue;
        bar.key = static_cast<int16_t>(record[0] | (record[1] << 8));
        bar.kind = record[2];
        bar.percent = record[3];
        bar.hp = Int32At(record + 4);
        bar.max = Int32At(record + 8);
        return;
    }
}

// Both arguments are narrowed to the stored widths, so key 40000 still matches an entry held as
// -25536.
const MonsterHPBar* FindMonsterHPBar(int key, int kind) {
    for (const MonsterHPBar& bar : g_MonsterHPBars)
        if (bar.key != -1 && bar.key == static_cast<int16_t>(key) && bar.kind == static_cast<uint8_t>(kind))
            return &bar;
    return nullptr;
}

void RenderMonsterHPBars() {
    CUIRenderText* text = CUIRenderText::GetInstance();
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        const CHARACTER& c = g_Characters[i];
        const OBJECT& o = c.Object;
        if (o.Kind != kMonsterKind || !IsInViewFrustum(o.Position, 200.0f)) continue;
        const vec3_t head = {o.Position[0], o.Position[1], o.Position[2] + o.BoundingBoxMax[2] + 110.0f};
        int sx = 0, sy = 0;
        ProjectPosition(head, &sx, &sy);
        if (!o.Live) continue;
        const MonsterHPBar* bar = FindMonsterHPBar(c.Key, o.Kind);
        if (!bar) continue;
        EnableAlphaBlend(true);
        gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
        RenderBitmap(TEXTURE_MONSTER_HP_BACK, static_cast<float>(sx - 31), static_cast<float>(sy), 70, 6, 0, 0,
                     0.835f, 0.55f);
        // The fill starts one pixel inside the 70-pixel back: 100 percent gives a width of 68, 50
        // percent gives 34.
        RenderBitmap(TEXTURE_MONSTER_HP_FILL, static_cast<float>(sx - 30), sy + 1.5f, bar->percent * 0.68f, 3);
        text->SetFont(g_hFontBold);
        text->SetBgColor(0);
        if (i == g_SelectedCharacter) {
            const std::string line = "HP " + FormatNumberShort(bar->hp) + "/" + FormatNumberShort(bar->max);
            text->SetTextColorRGBA(0, 255, 0, 255);
            text->RenderText(sx + 5, sy - 10, line.c_str(), 180, 0, 8);
        } else {
            text->SetTextColorRGBA(255, 189, 25, 255);
            text->RenderText(sx + 5, sy - 11, c.Name, 0, 0, 8);
        }
    }
    // Colour and blending are reset even when no bar was drawn.
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    DisableAlphaBlend();
}
