// One particle of a cloth: clearing, placing, and the wind and gravity of a step.
#include "characters/cloth/physics_vertex.h"

#include <cfloat>
#include <cmath>

#include "characters/cloth/physics_cloth.h"
#include "core/scene_state.h"

// This is the one place here that drops the pin bit, since SetPosition can only set it.
void CPhysicsVertex::Clear() {
    for (int i = 0; i < 4; ++i) Force[i] = Velocity[i] = Position[i] = CorrectionSum[i] = 0.0f;
    Flags = 0;
    CorrectionCount = 0;
}

// Velocity, force and the fourth lane stay as they are, so that lane keeps the zero the SSE
// operations rely on. Passing false for pin does not release a pinned vertex.
void CPhysicsVertex::SetPosition(float x, float y, float z, bool pin) {
    Position[0] = x;
    Position[1] = y;
    Position[2] = z;
    if (pin) Flags |= 1;
}

// Builds the terms for all gust kinds to serve one vertex; a loop over many vertices can build
// them once and call AddWind for each.
void CPhysicsVertex::AddWindForce(int gustDistance, int flags, float w) {
    ClothWindTerms terms;
    MakeClothWindTerms(flags, w, g_ClothWindVector, std::sin(0.003f * g_fWorldTime), terms);
    AddWind(terms, GustIndex(gustDistance));
}

void MakeClothWindTerms(int flags, float w, const float windVector[3], float flutterSine, ClothWindTerms& out) {
    const float none = -0.0f;
    out.Wind = _mm_setr_ps(windVector[0], windVector[1], windVector[2], 0.0f);
    for (int g = 0; g < CLOTH_GUST_KINDS; ++g) {
        const float d = GustFactor(g);
        out.Gust[g] = _mm_set1_ps(d);
        out.GustWind[g] = _mm_mul_ps(out.Gust[g], out.Wind);
        const ClothKindTerms k = MakeClothKindTerms(flags, w, d, flutterSine);
        out.Kind[g] = _mm_setr_ps(k.Side, none, k.Up, none);
        out.Flutter[g] = _mm_setr_ps(none, none, k.Wave, none);
    }
    out.HasKind = ClothWindHasKind(flags);
    // The whole group is compared because CLOTH_FLAG_PUSH_PLUS_X (0xC000) contains the flutter bit
    // 0x4000.
    out.HasFlutter = (flags & 0xE000) == CLOTH_FLAG_FLUTTER;
    out.FlutterDrop = _mm_setr_ps(none, none, ClothFlutterDrop(flags), none);
    out.Gravity = _mm_setr_ps(none, none, ClothGravity(flags), none);
}

float FloatAtOrBelow(double x) {
    // The negated test also catches NaN, which is passed on as NaN; infinity gives FLT_MAX.
    if (!(x <= static_cast<double>(FLT_MAX))) return x > 0.0 ? FLT_MAX : static_cast<float>(x);
    if (x < -static_cast<double>(FLT_MAX)) return -INFINITY;
    const float f = static_cast<float>(x);
    // The cast may round up past x, and then the next float down is the answer.
    return static_cast<double>(f) > x ? std::nextafter(f, -INFINITY) : f;
}

float FloatAtOrAbove(double x) {
    if (!(x >= -static_cast<double>(FLT_MAX))) return x < 0.0 ? -FLT_MAX : static_cast<float>(x);
    if (x > static_cast<double>(FLT_MAX)) return INFINITY;
    const float f = static_cast<float>(x);
    return static_cast<double>(f) < x ? std::nextafter(f, INFINITY) : f;
}
