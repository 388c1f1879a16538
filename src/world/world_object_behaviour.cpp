// What world objects do by world and model type, per tick and after they are drawn (least form).
// The per-type tables come with their own step; until then every object keeps its rest pose and
// only the hooks of the world modules and behaviour objects are asked, in their order.
#include "world/world_object_behaviour.h"

#include "assets/bmd_model.h"
#include "data/object_records.h"
#include "world/world_hook_table.h"

int g_WorldAmbienceCounter = 0;

void MoveWorldObjectByType(OBJECT* object) {
    if (WorldModules().TickWorldObject(object)) return;
    WorldBehaviours().TickWorldObject(object);
}

void RenderWorldObjectByType(OBJECT* object) {
    BmdModel* model = &g_ModelTable[object->Type];
    if (WorldModules().DrawWorldObjectEffects(object, model)) return;
    WorldBehaviours().DrawWorldObjectEffects(object, model);
}

void UpdateWorldAmbience(int& strike) { WorldModules().UpdateAmbientEffect(strike, g_WorldAmbienceCounter); }

void UpdateObjectAmbience(OBJECT* object, int& strike, int& counter) {
    WorldModules().ObjectAmbientEffect(object, strike, counter);
}
