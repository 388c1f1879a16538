// What the program registers with its lower layers at start-up, so that they can call up.
#include "app/client_hooks.h"

#include "app/data_hooks.h"
#include "app/subsystem_hooks.h"
#include "app/gl_setup.h"
#include "app/startup.h"
#include "assets/basic_data.h"
#include "assets/effect_spawners.h"
#include "characters/character_table.h"
#include "characters/part_render.h"
#include "core/fatal_error.h"
#include "core/input.h"
#include "effects/damage_numbers.h"
#include "effects/effect_pool.h"
#include "effects/particle_pool.h"
#include "effects/ribbon_pool.h"
#include "effects/small_particles.h"
#include "effects/sprite_pool.h"
#include "effects/weather.h"
#include "net/client_socket.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/login/ui_mng.h"
#include "ui/windows/mini_map.h"
#include "ui/windows/personal_shop_titles.h"
#include "world/behaviours/behaviour_hooks.h"
#include "world/modules/module_hooks.h"
#include "world/world_services.h"

namespace {

// The shutdown of a fatal error, in the order of the regular one's parts.
void ShutdownAfterFatalError() {
    g_SocketClient.Close();
    ReleaseGLContext();
    DestroySound();
    ShutdownClient();
    CloseOwnExecutable();
}

void RenderTitleProgress(void* dc, int step, int steps) { GetUIMng().RenderTitleProgress(dc, step, steps); }

void ClearEffectPools() {
    for (auto& s : g_SpritePool) s.Live = false;
    ClearAmbientParticles();
    ClearParticles();
    ClearSmallParticles();
    for (auto& d : g_DamageNumbers) d.Live = false;
    for (auto& r : g_RibbonPool) r.Live = false;
    for (auto& e : g_EffectPool) e.Live = false;
}

// The spawner slot of the lower layers takes no result.
void SpawnParticleForLowerLayers(int type, const float position[3], const float angle[3], const float light[3],
                                 int subType, float scale, OBJECT* owner) {
    SpawnParticle(type, position, angle, light, subType, scale, owner);
}

void DeleteOtherCharacters(int key) { DeleteCharactersExcept(key); }

void RemoveOtherShopTitles() { GetPersonalShopTitleMng()->RemoveAllExceptHero(); }

void LoadMiniMapImage(const char* folderName) {
    CNewUIMiniMap* miniMap = CNewUISystem::GetInstance()->GetNewUIMiniMap();
    miniMap->UnloadImages(false);
    miniMap->LoadMapImage(folderName);
}

}  // namespace

void InstallClientHooks() {
    RegisterSubsystemHooks();
    RegisterDataHooks();
    CInput::SetKeyStateQueries(IsKeyPressed, IsKeyUp);
    SetFatalShutdownHook(ShutdownAfterFatalError);
    SetLoadingProgressHook(RenderTitleProgress);
    SetEffectSpawners({SpawnEffect, SpawnParticleForLowerLayers, SpawnRibbon, CreateBillboardSprite});
    RegisterWorldModules();
    RegisterWorldBehaviours();
    SetWorldServices({PrepareObjectModel, RenderObjectMeshes, RenderSmallParticles, ClearEffectPools,
                      DeleteOtherCharacters, RemoveOtherShopTitles, LoadMiniMapImage, GetFreeScreenWidth});
}
