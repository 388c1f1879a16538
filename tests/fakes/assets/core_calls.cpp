// The asset code's definitions of the core code's upward calls, for programs that do not link it.
#include "fakes/assets/core_calls.h"

#include "core/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

TextureBinding (*g_ResolveRegistryTexture)(uint32_t) = nullptr;
int g_HeldPassDraws = 0;

namespace {
const ResetHook s_Reset([] {
    g_ResolveRegistryTexture = nullptr;
    g_HeldPassDraws = 0;
});
}  // namespace

}  // namespace fakes

TextureBinding ResolveRegistryTexture(uint32_t textureId) {
    return fakes::g_ResolveRegistryTexture ? fakes::g_ResolveRegistryTexture(textureId) : TextureBinding{0, 0};
}

void DrawHeldMeshPasses() { ++fakes::g_HeldPassDraws; }
