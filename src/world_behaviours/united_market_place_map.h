// World 79, the united market place: its lamps, invisible emitters, market NPC looks and rain.
#pragma once
#include "world_behaviours/base_map.h"

struct Particle;

class GMUnitedMarketPlace : public BaseMap {
public:
    bool SetupWorldObject(OBJECT* object) override;
    bool TickWorldObject(OBJECT* object) override;
    bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model) override;
    bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, bool flag) override;
    void DrawWorldObjectOverlay(OBJECT* object, BmdModel* model, bool flag) override;
    void DrawScreenWeather() override {}
    CHARACTER* SpawnMonster(int, int, int, int) override { return nullptr; }
    bool DrawMonsterEffects(OBJECT* object, BmdModel* model) override;
    void DrawWeaponTrail(CHARACTER*, OBJECT*, BmdModel*) override {}
    bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model) override;
    bool PickMonsterAction(CHARACTER* character, OBJECT* object) override;
    bool EmitMonsterSound(OBJECT* object) override;

    // A rain drop around the hero; true when it filled the slot (world 79 only).
    static bool CreateAmbientParticle(Particle* particle);
    // Rain falls and splashes, anything else wanders; false outside world 79 so the next mover is asked.
    static bool MoveAmbientParticle(Particle* particle);
    // The market has no tune of its own.
    void PlayWorldMusic() {}
};
