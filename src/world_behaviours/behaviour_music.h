// The thirteen world behaviour objects of the registry and their tunes every frame of the game scene; each
// world's object has its own header.
#pragma once

#include "world_behaviours/base_map.h"
#include "world_behaviours/doppel_ganger_maps.h"
#include "world_behaviours/duel_arena_map.h"
#include "world_behaviours/empire_guardian1_map.h"
#include "world_behaviours/empire_guardian2_map.h"
#include "world_behaviours/empire_guardian3_map.h"
#include "world_behaviours/empire_guardian4_map.h"
#include "world_behaviours/pk_field_map.h"
#include "world_behaviours/rezedaz_map.h"
#include "world_behaviours/santa_town_map.h"
#include "world_behaviours/united_market_place_map.h"

// Each object serves its worlds for the whole run; its getter answers the registry's object for that
// world number when it is of the getter's class, null when it is of another.

CGMSantaTown* GetSantaTownMap(int world);

CGM_PK_Field* GetPkFieldMap(int world);



GMUnitedMarketPlace* GetUnitedMarketPlaceMap(int world);
