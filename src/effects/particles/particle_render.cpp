// Drawing the general particle pool: the blend by texture and the per-type exceptions.
#include "effects/particles/particle_render.h"

#include <algorithm>

#include "assets/texture_registry.h"
#include "core/one_of.h"
#include "core/draw_2d.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "effects/particles/particle_pool.h"
#include "platform/gl_api.h"

namespace {

// The sprites of a particle's own texture, whose channel count the pass has looked up already.
struct Quad {
    const Particle& p;
    float w, h;
    const TextureBinding& binding;
    // The default rotation of -1e30f stands for "use p.Rotation", so a caller can still ask for an
    // upright sprite by passing 0, as sub-type 6 of 32101 does. A null colour likewise falls back
    // to p.Light.
    void Plain(const float* colour = nullptr, float rotation = -1e30f) const {
        RenderSprite(p.TexType, p.Position, w, h, colour ? colour : p.Light, rotation == -1e30f ? p.Rotation : rotation,
                     0.0f, 0.0f, 1.0f, 1.0f, binding);
    }
    // Shows one of four columns side by side: Frame 6 gives column 2, so u starts at 0.5. The
    // width is quartered with the picture, which keeps the cell's proportions.
    void Strip4(float rotation) const {
        RenderSprite(p.TexType, p.Position, w * 0.25f, h, p.Light, rotation, (p.Frame % 4) * 0.25f, 0.0f, 0.25f, 1.0f,
                     binding);
    }
    void Sheet2() const {
        RenderSprite(p.TexType, p.Position, w, h, p.Light, 0.0f, (p.Frame % 2) * 0.5f, (p.Frame / 2) * 0.5f, 0.5f, 0.5f,
                     binding);
    }
    // Cells of a four by four sheet, read row by row: Frame 6 is column 2, row 1, at (0.505,
    // 0.255). The 0.005 inset and the 0.24 size leave a margin on each side, so filtering does not
    // pick up the neighbouring cell.
    void Sheet4() const {
        RenderSprite(p.TexType, p.Position, w, h, p.Light, 0.0f, (p.Frame % 4) * 0.25f + 0.005f,
                     (p.Frame / 4) * 0.25f + 0.005f, 0.24f, 0.24f, binding);
    }
};


// Draws 23 to 30 sprites back along the velocity; the slot number sets the count, so neighbouring
// trails differ in length.
void RenderFireTrail(const Particle& p, int slot, float w, float h, const TextureBinding& binding) {
    const int n = slot % 8 + 22;
    // The tens of g rotate the colour channels and its units blend towards the next one. With
    // LifeTime 52 and sub-type 0, g is 13, so the red mix is 7 * Light[1] + 3 * Light[2].
    const int g = p.LifeTime / 4 + p.SubType;
    const int a = g / 10;
    const int b = g % 10;
    // Full strength until ten ticks are left, then the whole trail fades; at LifeTime 5 it has
    // half its brightness.
    const float life = static_cast<float>(std::min(p.LifeTime, 10));
    // The channel mix is the same for every sprite of the trail.
    float mix[3];
    for (int i = 0; i < 3; ++i)
        mix[i] = (10 - b) * p.Light[((i + a) % 3 + 3) % 3] + b * p.Light[((i + a + 1) % 3 + 3) % 3];
    vec3_t pos[30], colour[30];  // n + 1 is at most 30, n at least 22
    // k counts down so that the run starts at the far tail end (j = 0) and finishes at the
    // particle's own position (j = n), matching the order of the tints below.
    for (int k = n; k >= 0; --k) {
        const int j = n - k;
        for (int c = 0; c < 3; ++c) pos[j][c] = p.Position[c] - k * p.Velocity[c] * 0.1f;
    }
    // A sprite's tint grows with its place from the tail end up to the tenth, the same from there on.
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i < 3; ++i) colour[j][i] = j * mix[i] * life * 0.001f;
    for (int j = 11; j <= n; ++j)
        for (int i = 0; i < 3; ++i) colour[j][i] = colour[10][i];
    RenderSpriteRun(p.TexType, pos, colour, n + 1, w, h, p.Rotation, 0.0f, 0.0f, 1.0f, 1.0f, binding);
}

// Expects the blend that RenderParticles chose from the picture's channels. A case that needs
// another one sets it before drawing and need not restore it, as the next particle's blend is set
// afresh.
void RenderOne(Particle& p, int slot, float w, float h, const TextureBinding& binding) {
    const Quad q{p, w, h, binding};
    const int st = p.SubType;
    switch (p.Type) {
    // These draw by Type, while the binding belongs to the picture of TexType, so it is not passed
    // on.
    case 31761: case 31762: case 32005:
        RenderSprite(p.Type, p.Position, w, h, p.Light, p.Rotation);
        return;
    case 31763: {
        // Three flames stacked ten apart, drawn as one run.
        vec3_t pos[3], colour[3];
        for (int k = 0; k < 3; ++k) {
            pos[k][0] = p.Position[0];
            pos[k][1] = p.Position[1];
            pos[k][2] = p.Position[2] - 10.0f * k;
            for (int i = 0; i < 3; ++i) colour[k][i] = p.Light[i];
        }
        // The prepared binding fits only while both numbers name the same picture.
        if (p.Type == p.TexType)
            RenderSpriteRun(p.Type, pos, colour, 3, w, h, p.Rotation, 0.0f, 0.0f, 1.0f, 1.0f, binding);
        else
            RenderSpriteRun(p.Type, pos, colour, 3, w, h, p.Rotation, 0.0f, 0.0f, 1.0f, 1.0f, -1);
        return;
    }
    case 32004:
        if (IsOneOf(st, {3, 4, 6})) EnableSubtractBlend();
        q.Plain();
        return;
    case 32048:
        if (st == 10) EnableSubtractBlend();
        q.Plain();
        return;
    case 32050:
        // The other sub-types of this type draw nothing.
        if (IsOneOf(st, {0, 2, 3})) q.Sheet2();
        return;
    case 32065: case 32096: q.Strip4(p.Angle[0]); return;
    case 32071: case 32073: case 32074:
        if (IsOneOf(st, {5, 7, 8, 11, 12, 13, 17})) q.Strip4(p.Rotation);
        else if (st == 18) { EnableAlphaBlendNoDepth(); q.Plain(); }
        else if (st == 14 || st == 15) q.Plain();
        else q.Strip4(p.Angle[0]);
        return;
    case 32084: q.Sheet2(); return;
    case 32095: case 32356: case 32372: q.Sheet4(); return;
    case 32101:
        if (IsOneOf(st, {2, 5, 12, 14, 15, 20, 21, 29, 37, 38, 59})) { EnableSubtractBlend(); q.Plain(); }
        else if (st == 6) q.Plain(nullptr, 0.0f);
        else q.Plain();
        return;
    case 32102: case 32105: EnableAlphaBlendNoDepth(); q.Plain(); return;
    case 32104:
        if (st == 3 || st == 4) EnableSubtractBlend();
        else EnableAlphaBlendNoDepth();
        q.Plain();
        return;
    case 32119:
        q.Plain();
        // A second picture over the first, at the size worked out from the particle's own texture.
        // It goes without the binding, which would bind the wrong picture.
        RenderSprite(32002, p.Position, w, h, p.Light, p.Rotation);
        return;
    case 32131: {
        if (st == 11) {
            // The lookup finds a bitmap here, since RenderParticles skips a particle whose texture
            // has none. Only the width follows Scale: a 64 by 64 picture at scale 2 is drawn 64
            // wide and 25.6 high.
            const BitmapEntry* b = g_GlobalBitmap.FindTexture(p.TexType);
            RenderSprite(p.TexType, p.Position, b->Width * 0.5f * p.Scale, b->Height * 0.4f, p.Light, p.Rotation);
        } else if (st == 4 || p.LifeTime != 60) {
            q.Plain();
        }
        return;
    }
    case 32132: if (st == 0) q.Plain(); return;
    case 32146: {
        if (IsOneOf(st, {7, 10, 12, 14, 16})) { EnableSubtractBlend(); q.Plain(); return; }
        // The angle is computed from the world time rather than added up, so it does not depend on
        // how often the pool is drawn. StartPosition[1] serves as the starting angle and
        // TurningForce[0] as the speed; even and odd slots turn opposite ways.
        if (IsOneOf(st, {0, 3, 8, 18}))
            p.Rotation = p.StartPosition[1] + g_fWorldTime * (slot % 2 == 0 ? 0.02f : -0.02f) * p.TurningForce[0];
        if (IsOneOf(st, {8, 9, 20, 21})) {
            // Alpha is applied to a copy, so drawing leaves the stored Light as the update step
            // set it.
            const float colour[3] = {p.Light[0] * p.Alpha, p.Light[1] * p.Alpha, p.Light[2] * p.Alpha};
            q.Plain(colour);
        } else {
            q.Plain();
        }
        return;
    }
    case 32153:
        // Eight rows one above the other: Frame 10 wraps to row 2, so v starts at 0.25.
        RenderSprite(p.TexType, p.Position, w, h * 0.125f, p.Light, p.Angle[0], 0.0f, (p.Frame % 8) * 0.125f, 1.0f,
                     0.125f);
        return;
    case 32211: RenderFireTrail(p, slot, w, h, binding); return;
    case 32214: {
        // Nine frames, three to a row, in cells a quarter of the picture wide: Frame 13 wraps to
        // 4, which is column 1, row 1, at (0.255, 0.255).
        const int c = p.Frame % 9;
        RenderSprite(p.TexType, p.Position, w, h, p.Light, 0.0f, (c % 3) * 0.25f + 0.005f, (c / 3) * 0.25f + 0.005f,
                     0.24f, 0.24f);
        return;
    }
    case 32229: {
        if (st == 0) {
            q.Plain();
        } else if (st == 1) {
            const BitmapEntry* b = g_GlobalBitmap.FindTexture(p.TexType);
            RenderSprite(p.TexType, p.Position, b->Width * 0.2f * p.Scale, b->Height * 0.3f, p.Light, p.Rotation);
        }
        return;
    }
    case 32260:
        if (IsOneOf(st, {0, 5, 11})) EnableSubtractBlend();
        q.Plain();
        return;
    case 32264:
        if (st == 2) {
            // GL_ADD adds the sprite's colour to the texture instead of multiplying by it. The
            // mode is GL state that outlasts this particle, so GL_MODULATE has to be put back
            // afterwards.
            gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD);
            EnableAlphaBlendNoDepth();
            q.Plain();
            gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        } else {
            EnableAlphaBlendNoDepth();
            q.Plain();
        }
        return;
    case 32271: q.Strip4(p.Rotation); return;
    case 32280: {
        // The lift grows with the size: 31 up at scale 1, 62 at scale 2.
        const float pos[3] = {p.Position[0], p.Position[1], p.Position[2] + 31.0f * p.Scale};
        RenderSprite(p.TexType, pos, w * 0.9f, h * 1.1f, p.Light, p.Rotation);
        return;
    }
    case 32300: EnableAdditiveBlend(); q.Plain(); return;
    case 32385:
        if (st == 3) EnableSubtractBlend();
        q.Plain();
        return;
    case 32466:
        RenderSprite(p.TexType, p.Position, w * 0.25f, h, p.Light, 0.0f, (p.Frame % 4) * 0.25f + 0.005f, 0.0f, 0.24f,
                     1.0f);
        return;
    case 32469: {
        const float colour[3] = {p.Light[0] * 2.0f, p.Light[1] * 2.0f, p.Light[2] * 2.0f};
        q.Plain(colour);
        return;
    }
    case 32472: {
        const float colour[3] = {p.Light[0] * 1.4f, p.Light[1] * 1.4f, p.Light[2] * 1.4f};
        q.Plain(colour);
        return;
    }
    case 32483:
        // The sub-type picks one of several consecutive textures, so the binding of TexType is not
        // passed, though the size still comes from TexType's picture.
        RenderSprite(p.TexType + p.SubType, p.Position, w, h, p.Light, p.Rotation);
        return;
    default: q.Plain(); return;
    }
}

}  // namespace

// The bands overlap: a particle at height 320 passes both tests and is drawn in band 1 as well as
// in band 2.
void RenderParticles(uint8_t band) {
    // Drawing loads and frees no texture: the pictures of the pool's few textures, once found, are
    // kept for the pass (the last eight, the oldest making room).
    struct Found {
        int id;
        const BitmapEntry* bitmap;
    } found[8];
    int kept = 0, next = 0;
    // A texture that was not found is kept as null too, so its particles do not repeat the lookup
    // while the entry stays.
    auto bitmapOf = [&](int id) {
        for (int k = 0; k < kept; ++k)
            if (found[k].id == id) return found[k].bitmap;
        int slot = kept;
        if (kept < 8) {
            ++kept;
        } else {
            slot = next;
            next = (next + 1) % 8;
        }
        Found& f = found[slot];
        f = {id, g_GlobalBitmap.FindTexture(static_cast<uint32_t>(id))};
        return f.bitmap;
    };
    for (int i = 0; i < MAX_PARTICLES; ++i) {
        Particle& p = g_ParticlePool[i];
        if (!p.Live) continue;
        if (band == 1 && p.Position[2] > 350.0f) continue;
        if (band == 2 && p.Position[2] <= 300.0f) continue;
        const BitmapEntry* bitmap = bitmapOf(p.TexType);
        if (!bitmap) continue;
        // A three-channel picture has no alpha to blend by, so it is added to the scene. The blend
        // is set for each particle because RenderOne may have changed it for the one before.
        if (bitmap->Components == 3) EnableAdditiveBlend();
        else EnableAlphaBlend(false);
        const float w = bitmap->Width * p.Scale;
        const float h = bitmap->Height * p.Scale;
        // The two particles that switch the depth test put it back for whatever is drawn after them.
        const bool depthTest = g_bDepthTestEnabled;
        // The depth state is read before the switch and put back after the draw, whichever way it
        // stood.
        const bool switchesDepth = (p.Type == 32002 && p.SubType == 6) || (p.Type == 32095 && p.SubType == 5);
        if (p.Type == 32002 && p.SubType == 6) EnableDepthTest();
        if (p.Type == 32095 && p.SubType == 5) DisableDepthTest();
        // The pass has the picture: the sprites of the particle's own texture bind without a lookup.
        const TextureBinding binding{bitmap->TextureName, bitmap->Components};
        RenderOne(p, i, w, h, binding);
        if (switchesDepth) {
            if (depthTest) EnableDepthTest();
            else DisableDepthTest();
        }
    }
}
