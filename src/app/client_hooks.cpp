// What the program registers with its lower layers at start-up, so that they can call up.
#include "app/client_hooks.h"

#include "app/data_hooks.h"
#include "app/subsystem_hooks.h"
#include "app/gl_setup.h"
#include "characters/transform_rings.h"
#include "ui/classic/ui_render_text.h"
#include "app/startup.h"
#include "app/tray_notifier.h"
#include "assets/basic_data.h"
#include "assets/effect_spawners.h"
#include "assets/loader_hooks.h"
#include "assets/option_save.h"
#include "characters/animation_speed.h"
#include "characters/character_table.h"
#include "characters/cloth/physics_cloth_mesh.h"
#include "characters/dualweapon/monk_system.h"
#include "characters/events/holiday_events.h"
#include "characters/path_finder.h"
#include "characters/part_glow.h"
#include "characters/part_render.h"
#include "characters/part_render_hooks.h"
#include "characters/render_effect_hooks.h"
#include "core/fatal_error.h"
#include "core/input.h"
#include "effects/damage_numbers.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_queries.h"
#include "effects/particle_pool.h"
#include "effects/ribbon_pool.h"
#include "effects/small_particles.h"
#include "effects/sprite_pool.h"
#include "effects/swing_trails.h"
#include "effects/weather.h"
#include "net/client_socket.h"
#include "pets/summon_system.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/login/server_list_manager.h"
#include "ui/login/ui_mng.h"
#include "ui/windows/chat_log_window.h"
#include "ui/windows/main_frame_window.h"
#include "ui/windows/master_skill_tree.h"
#include "ui/windows/option_window.h"
#include "ui/windows/skill_list_window.h"
#include "data/hero_attributes.h"
#include "ui/windows/mini_map.h"
#include "ui/windows/personal_shop_titles.h"
#include "world_behaviours/behaviour_hooks.h"
#include "world_modules/module_hooks.h"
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

void LoadServerList() { GetServerListManager()->LoadServerList(); }
void LoadMonkModels() { g_MonkSystem.LoadModels(); }
void LoadMonkTextures() { g_MonkSystem.LoadTextures(); }
void LoadXmasModels() { CXmasEvent::GetInstance()->LoadModels(); }
void LoadXmasMagicBoxModel() { CXmasEvent::GetInstance()->LoadMagicBoxModel(); }
void LoadXmasTextures() { CXmasEvent::GetInstance()->LoadTextures(); }
void LoadXmasSounds() { CXmasEvent::GetInstance()->LoadSounds(); }
void LoadNewYearModels() { GetNewYearEvent()->LoadModels(); }
void LoadNewYearSounds() { GetNewYearEvent()->LoadSounds(); }
void LoadUmbrellaSounds() { GetUmbrellaEvent()->LoadSounds(); }

// A cloth on the hero's object made only for the grid it leaves in the mesh.
bool CreateClothGrid(int model, int mesh, int bone, const float offset[3], int columns, int rows, float width,
                     float height, int frontTexture, int backTexture, int flags) {
    CPhysicsClothMesh* cloth = new CPhysicsClothMesh();
    const int made = cloth->CreateGrid(&g_pHero->Object, mesh, bone, offset[0], offset[1], offset[2], columns, rows,
                                       width, height, frontTexture, backTexture, flags, model);
    delete cloth;
    return made != 0;
}

// What the option-save message carries, read from the windows when it is built.
void ReadOptionSettings(OptionSettings* s) {
    for (int k = 0; k < 10; ++k) {
        const int index = GetNewUISkillList()->GetHotKey(k);
        const bool bound = index >= 0 && index < MAX_HERO_SKILLS && g_HeroAttributes;
        s->skillNumbers[k] = bound ? g_HeroAttributes->skills[index] : -1;
    }
    const CNewUIOptionWindow* options = GetNewUIOptionWindow();
    s->autoAttack = options->IsAutoAttack();
    s->whisperSound = options->IsWhisperSound();
    s->slideHelp = options->IsSlideHelp();
    for (int k = 0; k < 4; ++k) {
        s->itemHotKeys[k] = GetNewUIMainFrameWindow()->GetItemHotKey(k);
        s->itemHotKeyLevels[k] = GetNewUIMainFrameWindow()->GetItemHotKeyLevel(k);
    }
    const CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
    s->chatLogLines = log ? log->GetLineCount(log->GetShownMessageType()) : 0;
    s->chatLogAlpha = log ? log->GetBackgroundAlpha() : 0.6f;
}

// The ring changer's loaders and the text renderer's surface come with their owners.
AssetLoaderHooks MakeAssetLoaderHooks() {
    AssetLoaderHooks h = {};
    h.InitPathFinder = InitPathFinder;
    h.CreateTextRenderer = [] { CUIRenderText::GetInstance()->Create(g_hDC); };
    h.LoadChangeRingModels = [] { GetChangeRingManager()->LoadModels(); };
    h.LoadChangeRingTextures = [] { GetChangeRingManager()->LoadTextures(); };
    h.LoadServerList = LoadServerList;
    h.LoadMasterSkillTreeData = CNewUIMasterSkillTree::LoadTreeData;
    h.LoadMasterSkillTooltip = CNewUIMasterSkillTree::LoadTooltipData;
    h.LoadMonkModels = LoadMonkModels;
    h.LoadMonkTextures = LoadMonkTextures;
    h.LoadXmasModels = LoadXmasModels;
    h.LoadXmasMagicBoxModel = LoadXmasMagicBoxModel;
    h.LoadXmasTextures = LoadXmasTextures;
    h.LoadXmasSounds = LoadXmasSounds;
    h.LoadNewYearModels = LoadNewYearModels;
    h.LoadNewYearSounds = LoadNewYearSounds;
    h.LoadUmbrellaSounds = LoadUmbrellaSounds;
    h.CreateClothGrid = CreateClothGrid;
    h.UpdateAttackAnimationSpeeds = UpdateAttackAnimationSpeeds;
    return h;
}

}  // namespace

void InstallClientHooks() {
    RegisterSubsystemHooks();
    RegisterDataHooks();
    CInput::SetKeyStateQueries(IsKeyPressed, IsKeyUp);
    SetFatalShutdownHook(ShutdownAfterFatalError);
    SetLoadingProgressHook(RenderTitleProgress);
    SetAssetLoaderHooks(MakeAssetLoaderHooks());
    SetOptionSettingsReader(ReadOptionSettings);
    SetEffectSpawners({SpawnEffect, SpawnParticleForLowerLayers, SpawnRibbon, CreateBillboardSprite});
    RegisterWorldModules();
    RegisterWorldBehaviours();
    SetWorldServices({PrepareObjectModel, RenderObjectMeshes, RenderSmallParticles, ClearEffectPools,
                      DeleteOtherCharacters, RemoveOtherShopTitles, LoadMiniMapImage, GetFreeScreenWidth,
                      RenderPartObject, RenderPartBody, AddWeaponSwingPoint});
    // The effect quality keeps its default until the option window carries the setting.
    PartRenderHooks parts{};
    parts.RemoveEffectsOf = RemoveEffectsOf;
    parts.RemoveParticleOfType = RemoveParticleOfType;
    RegisterPartRenderHooks(parts);
    RegisterRenderEffectHooks({HasEffect, HasRibbon, RemoveRibbons,
                               [](int skill, OBJECT* o) { g_SummonSystem.AddTargetEffect(skill, o); },
                               [](int skill, OBJECT* o) { g_SummonSystem.RemoveTargetEffect(skill, o); }, nullptr});
}
