// What the program registers with its lower layers at start-up, so that they can call up.
#include "app/client_hooks.h"

#include "app/subsystem_hooks.h"
#include "effects/effect_families.h"
#include "effects/ribbons/ribbon_families.h"

void InstallClientHooks() {
    RegisterSubsystemHooks();
    RegisterRibbonFamilies();
    RegisterEffectFamilies();
}
