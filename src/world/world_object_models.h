// Per-world object models and sounds: what a world loads besides its terrain, and the animation
// settings of the loaded object models.
#pragma once

#include "assets/asset_loads.h"

// The loads of a world's objects, told to a visitor in the loader's order; besides models, textures
// and sounds, the objects the client places itself and the two steps that are not plain loads.
class WorldLoadVisitor : public AssetLoadVisitor {
public:
    // An object placed by the client (scale 1).
    virtual void Object(int type, const float position[3], const float angle[3]) = 0;
    // The second Zedivez world's entrance NPC, loaded by its module.
    virtual void EntranceNpcModel() = 0;
    // The registry entry of a water frame takes the bare file name (world 7).
    virtual void RenameWaterFrame(uint32_t id, const char* bareName) = 0;
};

// Every load of a world's objects, steps 1 to 7 (the caller's world number, not the current one).
void VisitWorldObjects(int world, WorldLoadVisitor& visitor);

// Playback speeds and scroll meshes some worlds give their object models; slots without the named
// actions or meshes are left alone.
void ApplyWorldAnimationSettings(int world);
// The extra models of a world's ambient creatures and props, and the objects the client places itself.
void LoadWorldExtras(int world);
