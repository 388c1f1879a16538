// World predicates on the current world that the terrain and view code share with the behaviours.
#include "world/world_predicates.h"

#include "data/world_number.h"

static int World() { return g_MapManager.WorldActive; }
bool IsDoppelGanger1World() { return World() == 65; }
bool IsDoppelGanger2World() { return World() == 66; }
bool IsDoppelGanger3World() { return World() == 67; }
bool IsDoppelGanger4World() { return World() == 68; }
bool IsRezedazWorld() { return World() == 57 || World() == 58 || World() == 65; }
bool IsUnitedMarketPlaceWorld() { return World() == 79; }
