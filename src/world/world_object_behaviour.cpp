// What world objects do by world and model type, per tick and after they are drawn (least form).
// The per-type tables come with their own step; until then every object keeps its rest pose and
// only the hooks of the world modules and behaviour objects are asked, in their order.
#include "world/world_object_behaviour.h"

#include "assets/bmd_model.h"
#include "data/object_records.h"
#include "world/behaviours/world_hooks.h"
#include "world/modules/world_modules.h"

int g_WorldAmbienceCounter = 0;

void MoveWorldObjectByType(OBJECT* object) {
    if (KorvathWorld::TickWorldObject(object) || CastleSiegeWorld::TickWorldObject(object) ||
        HuntingGroundWorld::TickWorldObject(object) || ZozAvuz35::TickWorldObject(object) ||
        EdrinWorld::TickWorldObject(object) || ZozAvuz34::TickWorldObject(object) ||
        Zedivez1stWorld::TickWorldObject(object) || Zedivez2ndWorld::TickWorldObject(object) ||
        Zedivez3rdWorld::TickWorldObject(object) || CGM3rdChangeUp::GetInstance()->TickWorldObject(object) ||
        CursedTemple::GetInstance()->TickWorldObject(object) || GMNewTown::TickWorldObject(object) ||
        GMSwampOfQuiet::TickWorldObject(object))
        return;
    GetMapProcess()->TickWorldObject(object);
}

void RenderWorldObjectByType(OBJECT* object) {
    BmdModel* model = &g_ModelTable[object->Type];
    if (ChaosCastleWorld::DrawWorldObjectEffects(object, model) || KorvathWorld::DrawWorldObjectEffects(object, model) ||
        CastleSiegeWorld::DrawWorldObjectEffects(object, model) ||
        HuntingGroundWorld::DrawWorldObjectEffects(object, model) || ZozAvuz35::DrawWorldObjectEffects(object, model) ||
        EdrinWorld::DrawWorldObjectEffects(object, model) || ZozAvuz34::DrawWorldObjectEffects(object, model) ||
        Zedivez1stWorld::DrawWorldObjectEffects(object, model) ||
        Zedivez2ndWorld::DrawWorldObjectEffects(object, model) ||
        Zedivez3rdWorld::DrawWorldObjectEffects(object, model) ||
        CGM3rdChangeUp::GetInstance()->DrawWorldObjectEffects(object, model) ||
        CursedTemple::GetInstance()->DrawWorldObjectEffects(object, model) ||
        GMNewTown::DrawWorldObjectEffects(object, model) || GMSwampOfQuiet::DrawWorldObjectEffects(object, model))
        return;
    GetMapProcess()->DrawWorldObjectEffects(object, model);
}

void UpdateWorldAmbience(int& strike) {
    if (ChaosCastleWorld::UpdateAmbientEffect(strike, g_WorldAmbienceCounter)) return;
    if (KorvathWorld::UpdateAmbientEffect(strike, g_WorldAmbienceCounter)) return;
    CastleSiegeWorld::UpdateAmbientEffect(strike, g_WorldAmbienceCounter);
}

void UpdateObjectAmbience(OBJECT* object, int& strike, int& counter) {
    if (ChaosCastleWorld::ObjectAmbientEffect(object, strike, counter)) return;
    CastleSiegeWorld::ObjectAmbientEffect(object, strike, counter);
}
