// World predicates on the current world that the terrain and view code share with the behaviours.
#pragma once

bool IsDoppelGanger1World();
bool IsDoppelGanger2World();
bool IsDoppelGanger3World();
bool IsDoppelGanger4World();
bool IsRezedazWorld();
bool IsUnitedMarketPlaceWorld();
