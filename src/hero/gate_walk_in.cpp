// The warp-gate walk-in check of hero control (least form).
#include "hero/gate_walk_in.h"

void CheckGateWalkIn() {}
