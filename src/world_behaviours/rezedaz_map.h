// Worlds 57 and 58, the Rezedaz ice field and hatchery: the boss event's state and earthquakes, the world
// objects, the monster roster with its attack actions and sounds, the snow, the fog and the tunes.
#pragma once
#include <cstdint>

#include "assets/texture_registry.h"
#include "world_behaviours/base_map.h"

struct Particle;

namespace VORN4A {
class CGM_Rezedaz : public BaseMap {
public:
    bool SetupWorldObject(OBJECT* object) override;
    // The boss effect step runs once a tick, from the first ticked object it does not handle.
    bool TickWorldObject(OBJECT* object) override;
    bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model) override;
    bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, bool flag) override;
    void DrawWorldObjectOverlay(OBJECT* object, BmdModel* model, bool flag) override;
    CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) override;
    // Always false: the common per-monster effects run too.
    bool DrawMonsterEffects(OBJECT* object, BmdModel* model) override;
    void DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model) override;
    // True for every model: no common skill visuals run in these worlds.
    bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model) override;
    bool PickMonsterAction(CHARACTER* character, OBJECT* object) override;
    bool EmitMonsterSound(OBJECT* object) override;

    void PlayWorldMusic();
    // Its fog over the world part of the screen, in whatever world it is asked; the weather step calls
    // it by getter (world 65 too), so it is no registry hook and the registry does not draw it again.
    void DrawFogLayer();
    // Snow around the hero in the Rezedaz worlds; false elsewhere.
    bool CreateAmbientParticle(Particle* particle);

    // The server's boss state; 11 carries the detail state in the value.
    void SetBossState(uint8_t state, uint8_t value);
    void UpdateBossEffects();
    void SpawnEarthquakeEffects();
    bool IsObjectsActive() const { return m_bObjectsActive != 0; }
    void DoVavozuvSkillAction(CHARACTER* character, OBJECT* object);
    void DrawMonsterMesh(OBJECT* object, BmdModel* model);

    IntervalTimer m_BossEffectTimer;
    uint8_t m_byBossState = 0;
    uint8_t m_byBossDetailState = 0;
    uint8_t m_bObjectsActive = 1;
    uint8_t m_bBossEffectActive = 0;
    uint8_t m_bHatcheryMusic = 0;  // world 58 plays the hatchery's boss tune
    uint8_t m_bBossGroundSnap = 0;

private:
    int m_iEffectTick = -1;
};
}  // namespace VORN4A
VORN4A::CGM_Rezedaz* GetRezedazMapObject(int world);
