// One particle of a cloth, the link between two particles of the same cloth, and the cloth flags.
#pragma once
#include <cmath>
#include <cstdint>
#include <xmmintrin.h>

// Bits of a link's flags.
constexpr uint8_t LINK_RELAX = 1;   // moved towards the rest length each step
constexpr uint8_t LINK_SPRING = 2;  // pulls its ends together when stretched
constexpr uint8_t LINK_LIMIT = 4;   // holds vertex B between minimum and rest; tears past 20 x rest

struct PhysicsLink {
    int16_t VertexA;
    int16_t VertexB;
    float MinLength;
    float RestLength;
    uint8_t Flags;
};

constexpr float CLOTH_ACCELERATION_SCALE = 400.0f;
constexpr float CLOTH_TEAR_STRETCH = 20.0f;
constexpr float CLOTH_GRAVITY = 9.8f;
constexpr float CLOTH_FORCE_SCALE = 0.0025f;
// Cloth flags; each group is read with its mask (0x3 edge, 0xC shape, 0x30, 0x300 wind, 0xC00
// weight, 0x3000 blend, 0xE000 wind mode), so two groups can share a bit.
constexpr int CLOTH_FLAG_CURVED = 0x1;
constexpr int CLOTH_FLAG_FLAT = 0x2;
constexpr int CLOTH_FLAG_TRAPEZOID = 0x4;
constexpr int CLOTH_FLAG_ARCH = 0x8;
constexpr int CLOTH_FLAG_SHIFTED = 0x10;
constexpr int CLOTH_FLAG_STIFF = 0x100;
constexpr int CLOTH_FLAG_GUSTY = 0x200;
constexpr int CLOTH_FLAG_HEAVY = 0x400;
constexpr int CLOTH_FLAG_ALPHA = 0x1000;
constexpr int CLOTH_FLAG_ADDITIVE = 0x2000;
constexpr int CLOTH_FLAG_KEEP_BLEND = 0x3000;
constexpr int CLOTH_FLAG_FLUTTER = 0x4000;
constexpr int CLOTH_FLAG_PUSH_MINUS_X = 0x8000;
constexpr int CLOTH_FLAG_PUSH_PLUS_X = 0xC000;
constexpr int CLOTH_FLAG_GRID = 0x10000000;
constexpr int CLOTH_FLAG_SOFT = 0x20000000;
constexpr int CLOTH_FLAG_GLITTER = 0x40000000;

// Gust distances from 6 on blow alike.
constexpr int CLOTH_GUST_KINDS = 7;
inline int GustIndex(int distance) {
    if (distance < 0) distance = -distance;
    return distance > CLOTH_GUST_KINDS - 1 ? CLOTH_GUST_KINDS - 1 : distance;
}
// Gust factor of a vertex at a given grid distance from the gust vertex.
inline float GustFactor(int distance) {
    // A ring of weaker wind around the gust vertex; beyond it the wind is full again.
    static constexpr float kFactors[CLOTH_GUST_KINDS] = {6.0f, 6.0f, 5.0f, 4.0f, 3.0f, 0.0f, 6.0f};
    return kFactors[GustIndex(distance)];
}

// The largest float not above x, and the smallest not below it: a float squared length compared with
// them decides as it does against x in double, with no conversion per comparison.
float FloatAtOrBelow(double x);
float FloatAtOrAbove(double x);

// Each 3-vector of a vertex is held in four floats whose last lane stays zero, so the step's
// operations work on whole SSE registers. Every lane does what the scalar code did, in the same order:
// the results are bit for bit those of a component-by-component loop.
namespace clothsimd {
// A vertex's own vectors: its record is 16-byte aligned (vectors of them allocate so).
inline __m128 Load(const float* p) { return _mm_load_ps(p); }
inline void Store(float* p, __m128 v) { _mm_store_ps(p, v); }
// (x*x + y*y) + z*z, rounded as the scalar sum is.
inline float SquaredLength(__m128 d) {
    const __m128 m = _mm_mul_ps(d, d);
    const __m128 xy = _mm_add_ss(m, _mm_shuffle_ps(m, m, _MM_SHUFFLE(1, 1, 1, 1)));
    return _mm_cvtss_f32(_mm_add_ss(xy, _mm_movehl_ps(m, m)));
}
}  // namespace clothsimd

// What one step's wind adds to a vertex at each gust index, worked out once a step. The force is
// gust x wind - 0.01 velocity, then the terms below are added one after the other as the scalar code
// added them; a lane a term leaves alone holds -0, which added changes no value (not even a zero's sign).
struct ClothWindTerms {
    __m128 Wind;
    __m128 Gust[CLOTH_GUST_KINDS];
    __m128 GustWind[CLOTH_GUST_KINDS];  // Gust x Wind
    // Whether Kind, and Flutter with FlutterDrop, hold anything but -0: a term of -0 alone is not added.
    bool HasKind;
    bool HasFlutter;
    __m128 Kind[CLOTH_GUST_KINDS];     // x: the flutter's or push's side force; z: the stiff or gusty lift
    __m128 Flutter[CLOTH_GUST_KINDS];  // z: the flutter's wave
    __m128 FlutterDrop;                // z: the flutter's extra gravity
    __m128 Gravity;                    // z: gravity by weight
};
void MakeClothWindTerms(int flags, float w, const float windVector[3], float flutterSine, ClothWindTerms& out);

// The figures the terms are made of, for each gust factor d: the kind's side force (x), lift and
// wave (z), -0 where the kind has none; whether it has any; the flutter's extra gravity and the
// gravity by weight (z).
struct ClothKindTerms {
    float Side, Up, Wave;
};
inline ClothKindTerms MakeClothKindTerms(int flags, float w, float d, float flutterSine) {
    const int lift = flags & 0x300, mode = flags & 0xE000;
    ClothKindTerms t{-0.0f, -0.0f, -0.0f};
    if (lift == CLOTH_FLAG_STIFF) t.Up = (w + 0.1f) * d;
    if (lift == CLOTH_FLAG_GUSTY) t.Up = d * w;
    if (mode == CLOTH_FLAG_FLUTTER) {
        t.Side = -(0.5f * d * w);
        t.Wave = 0.5f * (w + 0.1f) * d * 5.0f * flutterSine;
    }
    if (mode == CLOTH_FLAG_PUSH_MINUS_X) t.Side = -(0.8f * d * w);
    if (mode == CLOTH_FLAG_PUSH_PLUS_X) t.Side = 0.8f * d * w;
    return t;
}
inline bool ClothWindHasKind(int flags) {
    const int lift = flags & 0x300, mode = flags & 0xE000;
    return lift == CLOTH_FLAG_STIFF || lift == CLOTH_FLAG_GUSTY || mode == CLOTH_FLAG_FLUTTER ||
           mode == CLOTH_FLAG_PUSH_MINUS_X || mode == CLOTH_FLAG_PUSH_PLUS_X;
}
inline float ClothFlutterDrop(int flags) {
    return (flags & 0xE000) == CLOTH_FLAG_FLUTTER ? -(CLOTH_GRAVITY * CLOTH_FORCE_SCALE * 50.0f) : -0.0f;
}
inline float ClothGravity(int flags) {
    return -(CLOTH_GRAVITY * CLOTH_FORCE_SCALE * ((flags & 0xC00) == CLOTH_FLAG_HEAVY ? 180.0f : 100.0f));
}

// A plain record without a vtable: the step runs over arrays of them, and the hot operations below are
// inline so a step's loops stay in one place.
class alignas(16) CPhysicsVertex {
public:
    void Clear();
    void SetPosition(float x, float y, float z, bool pin);
    const float* GetPosition() const { return Position; }
    bool IsPinned() const { return (Flags & 1) != 0; }
    // This position minus the other's.
    __m128 DifferenceTo(const CPhysicsVertex& other) const {
        return _mm_sub_ps(clothsimd::Load(Position), clothsimd::Load(other.Position));
    }
    // Squared length of this position minus the other's; the difference goes to out.
    float GetSquaredDistance(const CPhysicsVertex& other, float out[3]) const {
        for (int i = 0; i < 3; ++i) out[i] = Position[i] - other.Position[i];
        return out[0] * out[0] + out[1] * out[1] + out[2] * out[2];
    }
    // Length of this position minus the other's; the difference goes to out.
    float GetDistance(const CPhysicsVertex& other, float out[3]) const {
        return std::sqrt(GetSquaredDistance(other, out));
    }
    void AddForce(__m128 f) { clothsimd::Store(Force, _mm_add_ps(clothsimd::Load(Force), f)); }
    void SubtractForce(__m128 f) { clothsimd::Store(Force, _mm_sub_ps(clothsimd::Load(Force), f)); }
    // Rewrites the force from the shared wind vector, the cloth's wind kind and gravity.
    void AddWindForce(int gustDistance, int clothFlags, float wind);
    // The same from a step's terms, at gust index g.
    void AddWind(const ClothWindTerms& t, int g) {
        if (t.HasFlutter)
            AddWindTerms<true, true>(t, g);
        else if (t.HasKind)
            AddWindTerms<true, false>(t, g);
        else
            AddWindTerms<false, false>(t, g);
    }
    // With the terms' Has flags known (a flutter always has its side force).
    template <bool kKind, bool kFlutter>
    void AddWindTerms(const ClothWindTerms& t, int g) {
        if (IsPinned()) {
            clothsimd::Store(Force, _mm_setzero_ps());
            return;
        }
        __m128 f = _mm_sub_ps(t.GustWind[g], _mm_mul_ps(_mm_set1_ps(0.01f), clothsimd::Load(Velocity)));
        if (kKind) f = _mm_add_ps(f, t.Kind[g]);
        if (kFlutter) f = _mm_add_ps(_mm_add_ps(f, t.Flutter[g]), t.FlutterDrop);
        clothsimd::Store(Force, _mm_add_ps(f, t.Gravity));
    }
    void Integrate(float dt) {
        if (IsPinned()) return;
        const __m128 step = _mm_set1_ps(dt);
        const __m128 v = _mm_add_ps(clothsimd::Load(Velocity),
                                    _mm_mul_ps(_mm_mul_ps(clothsimd::Load(Force), _mm_set1_ps(CLOTH_ACCELERATION_SCALE)), step));
        clothsimd::Store(Velocity, v);
        clothsimd::Store(Position, _mm_add_ps(clothsimd::Load(Position), _mm_mul_ps(v, step)));
    }
    void AddCorrection(__m128 v) {
        clothsimd::Store(CorrectionSum, _mm_add_ps(clothsimd::Load(CorrectionSum), v));
        ++CorrectionCount;
    }
    // Half the stretch of the link to other goes to each end's correction sum.
    void AddLinkCorrection(CPhysicsVertex& other, float restLength) {
        const __m128 d = DifferenceTo(other);
        float len = std::sqrt(clothsimd::SquaredLength(d));
        if (len < 0.001f) len = 0.001f;
        AddLinkShare(other, _mm_mul_ps(d, _mm_set1_ps((len - restLength) * 0.5f / len)));
    }
    // A relaxing link's share: taken from this end's correction sum and given to the other's.
    void AddLinkShare(CPhysicsVertex& other, __m128 share) {
        clothsimd::Store(CorrectionSum, _mm_sub_ps(clothsimd::Load(CorrectionSum), share));
        clothsimd::Store(other.CorrectionSum, _mm_add_ps(clothsimd::Load(other.CorrectionSum), share));
        ++CorrectionCount;
        ++other.CorrectionCount;
    }
    void ApplyCorrection() {
        // Without a correction the sum is still zero (counts only grow from zero).
        if (CorrectionCount == 0) return;
        if (!IsPinned())
            clothsimd::Store(Position, _mm_add_ps(clothsimd::Load(Position),
                                                  _mm_div_ps(clothsimd::Load(CorrectionSum),
                                                             _mm_set1_ps(static_cast<float>(CorrectionCount)))));
        clothsimd::Store(CorrectionSum, _mm_setzero_ps());
        CorrectionCount = 0;
    }
    // Holds this (the link's B end) between minimum and rest length from other; false when the link
    // is stretched past 20 times its rest length.
    bool LimitLength(const CPhysicsVertex& other, float minLength, float restLength) {
        const double lo = static_cast<double>(minLength < 0.001f ? 0.001f : minLength);
        const double hi = static_cast<double>(restLength);
        return LimitLength(other, minLength, restLength, FloatAtOrBelow(lo * lo), FloatAtOrAbove(hi * hi));
    }
    // The same with the squared lengths strictly between which nothing moves (from LimitBounds).
    bool LimitLength(const CPhysicsVertex& other, float minLength, float restLength, float nearSquared,
                     float farSquared) {
        if (IsPinned()) return true;
        const __m128 d = DifferenceTo(other);
        const float squared = clothsimd::SquaredLength(d);
        // Strictly between the two lengths nothing moves, and the root is not needed.
        if (squared > nearSquared && squared < farSquared) return true;
        float len = std::sqrt(squared);
        if (len < 0.001f) len = 0.001f;
        if (len > CLOTH_TEAR_STRETCH * restLength) return false;
        float target = len;
        if (len > restLength)
            target = restLength;
        else if (len < minLength)
            target = minLength;
        if (target != len)
            clothsimd::Store(Position, _mm_sub_ps(clothsimd::Load(Position),
                                                  _mm_div_ps(_mm_mul_ps(d, _mm_set1_ps(len - target)), _mm_set1_ps(len))));
        return true;
    }

    float Force[4] = {};
    float Velocity[4] = {};
    float Position[4] = {};
    float CorrectionSum[4] = {};
    int32_t CorrectionCount = 0;
    uint8_t Flags = 0;
};
