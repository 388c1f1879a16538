// One particle of a cloth: clearing, placing, and the wind and gravity of a step.
#include "characters/cloth/physics_vertex.h"

#include <cfloat>
#include <cmath>

#include "characters/cloth/physics_cloth.h"
#include "core/scene_state.h"

void CPhysicsVertex::Clear() {
    for (int i = 0; i < 4; ++i) Force[i] = Velocity[i] = Position[i] = CorrectionSum[i] = 0.0f;
    Flags = 0;
    CorrectionCount = 0;
}

void CPhysicsVertex::SetPosition(float x, float y, float z, bool pin) {
    Position[0] = x;
    Position[1] = y;
    Position[2] = z;
    if (pin) Flags |= 1;
}

void CPhysicsVertex::AddWindForce(int gustDistance, int flags, float w) {
    ClothWindTerms terms;
    MakeClothWindTerms(flags, w, g_ClothWindVector, std::sin(0.003f * g_fWorldTime), terms);
    AddWind(terms, GustIndex(gustDistance));
}

void MakeClothWindTerms(int flags, float w, const float windVector[3], float flutterSine, ClothWindTerms& out) {
    const float none = -0.0f;
    out.Wind = _mm_setr_ps(windVector[0], windVector[1], windVector[2], 0.0f);
    const int lift = flags & 0x300, mode = flags & 0xE000;
    for (int g = 0; g < CLOTH_GUST_KINDS; ++g) {
        const float d = GustFactor(g);
        out.Gust[g] = _mm_set1_ps(d);
        out.GustWind[g] = _mm_mul_ps(out.Gust[g], out.Wind);
        float side = none, up = none, wave = none;
        if (lift == CLOTH_FLAG_STIFF) up = (w + 0.1f) * d;
        if (lift == CLOTH_FLAG_GUSTY) up = d * w;
        if (mode == CLOTH_FLAG_FLUTTER) {
            side = -(0.5f * d * w);
            wave = 0.5f * (w + 0.1f) * d * 5.0f * flutterSine;
        }
        if (mode == CLOTH_FLAG_PUSH_MINUS_X) side = -(0.8f * d * w);
        if (mode == CLOTH_FLAG_PUSH_PLUS_X) side = 0.8f * d * w;
        out.Kind[g] = _mm_setr_ps(side, none, up, none);
        out.Flutter[g] = _mm_setr_ps(none, none, wave, none);
    }
    out.HasKind = lift == CLOTH_FLAG_STIFF || lift == CLOTH_FLAG_GUSTY || mode == CLOTH_FLAG_FLUTTER ||
                  mode == CLOTH_FLAG_PUSH_MINUS_X || mode == CLOTH_FLAG_PUSH_PLUS_X;
    out.HasFlutter = mode == CLOTH_FLAG_FLUTTER;
    out.FlutterDrop = _mm_setr_ps(none, none, mode == CLOTH_FLAG_FLUTTER ? -(CLOTH_GRAVITY * CLOTH_FORCE_SCALE * 50.0f) : none, none);
    const float weight = (flags & 0xC00) == CLOTH_FLAG_HEAVY ? 180.0f : 100.0f;
    out.Gravity = _mm_setr_ps(none, none, -(CLOTH_GRAVITY * CLOTH_FORCE_SCALE * weight), none);
}

float FloatAtOrBelow(double x) {
    if (!(x <= static_cast<double>(FLT_MAX))) return x > 0.0 ? FLT_MAX : static_cast<float>(x);
    if (x < -static_cast<double>(FLT_MAX)) return -INFINITY;
    const float f = static_cast<float>(x);
    return static_cast<double>(f) > x ? std::nextafter(f, -INFINITY) : f;
}

float FloatAtOrAbove(double x) {
    if (!(x >= -static_cast<double>(FLT_MAX))) return x < 0.0 ? -FLT_MAX : static_cast<float>(x);
    if (x > static_cast<double>(FLT_MAX)) return INFINITY;
    const float f = static_cast<float>(x);
    return static_cast<double>(f) < x ? std::nextafter(f, INFINITY) : f;
}
