// The game scene (5): first-tick initialisation, the logic tick and the render pass.
#include "app/main_scene.h"

#include <cstring>

#include "characters/character_passes.h"
#include "app/reconnect_manager.h"
#include "app/scene_camera.h"
#include "core/camera.h"
#include "core/debug_console.h"
#include "core/error_report.h"
#include "core/mouse_state.h"
#include "platform/edit_field.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/guild_mark_cache.h"
#include "data/object_records.h"
#include "data/party_manager.h"
#include "data/portal_positions.h"
#include "data/world_number.h"
#include "effects/damage_numbers.h"
#include "effects/effect_decals.h"
#include "effects/effect_model_render.h"
#include "effects/effect_update.h"
#include "effects/world/ground_marks.h"
#include "effects/particles/particle_pool.h"
#include "effects/particles/particle_render.h"
#include "effects/ribbons/ribbon_render.h"
#include "effects/ribbons/ribbon_update.h"
#include "effects/particles/small_particles.h"
#include "effects/sprite_pool.h"
#include "effects/skills/swing_trails.h"
#include "effects/world/water_surface_pass.h"
#include "effects/world/weather.h"
#include "helper/new_ui_helper.h"
#include "hero/chat/chat_input.h"
#include "hero/cursor.h"
#include "hero/hero_control.h"
#include "hero/event_result_panel.h"
#include "hero/hero_shortcuts.h"
#include "hero/interface_overlays.h"
#include "hero/chat/speech_balloons.h"
#include "hero/mouse_picking.h"
#include "hero/chat/notices.h"
#include "hero/requests/hero_walk.h"
#include "receive/map_server.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/framework/new_ui_system.h"
#include "ui/login/game_censorship.h"
#include "ui/login/ui_manager.h"
#include "ui/login/ui_map_name.h"
#include "ui/login/ui_mng.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud/main_frame_window.h"
#include "ui/windows/hud/slide_window.h"
#include "ui/windows/hud/system_log_window.h"
#include "world/ambient_creatures.h"
#include "world/followers.h"
#include "world/ground_items.h"
#include "world/terrain_queries.h"
#include "world/terrain_render.h"
#include "world/view_frustum.h"
#include "world/world_predicates.h"
#include "world/world_objects.h"
#include "world_behaviours/direction.h"
#include "world_modules/korvath_portal_labels.h"
#include "world_modules/korvath_water.h"
#include "world_modules/world_modules.h"
#include "pets/pet_process.h"
#include "shop/in_game_shop.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/old_dialog_kind.h"
#include "ui/classic/ui_control.h"
#include "ui/windows/siege/catapult_window.h"
#include "ui/windows/shops/personal_shop_titles.h"

namespace {

// Runs the game scene from its first tick to its finished picture. UpdateMainScene initialises
// once, waits for g_iSceneStep to reach 61, then runs the steps of kTickSteps in order on every
// tick. RenderMainScene draws from the state those steps leave, and answers false while
// g_bSceneReady is off. The steps take no arguments and pass results on through globals such as
// g_bMouseOverInterface, so moving one can change what a later one sees. Mouse picking is updated
// in the render pass, so a tick works with what an earlier frame found.
constexpr int kBottomFrameTop = 432;
constexpr int kViewHeight = 432;
constexpr int kChatInputBoxId = 33;

// The chosen character of the account: its record in the character scene.
const CHARACTER* ChosenCharacter() {
    // Slots 0 to 4 are valid. The character scene stores -1 when a click hits no character, and
    // that gives null here. The result points into g_Characters itself and is not a copy.
    if (g_SelectedCharacterSlot < 0 || g_SelectedCharacterSlot > 4) return nullptr;
    return &g_Characters[g_SelectedCharacterSlot];
}

// Prepares the scene and asks to join, but does not make it ready: the ticks stay held back until
// the step moves from 60 to 61.
void InitMainScene() {
    GetNewUIMainFrameWindow()->RefreshSkillList();
    const CHARACTER* chosen = ChosenCharacter();
    // Eleven zeroed bytes hold ten characters and a terminator. strnlen stops at 10, so a name
    // that fills its field is still terminated here, and with no chosen character the name stays
    // empty.
    char name[11] = {};
    if (chosen) std::memcpy(name, chosen->Name, strnlen(chosen->Name, 10));
    CvaskConsoleDebug::GetInstance()->Write(4, "Join the game with the following character: %s", name);
    g_ErrorReport.Write("> Character selected <%d> \"%s\"\r\n", g_SelectedCharacterSlot + 1, name);
    g_bMainSceneInit = true;
    // The character scene left its world ready; this one is ready only at the join answer.
    g_bSceneReady = false;
    CvaskConsoleDebug::GetInstance()->Write(1, "SendRequestJoinMapServer");
    // Set before the request goes out, so that it cannot overwrite the step an answer brings.
    g_iSceneStep = 60;
    // The name is kept for the re-join after a map-server change and for the hero's record.
    g_SMServer.SetCharacterName(name);
    SendRequestJoinWithName(name);
    GetUIMng().CreateMainScene();
    g_vCameraAngle[2] = -45.0f;
    ClearChatInput(true);
    CNewUIChatLogWindow* chat = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
    if (chat) chat->AddEmptyLines(CHAT_LOG_SCENE_START_LINES, 2);
    CPartyManager::GetInstance()->Update();
    if (chat) chat->ClearAllLines();
    if (CNewUISystemLogWindow* system = GetNewUISystemLogWindow()) system->ClearAllLines();
    if (CNewUISlideWindow* slide = CNewUISystem::GetInstance()->GetNewUISlideWindow()) slide->GetSlideHelpMgr().Init();
    if (g_pUIMapName) g_pUIMapName->Reset();
    g_GuildCache.Reset();
    g_PortalMgr.Reset();
    ClearObjectSwingTrails();
    // The classic input box lets go of the keyboard, so the wheel reaches the camera.
    g_bOldWinTextInput = false;
    platform::SetFocusEditField(nullptr);  // the keyboard to the game window: a text box of the last scene kept it
    // This text has no line ending, so the time written next follows it on the same log line.
    g_ErrorReport.Write("> Main Scene init success. ");
    WriteCurrentTime(true);
    CvaskConsoleDebug::GetInstance()->Write(4, "MainScene Init Success");
}

// World 2 away from its indoor tiles.
bool InWorld2OpenAir() { return g_MapManager.WorldActive == 2 && g_iHeroGroundTile != 3 && g_iHeroGroundTile < 10; }

// Decides whether the weather step does anything. In worlds 0 and 2 it depends on the tile under
// the hero: tile 4 stops it in world 0, while world 2 needs a tile below 10 other than 3, so 2
// passes and 3 does not. A world matched by none of the tests is left to the Empire Guardian
// check.
bool AmbientParticlesMove() {
    const int world = g_MapManager.WorldActive;
    if (world == 0) return g_iHeroGroundTile != 4;
    if (world == 2) return InWorld2OpenAir();
    if (world == 3 || world == 7 || world == 9 || world == 10) return true;
    if (CMapManager::IsChaosCastle(world) || CMapManager::IsSiegeWarfareWorld(world)) return true;
    if (IsRezedazWorld()) return true;
    if (world == 31 || world == 33 || world == 34 || world == 42 || world == 62 || world == 63 || world == 66 ||
        world == 79)
        return true;
    return g_MapManager.IsEmpireGuardian();
}

void UpdateWindows() {
    // In reconnection state 1 the windows stand still, and RenderMainScene updates the
    // reconnection manager instead.
    if (CReconnectManager::GetInstance()->GetState() != 1) CNewUISystem::GetInstance()->Update();
}

// A click into the world takes the keyboard away from any text box.
void ReleaseKeyboardOnWorldClick() {
    if (!g_bMouseLeftHeld) return;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // A click that belongs to a window, or to a hovered or capturing control, must not take the
    // focus away. This is why the step follows the windows' update in the table.
    if (ui->IsMouseUsedByUI() || g_iHoverControlId != 0 || g_iCaptureControlId != 0) return;
    // While the chat input box is visible it keeps the keyboard, even if the click lands in the
    // world.
    if (ui->IsVisible(kChatInputBoxId)) return;
    GetFriendMenu()->CloseWindowList();
    // There are two focuses to drop: the id of the focused control and the platform's edit field.
    // Clearing one leaves the other in place.
    g_iFocusControlId = 0;
    if (platform::GetFocusEditField()) platform::SetFocusEditField(nullptr);
}

void HandleShortcuts() {
    HandleHeroShortcuts();
    UpdateEventPanelInput();
}

// An open dialog of the old interface keeps the mouse from the world.
void MarkOldDialog() {
    // Only sets the flag and never clears it, so it adds to the result of MarkBottomFrame and has
    // to run after it.
    if (g_iOldDialogKind != 0) g_bMouseOverInterface = true;
}

void UpdateWorldObjectsAndItems() {
    MoveWorldObjects();
    MoveGroundItems();
}

void UpdateCreatures() {
    SpawnFlyingCreatures();
    SpawnGroundCreatures();
    MoveFollowers();
}

void CheckShopTitles() { GetPersonalShopTitleMng()->CheckKeys(); }

void UpdatePets() {
    if (PetProcess* pets = GetPetProcess()) pets->UpdatePets();
}

void UpdateDirection() { CDirection::GetInstance()->Update(); }

void UpdateWeather() {
    if (AmbientParticlesMove()) UpdateAmbientParticles();
}

void UpdateHelper() {
    if (g_pHelper && g_pHelper->IsRunning()) g_pHelper->Update();
}

// A fifth of the shake is left after each tick: 10 becomes 2, then 0.4, then 0.08.
void DecayCameraShake() { g_fCameraShake *= 0.2f; }

// The hero's tile goes out only while he stands in the world: during a reconnection his record is
// cleared and waits for the join answer to place him again.
void ReportHeroPosition() {
    if (CReconnectManager::GetInstance()->GetState() == CReconnectManager::STATE_RECONNECTING) return;
    SendHeroPosition();
}

void MarkBottomFrame() {
    // A plain assignment, so it also clears what the last tick left in the flag. A mouse at y 431
    // gives false and at 432 true. Steps that set the flag for other reasons must come later, or
    // this would erase their answer.
    g_bMouseOverInterface = g_iMouseY >= kBottomFrameTop;
}

void UpdateCutscenes() {
    VORN3A::CGameCensorship::GetInstance().Update();
    CvaskConsoleDebug::GetInstance()->Update();
}

// One entry of the tick table. The name is written to the debug console before the function runs,
// so the last name shown is the step in progress.
struct TickStep {
    const char* name;
    void (*run)();
};

// The order is the design: windows take the mouse before the hero, characters move after the
// hero's orders, and effects advance after the characters that spawn them.
const TickStep kTickSteps[] = {
    {"CameraShake", DecayCameraShake},
    {"TerrainLight", UpdateTerrainLight},
    {"Helper", UpdateHelper},
    {"HeroPosition", ReportHeroPosition},
    {"BottomFrame", MarkBottomFrame},
    {"Windows", UpdateWindows},
    {"WorldClick", ReleaseKeyboardOnWorldClick},
    {"Shortcuts", HandleShortcuts},
    {"OldDialog", MarkOldDialog},
    {"WorldObjects", UpdateWorldObjectsAndItems},
    {"Weather", UpdateWeather},
    {"Creatures", UpdateCreatures},
    {"SpeechBalloons", UpdateSpeechBalloons},
    {"ShopTitles", CheckShopTitles},
    {"InGameShop", ProcessInGameShop},
    {"HeroControl", ControlHero},
    {"Characters", MoveCharacters},
    {"Pets", UpdatePets},
    {"DamageNumbers", UpdateDamageNumbers},
    {"GroundMarks", UpdateGroundMarks},
    {"Effects", UpdateEffects},
    {"Ribbons", UpdateRibbons},
    {"Particles", UpdateParticles},
    {"SmallParticles", UpdateSmallParticles},
    {"Direction", UpdateDirection},
    {"Cutscenes", UpdateCutscenes},
};

}  // namespace

// Later sources win: the origin first, then the catapult window's aim point if there is a hero,
// then the director's position while it looks at a directed point. The zeros written at the start
// mean the caller gets defined values even if neither source applies.
void MainSceneCameraTarget(float out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = 0.0f;
    if (g_pHero) CNewUICatapultWindow::GetInstance()->GetAimPoint(out);
    CDirection* director = CDirection::GetInstance();
    if (director->LooksAtDirectedPoint()) director->GetCameraPosition(out);
}

// Chooses the worlds whose ambient particles RenderMainScene draws once more, under the identity
// matrix. World 2 is settled by the tile test alone. The closing range takes in both ends, so 69
// and 72 pass.
bool SecondAmbientPass() {
    const int world = g_MapManager.WorldActive;
    if (world == 2) return InWorld2OpenAir();
    if (IsRezedazWorld() || world == 62 || g_MapManager.IsPKFieldWorld() || IsDoppelGanger2World() ||
        IsUnitedMarketPlaceWorld())
        return true;
    return world >= 69 && world <= 72;
}

void UpdateMainScene() {
    if (!g_bMainSceneInit) InitMainScene();
    // The flag is only set here, never cleared, so the ticks go on if the step later moves away
    // from 61.
    if (g_iSceneStep == 61) g_bSceneReady = true;
    // Until the join answer the client only waits; the loading picture stays.
    if (!g_bSceneReady) return;
    for (const TickStep& step : kTickSteps) {
        CvaskConsoleDebug::GetInstance()->Write(3, "[MainScene step %s]", step.name);
        step.run();
    }
}

// The login and character scenes call this too and get their cursor from it. The game scene draws
// its own in a later pass, so the scene test keeps it from being drawn twice.
void RenderInterfaceTop() {
    RenderNoticeLines();
    GetUIMng().Render();
    if (g_iSceneState == 2 || g_iSceneState == 4) RenderCursor();
}

bool RenderMainScene() {
    // False means that no frame was drawn. A warp wait of 30 ticks still renders; from 31 on it
    // does not.
    if (!g_bSceneReady || g_WarpWaitTicks > 30) return false;
    g_bFogEnabled = false;
    UpdateCamera();
    vec3_t target = {0, 0, 0};
    MainSceneCameraTarget(target);
    // Handed to both the ribbons and the damage numbers, so the two agree on the band: 1 for the
    // world 25 group, 0 elsewhere.
    const int band = CMapManager::IsWorld25Group(g_MapManager.WorldActive) ? 1 : 0;
    const int width = GetFreeScreenWidth();
    gl.Color3f(1, 1, 1);
    SetupCamera3D(0, 0, static_cast<unsigned>(width), kViewHeight);
    // The width factor follows the part of the screen that is free: 640 gives 1.0 and 480 gives
    // 0.75.
    CreateViewFrustum(static_cast<float>(width) / 640.0f, target);
    const int world = g_MapManager.WorldActive;
    // The siege fog depends on where the hero stands, so it is decided anew each frame. The result
    // is kept because the fog must be ended again further down.
    const bool siegeFog = CMapManager::IsSiegeWarfareWorld(world) && g_pHero &&
                          IsInSiegeCameraArea(g_pHero->Object.Position);
    if (siegeFog) {
        const float black[3] = {0.0f, 0.0f, 0.0f};
        CastleSiegeWorld::EnableFog(black);
    } else if (CMapManager::IsSiegeWarfareWorld(world)) {
        CastleSiegeWorld::DisableFog();
    }
    UpdateMouseRay();
    // Asked once because several steps depend on it: with a water surface the terrain and damage
    // number calls here are skipped, and the water pass runs after the cutscene effects.
    const bool water = KorvathWorld::HasWaterSurface();
    // These worlds' objects lie under their ground.
    const bool objectsFirst = g_MapManager.IsPKFieldWorld() || IsDoppelGanger2World();
    if (!water) {
        if (objectsFirst) RenderWorldObjects();
        // World 39 shows its terrain only once its direction is past the early state. World 10 and
        // the world number -1 get no terrain call at all.
        if (world == 39) {
            if (!CDirection::GetInstance()->m_ZedivezDirection.IsEarlyState()) RenderTerrain(false);
        } else if (world != 10 && world != -1) {
            RenderTerrain(false);
        }
    }
    if (!objectsFirst) RenderWorldObjects();
    RenderEffectDecals();
    RenderFlyingCreatures(0);
    RenderCharacters();
    RenderGroundItems();
    RenderGroundCreatures();
    RenderFollowers();
    RenderAmbientParticles();
    if (!CMapManager::IsChaosCastle(world))
        if (PetProcess* pets = GetPetProcess()) pets->RenderPets();
    RenderFlyingCreatures(1);
    RenderWorldObjectsAfter();
    RenderRibbons(static_cast<uint8_t>(band));
    RenderEffectModels(0);
    RenderSwingTrails();
    ShowBillboardSprites();
    // The sprites, particles and damage numbers up to PopMatrix are drawn under an identity
    // matrix. Anything added between the two calls loses the transform that was set before.
    PushIdentityMatrix();
    if (SecondAmbientPass()) RenderAmbientParticles();
    RenderBillboardSprites(0);
    RenderParticles(0);
    if (!water) RenderDamageNumbers(band);
    PopMatrix();
    RenderCutsceneEffects(0);
    if (water) {
        // The ripple step between the things under the water and those over it.
        RenderWaterSurfaceEffects(static_cast<unsigned>(width), kViewHeight, [] { KorvathWorld::UpdateWaterSurface(); },
                                  InWorld2OpenAir());
    }
    // Ended before the 2D mode begins, so that the overlays and windows are not drawn with the
    // siege fog on.
    if (siegeFog) CastleSiegeWorld::DisableFog();
    // Stays ahead of Begin2DMode, while the 3D camera is still set up, and after UpdateMouseRay
    // has run for this frame.
    UpdateMousePicking();
    Begin2DMode();
    KorvathWorld::RenderPortalLabels();
    RenderInterfaceOverlays();
    RenderEventResultPanel();
    End2DMode();

    // The party display and the windows are called with the 2D mode closed, and it is opened again
    // after them for the reconnection bar and the top layer.
    CPartyManager::GetInstance()->Render();
    CNewUISystem::GetInstance()->Render();
    Begin2DMode();
    EnableAlphaBlend(true);
    // The reconnection's progress bar while a lost connection is re-established.
    if (CReconnectManager::GetInstance()->GetState() == 1) CReconnectManager::GetInstance()->Update();
    RenderInterfaceTop();
    End2DMode();
    Begin2DMode();
    // A separate 2D pass after everything else, so no window or notice covers the cursor.
    RenderCursor();
    End2DMode();
    EndCamera3D();
    return true;
}
