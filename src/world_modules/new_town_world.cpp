// The new town's worlds 73 and 74 belong to the fortress: their world objects are the world-72 object's.
#include "characters/upcalls.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "world_behaviours/behaviour_music.h"
#include "world_modules/world_modules.h"

namespace {

bool InNewTown() { return g_MapManager.WorldActive == 73 || g_MapManager.WorldActive == 74; }
GMEmpireGuardian4* Fortress() { return GetEmpireGuardian4Map(72); }

}  // namespace

namespace GMNewTown {

// The fortress pieces that stand in the town as scenery only are never drawn as meshes.
bool SetupWorldObject(OBJECT* o) {
    if (!InNewTown() || !Fortress()->SetupWorldObject(o)) return false;
    switch (o->Type) {
        case 79: case 82: case 83: case 85: case 86: case 129: case 130: case 131: case 158: o->HiddenMesh = -2; break;
        default: break;
    }
    return true;
}

bool TickWorldObject(OBJECT* o) { return InNewTown() && Fortress()->TickWorldObject(o); }
bool DrawWorldObjectEffects(OBJECT* o, BmdModel* m) { return InNewTown() && Fortress()->DrawWorldObjectEffects(o, m); }
bool DrawWorldObjectMesh(OBJECT* o, BmdModel* m, int flag) {
    return InNewTown() && Fortress()->DrawWorldObjectMesh(o, m, flag != 0);
}
bool DrawWorldObjectOverlay(OBJECT* o, BmdModel* m) {
    if (!InNewTown()) return false;
    Fortress()->DrawWorldObjectOverlay(o, m, false);
    return false;
}
// Its own monsters in its own worlds; null otherwise (least form: none yet).
CHARACTER* SpawnMonster(int, int, int, int) { return nullptr; }

}  // namespace GMNewTown
