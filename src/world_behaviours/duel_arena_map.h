// World 64, the duel arena: its terrain-lighting, sparking and burning world objects.
#pragma once
#include "world_behaviours/base_map.h"

class CGMDuelArena : public BaseMap {
public:
    bool SetupWorldObject(OBJECT* object) override;
    bool TickWorldObject(OBJECT* object) override;
    bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model) override;
    bool DrawMonsterSkill(CHARACTER*, OBJECT*, BmdModel*) override { return true; }
};
