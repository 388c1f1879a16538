// The small-particle pool: stains on the ground that age, fade and are laid over the terrain.
#include "effects/particles/small_particles.h"

#include "world/upcalls.h"

#include "assets/texture_registry.h"
#include "characters/upcalls.h"
#include "core/random.h"
#include "core/render_state.h"
#include "world/terrain_render.h"

// Keeps ground particles in a fixed array where Live marks a slot as taken. Spawning fills a slot,
// the update ages or shrinks its particle until Live is cleared, and rendering lays the live ones
// over the terrain without changing them.
Particle g_SmallParticles[MAX_SMALL_PARTICLES];

namespace {
bool IsStain(int type) { return type == 32083 || type == 32084 || type == 32213; }
}  // namespace

void SpawnSmallParticle(int type, const float position[3], float angleZ, const float light[3], float scale) {
    Particle* weakest = nullptr;
    for (Particle& p : g_SmallParticles) {
        if (p.Live) {
            // Remembers a candidate in case no slot is free. A life of 9999 or more is exempt, and
            // the earlier slot wins a tie.
            if (p.LifeTime < 9999 && (!weakest || p.LifeTime < weakest->LifeTime)) weakest = &p;
            continue;
        }
        p.Live = 1;
        p.Type = type;
        for (int c = 0; c < 3; ++c) {
            p.Position[c] = position[c];
            p.Light[c] = light[c];
        }
        p.Angle[2] = angleZ;
        p.Alpha = 1.0f;
        p.Scale = scale;
        if (IsStain(type)) p.LifeTime = Random() % 32 + 50;
        return;
    }
    if (weakest) weakest->Live = 0;
}

void UpdateSmallParticles() {
    for (Particle& p : g_SmallParticles) {
        if (!p.Live) continue;
        p.LifeTime -= 1;
        // This type ends by size, not by life.
        if (p.Type == 30017) {
            p.Scale -= 0.05f;
            if (p.Scale < 0.1f) p.Live = 0;
        } else if (IsStain(p.Type)) {
            if (p.Type == 32083) p.Scale += 0.004f;
            // Overwrites the caller's light on each tick, so stains turn dark red from their first
            // update.
            p.Light[0] = 0.1f;
            p.Light[1] = p.Light[2] = 0.0f;
            if (p.LifeTime <= 0) p.Live = 0;
            // Meets the opening alpha without a jump: 50 * 0.02 is 1.0, so life 49 gives 0.98 and
            // 25 gives 0.5.
            if (p.LifeTime < 50) p.Alpha = static_cast<float>(p.LifeTime) * 0.02f;
        }
    }
}

void RenderSmallParticles() {
    EnableAdditiveBlend();
    for (const Particle& p : g_SmallParticles) {
        if (!p.Live) continue;
        const BitmapEntry* bitmap = g_GlobalBitmap.FindTexture(static_cast<uint32_t>(p.Type));
        if (!bitmap) continue;
        // Chosen per bitmap, because neighbouring slots can hold textures with and without a
        // fourth component.
        if (bitmap->Components == 3) EnableAdditiveBlend();
        else EnableAlphaBlend(true);
        RenderTerrainAlphaBitmap(p.Type, p.Position[0], p.Position[1], p.Scale, p.Scale, p.Light, -p.Angle[2], p.Alpha,
                                 5.0f);
    }
}

void ClearSmallParticles() {
    for (Particle& p : g_SmallParticles) p.Live = 0;
}
