// The login and server-selection scene (2) and the character scene (4): first-tick set-up, logic tick, render.
#include "app/login_scene.h"

#include <cmath>
#include <cstring>

#include "core/camera.h"
#include "characters/character_table.h"
#include "core/input.h"
#include "core/mouse_state.h"
#include "core/screen_size.h"
#include "data/hero_attributes.h"
#include "data/particle_type_numbers.h"
#include "hero/chat/chat_input.h"
#include "hero/mouse_picking.h"
#include "hero/hero_control.h"
#include "platform/ime.h"
#include "ui/classic/ime_control.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/login/char_sel_main_win.h"
#include "assets/sound_effects.h"
#include "core/draw_2d.h"
#include "core/screen_size.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "platform/text_dc.h"
#include "ui/classic/old_dialog_kind.h"
#include "ui/classic/ui_render_text.h"
#include "assets/picture_prefetch.h"
#include "assets/scene_textures.h"
#include "characters/character_passes.h"
#include "characters/character_table.h"
#include "core/debug_console.h"
#include "core/error_report.h"
#include "core/language_helper.h"
#include "app/char_scene_services.h"
#include "app/main_scene.h"
#include "app/music_control.h"
#include "core/render_state.h"
#include "app/scene_camera.h"
#include "core/scene_state.h"
#include "data/model_numbers.h"
#include "net/client_info.h"
#include "net/game_session.h"
#include "pets/pet_process.h"
#include "data/object_records.h"
#include "effects/effect_model_render.h"
#include "effects/effect_update.h"
#include "effects/particles/particle_pool.h"
#include "effects/particles/particle_render.h"
#include "effects/ribbons/ribbon_render.h"
#include "effects/ribbons/ribbon_update.h"
#include "effects/sprite_pool.h"
#include "effects/world/weather.h"
#include "effects/damage_numbers.h"
#include "effects/skills/swing_trails.h"
#include "receive/map_server.h"
#include "world/terrain_grids.h"
#include "ui/login/ui_manager.h"
#include "ui/login/ui_mng.h"
#include "world/ambient_creatures.h"
#include "world_behaviours/camera_walk_script.h"
#include "world/followers.h"
#include "platform/gl_api.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "world/terrain_queries.h"
#include "world/terrain_render.h"
#include "world/view_frustum.h"
#include "world/world_loading.h"
#include "data/world_number.h"
#include "world/world_objects.h"
#include "ui/login/upcalls.h"

float g_fLoginLogoFade = 0.0f;

namespace {
constexpr int kStageModel = 169;  // the class-1 figure the creation window opens with
constexpr int kLogoTexture = 31018;
constexpr int kLogoGlowTexture = 31019;
constexpr int kClickSound = 25;
constexpr int kSelectionRing = 32312;

// The keyboard held by the classic input box, every input line empty and line 0 the active one.
void UseClassicTextInput() {
    g_bOldWinTextInput = true;
    g_bGuildMakeDialog = false;
    ClearChatInput(true);
}

// The character scene starts the input method in native conversion and saves that as the boxes'
// mode, with the boxes' guard held off meanwhile.
void ResetSceneInputMethod() {
    g_bIMEGuardReady = 0;
    RestoreIMEConversion();
    platform::SetImeConversionStatus(platform::IME_CONVERSION_NATIVE, 0);
    platform::GetImeConversionStatus(&g_dwSavedIMEConversion, &g_dwSavedIMESentence);
    SaveIMEConversion();
    g_bIMEGuardReady = 1;
}
}  // namespace

void RenderLoginLogo() {
    g_fLoginLogoFade += 0.02f;
    if (g_fLoginLogoFade > 10.0f) g_fLoginLogoFade = 10.0f;
    // The glow first, additive, a little behind the logo's own colour.
    EnableAdditiveBlend();
    const float glow = g_fLoginLogoFade - 0.3f;
    gl.Color4f(glow, glow, glow, glow);
    RenderBitmap(kLogoGlowTexture, 217.6f, 25.0f, 204.8f, 102.4f);
    EnableAlphaBlend(true);
    gl.Color4f(g_fLoginLogoFade, g_fLoginLogoFade, g_fLoginLogoFade, g_fLoginLogoFade);
    RenderBitmap(kLogoTexture, 217.6f, 25.0f, 204.8f, 102.4f);
    gl.Color4f(1, 1, 1, 1);
}

void RenderLoginFooter() {
    gl.Color3f(0.8f, 0.7f, 0.6f);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    text->SetTextColor(0xFFFFFFFFu);
    text->SetBgColorRGBA(0, 0, 0, 128);
    const CLanguageHelper* language = GetLanguageHelper();
    const int width = g_iWindowWidth ? static_cast<int>(g_iWindowWidth) : 640;
    // Each line sits on the bottom edge; 454 ends where 455 starts.
    const auto draw = [&](const char* line, int x, bool rightAligned) {
        platform::TextSize size = {0, 0};
        if (language) language->GetTextExtent(text->GetFontDC(), line, static_cast<int>(std::strlen(line)), &size);
        const int y = 479 - size.cy * 640 / width;
        text->RenderText(rightAligned ? x - size.cx * 640 / width : x, y, line);
    };
    draw(g_TextTable.GetText(454), 335, true);
    draw(g_TextTable.GetText(455), 335, false);
    // The third line is a format without arguments: only its "%%" changes.
    draw(FormatTextNumbers(g_TextTable.GetText(456), nullptr, 0).c_str(), 0, false);
}

bool LoginSceneEscapeOpensMenu() {
    const CUIMng& mng = GetUIMng();
    return !mng.m_MsgWin.IsShow() && !mng.m_LoginWin.IsShow() && !mng.m_SysMenuWin.IsShow() &&
           !mng.m_OptionWin.IsShow() && mng.m_LoginMainWin.IsShow() && mng.m_ServerSelWin.IsShow() &&
           mng.IsEscapeToggled();
}

void InitLoginScene() {
    g_bSceneReady = true;
    g_MapManager.WorldActive = WD_LOGIN_SCENE;
    g_MapManager.LoadWorld(WD_LOGIN_SCENE);
    OpenLoginTextures();
    GetUIMng().CreateLoginScene();
    g_iSceneStep = 0;
    ConnectToServer(g_ClientInfo.m_szServerAddress, g_ClientInfo.m_wServerPort);
    g_bConnectionWatch = true;
    UseClassicTextInput();
    g_ChatInputLines.masked[1] = 1;  // the password line
    CCameraWalkScript* tour = CCameraWalkScript::GetInstance();
    tour->Start(g_pHero->Object.Position, 1000.0f);
    tour->SetTourMode(1, false, 1);
    UpdateCamera();
    g_fLoginLogoFade = 0.0f;
    PlayMp3("data\\music\\login_theme.mp3", 0);
    StopPicturePrefetch();  // what the start-up did not take is not needed any more
    g_ErrorReport.Write("> Login Scene init success.\r\n");
}

void UpdateLoginScene() {
    if (!g_bLoginSceneInit) {
        g_bLoginSceneInit = true;
        InitLoginScene();
    }
    UpdateTerrainLight();
    MoveWorldObjects();
    MoveFollowers();
    UpdateAmbientParticles();
    MoveCharacters();
    UpdateEffects();
    UpdateRibbons();
    UpdateParticles();
    SpawnFlyingCreatures();
    if (PetProcess* pets = GetPetProcess()) pets->UpdatePets();
    UpdateSceneCamera();
    if (IsKeyPressed(0x1B) && LoginSceneEscapeOpensMenu()) {
        PlaySoundEffect(kClickSound);
        GetUIMng().ShowWin(&GetUIMng().m_SysMenuWin);
    }
    if (g_iSceneStep == 20) {
        // The login was accepted: on to the character scene, which waits for the list.
        g_ErrorReport.Write("> Request Character list\r\n");
        CCameraWalkScript::GetInstance()->SetTourMode(0, false, 0);
        g_iSceneState = 4;
        g_iSceneStep = 50;
        SendRequestCharacterList();
        ReleaseLoginTextures();
        UnloadWorld();
        DeleteCharactersExcept(-1);
    }
    CvaskConsoleDebug::GetInstance()->Update();
}

bool RenderLoginScene(void* /*dc*/) {
    if (!g_bLoginSceneInit) return false;
    g_bFogEnabled = false;
    CCameraWalkScript* tour = CCameraWalkScript::GetInstance();
    // While the tour flies the view volume centres on where the camera stood before this frame's
    // update; otherwise the preset animator has moved the camera since, so the placed camera serves.
    const bool touring = tour->IsActive() && tour->m_iTourMode != 0;
    vec3_t target;
    VectorCopy(g_vCameraPosition, target);
    UpdateCamera();
    if (!touring) VectorCopy(g_vCameraPosition, target);
    gl.Color3f(1, 1, 1);
    SetupCamera3D(0, 0, 640, 480);
    CreateViewFrustum(static_cast<float>(GetFreeScreenWidth()) / 640.0f, target);
    // The tour's zoom sets the terrain's reach only while the tour flies.
    if (tour->m_iTourMode != 0) g_fCameraViewFar = tour->GetCameraZoom() * 330.0f;
    RenderTerrain(false);
    g_fCameraViewFar = 7000.0f;
    RenderCharacters();
    RenderFollowers();
    RenderWorldObjects();
    RenderRibbons(0);
    RenderEffectModels(0);
    ShowBillboardSprites();
    RenderAmbientParticles();
    RenderFlyingCreatures(0);
    RenderWorldObjectsAfter();
    if (PetProcess* pets = GetPetProcess()) pets->RenderPets();
    PushIdentityMatrix();
    RenderBillboardSprites(0);
    RenderParticles(0);
    PopMatrix();
    Begin2DMode();
    if (tour->m_iTourMode != 0) RenderLoginLogo();
    RenderLoginFooter();
    EnableAlphaBlend(true);
    RenderInterfaceTop();
    End2DMode();
    EndCamera3D();
    return true;
}

namespace {

// The windows that keep Enter and Escape from the character scene while one of them is shown.
bool CharacterSceneWindowOpen() {
    const CUIMng& mng = GetUIMng();
    return mng.m_MsgWin.IsShow() || mng.m_CharMakeWin.IsShow() || mng.m_SysMenuWin.IsShow() ||
           mng.m_OptionWin.IsShow();
}

bool IsSlot(int index) { return index >= 0 && index < CHARSEL_SLOTS; }

// Two rings turning against each other on the ground under the chosen character, pulsing, with
// two sparkles; the map-server changer learns the name the game will be entered with.
void RenderSelectionMarker(CHARACTER& c) {
    OBJECT& o = c.Object;
    const float d = std::sin(g_fWorldTime * 0.0015f) * 0.3f + 0.5f;
    const float colour[3] = {d, d, d};
    EnableAdditiveBlend();
    RenderTerrainAlphaBitmap(kSelectionRing, o.Position[0], o.Position[1], 1.8f, 1.8f, colour, g_fWorldTime * 0.01f,
                             1.0f, 5.0f);
    RenderTerrainAlphaBitmap(kSelectionRing, o.Position[0], o.Position[1], 1.2f, 1.2f, colour, -g_fWorldTime * 0.01f,
                             1.0f, 5.0f);
    DisableAlphaBlend();
    o.Light[0] = o.Light[1] = o.Light[2] = 0.15f;
    const float white[3] = {1.0f, 1.0f, 1.0f};
    SpawnParticle(PARTICLE_LIGHT_MOTE, o.Position, o.Angle, white, 4, 1.0f);
    SpawnParticle(PARTICLE_LIGHT_MOTE, o.Position, o.Angle, white, 5, 1.0f);
    g_SMServer.SetCharacterName(c.Name);
}

}  // namespace

void SelectCharacter() {
    // An empty slot is no character to enter the game with.
    if (!IsSlot(g_SelectedCharacterSlot) || !g_Characters[g_SelectedCharacterSlot].Object.Live) return;
    CHARACTER& c = g_Characters[g_SelectedCharacterSlot];
    if (c.ControlFlags & 0x01) {
        GetUIMng().PopUpMsgWin(132);
        return;
    }
    if (g_HeroAttributes) {
        g_HeroAttributes->level = c.Level;
        g_HeroAttributes->classCode = c.Class;
    }
    if (g_pHero && g_pHero != &c) {
        g_pHero->Class = c.Class;
        g_pHero->BodyVariant = c.BodyVariant;
        std::memcpy(g_pHero->Name, c.Name, sizeof(g_pHero->Name));
    }
    ReleaseCharacterSelectData();
    g_bLoadingImagesLoaded = false;
    g_iSceneState = 3;
}

void InitCharacterScene() {
    // A window that held the mouse when the game scene was left holds it no longer.
    if (VORN3B::CNewUIManager* windows = CNewUISystem::GetInstance()->GetNewUIManager()) windows->ClearActiveMouseUIObj();
    g_bSceneReady = true;
    g_bMouseOverInterface = false;
    g_iOldDialogKind = 0;
    // The character scene's world, then its own textures and models.
    g_MapManager.WorldActive = WD_CHARACTER_SCENE;
    g_MapManager.LoadWorld(WD_CHARACTER_SCENE);
    OpenCharacterSelectData();
    // The stage's one figure outside the table is the creation window's class preview.
    CHARACTER* stage = GetCreationPreview();
    SetupCharacter(stage, kStageModel, 0, 0, 0.0f);
    stage->Class = 1;
    stage->Object.Kind = 0;
    g_SelectedCharacterSlot = 0;
    GetUIMng().CreateCharacterScene();
    ClearAllItems();
    if (g_HeroAttributes) {
        g_HeroAttributes->skillCount = 0;
        std::memset(g_HeroAttributes->skills, 0, sizeof(g_HeroAttributes->skills));
        for (int i = 0; i < 8; ++i) g_HeroAttributes->equipment[i].levelOption = 0;
    }
    CNewUISystem::GetInstance()->HideAll();
    UseClassicTextInput();
    if (CNewUIChatLogWindow* chat = CNewUISystem::GetInstance()->GetNewUIChatLogWindow())
        chat->AddEmptyLines(CHAT_LOG_SCENE_START_LINES, 2);
    ResetSceneInputMethod();
    g_ErrorReport.Write("> Character scene init success.\r\n");
}

void UpdateCharacterScene() {
    // Nothing until the character list has arrived (step 51).
    if (g_iSceneStep <= 50) return;
    if (!g_bCharacterSceneInit) {
        g_bCharacterSceneInit = true;
        InitCharacterScene();
    }
    // The flag is this tick's: a classic text box sets it while the cursor is over it, and the creation
    // window's name box is gone once the window closes. Left set, it kept every later pick off the stage.
    g_bMouseOverInterface = false;
    UpdateTerrainLight();
    MoveWorldObjects();
    MoveFollowers();
    MoveCharacters();
    UpdateCharacter(GetCreationPreview());
    UpdateEffects();
    UpdateRibbons();
    UpdateParticles();
    SpawnFlyingCreatures();
    if (PetProcess* pets = GetPetProcess()) pets->UpdatePets();
    UpdateSceneCamera();
    CUIMng& mng = GetUIMng();
    const CInput& input = CInput::GetInstance();
    if (IsKeyPressed(13) && !CharacterSceneWindowOpen() && IsSlot(g_SelectedCharacterSlot)) {
        PlaySoundEffect(kClickSound);
        // The character under the cursor wins over the highlighted one.
        if (IsSlot(g_SelectedCharacter)) g_SelectedCharacterSlot = g_SelectedCharacter;
        SelectCharacter();
    } else if (IsKeyPressed(0x1B) && !CharacterSceneWindowOpen() && mng.IsEscapeToggled()) {
        PlaySoundEffect(kClickSound);
        mng.ShowWin(&mng.m_SysMenuWin);
    }
    if (g_iSceneState != 4 || mng.IsCursorOnWindow()) return;
    if (input.IsLButtonDoubleClick() && mng.m_CharSelMainWin.IsShow()) {
        if (!IsSlot(g_SelectedCharacter)) return;
        g_SelectedCharacterSlot = g_SelectedCharacter;
        SelectCharacter();
    } else if (input.IsLButtonDown()) {
        g_SelectedCharacterSlot = IsSlot(g_SelectedCharacter) ? g_SelectedCharacter : -1;
        mng.m_CharSelMainWin.UpdateDisplay();
    }
    CvaskConsoleDebug::GetInstance()->Update();
}

bool RenderCharacterScene(void* /*dc*/) {
    if (!g_bCharacterSceneInit || g_iSceneStep < 51) return false;
    g_bFogEnabled = false;
    vec3_t target = {9758.0f, 18913.0f, 675.0f};
    UpdateCamera();
    gl.Color3f(1, 1, 1);
    SetupCamera3D(0, 25, 640, 430);
    CreateViewFrustum(static_cast<float>(GetFreeScreenWidth()) / 640.0f, target);
    UpdateMouseRay();
    for (int i = 0; i < CHARSEL_SLOTS; ++i) {
        float* light = g_Characters[i].Object.Light;
        light[0] = light[1] = light[2] = 0.0f;
    }
    CHARACTER* chosen = IsSlot(g_SelectedCharacterSlot) && g_Characters[g_SelectedCharacterSlot].Object.Live
                            ? &g_Characters[g_SelectedCharacterSlot]
                            : nullptr;
    if (chosen) {
        EnableAdditiveBlend();
        OBJECT& o = chosen->Object;
        o.Light[0] = o.Light[1] = o.Light[2] = 1.0f;
        const float white[3] = {1.0f, 1.0f, 1.0f};
        AddTerrainLight(o.Position[0], o.Position[1], white, 1, g_TerrainFrameLight);
        DisableAlphaBlend();
    }
    for (int i = 0; i < CHARSEL_SLOTS; ++i) {
        CHARACTER& c = g_Characters[i];
        c.Object.Position[2] = c.Helper.Type == MODEL_MOUNT_7796 ? 194.5f : 169.5f;
    }
    RenderTerrain(false);
    RenderWorldObjects();
    RenderCharacters();
    if (!GetUIMng().IsCursorOnWindow()) UpdateMousePicking();
    RenderFollowers();
    RenderSwingTrails();
    RenderRibbons(0);
    RenderEffectModels(0);
    if (PetProcess* pets = GetPetProcess()) pets->RenderPets();
    RenderFlyingCreatures(0);
    RenderWorldObjectsAfter();
    ShowBillboardSprites();
    if (chosen) RenderSelectionMarker(*chosen);
    PushIdentityMatrix();
    RenderBillboardSprites(0);
    RenderParticles(0);
    RenderDamageNumbers(0);
    PopMatrix();
    Begin2DMode();
    EnableAlphaBlend(true);
    RenderInterfaceTop();
    End2DMode();
    EndCamera3D();
    return true;
}
