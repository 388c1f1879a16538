// The per-tick step of the dual-weapon class's own skill actions for a hero that stands.
#include "hero/requests/hero_special_action.h"

#include "characters/dualweapon/monk_system.h"
#include "data/object_records.h"

namespace {

// The actions whose skills go on over the following ticks (dash, combo hit, facing the target).
bool IsContinuedSkillAction(int action) { return (action >= 247 && action <= 250) || action == 252; }

}  // namespace

void UpdateHeroSpecialAction(CHARACTER* hero) {
    if (!hero) return;
    // STAND-IN (dual-weapon skills): the dash, combo and facing steps of actions 247 to 250 and 252 do
    // nothing until those skills are cast; every other action re-arms the effect window.
    if (IsContinuedSkillAction(hero->Object.CurrentAction)) return;
    g_MonkSystem.SetEffectWindow(0.0f, 0.0f, 0);
    g_MonkSystem.ResetSkillFlag();
}
