// The release test of a charged skill.
#include "hero/skills/charge_release.h"

#include "core/mouse_state.h"

bool IsChargingSkill(int skill) { return skill == 40 && g_bMouseLeftPressed; }
