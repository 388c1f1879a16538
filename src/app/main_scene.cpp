// The game scene in its least form: first-tick initialisation and the world-entry hold.
#include "app/main_scene.h"

#include "core/camera.h"
#include "characters/character_passes.h"
#include "app/reconnect_manager.h"
#include "app/scene_camera.h"
#include "core/scene_state.h"
#include "data/guild_mark_cache.h"
#include "data/party_manager.h"
#include "data/portal_positions.h"
#include "effects/damage_numbers.h"
#include "effects/effect_update.h"
#include "effects/ground_marks.h"
#include "effects/particle_pool.h"
#include "effects/ribbon_update.h"
#include "effects/small_particles.h"
#include "effects/weather.h"
#include "ui/framework/new_ui_system.h"
#include "ui/login/ui_manager.h"
#include "ui/login/ui_mng.h"
#include "world/ground_items.h"

void UpdateMainScene() {
    if (!g_bMainSceneInit) {
        g_bMainSceneInit = true;
        CPartyManager::GetInstance()->Update();
        g_GuildCache.Reset();
        g_PortalMgr.Reset();
        // The classic input box lets go of the keyboard, so the wheel reaches the camera.
        g_bClassicInputBox = false;
        GetUIMng().CreateMainScene();
    }
    CNewUISystem::GetInstance()->Update();
    MoveGroundItems();
    UpdateAmbientParticles();
    MoveCharacters();
    UpdateDamageNumbers();
    UpdateEffects();
    UpdateGroundMarks();
    UpdateRibbons();
    UpdateParticles();
    UpdateSmallParticles();
}

bool RenderMainScene() {
    UpdateCamera();
    // The interface pass: the reconnection's progress bar while a lost connection is re-established.
    if (CReconnectManager::GetInstance()->GetState() == 1) {
        Begin2DMode();
        CReconnectManager::GetInstance()->Update();
        End2DMode();
    }
    CNewUISystem::GetInstance()->Render();
    return g_iWorldEnterHold <= 30;
}
