// The ribbon families the client draws, given their creation values and behaviours once at start-up.
#include "effects/ribbons/ribbon_families.h"

#include <initializer_list>

#include "effects/ribbons/ribbon_effect_bound.h"
#include "effects/ribbons/ribbon_energy_joints.h"
#include "effects/ribbons/ribbon_flare02.h"
#include "effects/ribbons/ribbon_flashing.h"
#include "effects/ribbons/ribbon_flares.h"
#include "effects/ribbons/ribbon_jitter_bolts.h"
#include "effects/ribbons/ribbon_laser_joints.h"
#include "effects/ribbons/ribbon_lava.h"
#include "effects/ribbons/ribbon_nskill.h"
#include "effects/ribbons/ribbon_orbits.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/ribbons/ribbon_small_streaks.h"
#include "effects/ribbons/ribbon_spirit_joints.h"
#include "effects/ribbons/ribbon_sweeps.h"
#include "effects/ribbons/ribbon_thunder_bolts.h"
#include "effects/ribbons/ribbon_thunder_joints.h"
#include "effects/ribbons/ribbon_update.h"

namespace {

// Connects ribbon type numbers to the functions that create and update them, so the rest of the
// ribbon code can find both by number alone. The helper registers the two halves together, and the
// list below it is the one place here where numbers and functions meet. It has to run before
// ribbons of these types are spawned or updated, since the lookup knows nothing of them until
// then.
void Family(int type, RibbonCreation creation, RibbonBehaviour behaviour) {
    RegisterRibbonCreation(type, creation);
    RegisterRibbonBehaviour(type, behaviour);
}

}  // namespace

void RegisterRibbonFamilies() {
    Family(32220, CreateSpiritJointRibbon, UpdateSpiritJointRibbon);  // 32284 shares it
    // Two numbers share this pair, so a change to either function affects both.
    Family(32131, CreateFlareRibbon, UpdateFlareRibbon);
    Family(32229, CreateFlareRibbon, UpdateFlareRibbon);
    Family(32132, CreateFlare02Ribbon, UpdateFlare02Ribbon);
    Family(32134, CreateThunderJointRibbon, UpdateThunderJointRibbon);
    Family(32223, CreateLaserJointRibbon, UpdateLaserJointRibbon);
    Family(322, CreateOrbitRibbon, UpdateOrbitRibbon);
    Family(390, CreateCharacterBoltRibbon, UpdateCharacterBoltRibbon);
    Family(32224, CreateEnergyJointRibbon, UpdateEnergyJointRibbon);
    Family(32215, CreateSweepRibbon, UpdateSweepRibbon);
    // The jitter bolt pair likewise serves both this number and the next.
    Family(32019, CreateJitterBoltRibbon, UpdateJitterBoltRibbon);
    Family(32138, CreateJitterBoltRibbon, UpdateJitterBoltRibbon);
    Family(32222, CreateSparkStreakRibbon, UpdateSparkStreakRibbon);
    Family(32256, CreateCreatureTailRibbon, UpdateCreatureTailRibbon);
    Family(32135, CreateThunderBoltRibbon, UpdateThunderBoltRibbon);
    Family(32230, CreateNSkillRibbon, UpdateNSkillRibbon);
    Family(32236, CreateFlashingRibbon, UpdateFlashingRibbon);
    Family(32049, CreateRisingSparkRibbon, UpdateRisingSparkRibbon);
    Family(32101, CreateModelTrailRibbon, UpdateModelTrailRibbon);
    Family(32002, CreateFlareBurstRibbon, UpdateFlareBurstRibbon);
    Family(32275, CreatePiercingStreakRibbon, UpdatePiercingStreakRibbon);
    Family(32238, CreateLavaRibbon, UpdateLavaRibbon);
    // These numbers share one pair of functions that branch on the ribbon's type. Adding a number
    // here is not enough: without a case in both switches, a ribbon gets just the default blend
    // mode, face mask and width, and its update does nothing.
    for (int type : {32374, 32375, 32403, 32467, 32468, 32470, 32490})
        Family(type, CreateEffectBoundRibbon, UpdateEffectBoundRibbon);
}
