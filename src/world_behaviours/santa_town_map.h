// World 62, the Santa town: its coloured lights, the chrome-sheened object, snow and tune.
#pragma once
#include "world_behaviours/base_map.h"

struct Particle;

bool IsSantaTownWorld();

class CGMSantaTown : public BaseMap {
public:
    bool SetupWorldObject(OBJECT* object) override;
    bool TickWorldObject(OBJECT* object) override;
    bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model) override;
    bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, bool flag) override;
    // Santa Claus and the snowman, in whatever world they are asked for.
    CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) override;
    bool DrawMonsterSkill(CHARACTER*, OBJECT*, BmdModel*) override { return true; }

    // Snow around the hero; true when it filled the slot (world 62 only).
    static bool CreateAmbientParticle(Particle* particle);
    // Starts the town's tune in its world and leaves it playing on leaving.
    void PlayWorldMusic();
};
