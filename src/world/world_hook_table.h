// The per-world hooks that the world passes ask: the world modules first, then the world behaviours.
#pragma once

struct OBJECT;
struct Particle;
class BmdModel;

// The world modules register their chains; each chain asks the modules (and the outside handlers
// in their fixed places) in the module contract's order and answers true when one reported the
// call as handled, which spares the behaviour registry and the site's default.
struct WorldModuleHooks {
    // True only when one of the first two handlers ended the chain; the rest are always called.
    bool (*SetupWorldObject)(OBJECT* object);
    bool (*TickWorldObject)(OBJECT* object);
    bool (*DrawWorldObjectEffects)(OBJECT* object, BmdModel* model);
    // Every handler is called.
    void (*DrawWorldObjectOverlay)(OBJECT* object, BmdModel* model);
    // Before the object loop of the move pass, and after each moved object.
    bool (*UpdateAmbientEffect)(int& strike, int& counter);
    bool (*ObjectAmbientEffect)(OBJECT* object, int& strike, int& counter);
    // The load hooks, in the order the world load asks them.
    void (*ClearWorldState)();       // right after the old world and its cut-scene state are dropped
    void (*LoadWorld)();             // before the terrain files are read
    int (*GetOccupationState)();     // the occupation state of world 34: 0, 1 or 2
    bool (*IsCastleSiegeInProgress)();
    bool (*CreateWaterSurface)();    // true: a water surface in place of the tile textures
    // The entrance NPC model of the second Zedivez world, loaded with that world's objects.
    void (*LoadEntranceNpcModel)();
    // The height of the Korvath worlds' water at a point (0 without a surface).
    float (*GetWaterHeight)(float x, float y);
    // A free weather slot that no weather creator of the older worlds took: true when filled or ended.
    bool (*CreateAmbientParticle)(Particle* particle);
    // A free flying-creature slot in the Korvath worlds: 1 when the module took it (made or freed
    // it), 0 elsewhere; and the per-tick motion of the creature it made.
    int (*CreateBoid)(OBJECT* creature);
    void (*MoveBoid)(OBJECT* creature);
    // Lays a texture on the Korvath worlds' water surface as a terrain decal lies on the ground
    // (sizes in grid cells, rotation in degrees); nothing without a surface.
    void (*RenderWaterEffect)(int texture, float x, float y, float sizeX, float sizeY, const float light[3],
                              float rotation, float alpha, float lift);
};

// The world behaviour registry and the cut-scene director of the behaviours register theirs.
struct WorldBehaviourHooks {
    bool (*SetupWorldObject)(OBJECT* object);
    bool (*TickWorldObject)(OBJECT* object);
    bool (*DrawWorldObjectEffects)(OBJECT* object, BmdModel* model);
    void (*DrawWorldObjectOverlay)(OBJECT* object, BmdModel* model);
    // For each terrain tile drawn, with its column and row.
    void (*CreateRandomEffect)(int column, int row);
    // Each tick for every live object the move pass looks at.
    void (*UpdateGateSwing)(OBJECT* object);
    // The world load resets the director, lets the modules drop their state, then clears the
    // director's Zedivez states.
    void (*ResetDirection)();
    void (*ClearZedivezDirection)();
    // The camera tour of the login world.
    void (*LoadCameraTour)(const char* path);
    // Sets the tour's distance adjustment and answers the pitch it adds to the ground view.
    float (*AdjustCameraTourDistance)(float adjust);
    // World 39 before its event has begun.
    bool (*IsZedivezEarlyState)();
    // The weather slots of the behaviour worlds: filling a free one, moving a live one; true when done.
    bool (*CreateAmbientParticle)(Particle* particle);
    bool (*MoveAmbientParticle)(Particle* particle);
};

// Fields left null keep their default: a hook nobody registered declines (false, 0, nothing done).
void SetWorldModuleHooks(const WorldModuleHooks& hooks);
void SetWorldBehaviourHooks(const WorldBehaviourHooks& hooks);
// Every field is set.
const WorldModuleHooks& WorldModules();
const WorldBehaviourHooks& WorldBehaviours();
