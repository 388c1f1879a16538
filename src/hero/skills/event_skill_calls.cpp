// What the Durizi Ridazi window's event skill asks of hero control: the reach to the hero's target tile.
#include "hero/hero_control.h"
#include "hero/skills/skill_range.h"
#include "ui/windows/upcalls.h"

bool IsWithinHeroTargetTile(CHARACTER* character, float range) {
    return IsWithinRange(character, g_TargetX, g_TargetY, range);
}
