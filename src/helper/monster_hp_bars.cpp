// The monster health bars (least form).
#include "helper/monster_hp_bars.h"

#include "hero/upcalls.h"

void RenderMonsterHPBars() {}
