// The level of the free event ticket that suits the hero.
#include "items/event_entry_level.h"

#include "data/hero_attributes.h"
#include "data/object_records.h"

namespace {

// Steps of 50 levels from first up to first + 50 * (steps - 1) - 1; the last step runs up to 400.
int StepOf(int level, int first, int steps) {
    if (level < first || level > 400) return 0;
    const int step = (level - first) / 50 + 1;
    return step < steps ? step : steps;
}

}  // namespace

int GetEventEntryLevel(int kind) {
    if (!g_HeroAttributes || !g_pHero) return 0;
    const int level = g_HeroAttributes->level;
    const bool classThree = (g_pHero->Class & 7) == 3;
    if (kind == 0) return StepOf(level, classThree ? 111 : 131, 5);
    if (kind == 1) return StepOf(level, classThree ? 61 : 81, 6);
    return 0;
}
