// World 72, the fourth fortress world (and the world objects of 73 and 74): the boss with his five swords,
// the second warrior, the weekend gates, and the rest asked of the world-69 object first.
#pragma once
#include <cstdint>

#include "world_behaviours/base_map.h"

class GMEmpireGuardian4 : public BaseMap {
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
    void PlayWorldMusic();
    bool DrawGuardianMonsterMesh(OBJECT* object, BmdModel* model);

    uint8_t m_bBurst504 = 0;
    uint8_t m_bBurst505 = 0;  // monsters of model 775, both types

private:
    float m_fSharedFrame = 0.0f;
};
GMEmpireGuardian4* GetEmpireGuardian4Map(int world);
