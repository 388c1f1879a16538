// The quest worlds of the third class change (41 and 42): their objects, embers, music and quest monsters.
#pragma once

#include <cstdint>

struct CHARACTER;
struct OBJECT;
struct Particle;
class BmdModel;

namespace VORN3A {

class CGM3rdChangeUp {
public:
    virtual ~CGM3rdChangeUp() = default;
    static CGM3rdChangeUp* GetInstance();
    bool IsWorld41() const;
    bool IsWorld42() const;
    bool SetupWorld41Object(OBJECT* object);
    bool SetupWorld42Object(OBJECT* object);
    // Sounds, lights, scrolls and hidden emitters; true for every object of worlds 41 and 42.
    bool TickWorldObject(OBJECT* object);
    void PlayObjectSound(OBJECT* object);
    // Particles, ribbons and effects of the objects; true for every object of worlds 41 and 42.
    bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model);
    void DrawWorldObjectOverlay(OBJECT* object, BmdModel* model);
    // The objects of worlds 41 and 42 drawn in their own passes; any other object goes to the monsters.
    bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, int value);
    // The quest monsters' meshes (701, 703, 704, 736), in any world.
    bool DrawMonsterMesh(OBJECT* object, BmdModel* model);
    // Dust, the sweep's bursts and the keeper's appearance, in any world; never reports the call handled.
    bool DrawMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
    // The quest monsters' trails, sweeps and strikes, in any world.
    void DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model);
    // The quest monsters' sounds and bone effects in worlds 41 and 42.
    bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model);
    // World 42's drifting embers fill every free ambient slot.
    bool CreateAmbientParticle(Particle* particle);
    // The quest monster of the type in worlds 41, 42 and 9; null otherwise.
    CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key);
    // The skill action of the types 409 to 412 in worlds 41 and 42.
    bool PickMonsterAction(CHARACTER* character, OBJECT* object);
    // The blade of model 701 on the tick its attack timer reaches 14, in worlds 41 and 42.
    bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model);
    // The tunes of worlds 41 and 42, stopped in every other world.
    void PlayWorldMusic();

    // Set by the making of a type-412 monster, cleared when its appearance burst shows.
    uint8_t m_bAppearEffect = 0;
};

}  // namespace VORN3A

// The hook sites name the module without its namespace.
using VORN3A::CGM3rdChangeUp;
