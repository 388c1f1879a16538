// The ribbon renderer: blend and colour per type, texture coordinates along the tail, both arms.
#include "effects/ribbons/ribbon_render.h"

#include <algorithm>

#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/sprite_pool.h"
#include "platform/gl_api.h"
#include "world/terrain_render.h"

namespace {

// The tail's divisors are 0 for a ribbon whose MaxTails allows no segment: such a quad gets u as if by 1.
float Divisor(int d) { return d == 0 ? 1.0f : static_cast<float>(d); }

// A ribbon whose render band is neither 1 nor 2 passes for both partial bands, so a call for band
// 1 and one for band 2 each draw it.
bool InBand(uint8_t renderBand, uint8_t band) {
    if (band == 1) return renderBand != 2;
    if (band == 2) return renderBand != 1;
    return true;
}

// Shared by the texture coordinates and the colour ramp, so both pick the same ribbons. The second
// half tests SubType alone and holds for every Type.
bool HalfLengthRule(const RibbonTrail& r) {
    return (r.Type == 32230 && r.SubType >= 0 && r.SubType <= 4) || (r.SubType >= 11 && r.SubType <= 13);
}

void SetColour(const float c[3]) { gl.Color3f(c[0], c[1], c[2]); }
void SetColour(const float c[3], float s) { gl.Color3f(c[0] * s, c[1] * s, c[2] * s); }
void SetGrey(float g) { gl.Color3f(g, g, g); }

// The mean of the four arm ends, which is where the segment's sprites sit.
void SegmentCentre(const RibbonTrail& r, int j, float out[3]) {
    for (int k = 0; k < 3; ++k)
        out[k] = (r.Tails[j][0][k] + r.Tails[j][1][k] + r.Tails[j][2][k] + r.Tails[j][3][k]) * 0.25f;
}

// A mode outside 1 to 4 changes nothing, so such a ribbon keeps the blending left by whatever was
// drawn before it.
void SetBlend(uint8_t mode) {
    switch (mode) {
    case 1: EnableAdditiveBlend(); break;
    case 2: EnableAlphaBlend(true); break;
    case 3: EnableSubtractBlend(); break;
    case 4: EnableScreenBlend(); break;
    default: break;
    }
}

// The colour set before the segments; a few types set none and keep the current one.
void SetRibbonColour(const RibbonTrail& r) {
    const int s = r.SubType;
    // Full strength until the last 20 ticks of life. With the factor 0.05 a LifeTime of 10 gives
    // 0.5; with 0.1, used for 32101, the scale starts at 2 and drops below 1 only under 10 ticks.
    const float fade = static_cast<float>(std::min(r.LifeTime, 20));
    if (r.Type == 322) {
        if (s == 0 || s == 1 || s == 2 || s == 4 || s == 9 || s == 10) {
            SetColour(r.Light, fade * 0.05f);
        } else if (s == 3 || (s >= 5 && s <= 8) || s == 14 || s == 16 || s == 17) {
            SetColour(r.Light);
        } else if (s == 15) {
            SetColour(r.Light);
            EnableSubtractBlend();
        }
        return;
    }
    if (r.Type == 32229 && s == 20) {
        EnableScreenBlend();
        SetColour(r.Light);
    } else if (r.Type == 32101 && s == 0) {
        SetColour(r.Light, fade * 0.1f);
    } else if (r.Type != 32222) {
        SetColour(r.Light);
    }
}

void Quad(const float* a0, float ua, float va0, const float* a1, float va1, const float* b1, float ub, float vb1,
          const float* b0, float vb0) {
    // The corners run around the rim, a0, a1, b1, b0; another order would cross the quad over
    // itself. u is constant across a tail cross and changes along the tail, v runs across the arm.
    gl.Begin(GL_QUADS);
    gl.TexCoord2f(ua, va0);
    gl.Vertex3fv(a0);
    gl.TexCoord2f(ua, va1);
    gl.Vertex3fv(a1);
    gl.TexCoord2f(ub, vb1);
    gl.Vertex3fv(b1);
    gl.TexCoord2f(ub, vb0);
    gl.Vertex3fv(b0);
    gl.End();
}

// Colour and one-frame sprites of segment j, for the types that have their own.
void SegmentColourAndSprites(RibbonTrail& r, int j, int count, int maximum) {
    const int s = r.SubType;
    float centre[3];
    if (r.Type == 322 && (s == 0 || s == 4 || s == 9)) {
        float c[3] = {1.0f, 1.0f, 1.0f};
        if (r.Target) {
            // Darkens the part of the tail above the target: a corner 30 units over the threshold
            // gives t = 0.3, so a light of 1.0 becomes 0.7. At or below the threshold the light is
            // unchanged, and without a target the segment is white.
            const float t = (r.Tails[j][0][2] - (r.Target->Position[2] + (s == 9 ? 180.0f : 50.0f))) * 0.01f;
            for (int k = 0; k < 3; ++k) c[k] = t > 0.0f ? r.Light[k] - t : r.Light[k];
        }
        SetColour(c);
        // One sprite per ribbon, at the middle segment.
        if (j == count / 2) {
            SegmentCentre(r, j, centre);
            CreateBillboardSprite(32229, centre, 0.7f, c, nullptr, 0.0f, 0);
        }
    } else if (r.Type == 32224 && (s == 9 || s == 10)) {
        if (!r.Target) return;
        float c[3];
        for (int k = 0; k < 3; ++k) {
            // Drawing itself fades the record: the factor applies once per segment drawn, so 20
            // segments leave about 0.957 of the light. The copy in c also loses 0.01 per step
            // along the tail.
            r.Light[k] *= 0.9978f;
            c[k] = r.Light[k] - static_cast<float>(j) * 0.01f;
        }
        SetColour(c);
        SegmentCentre(r, j, centre);
        CreateBillboardSprite(32229, centre, s == 9 ? 0.5f : 0.7f, c, nullptr, 0.0f, 0);
    } else if (r.Type == 32135 && s == 0) {
        // The blue value carries a head position along the tail.
        const int h = static_cast<int>(r.Light[2]);
        // With Light[2] = 7.4, segments 0 to 6 get grey 0.7, segment 7 gets the fraction 0.4 and
        // later ones are black, so the head moves smoothly between segments.
        SetGrey(j == h ? r.Light[2] - static_cast<float>(h) : j < h ? 0.7f : 0.0f);
    } else if (r.Type == 32132 && (s == 6 || s == 8)) {
        if (j != 0) return;
        SegmentCentre(r, 0, centre);
        CreateBillboardSprite(32229, centre, s == 6 ? 0.5f : 0.3f, r.Light, nullptr,
                              static_cast<float>(Random() % 360), 3);
        CreateBillboardSprite(32114, centre, s == 6 ? 1.5f : 1.0f, r.Light, nullptr,
                              static_cast<float>(Random() % 360), 3);
    } else if (HalfLengthRule(r)) {
        // Falls linearly to black at the last segment. With count and maximum both 20, segment 0
        // gets 1.9 and segment 19 gets 0.
        SetColour(r.Light, 2.0f * static_cast<float>(count - 1 - j) / Divisor(maximum));
    } else if (r.Type == 32215 && s == 1) {
        // The opposite ramp, equal to 2j / count: black at segment 0, the plain light halfway
        // along.
        SetColour(r.Light, 2.0f * (1.0f - static_cast<float>(count - j) / static_cast<float>(count)));
    }
}

void RenderSegment(RibbonTrail& r, int j) {
    const int count = r.NumTails, maximum = r.MaxTails;
    if (r.Type == 32101 && r.SubType == 0 && j == 0) return;
    if (r.Type == 32224 && (r.SubType == 9 || r.SubType == 10) && j == count - 1) return;

    float ua, ub;
    // The default coordinates count back from the last cross, which has u = 0; mapping 3 counts
    // from cross 0, which has u = 1. With 5 segments and a maximum of 21, the first quad spans
    // 0.25 to 0.2 by default and 1 to 0.95 under mapping 3.
    if (r.TexScroll) {
        ua = static_cast<float>(count - j) / 16.0f;
        ub = static_cast<float>(count - j - 1) / 16.0f;
    } else if (r.TexMapping == 3) {
        ua = 1.0f - static_cast<float>(j) / Divisor(maximum - 1);
        ub = 1.0f - static_cast<float>(j + 1) / Divisor(maximum - 1);
    } else {
        ua = static_cast<float>(count - j) / Divisor(maximum - 1);
        ub = static_cast<float>(count - j - 1) / Divisor(maximum - 1);
    }
    // The cast is needed because % takes no floating operands. A world time of 12345 gives 0.345;
    // the wrap from 0.999 to 0 shifts u by a whole number of textures, so a repeating texture
    // shows no jump.
    float scroll = static_cast<float>(static_cast<int64_t>(g_fWorldTime) % 1000) * 0.001f;
    const bool doubledU = r.Type == 32134 || r.Type == 32135;
    if (doubledU) {
        ua = 2.0f * ua - scroll;
        ub = 2.0f * ub - scroll;
    }
    if (HalfLengthRule(r)) {
        // Integer halving: a maximum of 20 gives 9 segments per texture repeat. This replaces the
        // coordinates computed above.
        const float h = Divisor((maximum - 1) / 2);
        ua = static_cast<float>(count - j) / h - scroll;
        ub = static_cast<float>(count - j - 1) / h - scroll;
    }
    if (r.TexScroll) {
        scroll *= 2.0f;
        // Doubling the sixteenths makes the texture repeat every 8 segments.
        ua = 2.0f * ua - scroll;
        ub = 2.0f * ub - scroll;
    }
    const float (*a)[3] = r.Tails[j];
    const float (*b)[3] = r.Tails[j + 1];

    // Draws the flat arm whatever FaceMask and TexMapping say, with a grey taken from the red
    // value that fades along the tail.
    if (r.Type == 32215 && r.SubType == 0) {
        SetGrey(r.Light[0] * 2.0f * static_cast<float>(maximum - j) / Divisor(maximum));
        Quad(a[0], ua, 0.0f, a[1], 1.0f, b[1], ub, 1.0f, b[0], 0.0f);
        return;
    }
    SegmentColourAndSprites(r, j, count, maximum);

    float low = 0.0f, high = 1.0f;
    // Mapping 1 mirrors the texture across the arm, mapping 2 along the tail.
    if (r.TexMapping == 1) std::swap(low, high);
    if (r.TexMapping == 2) {
        ua = 1.0f - ua;
        ub = 1.0f - ub;
    }
    // Bit 1 of FaceMask draws the arm between ends 2 and 3, bit 2 the one between ends 0 and 1; a
    // mask of 3 draws the full cross.
    if (r.FaceMask & 1) Quad(a[2], ua, high, a[3], low, b[3], ub, low, b[2], high);
    if (r.FaceMask & 2) {
        // The flat arm scrolls against the upright one.
        if (doubledU) {
            // u was 2u - scroll, so adding twice the scroll turns it into 2u + scroll.
            ua += 2.0f * scroll;
            ub += 2.0f * scroll;
        }
        Quad(a[0], ua, low, a[1], high, b[1], ub, high, b[0], low);
    }
}

void RenderRibbon(RibbonTrail& r) {
    SetBlend(r.BlendMode);
    const bool noDepth = r.Type == 32224 && r.SubType == 8;
    if (noDepth) DisableDepthTest();
    // Must follow SetBlend, since some subtypes replace the blend mode here.
    SetRibbonColour(r);
    BindTexture(r.TexType);
    // The record holds MAX_RIBBON_TAILS crosses: never a quad past the last.
    const int count = std::min(r.NumTails, MAX_RIBBON_TAILS - 1);
    for (int j = 0; j < count; ++j) RenderSegment(r, j);
    if (noDepth) EnableDepthTest();
    if (r.Type == 32135 && r.SubType == 6) {
        EnableAdditiveBlend();
        // Velocity serves as the brightness of the ground glow and shrinks with each draw, to
        // about 0.39 of its value after ten.
        r.Velocity /= 1.1f;
        const float glow[3] = {r.Velocity, r.Velocity, r.Velocity};
        RenderTerrainAlphaBitmap(32141, r.TargetPosition[0], r.TargetPosition[1], 2.0f, 2.0f, glow, 0.0f, 1.0f, 5.0f);
        DisableAlphaBlend();
    }
}

}  // namespace

void RenderRibbons(uint8_t band) {
    for (RibbonTrail& r : g_RibbonPool) {
        // Requiring at least one tail segment also keeps the divisions by the segment count away
        // from zero.
        if (!r.Live || r.NumTails <= 0 || r.FaceMask == 0 || !InBand(r.RenderBand, band)) continue;
        // This subtype shows only while its target performs action 3.
        if (r.Type == 32223 && r.SubType == 54 && !(r.Target && r.Target->CurrentAction == 3)) continue;
        RenderRibbon(r);
    }
}
