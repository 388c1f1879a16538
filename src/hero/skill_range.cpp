// Line of sight between two tiles (least form).
#include "hero/skill_range.h"

bool HasLineOfSight(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) { return true; }
