// A grid cloth's vertices as arrays of x, y and z, and the step's passes over them four vertices at a time.
#include "characters/cloth/cloth_grid_arrays.h"

#include <cmath>
#include <cstring>
#include <emmintrin.h>

#include "characters/cloth/physics_collision.h"

namespace {
// The figures, one array each. Masks hold all bits set where true.
enum Figure {
    // A run's own figures, in the thread's work arrays: the vertices' ...
    PX, PY, PZ, VX, VY, VZ, FX, FY, FZ, SX, SY, SZ,
    COUNT,   // correction count (int32)
    PINNED,  // mask
    // ... and a pass's figures per link: the springs' forces and pulling masks, the relaxing shares.
    T0, T1, T2, T3, T4, T5, T6, T7, T8,
    STATE_FIGURES,
    // The cloth's own. Of the links from each vertex: down (spring, and the limit unless stiff), right (spring and
    // relaxing), down-right and up-right (relaxing unless stiff).
    DOWN_REST, DOWN_SLACK, DOWN_LINK, RIGHT_REST, RIGHT_SLACK, RIGHT_LINK,
    DIAGONAL_REST, DIAGONAL_LINK, RISING_REST, RISING_LINK,
    RELAX_DEGREE,  // relaxing links at the vertex (int32)
    LIMIT_MIN, LIMIT_NEAR, LIMIT_FAR,
    FIGURES
};
static_assert(STATE_FIGURES == ClothGridArrays::kStateFigures);

inline __m128 L(const float* p) { return _mm_loadu_ps(p); }
inline void S(float* p, __m128 v) { _mm_storeu_ps(p, v); }
inline __m128 Select(__m128 mask, __m128 a, __m128 b) { return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b)); }
// a where the mask is set, else -0: added, the lanes left out change nothing.
inline __m128 OrNegativeZero(__m128 mask, __m128 a) {
    return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, _mm_set1_ps(-0.0f)));
}
// The same for an a that is already +0 outside the mask.
inline __m128 MaskedOrNegativeZero(__m128 mask, __m128 a) {
    return _mm_or_ps(a, _mm_andnot_ps(mask, _mm_set1_ps(-0.0f)));
}
inline __m128 SquaredLength(__m128 x, __m128 y, __m128 z) {
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(x, x), _mm_mul_ps(y, y)), _mm_mul_ps(z, z));
}
inline void SetMask(float* p, bool on) {
    const uint32_t bits = on ? 0xFFFFFFFFu : 0u;
    std::memcpy(p, &bits, sizeof bits);
}
inline void SetInt(float* p, int32_t value) { std::memcpy(p, &value, sizeof value); }
inline int32_t GetInt(const float* p) {
    int32_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}
inline bool GetMask(const float* p) { return GetInt(p) != 0; }
// A record's vectors in the order of the arrays PX, VX, FX, SX.
constexpr float (CPhysicsVertex::*kVectors[4])[4] = {&CPhysicsVertex::Position, &CPhysicsVertex::Velocity,
                                                     &CPhysicsVertex::Force, &CPhysicsVertex::CorrectionSum};
}  // namespace

void ClothGridArrays::Clear() {
    m_iColumns = m_iRows = m_iCount = 0;
    m_Data.clear();
}

bool ClothGridArrays::Build(int columns, int rows, const PhysicsLink* links, int linkCount) {
    Clear();
    if (columns < 2 || rows < 2) return false;
    const int count = columns * rows;
    const size_t rounded = (static_cast<size_t>(count) + 3) / 4 * 4;
    m_iPad = (static_cast<size_t>(columns) + 4 + 3) / 4 * 4;
    m_iStride = m_iPad + rounded + m_iPad;
    m_Data.assign(m_iStride * (FIGURES - STATE_FIGURES), 0.0f);
    m_iColumns = columns;
    m_iRows = rows;
    m_iCount = count;
    // The links in the order the grid makes them; any other cloth keeps to the records.
    int i = 0;
    bool stiff = false, known = false;
    auto next = [&](int a, int b, uint8_t& flags, float& minLength, float& rest) {
        if (i >= linkCount || links[i].VertexA != a || links[i].VertexB != b) return false;
        flags = links[i].Flags;
        minLength = links[i].MinLength;
        rest = links[i].RestLength;
        ++i;
        return true;
    };
    auto slack = [](float rest) {
        const double s = static_cast<double>(rest + 0.01f);
        return FloatAtOrBelow(s * s);
    };
    bool fits = true;
    for (int r = 0; r < rows && fits; ++r)
        for (int c = 0; c < columns && fits; ++c) {
            const int n = r * columns + c;
            uint8_t flags;
            float least, rest;
            if (r < rows - 1) {
                if (!next(n, n + columns, flags, least, rest)) {
                    fits = false;
                    break;
                }
                if (!known) {
                    stiff = flags == LINK_SPRING;
                    known = true;
                }
                if (flags != (stiff ? LINK_SPRING : LINK_SPRING | LINK_LIMIT)) fits = false;
                Array(DOWN_REST)[n] = rest;
                Array(DOWN_SLACK)[n] = slack(rest);
                SetMask(&Array(DOWN_LINK)[n], true);
                const double lo = static_cast<double>(least < 0.001f ? 0.001f : least);
                const double hi = static_cast<double>(rest);
                Array(LIMIT_MIN)[n] = least;
                Array(LIMIT_NEAR)[n] = FloatAtOrBelow(lo * lo);
                Array(LIMIT_FAR)[n] = FloatAtOrAbove(hi * hi);
            }
            if (c < columns - 1) {
                if (!next(n, n + 1, flags, least, rest) || flags != (LINK_RELAX | LINK_SPRING)) {
                    fits = false;
                    break;
                }
                Array(RIGHT_REST)[n] = rest;
                Array(RIGHT_SLACK)[n] = slack(rest);
                SetMask(&Array(RIGHT_LINK)[n], true);
                const uint8_t diagonal = stiff ? 0 : LINK_RELAX;
                if (r < rows - 1) {
                    if (!next(n, n + columns + 1, flags, least, rest) || flags != diagonal) fits = false;
                    Array(DIAGONAL_REST)[n] = rest;
                    SetMask(&Array(DIAGONAL_LINK)[n], !stiff);
                }
                if (r > 1) {
                    if (!next(n, n - columns + 1, flags, least, rest) || flags != diagonal) fits = false;
                    Array(RISING_REST)[n] = rest;
                    SetMask(&Array(RISING_LINK)[n], !stiff);
                }
            }
        }
    if (!fits || i != linkCount || !known) {
        Clear();
        return false;
    }
    m_bRelaxDiagonals = m_bLimits = !stiff;
    for (int n = 0; n < count; ++n) {
        int degree = 0;
        for (auto [figure, from] : {std::pair{RIGHT_LINK, n}, {RIGHT_LINK, n - 1}, {DIAGONAL_LINK, n},
                                    {DIAGONAL_LINK, n - columns - 1}, {RISING_LINK, n}, {RISING_LINK, n + columns - 1}})
            degree += GetMask(&Array(figure)[from]) ? 1 : 0;
        SetInt(&Array(RELAX_DEGREE)[n], degree);
    }
    return true;
}

void ClothGridArrays::Load(const CPhysicsVertex* v) {
    const int count = m_iCount;
    // One set of work arrays a thread, kept warm from cloth to cloth; the rooms around the vertices
    // hold zeros (the masks of the links they stand for) and the lanes past the last vertex stay still.
    thread_local std::vector<float> work;
    if (work.size() < m_iStride * STATE_FIGURES) work.resize(m_iStride * STATE_FIGURES);
    m_pWork = work.data();
    const size_t rounded = m_iStride - 2 * m_iPad;
    for (int figure = 0; figure < STATE_FIGURES; ++figure) {
        float* a = Array(figure);
        std::memset(a - m_iPad, 0, m_iPad * sizeof(float));
        std::memset(a + count, 0, (rounded - static_cast<size_t>(count) + m_iPad) * sizeof(float));
    }
    for (size_t n = static_cast<size_t>(count); n < rounded; ++n) SetMask(&Array(PINNED)[n], true);
    float* const p[4][3] = {{Array(PX), Array(PY), Array(PZ)}, {Array(VX), Array(VY), Array(VZ)},
                            {Array(FX), Array(FY), Array(FZ)}, {Array(SX), Array(SY), Array(SZ)}};
    float *const counts = Array(COUNT), *const pinned = Array(PINNED);
    int n = 0;
    // Four records' vectors a figure, turned into four x, four y and four z.
    for (; n + 4 <= count; n += 4) {
        for (int f = 0; f < 4; ++f) {
            __m128 a = L(v[n].*kVectors[f]), b = L(v[n + 1].*kVectors[f]);
            __m128 c = L(v[n + 2].*kVectors[f]), d = L(v[n + 3].*kVectors[f]);
            _MM_TRANSPOSE4_PS(a, b, c, d);
            S(p[f][0] + n, a), S(p[f][1] + n, b), S(p[f][2] + n, c);
        }
        for (int j = 0; j < 4; ++j) {
            SetInt(counts + n + j, v[n + j].CorrectionCount);
            SetMask(pinned + n + j, v[n + j].IsPinned());
        }
    }
    for (; n < count; ++n) {
        const CPhysicsVertex& r = v[n];
        for (int c = 0; c < 3; ++c) {
            p[0][c][n] = r.Position[c];
            p[1][c][n] = r.Velocity[c];
            p[2][c][n] = r.Force[c];
            p[3][c][n] = r.CorrectionSum[c];
        }
        SetInt(counts + n, r.CorrectionCount);
        SetMask(pinned + n, r.IsPinned());
    }
}

void ClothGridArrays::Save(CPhysicsVertex* v) const {
    const int count = m_iCount;
    const float* const p[4][3] = {{Array(PX), Array(PY), Array(PZ)}, {Array(VX), Array(VY), Array(VZ)},
                                  {Array(FX), Array(FY), Array(FZ)}, {Array(SX), Array(SY), Array(SZ)}};
    const float *const counts = Array(COUNT), *const pinned = Array(PINNED);
    int n = 0;
    for (; n + 4 <= count; n += 4) {
        for (int f = 0; f < 4; ++f) {
            __m128 a = L(p[f][0] + n), b = L(p[f][1] + n), c = L(p[f][2] + n), d = _mm_setzero_ps();
            _MM_TRANSPOSE4_PS(a, b, c, d);
            S(v[n].*kVectors[f], a), S(v[n + 1].*kVectors[f], b), S(v[n + 2].*kVectors[f], c);
            S(v[n + 3].*kVectors[f], d);
        }
        for (int j = 0; j < 4; ++j) {
            v[n + j].CorrectionCount = GetInt(counts + n + j);
            if (GetMask(pinned + n + j)) v[n + j].Flags |= 1;
        }
    }
    for (; n < count; ++n) {
        CPhysicsVertex& r = v[n];
        for (int c = 0; c < 3; ++c) {
            r.Position[c] = p[0][c][n];
            r.Velocity[c] = p[1][c][n];
            r.Force[c] = p[2][c][n];
            r.CorrectionSum[c] = p[3][c][n];
        }
        r.CorrectionCount = GetInt(counts + n);
        if (GetMask(pinned + n)) r.Flags |= 1;
    }
}

void ClothGridArrays::ApplyForces(const ClothWindTerms& t, const uint8_t* gustIndex, bool soft, bool stiff,
                                  bool flutter, float dt) {
    const int count = m_iCount, columns = m_iColumns;
    // The terms' lanes that MakeClothWindTerms leaves at -0 in every gust are not added (they change
    // nothing); the gust times the wind is taken lane by lane, as GustWind holds it.
    float gust[CLOTH_GUST_KINDS], kx[CLOTH_GUST_KINDS], kz[CLOTH_GUST_KINDS], wz[CLOTH_GUST_KINDS];
    for (int g = 0; g < CLOTH_GUST_KINDS; ++g) {
        alignas(16) float lanes[4];
        gust[g] = _mm_cvtss_f32(t.Gust[g]);
        _mm_store_ps(lanes, t.Kind[g]);
        kx[g] = lanes[0], kz[g] = lanes[2];
        _mm_store_ps(lanes, t.Flutter[g]);
        wz[g] = lanes[2];
    }
    const __m128 drop = _mm_shuffle_ps(t.FlutterDrop, t.FlutterDrop, _MM_SHUFFLE(2, 2, 2, 2));
    const __m128 gravity = _mm_shuffle_ps(t.Gravity, t.Gravity, _MM_SHUFFLE(2, 2, 2, 2));
    const __m128 damping = _mm_set1_ps(0.01f);
    const __m128 wind[3] = {_mm_shuffle_ps(t.Wind, t.Wind, _MM_SHUFFLE(0, 0, 0, 0)),
                            _mm_shuffle_ps(t.Wind, t.Wind, _MM_SHUFFLE(1, 1, 1, 1)),
                            _mm_shuffle_ps(t.Wind, t.Wind, _MM_SHUFFLE(2, 2, 2, 2))};
    const bool kind = t.HasKind, gusting = t.HasFlutter;
    float* const p[3] = {Array(PX), Array(PY), Array(PZ)};
    float* const v[3] = {Array(VX), Array(VY), Array(VZ)};
    float* const f[3] = {Array(FX), Array(FY), Array(FZ)};
    const float* pinned = Array(PINNED);
    // Per link start: down's force and mask in T0..T3, right's in T4..T7 (+0 where a spring does not pull).
    float* const out[2][4] = {{Array(T0), Array(T1), Array(T2), Array(T3)}, {Array(T4), Array(T5), Array(T6), Array(T7)}};
    const float* const rests[2] = {Array(DOWN_REST), Array(RIGHT_REST)};
    const float* const slacks[2] = {Array(DOWN_SLACK), Array(RIGHT_SLACK)};
    const float* const linked[2] = {Array(DOWN_LINK), Array(RIGHT_LINK)};
    const int reach[2] = {columns, 1};
    const __m128 least = _mm_set1_ps(0.001f), over = _mm_set1_ps(0.01f);
    const __m128 step = _mm_set1_ps(dt), acceleration = _mm_set1_ps(CLOTH_ACCELERATION_SCALE);
    uint8_t g[4] = {0, 0, 0, 0};
    // One walk: a block's wind, the springs from it, the forces of every spring at it (those from
    // above and from the left were worked out by the blocks before), its move. The springs read
    // positions from the block on only, which have not moved yet.
    for (int n = 0; n < count; n += 4) {
        for (int j = 0; j < 4; ++j) g[j] = n + j < count ? gustIndex[n + j] : 0;
        auto lookUp = [&](const float* table) { return _mm_setr_ps(table[g[0]], table[g[1]], table[g[2]], table[g[3]]); };
        const __m128 d = lookUp(gust);
        __m128 force[3];
        for (int c = 0; c < 3; ++c) force[c] = _mm_sub_ps(_mm_mul_ps(d, wind[c]), _mm_mul_ps(damping, L(v[c] + n)));
        if (kind) {
            force[0] = _mm_add_ps(force[0], lookUp(kx));
            force[2] = _mm_add_ps(force[2], lookUp(kz));
        }
        if (gusting) force[2] = _mm_add_ps(_mm_add_ps(force[2], lookUp(wz)), drop);
        force[2] = _mm_add_ps(force[2], gravity);
        // A pinned vertex feels no wind.
        const __m128 held = L(pinned + n);
        for (int c = 0; c < 3; ++c) force[c] = _mm_andnot_ps(held, force[c]);

        const __m128 position[3] = {L(p[0] + n), L(p[1] + n), L(p[2] + n)};
        int pulling = 0;
        for (int k = 0; k < 2; ++k) {
            const int b = n + reach[k];
            __m128 delta[3];
            for (int c = 0; c < 3; ++c) delta[c] = _mm_sub_ps(position[c], L(p[c] + b));
            const __m128 squared = SquaredLength(delta[0], delta[1], delta[2]);
            // Not at or under the slack (a NaN length included) takes the full test.
            __m128 pull = _mm_and_ps(L(linked[k] + n), _mm_cmpnle_ps(squared, L(slacks[k] + n)));
            if (!_mm_movemask_ps(pull)) {
                for (int c = 0; c < 4; ++c) S(out[k][c] + n, _mm_setzero_ps());
                continue;
            }
            const __m128 rest = L(rests[k] + n);
            const __m128 len = _mm_max_ps(least, _mm_sqrt_ps(squared));
            pull = _mm_and_ps(pull, _mm_cmpnle_ps(len, _mm_add_ps(rest, over)));
            __m128 scale = _mm_div_ps(_mm_sub_ps(len, rest), len);
            if (soft) scale = _mm_mul_ps(scale, _mm_div_ps(rest, _mm_set1_ps(32.0f)));
            if (stiff) scale = _mm_mul_ps(scale, _mm_set1_ps(3.0f));
            if (flutter) scale = _mm_mul_ps(scale, _mm_set1_ps(2.0f));
            for (int c = 0; c < 3; ++c) S(out[k][c] + n, _mm_and_ps(pull, _mm_mul_ps(delta[c], scale)));
            S(out[k][3] + n, pull);
            pulling |= _mm_movemask_ps(pull);
        }
        // In link order: down from above and right from the left (this is their B end), then its own
        // down and right (taken away). No spring pulling adds nothing.
        const __m128 fromAbove = L(out[0][3] + n - columns), fromLeft = L(out[1][3] + n - 1);
        if (pulling | _mm_movemask_ps(_mm_or_ps(fromAbove, fromLeft)))
            for (int c = 0; c < 3; ++c) {
                __m128 sum = _mm_add_ps(force[c], MaskedOrNegativeZero(fromAbove, L(out[0][c] + n - columns)));
                sum = _mm_add_ps(sum, MaskedOrNegativeZero(fromLeft, L(out[1][c] + n - 1)));
                sum = _mm_sub_ps(sum, L(out[0][c] + n));
                force[c] = _mm_sub_ps(sum, L(out[1][c] + n));
            }
        const bool any = _mm_movemask_ps(held) != 0;
        for (int c = 0; c < 3; ++c) {
            S(f[c] + n, force[c]);
            const __m128 oldV = L(v[c] + n);
            const __m128 newV = _mm_add_ps(oldV, _mm_mul_ps(_mm_mul_ps(force[c], acceleration), step));
            const __m128 newP = _mm_add_ps(position[c], _mm_mul_ps(newV, step));
            S(v[c] + n, any ? Select(held, oldV, newV) : newV);
            S(p[c] + n, any ? Select(held, position[c], newP) : newP);
        }
    }
}

void ClothGridArrays::Pin(int n, const float p[3]) {
    if (n < 0 || n >= m_iCount) return;
    for (int c = 0; c < 3; ++c) Array(PX + c)[n] = p[c];
    SetMask(&Array(PINNED)[n], true);
}

void ClothGridArrays::CollideSpheres(const std::unique_ptr<CPhysicsColSphere>* spheres, size_t sphereCount) {
    const int count = m_iCount;
    float *px = Array(PX), *py = Array(PY), *pz = Array(PZ);
    float *sx = Array(SX), *sy = Array(SY), *sz = Array(SZ), *counts = Array(COUNT);
    const __m128 tiny = _mm_set1_ps(0.01f);
    for (int n = 0; n < count; n += 4) {
        const __m128 x = L(px + n), y = L(py + n), z = L(pz + n);
        __m128 ax = L(sx + n), ay = L(sy + n), az = L(sz + n);
        __m128i hits = _mm_castps_si128(L(counts + n));
        bool touched = false;
        // Each vertex meets the spheres in list order.
        for (size_t s = 0; s < sphereCount; ++s) {
            const float* c = spheres[s]->GetCenter();
            __m128 dx = _mm_sub_ps(x, _mm_set1_ps(c[0])), dy = _mm_sub_ps(y, _mm_set1_ps(c[1]));
            __m128 dz = _mm_sub_ps(z, _mm_set1_ps(c[2]));
            const __m128 squared = SquaredLength(dx, dy, dz);
            __m128 hit = _mm_cmpnge_ps(squared, _mm_set1_ps(spheres[s]->GetRadiusSquared()));
            if (!_mm_movemask_ps(hit)) continue;
            __m128 len = _mm_sqrt_ps(squared);
            // At the centre the push goes along x.
            const __m128 centred = _mm_cmplt_ps(len, tiny);
            dx = Select(centred, tiny, dx);
            dy = _mm_andnot_ps(centred, dy);
            dz = _mm_andnot_ps(centred, dz);
            len = Select(centred, tiny, len);
            const __m128 radius = _mm_set1_ps(spheres[s]->GetRadius());
            hit = _mm_and_ps(hit, _mm_cmpnge_ps(len, radius));
            const __m128 k = _mm_div_ps(_mm_sub_ps(radius, len), len);
            ax = _mm_add_ps(ax, OrNegativeZero(hit, _mm_mul_ps(dx, k)));
            ay = _mm_add_ps(ay, OrNegativeZero(hit, _mm_mul_ps(dy, k)));
            az = _mm_add_ps(az, OrNegativeZero(hit, _mm_mul_ps(dz, k)));
            hits = _mm_sub_epi32(hits, _mm_castps_si128(hit));
            touched = true;
        }
        if (!touched) continue;
        S(sx + n, ax), S(sy + n, ay), S(sz + n, az);
        S(counts + n, _mm_castsi128_ps(hits));
    }
}

void ClothGridArrays::ApplyCorrections() {
    const int count = m_iCount;
    float* counts = Array(COUNT);
    const float* pinned = Array(PINNED);
    const __m128 one = _mm_set1_ps(1.0f);
    float* const positions[3] = {Array(PX), Array(PY), Array(PZ)};
    float* const sums[3] = {Array(SX), Array(SY), Array(SZ)};
    for (int n = 0; n < count; n += 4) {
        const __m128i k = _mm_castps_si128(L(counts + n));
        // Without a correction the sum and position stay as they are.
        const __m128 corrected = _mm_castsi128_ps(_mm_xor_si128(_mm_cmpeq_epi32(k, _mm_setzero_si128()),
                                                                _mm_set1_epi32(-1)));
        if (!_mm_movemask_ps(corrected)) continue;
        const __m128 moves = _mm_andnot_ps(L(pinned + n), corrected);
        const __m128 by = _mm_max_ps(_mm_cvtepi32_ps(k), one);
        const bool all = _mm_movemask_ps(moves) == 0xF;
        for (int c = 0; c < 3; ++c) {
            float *p = positions[c] + n, *s = sums[c] + n;
            const __m128 oldP = L(p), sum = L(s);
            const __m128 newP = _mm_add_ps(oldP, _mm_div_ps(sum, by));
            S(p, all ? newP : Select(moves, newP, oldP));
            S(s, all ? _mm_setzero_ps() : _mm_andnot_ps(corrected, sum));
        }
        S(counts + n, _mm_setzero_ps());
    }
}

void ClothGridArrays::RelaxLinks() {
    const int count = m_iCount;
    const int columns = m_iColumns;
    const float *px = Array(PX), *py = Array(PY), *pz = Array(PZ);
    // Per link start: the share of right in T0..T2, down-right in T3..T5, up-right in T6..T8 (+0 where none).
    struct Kind {
        int reach;
        const float* rest;
        const float* linked;
        float* share[3];
    } kinds[3] = {{1, Array(RIGHT_REST), Array(RIGHT_LINK), {Array(T0), Array(T1), Array(T2)}},
                  {columns + 1, Array(DIAGONAL_REST), Array(DIAGONAL_LINK), {Array(T3), Array(T4), Array(T5)}},
                  {1 - columns, Array(RISING_REST), Array(RISING_LINK), {Array(T6), Array(T7), Array(T8)}}};
    const bool diagonals = m_bRelaxDiagonals;
    const int kindCount = diagonals ? 3 : 1;
    const __m128 least = _mm_set1_ps(0.001f), half = _mm_set1_ps(0.5f);
    for (int n = 0; n < count; n += 4) {
        const __m128 x = L(px + n), y = L(py + n), z = L(pz + n);
        for (int k = 0; k < kindCount; ++k) {
            const Kind& kind = kinds[k];
            const int b = n + kind.reach;
            const __m128 dx = _mm_sub_ps(x, L(px + b)), dy = _mm_sub_ps(y, L(py + b)), dz = _mm_sub_ps(z, L(pz + b));
            const __m128 len = _mm_max_ps(least, _mm_sqrt_ps(SquaredLength(dx, dy, dz)));
            const __m128 scale = _mm_div_ps(_mm_mul_ps(_mm_sub_ps(len, L(kind.rest + n)), half), len);
            const __m128 linked = L(kind.linked + n);
            S(kind.share[0] + n, _mm_and_ps(linked, _mm_mul_ps(dx, scale)));
            S(kind.share[1] + n, _mm_and_ps(linked, _mm_mul_ps(dy, scale)));
            S(kind.share[2] + n, _mm_and_ps(linked, _mm_mul_ps(dz, scale)));
        }
    }
    // Each vertex takes its links' shares in link order: down-right from above-left, right from the
    // left, its own right, down-right and up-right (taken away), then up-right from below-left.
    float* sums[3] = {Array(SX), Array(SY), Array(SZ)};
    const float *right = Array(RIGHT_LINK), *diagonal = Array(DIAGONAL_LINK), *rising = Array(RISING_LINK);
    const int aboveLeft = -columns - 1, belowLeft = columns - 1;
    float* counts = Array(COUNT);
    const float* degrees = Array(RELAX_DEGREE);
    for (int m = 0; m < count; m += 4) {
        const __m128 fromLeft = L(right + m - 1);
        for (int c = 0; c < 3; ++c) {
            __m128 sum = L(sums[c] + m);
            if (diagonals)
                sum = _mm_add_ps(sum, MaskedOrNegativeZero(L(diagonal + m + aboveLeft), L(kinds[1].share[c] + m + aboveLeft)));
            sum = _mm_add_ps(sum, MaskedOrNegativeZero(fromLeft, L(kinds[0].share[c] + m - 1)));
            sum = _mm_sub_ps(sum, L(kinds[0].share[c] + m));
            if (diagonals) {
                sum = _mm_sub_ps(sum, L(kinds[1].share[c] + m));
                sum = _mm_sub_ps(sum, L(kinds[2].share[c] + m));
                sum = _mm_add_ps(sum, MaskedOrNegativeZero(L(rising + m + belowLeft), L(kinds[2].share[c] + m + belowLeft)));
            }
            S(sums[c] + m, sum);
        }
        S(counts + m, _mm_castsi128_ps(_mm_add_epi32(_mm_castps_si128(L(counts + m)),
                                                     _mm_castps_si128(L(degrees + m)))));
    }
}

bool ClothGridArrays::LimitLinks() {
    if (!m_bLimits) return true;
    const int columns = m_iColumns, links = (m_iRows - 1) * m_iColumns;
    float *px = Array(PX), *py = Array(PY), *pz = Array(PZ);
    const float *pinned = Array(PINNED), *least = Array(LIMIT_MIN), *rest = Array(DOWN_REST);
    const float *nearSquared = Array(LIMIT_NEAR), *farSquared = Array(LIMIT_FAR);
    const __m128 tooShort = _mm_set1_ps(0.001f), tear = _mm_set1_ps(CLOTH_TEAR_STRETCH);
    // Link n holds vertex n + columns from vertex n: four links at once that move none of each other's
    // A ends (fewer on a grid under four columns), walking down the rows.
    const int block = columns < 4 ? columns : 4;
    for (int i = 0; i < links; i += block) {
        const int lanes = links - i < block ? links - i : block;
        int active = ((1 << lanes) - 1) & ~_mm_movemask_ps(L(pinned + i + columns));
        const int b = i + columns;
        const __m128 dx = _mm_sub_ps(L(px + b), L(px + i)), dy = _mm_sub_ps(L(py + b), L(py + i));
        const __m128 dz = _mm_sub_ps(L(pz + b), L(pz + i));
        const __m128 squared = SquaredLength(dx, dy, dz);
        // Strictly between the two lengths nothing moves and nothing tears.
        active &= ~_mm_movemask_ps(_mm_and_ps(_mm_cmpgt_ps(squared, L(nearSquared + i)),
                                              _mm_cmplt_ps(squared, L(farSquared + i))));
        if (!active) continue;
        const __m128 len = _mm_max_ps(tooShort, _mm_sqrt_ps(squared));
        const __m128 restLength = L(rest + i), minLength = L(least + i);
        // A tear stops the pass at its link: the links before it move, those after it do not.
        const int torn = active & _mm_movemask_ps(_mm_cmpgt_ps(len, _mm_mul_ps(tear, restLength)));
        if (torn) active &= (torn & -torn) - 1;
        // Over the rest length: the rest length; else under the minimum: the minimum; else the length.
        const __m128 over = _mm_cmpgt_ps(len, restLength), under = _mm_cmplt_ps(len, minLength);
        const __m128 target = Select(over, restLength, Select(under, minLength, len));
        active &= _mm_movemask_ps(_mm_cmpneq_ps(target, len));
        if (active) {
            const __m128 moves = _mm_castsi128_ps(_mm_cmpeq_epi32(
                _mm_and_si128(_mm_set1_epi32(active), _mm_setr_epi32(1, 2, 4, 8)), _mm_setr_epi32(1, 2, 4, 8)));
            const __m128 pull = _mm_sub_ps(len, target);
            const __m128 d[3] = {dx, dy, dz};
            float* p[3] = {px + b, py + b, pz + b};
            for (int c = 0; c < 3; ++c) {
                const __m128 old = L(p[c]);
                S(p[c], Select(moves, _mm_sub_ps(old, _mm_div_ps(_mm_mul_ps(d[c], pull), len)), old));
            }
        }
        if (torn) return false;
    }
    return true;
}
