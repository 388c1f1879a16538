// The login and character scenes in their least form: first-tick initialisation and a cleared picture.
#include "app/login_scene.h"

#include "app/scene_state.h"

void UpdateLoginScene() {
    if (!g_bLoginSceneInit) {
        g_bLoginSceneInit = true;
        g_bConnectionWatch = true;
        g_iSceneStep = 0;
    }
}

// The frame loop has cleared the buffers; that is the whole picture for now.
bool RenderLoginScene(void* /*dc*/) { return true; }

void UpdateCharacterScene() {
    if (!g_bCharacterSceneInit) g_bCharacterSceneInit = true;
}

bool RenderCharacterScene(void* /*dc*/) { return true; }
