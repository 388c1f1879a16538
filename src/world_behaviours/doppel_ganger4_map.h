// World 68, the fourth Doppelganger arena: its invisible emitters, glowing and animated scenery.
#pragma once
#include "world_behaviours/base_map.h"

class CGMDoppelGanger4 : public BaseMap {
public:
    bool TickWorldObject(OBJECT* object) override;
    bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model) override;
    bool DrawMonsterEffects(OBJECT* object, BmdModel* model) override;
    bool EmitMonsterSound(OBJECT* object) override;
};
