// The mesh passes of one posed placed object: ghost pass, light presets, buff tints, world hooks,
// the world-object types, the default pass and the closing passes.
#pragma once
#include <cstdint>

#include "data/object_records.h"

class BmdModel;

// The extra render flags of a placed object (effects set them when they are created).
inline int32_t& ObjectExtraRenderFlags(OBJECT* o) { return o->ExtraRenderFlags; }

// Draws the prepared model; extra is 10 for the ghost of an invisible owner's follower or pet, a
// monster type of 315 to 319 from the character renderer, else 0. A hidden mesh of -2 draws nothing.
void RenderObjectMeshes(OBJECT* object, bool flag, int a, int extra);
