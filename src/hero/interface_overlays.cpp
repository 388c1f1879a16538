// The overlay pass over the world: its steps in order, the screen layer, the party members' health
// bars and the crown-switch lines.
#include "hero/interface_overlays.h"

#include <algorithm>
#include <cstdio>

#include "core/camera.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/event_records.h"
#include "data/object_records.h"
#include "data/party_list.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "hero/upcalls.h"
#include "platform/gl_api.h"
#include "ui/classic/ui_render_text.h"
#include "ui/login/ui_map_name.h"
#include "ui/windows/upcalls.h"
#include "world_behaviours/behaviour_music.h"
#include "world_behaviours/screen_layers.h"
#include "world_behaviours/world_hooks.h"
#include "world_modules/screen_overlays.h"
#include "world/world_predicates.h"

namespace {

// World 8's sand: both layers added, the second five times faster and repeated 3 x 2.
void RenderSandLayers() {
    // One time value drives both layers: at 1000 the fine layer has shifted by 0.2 and the wide
    // one by 1.0.
    const float t = ScreenLayerTime();
    EnableAdditiveBlend();
    gl.Color3f(0.3f, 0.3f, 0.25f);
    RenderScreenLayer(SCREEN_LAYER_FINE, t * 0.0002f, 0.0f, 0.3f, 0.3f);
    RenderScreenLayer(SCREEN_LAYER_WIDE, t * 0.001f, 0.0f, 3.0f, 2.0f);
}

}  // namespace

// Exactly one world branch runs, with CastleSiegeWorld taking every world not named before it. The
// current map's own hook then follows in all worlds.
void RenderScreenWeather() {
    const int world = g_MapManager.WorldActive;
    if (world == 8) {
        RenderSandLayers();
    } else if (world == 34) {
        // The request lives one frame; without it this world draws no layer of its own.
        if (g_bZozAvuzOverlayRequest) {
            ZozAvuz34::DrawScreenWeather();
            g_bZozAvuzOverlayRequest = false;
        }
    } else if (world == 56) {
        GMSwampOfQuiet::DrawScreenWeather();
    } else if (IsRezedazWorld()) {
        // Every Rezedaz world draws the fog of the world-57 object.
        if (VORN4A::CGM_Rezedaz* rezedaz = GetRezedazMapObject(57)) rezedaz->DrawFogLayer();
    } else {
        CastleSiegeWorld::DrawScreenWeather();
    }
    GetMapProcess()->DrawScreenWeather();
    // The colour is lasting GL state, so without this reset a layer's tint, such as the sand's,
    // would colour whatever is drawn next.
    gl.Color3f(1.0f, 1.0f, 1.0f);
}

void RenderPartyMemberHpBars() {
    if (g_iPartyCount <= 0) return;
    // The count is capped so that the loop stays inside g_PartyList.
    const int count = std::min<int>(g_iPartyCount, MAX_PARTY_MEMBERS);
    for (int i = 0; i < count; ++i) {
        const PARTY_MEMBER& member = g_PartyList[i];
        // Negative: not in view, not looked for yet, or the hero.
        if (member.characterIndex < 0 || member.characterIndex >= MAX_CHARACTERS) continue;
        const OBJECT& o = g_Characters[member.characterIndex].Object;
        // The anchor is 100 units, one tile width, above the top of the character's bounding box.
        const vec3_t head = {o.Position[0], o.Position[1], o.Position[2] + o.BoundingBoxMax[2] + 100.0f};
        int sx = 0, sy = 0;
        ProjectPosition(head, &sx, &sy);
        const int bx = sx - 19, by = sy;
        const int tenths = member.hpLevel;
        // The hover area is slightly taller than the bar: for a head projected to 320, 200 it
        // covers x 301 to 338 and y 198 to 205.
        if (g_iMouseX >= bx && g_iMouseX < bx + 38 && g_iMouseY >= by - 2 && g_iMouseY < by + 6) {
            char text[32];
            // The level counts tenths and the format adds a fixed zero: 7 reads "70%", 10 reads
            // "100%" and 0 reads "00%".
            std::snprintf(text, sizeof(text), "HP : %d0%%", tenths);
            CUIRenderText::GetInstance()->SetTextColorRGBA(255, 230, 210, 255);
            CUIRenderText::GetInstance()->RenderText(bx, by - 6, text, 0, 0, 1);
        }
        // The half-transparent shadow needs alpha blending and goes first, one pixel down and
        // right; the red parts are then added on top of it.
        EnableAlphaBlend(true);
        gl.Color4f(0.0f, 0.0f, 0.0f, 0.5f);
        RenderColorRect(static_cast<float>(bx + 1), static_cast<float>(by + 1), 42, 5);
        EnableAdditiveBlend();
        gl.Color3f(0.2f, 0.0f, 0.0f);
        RenderColorRect(static_cast<float>(bx), static_cast<float>(by), 42, 5);
        gl.Color3f(50.0f / 255.0f, 10.0f / 255.0f, 0.0f);
        RenderColorRect(static_cast<float>(bx + 2), static_cast<float>(by + 2), 38, 1);
        gl.Color3f(250.0f / 255.0f, 10.0f / 255.0f, 0.0f);
        // One cell per tenth, 3 wide at a step of 4: level 7 fills from bx + 2 to bx + 29. The cap
        // of ten cells ends at bx + 41, inside the 42-wide frame, and a level of 0 or less draws
        // none.
        for (int j = 0; j < std::min(tenths, 10); ++j)
            RenderColorRect(static_cast<float>(bx + 2 + 4 * j), static_cast<float>(by + 2), 3, 2);
        DisableAlphaBlend();
    }
    DisableAlphaBlend();
    gl.Color3f(1.0f, 1.0f, 1.0f);
}

void RenderCrownSwitchUsers() {
    if (!g_pCrownSwitches) return;
    const bool inCastle = g_pHero && g_pHero->PositionX >= 150 && g_pHero->PositionX <= 200 &&
                          g_pHero->PositionY >= 180 && g_pHero->PositionY <= 230;
    // Leaving the area, or having no hero, releases the records instead of just hiding the lines,
    // so they must be supplied again before anything shows.
    if (!inCastle) {
        FreeCrownSwitches();
        return;
    }
    for (int i = 0; i < 2; ++i) {
        const CrownSwitchRecord& record = g_pCrownSwitches[i];
        // The row comes from the index, so the second switch stays at height 410 even when the
        // first has no line.
        if (!record.state1) continue;
        char line[128];
        std::snprintf(line, sizeof(line), "%s%d / %s / %s", g_TextTable.GetText(1981), i + 1, record.guildName,
                      record.playerName);
        CUIRenderText* text = CUIRenderText::GetInstance();
        text->SetFont(g_hFontNormal);
        text->SetTextColorRGBA(255, 255, 255, 255);
        text->SetBgColor(0);
        text->RenderText(0, 395 + 15 * i, line, 640, 0, 3);
    }
}

// The order is the stacking: the weather covers the world and goes first, so that bars, names and
// results are drawn over it and stay readable.
void RenderInterfaceOverlays() {
    CUIRenderText::GetInstance()->SetTextColorRGBA(255, 255, 255, 255);
    RenderScreenWeather();
    RenderPartyMemberHpBars();
    // Only the monster bars depend on this setting; the party bars above are drawn either way.
    if (IsHealthBarShown()) RenderMonsterHPBars();
    RenderCrownSwitchUsers();
    CastleSiegeWorld::RenderLevelGauges();
    if (g_pUIMapName) g_pUIMapName->Render();
    Zedivez3rdWorld::RenderResult();
}
