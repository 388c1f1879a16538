// The asset code as the core code's upward calls meet it in a program that does not link it.
#pragma once
#include "core/render_state.h"

namespace fakes {

// What ResolveRegistryTexture answers for an id; null (before each test) answers the empty texture,
// as a registry that holds nothing.
extern TextureBinding (*g_ResolveRegistryTexture)(uint32_t textureId);
// How many times the held mesh passes were asked to be drawn (0 before each test).
extern int g_HeldPassDraws;

}  // namespace fakes
