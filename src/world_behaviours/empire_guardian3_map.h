// World 71, the third fortress world: its three monsters, and the rest asked of the world-69 object first.
#pragma once
#include <cstdint>

#include "world_behaviours/base_map.h"

struct Particle;

class GMEmpireGuardian3 : public BaseMap {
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
    bool PickMonsterAction(CHARACTER* character, OBJECT* object) override;
    bool EmitMonsterSound(OBJECT* object) override;
    void EmitObjectSound(OBJECT* object) override;

    bool UpdateMonsterVisuals(CHARACTER* character, OBJECT* object, BmdModel* model);
    // Models 780, 786 and 787 alone, without the world-69 routine that UpdateMonsterVisuals asks first.
    bool UpdateOwnMonsterVisuals(CHARACTER* character, OBJECT* object, BmdModel* model);
    static bool IsOwnModel(int type) { return type == 780 || type == 786 || type == 787; }
    void PlayWorldMusic();
    bool CreateAmbientParticle(Particle* particle);

    uint8_t m_bBurst510 = 0;  // one flag for every monster 510 present

private:
    float m_fSharedFrame = 0.0f;
};
GMEmpireGuardian3* GetEmpireGuardian3Map(int world);
