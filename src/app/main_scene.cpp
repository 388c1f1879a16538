// The game scene in its least form: first-tick initialisation and the world-entry hold.
#include "app/main_scene.h"

#include "app/scene_state.h"

void UpdateMainScene() {
    if (!g_bMainSceneInit) g_bMainSceneInit = true;
}

bool RenderMainScene() { return g_iWorldEnterHold <= 30; }
