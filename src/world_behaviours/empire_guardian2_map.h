// World 70, the second fortress world: its three monsters, and the rest asked of the world-69 object first.
#pragma once
#include <cstdint>

#include "world_behaviours/base_map.h"

// Declares the object through which world 70 answers for its scenery, monsters, sounds and
// weather. Most of it overrides BaseMap hooks; three further public methods are declared without
// override. GetEmpireGuardian2Map takes a world number and returns a pointer to this class.
struct Particle;

class GMEmpireGuardian2 : public BaseMap {
public:
    bool SetupWorldObject(OBJECT* object) override;
    bool TickWorldObject(OBJECT* object) override;
    bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model) override;
    bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, bool flag) override;
    void DrawWorldObjectOverlay(OBJECT* object, BmdModel* model, bool flag) override;
    void DrawScreenWeather() override;
    CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) override;
    bool DrawMonsterEffects(OBJECT* object, BmdModel* model) override;
    void DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model) override;
    bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model) override;
    bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model) override;
    bool PickMonsterAction(CHARACTER* character, OBJECT* object) override;
    bool EmitMonsterSound(OBJECT* object) override;
    void EmitObjectSound(OBJECT* object) override;

    bool UpdateMonsterVisuals(CHARACTER* character, OBJECT* object, BmdModel* model);
    void PlayWorldMusic();
    bool CreateAmbientParticle(Particle* particle);

    // It sits in the map object and not in a character, so there is one value however many
    // monsters 509 are present.
    uint8_t m_bBurst = 0;  // monster 509's burst still to show

private:
    // Kept as a member so its value lasts from one call to the next.
    float m_fSharedFrame = 0.0f;
};
GMEmpireGuardian2* GetEmpireGuardian2Map(int world);
