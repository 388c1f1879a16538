// The effect-type families the client shows, given their set-ups and per-tick steps once at start-up.
#include "effects/effect_families.h"

#include "effects/arrow_effects.h"
#include "effects/bolt_effects.h"
#include "effects/breaking_debris.h"
#include "effects/dark_lord_effects.h"
#include "effects/festival_effects.h"
#include "effects/fire_effects.h"
#include "effects/firework_effects.h"
#include "effects/ground_circles.h"
#include "effects/meteor_effects.h"
#include "effects/siege_debris.h"
#include "effects/stone_effects.h"

void RegisterEffectFamilies() {
    RegisterArrowEffects();
    RegisterBoltEffects();
    RegisterBreakingDebris();
    RegisterDarkLordEffects();
    RegisterFestivalEffects();
    RegisterFireEffects();
    RegisterFireworkEffects();
    RegisterGroundCircles();
    RegisterMeteorEffects();
    RegisterSiegeDebris();
    RegisterStoneEffects();
}
