// The login and server-selection scene (2) and the character scene (4): first-tick set-up, logic tick, render.
#include "app/login_scene.h"

#include "app/camera.h"
#include "assets/scene_textures.h"
#include "characters/character_table.h"
#include "app/debug_console.h"
#include "app/error_report.h"
#include "app/language_helper.h"
#include "app/music_control.h"
#include "app/render_state.h"
#include "app/scene_camera.h"
#include "app/scene_state.h"
#include "net/client_info.h"
#include "net/game_session.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/framework/new_ui_system.h"
#include "world/terrain_queries.h"
#include "world/terrain_render.h"
#include "world/view_frustum.h"
#include "world/world_number.h"
#include "world/world_objects.h"

namespace {

// Until the camera tour runs, the login view looks at the middle of the world from the tour's start distance.
const float kLoginViewTarget[2] = {12800.0f, 12800.0f};
constexpr float kLoginViewPitch = -48.5f;
constexpr float kLoginViewFar = 2000.0f;

void PlaceLoginCamera() {
    g_fCameraFOV = 35.0f;
    g_fCameraDistance = g_fCameraDistanceTarget = 1000.0f;
    g_vCameraAngle[0] = kLoginViewPitch;
    g_vCameraAngle[1] = 0.0f;
    g_vCameraAngle[2] = 0.0f;
    g_vCameraPosition[0] = kLoginViewTarget[0];
    g_vCameraPosition[1] = kLoginViewTarget[1] - g_fCameraDistance;
    g_vCameraPosition[2] = GetTerrainHeight(kLoginViewTarget[0], kLoginViewTarget[1]) + g_fCameraDistance - 150.0f;
}

}  // namespace

void SendRequestCharacterList() {
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xF3);
    engine.AddByte(0x00);
    const CLanguageHelper* language = GetLanguageHelper();
    engine.AddByte(language ? language->GetLanguage() : 0);
    engine.Send(false, false);
}

void InitLoginScene() {
    g_bSceneReady = true;
    g_MapManager.WorldActive = WD_LOGIN_SCENE;
    g_MapManager.LoadWorld(WD_LOGIN_SCENE);
    OpenLoginTextures();
    g_iSceneStep = 0;
    ConnectToServer(g_ClientInfo.m_szServerAddress, g_ClientInfo.m_wServerPort);
    g_bConnectionWatch = true;
    PlaceLoginCamera();
    PlayMp3("data\\music\\login_theme.mp3", 0);
    g_ErrorReport.Write("> Login Scene init success.\r\n");
}

void UpdateLoginScene() {
    if (!g_bLoginSceneInit) {
        g_bLoginSceneInit = true;
        InitLoginScene();
    }
    UpdateTerrainLight();
    MoveWorldObjects();
    if (g_iSceneStep == 20) {
        // The login was accepted: on to the character scene, which waits for the list.
        g_ErrorReport.Write("> Request Character list\r\n");
        g_iSceneState = 4;
        g_iSceneStep = 50;
        SendRequestCharacterList();
        ReleaseLoginTextures();
        DeleteCharactersExcept(-1);
    }
    CvaskConsoleDebug::GetInstance()->Update();
}

bool RenderLoginScene(void* /*dc*/) {
    if (!g_bLoginSceneInit) return false;
    g_bFogEnabled = false;
    PlaceLoginCamera();
    const float target[3] = {kLoginViewTarget[0], kLoginViewTarget[1],
                             GetTerrainHeight(kLoginViewTarget[0], kLoginViewTarget[1])};
    gl.Color3f(1, 1, 1);
    g_fCameraViewFar = kLoginViewFar;
    SetupCamera3D(0, 0, 640, 480);
    CreateViewFrustum(static_cast<float>(GetFreeScreenWidth()) / 640.0f, target);
    RenderTerrain(false);
    g_fCameraViewFar = 7000.0f;
    RenderWorldObjects();
    RenderWorldObjectsAfter();
    Begin2DMode();
    End2DMode();
    EndCamera3D();
    return true;
}

void UpdateCharacterScene() {
    // Nothing until the character list has arrived (step 51).
    if (g_iSceneStep <= 50) return;
    if (!g_bCharacterSceneInit) g_bCharacterSceneInit = true;
}

bool RenderCharacterScene(void* /*dc*/) { return g_bCharacterSceneInit && g_iSceneStep >= 51; }
