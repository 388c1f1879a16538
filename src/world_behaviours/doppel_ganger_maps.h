// The four Doppelganger arenas, worlds 65 to 68: one shared roster, monster visuals, sounds and tune, and
// each arena's own scenery.
#pragma once
#include "world_behaviours/base_map.h"

struct Particle;

// The monster passes every arena keeps for itself, each asked only in its own world.
class CGMDoppelGangerArena : public BaseMap {
public:
    bool DrawWorldObjectMesh(OBJECT* object, BmdModel* model, bool flag) override;
    bool DrawMonsterEffects(OBJECT* object, BmdModel* model) override;
    void DrawWeaponTrail(CHARACTER* character, OBJECT* object, BmdModel* model) override;
    bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model) override;

protected:
    // True while the current world is this arena's.
    virtual bool InOwnWorld() const = 0;
    // The arena's own scenery meshes; false for a type it does not draw.
    virtual bool DrawSceneryMesh(OBJECT* /*object*/, BmdModel* /*model*/) { return false; }
};

// World 65: the roster of all four arenas, their monster sounds and their tune.
class CGMDoppelGanger1 : public CGMDoppelGangerArena {
public:
    bool TickWorldObject(OBJECT* object) override;
    bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model) override;
    void DrawWorldObjectOverlay(OBJECT* object, BmdModel* model, bool flag) override;
    // The eleven arena monsters 529-539, whatever the world.
    CHARACTER* SpawnMonster(int type, int tileX, int tileY, int key) override;
    bool EmitMonsterSound(OBJECT* object) override;
    void PlayWorldMusic();
    int m_bMusicPlaying = 0;  // 1 once the started tune was reported running

protected:
    bool InOwnWorld() const override;
    bool DrawSceneryMesh(OBJECT* object, BmdModel* model) override;
};
CGMDoppelGanger1* GetDoppelGanger1Map(int world);

// The later arenas hand their monsters' behaviour step, attack choice and sounds to the world-65 object.
class CGMDoppelGangerForward : public CGMDoppelGangerArena {
public:
    bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* model) override;
    bool PickMonsterAction(CHARACTER* character, OBJECT* object) override;
    bool EmitMonsterSound(OBJECT* object) override;
};

// World 66: its fire emitters (set up in any world), the hold of its gates and its floating embers.
class CGMDoppelGanger2 : public CGMDoppelGangerForward {
public:
    bool SetupWorldObject(OBJECT* object) override;
    bool TickWorldObject(OBJECT* object) override;
    bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model) override;
    void DrawWorldObjectOverlay(OBJECT* object, BmdModel* model, bool flag) override;
    // One ember around the hero in world 66; false elsewhere, the slot left to the next creator.
    bool CreateAmbientParticle(Particle* particle);

protected:
    bool InOwnWorld() const override;
    bool DrawSceneryMesh(OBJECT* object, BmdModel* model) override;
};
CGMDoppelGanger2* GetDoppelGanger2Map(int world);

class CGMDoppelGanger3 : public CGMDoppelGangerForward {
public:
    bool TickWorldObject(OBJECT* object) override;
    bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model) override;
    void DrawWorldObjectOverlay(OBJECT* object, BmdModel* model, bool flag) override;

protected:
    bool InOwnWorld() const override;
    bool DrawSceneryMesh(OBJECT* object, BmdModel* model) override;
};

// World 68: its invisible emitters, glowing and animated scenery.
class CGMDoppelGanger4 : public CGMDoppelGangerForward {
public:
    bool TickWorldObject(OBJECT* object) override;
    bool DrawWorldObjectEffects(OBJECT* object, BmdModel* model) override;
    void DrawWorldObjectOverlay(OBJECT* object, BmdModel* model, bool flag) override;

protected:
    bool InOwnWorld() const override;
    bool DrawSceneryMesh(OBJECT* object, BmdModel* model) override;
};
