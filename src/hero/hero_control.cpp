// What hero control keeps for the other subsystems and its per-tick control of the hero (least form).
#include "hero/hero_control.h"

#include "characters/path_finder.h"
#include "core/camera.h"
#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"

int32_t g_SelectedItem = -1;
int32_t g_SelectedNpc = -1;
int32_t g_SelectedCharacter = -1;
int32_t g_SelectedOperate = -1;
int32_t g_SelectedTarget = -1;
int32_t g_FollowTarget = -1;
int32_t g_PickupRequest = -1;
int32_t g_PotionUseDelay = 0;

void ClearHeroSelections() {
    g_SelectedItem = g_SelectedNpc = g_SelectedCharacter = g_SelectedOperate = g_SelectedTarget = -1;
}

void ControlHero() {
    if (g_iWorldEnterHold > 0) --g_iWorldEnterHold;
    if (!g_pHero || g_iWorldEnterHold > 30) return;
    if (!g_bMouseLeftPressed || g_bMouseOverInterface) return;
    g_bMouseLeftPressed = false;
    // The cursor ray meets the ground at the hero's height.
    vec3_t nearPoint, farPoint;
    ScreenToWorldRay(g_iMouseX, g_iMouseY, nearPoint, false);
    ScreenToWorldRay(g_iMouseX, g_iMouseY, farPoint, true);
    OBJECT& o = g_pHero->Object;
    const float dz = farPoint[2] - nearPoint[2];
    if (dz > -1e-3f && dz < 1e-3f) return;
    const float t = (o.Position[2] - nearPoint[2]) / dz;
    if (t < 0.0f || t > 1.0f) return;
    const int x = static_cast<int>((nearPoint[0] + (farPoint[0] - nearPoint[0]) * t) / 100.0f);
    const int y = static_cast<int>((nearPoint[1] + (farPoint[1] - nearPoint[1]) * t) / 100.0f);
    if (x < 0 || y < 0 || x > 255 || y > 255) return;
    const int fromX = static_cast<int>(o.Position[0] / 100.0f), fromY = static_cast<int>(o.Position[1] / 100.0f);
    if (FindPathTo(fromX, fromY, x, y, &g_pHero->Path, 0, 2)) {
        g_pHero->TargetX = static_cast<uint8_t>(x);
        g_pHero->TargetY = static_cast<uint8_t>(y);
        g_pHero->Moving = 1;
    }
}
