// The damage numbers floating over characters (least form: their pool).
#include "effects/damage_numbers.h"

DamageNumber g_DamageNumbers[MAX_DAMAGE_NUMBERS];
