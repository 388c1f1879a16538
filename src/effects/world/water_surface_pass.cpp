// The second effect group of a world with a water surface, drawn over the water under a fresh camera.
#include "effects/world/water_surface_pass.h"

#include "core/camera.h"
#include "effects/damage_numbers.h"
#include "effects/effect_model_render.h"
#include "effects/particles/particle_render.h"
#include "effects/ribbons/ribbon_render.h"
#include "effects/sprite_pool.h"
#include "effects/skills/swing_trails.h"
#include "effects/world/weather.h"

namespace {
constexpr int kWaterBand = 2;
}  // namespace

void RenderWaterSurfaceEffects(unsigned width, unsigned height, void (*drawSurface)(), bool ambientParticles) {
    EndCamera3D();
    SetupCamera3D(0, 0, width, height);
    if (drawSurface) drawSurface();
    RenderRibbons(kWaterBand);
    RenderEffectModels(1);
    RenderSwingTrails();
    ShowBillboardSprites();
    PushIdentityMatrix();
    if (ambientParticles) RenderAmbientParticles();
    RenderBillboardSprites(kWaterBand);
    RenderParticles(kWaterBand);
    RenderDamageNumbers(kWaterBand);
    PopMatrix();
    EndCamera3D();
    SetupCamera3D(0, 0, width, height);
}
