// The start-up scene and the loading screen in their least form: state changes, log, one picture.
#include "app/startup_scene.h"

#include "app/error_report.h"
#include "app/scene_state.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"

void LoadStartupScene(void* /*dc*/) {
    g_ErrorReport.Write("> Loading ok.\r\n");
    g_iSceneState = 2;
}

void RenderLoadingScene(void* /*dc*/) {
    if (!g_bLoadingImagesLoaded) {
        // The game scene draws nothing until the join answer lowers the hold.
        g_iWorldEnterHold = 9999999;
        g_bLoadingImagesLoaded = true;
    }
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.Flush();
    platform::SwapGlBuffers();
    g_iSceneState = 5;
}
