// Scene 1 (the title screen while the basic data loads) and scene 3 (the loading screen), each done in one call.
#include "app/startup_scene.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/camera.h"
#include "core/debug_console.h"
#include "core/draw_2d.h"
#include "core/error_report.h"
#include "app/gl_setup.h"
#include "app/music_control.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "assets/asset_loads.h"
#include "assets/basic_data.h"
#include "assets/item_models.h"
#include "assets/picture_prefetch.h"
#include "assets/player_item_textures.h"
#include "assets/player_models.h"
#include "assets/scene_textures.h"
#include "assets/skill_models.h"
#include "assets/texture_registry.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"
#include "hero/chat/chat_input.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"
#include "ui/login/loading_scene.h"
#include "ui/login/ui_mng.h"

namespace {

// Runs two blocking scenes and prepares their files ahead of time. The prefetch hands worker
// threads lists of picture and model files, so that the loads made later in the same order find
// them ready. The start-up scene puts up the title pictures, loads the basic data, builds the main
// windows, then drops the title and moves to scene state 2. The loading scene draws a single frame
// and moves to state 5. Both set the state only after their main work, and both delete their own
// textures by walking a fixed range of ids.
struct TitleTexture {
    uint32_t id;
    const char* file;
    int wrap;
};

const TitleTexture kTitleTextures[] = {
    {31117, "Interface\\New_lo_back_01.jpg", GL_CLAMP_TO_EDGE},
    {31118, "Interface\\New_lo_back_02.jpg", GL_CLAMP_TO_EDGE},
    {31119, "Interface\\Vask_TITLE.tga", GL_CLAMP_TO_EDGE},
    {31120, "Interface\\lo_121518.tga", GL_CLAMP_TO_EDGE},
    {31121, "Interface\\New_lo_halvorn_logo.tga", GL_CLAMP_TO_EDGE},
    {31122, "Interface\\lo_lo.jpg", GL_REPEAT},
    {31123, "Interface\\lo_back_v5_03.jpg", GL_CLAMP_TO_EDGE},
    {31124, "Interface\\lo_back_v5_04.jpg", GL_CLAMP_TO_EDGE},
};
// The tiles follow straight after the eight title pictures: ids 31125 to 31130.
constexpr uint32_t kFirstBackgroundTile = 31125;
constexpr int kBackgroundTiles = 6;
constexpr uint32_t kFirstTitleTexture = 31117;
// Must stay the id of the last background tile (31125 + 6 - 1), because the release loop in
// LoadStartupScene runs from the first title id to this one inclusive. A picture added outside the
// range would never be deleted there.
constexpr uint32_t kLastTitleTexture = 31130;

constexpr uint32_t kFirstLoadingTexture = LOADING_SCENE_FIRST_TEXTURE;
const char* const kLoadingTextures[4] = {"Interface\\LSBg01.JPG", "Interface\\LSBg02.JPG",
                                         "Interface\\LSBg03.JPG", "Interface\\LSBg04.JPG"};

// The background tiles of one set, "Interface\lo_back_im01.jpg" and on.
std::string BackgroundTileName(bool v5, int tile) {
    char name[64];
    // Tiles count from 0 in the code and from 1 in the file names, with two digits: tile 0 of the
    // v5 set gives "Interface\lo_back_v5_im01.jpg".
    std::snprintf(name, sizeof(name), v5 ? "Interface\\lo_back_v5_im%02d.jpg" : "Interface\\lo_back_im%02d.jpg", tile + 1);
    return name;
}

}  // namespace

void PrefetchStartupPictures() {
    // In the order the start-up and the login scene load them; the rarer tile set last.
    PictureList paths;
    VisitFontTextures(paths);
    for (const TitleTexture& t : kTitleTextures) paths.Add(t.file);
    for (int v5 = 0; v5 < 2; ++v5)
        for (int i = 0; i < kBackgroundTiles; ++i) paths.Add(BackgroundTileName(v5 != 0, i).c_str());
    VisitStartupTextures(paths);
    // The list is moved away here, so the pictures wanted later are collected in a second list
    // instead of being appended to this one.
    StartPicturePrefetch(std::move(paths.Paths));
    // The player, item and skill models, which the loads reach next, are parsed by the same workers.
    ModelList models;
    VisitPlayerModels(models);
    VisitItemModels(models);
    VisitSkillModels(models);
    AddModelPrefetch(std::move(models.Files));
    // Pictures for the stages after the models: player, items, interface, main windows, then
    // login.
    PictureList later;
    VisitPlayerTextures(later);
    VisitItemTextures(later);
    VisitInterfaceTextures(later);
    VisitMainSceneWindowPictures(later);
    VisitLoginTextures(later);
    AddPicturePrefetch(std::move(later.Paths));
}

void LoadStartupScene(void* dc) {
    OpenFontTextures();  // the text renderer makes its surface through the loader hook
    ClearChatInput(true);
    for (const TitleTexture& t : kTitleTextures) LoadBitmap(t.file, t.id, GL_LINEAR, t.wrap, true);

    // About 29 starts in 100 show the "v5" background set.
    const bool v5 = Random() % 100 > 70;
    // Both sets load into the same ids, so whichever was rolled, the drawing and the release need
    // not know which one it is.
    for (int i = 0; i < kBackgroundTiles; ++i)
        LoadBitmap(BackgroundTileName(v5, i).c_str(), kFirstBackgroundTile + i, GL_LINEAR, GL_CLAMP_TO_EDGE, true);

    CUIMng& title = GetUIMng();
    title.Create();
    g_bFogEnabled = false;
    EnableAlphaBlend(true);

    OpenBasicData(dc);
    CNewUISystem::GetInstance()->CreateMainSceneWindows();

    title.RenderTitleProgress(dc, 11, 11);
    // The title goes before its textures, so nothing of it is left that could draw a deleted id.
    title.ReleaseTitle();
    for (uint32_t id = kFirstTitleTexture; id <= kLastTitleTexture; ++id) DeleteBitmap(id, false);

    g_ErrorReport.Write("> Loading ok.\r\n");
    // Set last: by now the data and the windows that the next scene relies on are in place.
    g_iSceneState = 2;
}

void RenderLoadingScene(void* /*dc*/) {
    CvaskConsoleDebug::GetInstance()->Write(4, "LoadingScene_Start");
    // With the flag already set, the pictures, the music stop and the new scene object are all
    // skipped. A scene may then be absent, which is why the drawing below tests the pointer.
    if (!g_bLoadingImagesLoaded) {
        // The game scene draws nothing until the join answer lowers the hold.
        g_WarpWaitTicks = 9999999;
        g_bLoadingImagesLoaded = true;
        for (int i = 0; i < 4; ++i)
            LoadBitmap(kLoadingTextures[i], kFirstLoadingTexture + i, GL_LINEAR, GL_CLAMP_TO_EDGE, true);
        StopMp3("data\\music\\login_theme.mp3", 0);
        CLoadingScene* scene = new CLoadingScene();
        // The manager only holds the pointer; this function deletes the object itself once the
        // frame is shown.
        GetUIMng().SetLoadingScene(scene);
        scene->Create();
    }
    g_bFogEnabled = false;
    SetupCamera3D(0, 0, 640, 480);
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Begin2DMode();
    DisableAlphaBlend();  // the picture is opaque
    if (CLoadingScene* scene = GetUIMng().GetLoadingScene()) scene->Render();
    End2DMode();
    EndCamera3D();
    gl.Flush();
    // The frame has to be on screen before the scene and its pictures are freed, since it stays
    // visible while the game scene gets ready.
    platform::SwapGlBuffers();
    delete GetUIMng().GetLoadingScene();
    // Cleared at once, so that the manager keeps no pointer to the deleted scene.
    GetUIMng().SetLoadingScene(nullptr);
    g_iSceneState = 5;
    for (int i = 0; i < 4; ++i) DeleteBitmap(kFirstLoadingTexture + i, false);
    ClearChatInput(true);
    CvaskConsoleDebug::GetInstance()->Write(4, "LoadingScene_End");
}
