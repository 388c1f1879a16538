// The hero's ammunition check (least form).
#include "hero/ammunition.h"

bool CheckHeroAmmunition() { return true; }
