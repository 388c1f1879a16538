// World 63, the PK field: its invisible emitters, scrolled and glowing objects, embers and tune.
#pragma once
#include "world_behaviours/base_map.h"

struct Particle;

class CGM_PK_Field : public BaseMap {
public:
    bool SetupWorldObject(OBJECT* object) override;
    bool TickWorldObject(OBJECT* object) override;
    bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model) override;
    bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, bool flag) override;
    void DrawWorldObjectOverlay(OBJECT* object, BmdModel* model, bool flag) override;
    CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) override;
    bool DrawMonsterEffects(OBJECT* object, BmdModel* model) override;
    void DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model) override;
    bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model) override;
    bool EmitMonsterSound(OBJECT* object) override;
    void EmitObjectSound(OBJECT* /*object*/) override {}

    // The monsters' own mesh passes; a dying assassin is not drawn.
    void DrawMonsterMesh(OBJECT* object, BmdModel* model);

    // Drifting embers around the hero; true when it filled the slot (world 63 only).
    static bool CreateAmbientParticle(Particle* particle);
    void PlayWorldMusic();
};
