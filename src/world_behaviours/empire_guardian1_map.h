// World 69, the first fortress world, and what every fortress world 69 to 74 shares: the weather, the
// fortress roster with its attack actions, the gates and the statue, the monster visuals and sounds.
#pragma once
#include <cstdint>

#include "world_behaviours/base_map.h"

struct Particle;

class GMEmpireGuardian1 : public BaseMap {
public:
    bool SetupWorldObject(OBJECT* object) override;
    bool TickWorldObject(OBJECT* object) override;
    bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model) override;
    bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, bool flag) override;
    void DrawWorldObjectOverlay(OBJECT* object, BmdModel* model, bool flag) override;
    void DrawScreenWeather() override;
    CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) override;
    // A fortress monster of model 610 + number with its name and scale (every fortress world's own
    // kinds too); null when no character record is free.
    static CHARACTER* CreateFortressMonster(int number, const char* name, float scale, int tileX, int tileY, int key);
    bool DrawMonsterEffects(OBJECT* object, BmdModel* model) override;
    void DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model) override;
    bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model) override;
    bool PickMonsterAction(CHARACTER* character, OBJECT* object) override;
    bool EmitMonsterSound(OBJECT* object) override;
    // The registry asks it for every world object of a tick; the weather sounds once a tick.
    void EmitObjectSound(OBJECT* object) override;

    bool UpdateMonsterVisuals(CHARACTER* character, OBJECT* object, BmdModel* model);
    void PlayWorldMusic();
    // Rain in weather 1 and 3 (worlds 69 to 74); false, the slot left to the next world, otherwise.
    bool CreateAmbientParticle(Particle* particle);
    bool DrawGuardianMonsterMesh(OBJECT* object, BmdModel* model);

    // Weather 0 none, 1 rain, 2 fog, 3 storm; written by the fortress entry answer.
    int32_t m_iWeather = 0;
    // One flag each for monsters 506, 507, 508 and 511: a burst skill used and its burst still to show.
    uint8_t m_bBossBurst[4] = {0, 0, 0, 0};

private:
    int m_iSoundTick = -1;
    float m_fSharedFrame = 0.0f;  // the frame all type-20 objects of the world share
};
GMEmpireGuardian1* GetEmpireGuardian1Map(int world);

// The world-69 object rules that the other fortress worlds copy: the set-up, the tick with its own shared
// frame and type-64 speed, the world-object effects and the after-pass.
namespace fortress {
bool SetupFortressObject(OBJECT* object);
// hideHandled: types whose mesh is hidden answer handled (world 70 answers not handled).
bool TickFortressObject(OBJECT* object, float& sharedFrame, float type64Speed, bool hideHandled);
bool DrawFortressObjectEffects(OBJECT* object, BmdModel* model, bool withType51);
void DrawFortressObjectOverlay(OBJECT* object, BmdModel* model);
}  // namespace fortress
