// The thirteen world behaviour objects of the registry and their tunes every frame of the game scene; each
// world's object has its own header.
#pragma once

#include "world_behaviours/base_map.h"
#include "world_behaviours/doppel_ganger4_map.h"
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

// Plays the arenas' tune (worlds 65 to 68) while the event frame says the event runs.
class CGMDoppelGanger1 : public BaseMap {
public:
    bool DrawMonsterEffects(OBJECT* object, BmdModel* model) override;
    // The eleven arena monsters 529-539, whatever the world.
    CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) override;
    bool EmitMonsterSound(OBJECT* object) override;
    void PlayWorldMusic();
    int m_bMusicPlaying = 0;  // 1 once the started tune was reported running
};
CGMDoppelGanger1* GetDoppelGanger1Map(int world);

class CGMDoppelGanger2 : public BaseMap {
public:
    bool DrawMonsterEffects(OBJECT* object, BmdModel* model) override;
    bool EmitMonsterSound(OBJECT* object) override;
};
CGMDoppelGanger2* GetDoppelGanger2Map(int world);
class CGMDoppelGanger3 : public BaseMap {
public:
    bool DrawMonsterEffects(OBJECT* object, BmdModel* model) override;
    bool EmitMonsterSound(OBJECT* object) override;
};


GMUnitedMarketPlace* GetUnitedMarketPlaceMap(int world);
