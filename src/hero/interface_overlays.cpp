// The overlay pass over the world and the party members' health bars.
#include "hero/interface_overlays.h"

#include <algorithm>
#include <cstdio>

#include "core/camera.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "data/object_records.h"
#include "data/party_list.h"
#include "platform/gl_api.h"
#include "ui/classic/ui_render_text.h"

void RenderPartyMemberHpBars() {
    if (g_iPartyCount <= 0) return;
    const int count = std::min<int>(g_iPartyCount, MAX_PARTY_MEMBERS);
    for (int i = 0; i < count; ++i) {
        const PARTY_MEMBER& member = g_PartyList[i];
        // Negative: not in view, not looked for yet, or the hero.
        if (member.characterIndex < 0 || member.characterIndex >= MAX_CHARACTERS) continue;
        const OBJECT& o = g_Characters[member.characterIndex].Object;
        const vec3_t head = {o.Position[0], o.Position[1], o.Position[2] + o.BoundingBoxMax[2] + 100.0f};
        int sx = 0, sy = 0;
        ProjectPosition(head, &sx, &sy);
        const int bx = sx - 19, by = sy;
        const int tenths = member.hpLevel;
        if (g_iMouseX >= bx && g_iMouseX < bx + 38 && g_iMouseY >= by - 2 && g_iMouseY < by + 6) {
            char text[32];
            std::snprintf(text, sizeof(text), "HP : %d0%%", tenths);
            CUIRenderText::GetInstance()->SetTextColorRGBA(255, 230, 210, 255);
            CUIRenderText::GetInstance()->RenderText(bx, by - 6, text, 0, 0, 1);
        }
        EnableAlphaBlend(true);
        gl.Color4f(0.0f, 0.0f, 0.0f, 0.5f);
        RenderColorRect(static_cast<float>(bx + 1), static_cast<float>(by + 1), 42, 5);
        EnableAdditiveBlend();
        gl.Color3f(0.2f, 0.0f, 0.0f);
        RenderColorRect(static_cast<float>(bx), static_cast<float>(by), 42, 5);
        gl.Color3f(50.0f / 255.0f, 10.0f / 255.0f, 0.0f);
        RenderColorRect(static_cast<float>(bx + 2), static_cast<float>(by + 2), 38, 1);
        gl.Color3f(250.0f / 255.0f, 10.0f / 255.0f, 0.0f);
        for (int j = 0; j < std::min(tenths, 10); ++j)
            RenderColorRect(static_cast<float>(bx + 2 + 4 * j), static_cast<float>(by + 2), 3, 2);
        DisableAlphaBlend();
    }
    DisableAlphaBlend();
    gl.Color3f(1.0f, 1.0f, 1.0f);
}

void RenderInterfaceOverlays() {
    CUIRenderText::GetInstance()->SetTextColorRGBA(255, 255, 255, 255);
    RenderPartyMemberHpBars();
}
