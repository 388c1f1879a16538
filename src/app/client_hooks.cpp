// What the program registers with its lower layers at start-up, so that they can call up.
#include "app/client_hooks.h"
#include "app/subsystem_hooks.h"
#include "app/tray_notifier.h"
#include "assets/effect_spawners.h"
#include "characters/character_table.h"
#include "characters/part_render.h"
#include "effects/effect_families.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_queries.h"
#include "effects/particle_pool.h"
#include "effects/ribbon_families.h"
#include "effects/ribbon_pool.h"
#include "effects/small_particles.h"
#include "effects/sprite_pool.h"
#include "effects/swing_trails.h"
#include "effects/weather.h"
#include "hero/speech_balloons.h"
#include "hero/skill_dispatch.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/master_skill_tree.h"
#include "world/world_services.h"

namespace {

// The spawner slot of the lower layers takes no result.
void SpawnParticleForLowerLayers(int type, const float position[3], const float angle[3], const float light[3],
                                 int subType, float scale, OBJECT* owner) {
    SpawnParticle(type, position, angle, light, subType, scale, owner);
}

}  // namespace

void InstallClientHooks() {
    RegisterSubsystemHooks();
    SetEffectSpawners({SpawnEffect, SpawnParticleForLowerLayers, SpawnRibbon, CreateBillboardSprite});
    RegisterRibbonFamilies();
    RegisterEffectFamilies();
    SetWorldServices({PrepareObjectModel, RenderObjectMeshes, RenderPartObject});
}
