// The ribbon families the client draws, given their creation values and behaviours once at start-up.
#include "effects/ribbon_families.h"

#include "effects/ribbon_flare02.h"
#include "effects/ribbon_flares.h"
#include "effects/ribbon_laser_joints.h"
#include "effects/ribbon_orbits.h"
#include "effects/ribbon_pool.h"
#include "effects/ribbon_spirit_joints.h"
#include "effects/ribbon_thunder_joints.h"
#include "effects/ribbon_update.h"

namespace {

// Ties a ribbon type number to a pair of functions, one that fills in a new ribbon and one that
// runs each tick. Registering both in a single call keeps a type from having one half without the
// other.
void Family(int type, RibbonCreation creation, RibbonBehaviour behaviour) {
    RegisterRibbonCreation(type, creation);
    RegisterRibbonBehaviour(type, behaviour);
}

}  // namespace

void RegisterRibbonFamilies() {
    // The number must have a slot in the behaviour lookup: 322 and 390 are listed there as single
    // types, the others here fall inside its first range.
    Family(32220, CreateSpiritJointRibbon, UpdateSpiritJointRibbon);  // 32284 shares it
    Family(32131, CreateFlareRibbon, UpdateFlareRibbon);
    Family(32229, CreateFlareRibbon, UpdateFlareRibbon);
    Family(32132, CreateFlare02Ribbon, UpdateFlare02Ribbon);
    Family(32134, CreateThunderJointRibbon, UpdateThunderJointRibbon);
    Family(32223, CreateLaserJointRibbon, UpdateLaserJointRibbon);
    Family(322, CreateOrbitRibbon, UpdateOrbitRibbon);
    Family(390, CreateCharacterBoltRibbon, UpdateCharacterBoltRibbon);
}
