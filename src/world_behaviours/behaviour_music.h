// The thirteen world behaviour objects of the registry: their tunes every frame of the game scene and the
// Rezedaz fog layer; the small worlds' objects have their own headers.
#pragma once

#include "world_behaviours/base_map.h"
#include "world_behaviours/doppel_ganger4_map.h"
#include "world_behaviours/duel_arena_map.h"
#include "world_behaviours/pk_field_map.h"
#include "world_behaviours/santa_town_map.h"
#include "world_behaviours/united_market_place_map.h"

// Each object serves its worlds for the whole run; its getter answers the registry's object for that
// world number when it is of the getter's class, null when it is of another.

namespace VORN4A {
// Worlds 57 and 58.
class CGM_Rezedaz : public BaseMap {
public:
    void PlayWorldMusic();
    // Its fog over the world part of the screen, in whatever world it is asked; the weather step calls
    // it by getter (world 65 too), so it is no registry hook and the registry does not draw it again.
    void DrawFogLayer();
    bool m_bHatcheryMusic = false;  // world 58 plays the hatchery's boss tune
};
}  // namespace VORN4A
VORN4A::CGM_Rezedaz* GetRezedazMapObject(int world);

CGMSantaTown* GetSantaTownMap(int world);

CGM_PK_Field* GetPkFieldMap(int world);

// Plays the arenas' tune (worlds 65 to 68) while the event frame says the event runs.
class CGMDoppelGanger1 : public BaseMap {
public:
    void PlayWorldMusic();
    int m_bMusicPlaying = 0;  // 1 once the started tune was reported running
};
CGMDoppelGanger1* GetDoppelGanger1Map(int world);

class CGMDoppelGanger2 : public BaseMap {};
CGMDoppelGanger2* GetDoppelGanger2Map(int world);
class CGMDoppelGanger3 : public BaseMap {};


// The fortress worlds 69 to 74 share one tune: each world's object starts it in its own worlds and
// stops it only outside the fortress.
class GMEmpireGuardian1 : public BaseMap {
public:
    void PlayWorldMusic();
};
GMEmpireGuardian1* GetEmpireGuardian1Map(int world);

class GMEmpireGuardian2 : public BaseMap {
public:
    void PlayWorldMusic();
};
GMEmpireGuardian2* GetEmpireGuardian2Map(int world);

class GMEmpireGuardian3 : public BaseMap {
public:
    void PlayWorldMusic();
};
GMEmpireGuardian3* GetEmpireGuardian3Map(int world);

// Worlds 72 to 74.
class GMEmpireGuardian4 : public BaseMap {
public:
    void PlayWorldMusic();
};
GMEmpireGuardian4* GetEmpireGuardian4Map(int world);

GMUnitedMarketPlace* GetUnitedMarketPlaceMap(int world);
