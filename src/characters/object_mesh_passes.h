// The mesh passes of one posed placed object: ghost pass, light presets, buff tints, world hooks,
// the world-object types, the default pass and the closing passes.
#pragma once
#include <cstdint>

#include "data/object_records.h"

class BmdModel;

constexpr int OBJECT_MESH_WORLD_HOOKS = 14;

// What the mesh passes ask of the per-world modules and of the other model families. Each world
// hook answers true when it has drawn the object for its world; they are asked in their index
// order: Korvath, castle siege, hunting ground, ZozAvuz 35, Edrin, ZozAvuz 34, the three Zedivez
// worlds, the third class change, the cursed temple, the new town, the swamp, and the world
// behaviour registry last. The family passes answer true when they drew the type.
struct ObjectMeshHooks {
    bool (*DrawWorldObjectMesh[OBJECT_MESH_WORLD_HOOKS])(OBJECT* object, BmdModel* model, int value);
    // Types drawn before the buff tint and the world hooks (no closing passes for them).
    bool (*FirstGroupPasses)(OBJECT* object, BmdModel* model, int extra);
    // Types drawn when no world hook drew them; false gives the default pass.
    bool (*SecondGroupPasses)(OBJECT* object, BmdModel* model, int extra);
    // The closing passes of the families' own types.
    void (*ClosingPasses)(OBJECT* object, BmdModel* model, int extra);
};

// Null fields keep the defaults: world hooks decline, the family passes of this folder draw their types.
void RegisterObjectMeshHooks(const ObjectMeshHooks& hooks);
// Every field is set.
const ObjectMeshHooks& GetObjectMeshHooks();

// The extra render flags of a placed object (effects set them when they are created).
inline int32_t& ObjectExtraRenderFlags(OBJECT* o) { return o->ExtraRenderFlags; }

// Draws the prepared model; extra is 10 for the ghost of an invisible owner's follower or pet, a
// monster type of 315 to 319 from the character renderer, else 0. A hidden mesh of -2 draws nothing.
void RenderObjectMeshes(OBJECT* object, bool flag, int a, int extra);
