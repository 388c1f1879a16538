// A grid cloth's vertices as arrays of x, y and z: building, loading and saving them, and the four-lane passes.
#include "characters/cloth/cloth_grid_arrays.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <emmintrin.h>

#include "characters/cloth/cloth_grid_lanes.h"
#include "characters/cloth/physics_collision.h"

using namespace clothgrid;

namespace {

// The passes use the constants on the left and the record code those on the right. Should one side
// change alone, the build stops here, before the two ways of stepping a cloth can drift apart.
static_assert(kAcceleration == CLOTH_ACCELERATION_SCALE && kTearStretch == CLOTH_TEAR_STRETCH);

inline __m128 L(const float* p) { return _mm_loadu_ps(p); }
inline void S(float* p, __m128 v) { _mm_storeu_ps(p, v); }
// Masks live in float arrays as all bits or none, so a pass can And or Select with them directly.
// All bits set is a NaN as a float, so the bits are copied with memcpy and never pass through
// float arithmetic.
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
// Goes up to the next multiple of 32 bytes: address 100 becomes 128, and 96 stays 96. The start
// can move by up to 31 bytes, which is why both buffers are given kLaneRoom floats more than their
// arrays take.
float* AlignUp(float* p) {
    const uintptr_t at = reinterpret_cast<uintptr_t>(p);
    return reinterpret_cast<float*>((at + 31) & ~static_cast<uintptr_t>(31));
}
// A record's vectors in the order of the arrays PX, VX, FX, SX.
constexpr float (CPhysicsVertex::*kVectors[4])[4] = {&CPhysicsVertex::Position, &CPhysicsVertex::Velocity,
                                                     &CPhysicsVertex::Force, &CPhysicsVertex::CorrectionSum};
}  // namespace

float* ClothGridArrays::Array(int which) const { return FigureArray(m_View, which); }

// A count of 0 makes Built() false. The wind flags go back to -1 so that the next step works out
// m_Wind afresh, and the emptied sphere list makes CollideSpheres take its spheres again.
void ClothGridArrays::Clear() {
    m_iCount = 0;
    m_View = GridView{};
    m_Data.clear();
    m_Spheres.clear();
    m_iWindFlags = -1;
}

// Walks the grid vertex by vertex and expects the links in exactly that order: down, right,
// down-right, up-right. With 3 columns and 3 rows the list starts 0-3, 0-1, 0-4, and vertex 6 in
// the last row gives 6-7, then 6-4. Any other link, flag or order leaves the object cleared and
// returns false.
bool ClothGridArrays::Build(int columns, int rows, const PhysicsLink* links, int linkCount) {
    Clear();
    if (columns < 2 || rows < 2) return false;
    const int count = columns * rows;
    constexpr size_t kRoom = kLaneRoom;
    // Rounded up to whole blocks, so that a block holding the last vertices stays inside its array
    // when the count is not a multiple of the lanes.
    const size_t rounded = (static_cast<size_t>(count) + kRoom - 1) / kRoom * kRoom;
    GridView& g = m_View;
    // The work arrays are read a row and a vertex before and after the vertices; the cloth's own only
    // from each vertex on, a block at most past the last.
    m_WorkPad = (static_cast<size_t>(columns) + kRoom + kRoom - 1) / kRoom * kRoom;
    m_WorkRounded = rounded;
    g.Pad = 0;
    g.Stride = rounded + kRoom;
    // Room to start the arrays on a 32-byte line.
    m_Data.assign(g.Stride * (FIGURES - STATE_FIGURES) + kRoom, 0.0f);
    // Points into m_Data's own buffer, so m_Data must not be resized later without setting this
    // again. Work stays null until Load lends the thread's arrays.
    g.Data = AlignUp(m_Data.data());
    g.Work = nullptr;
    g.Columns = columns;
    g.Rows = rows;
    g.Count = count;
    m_iCount = count;
    // The links in the order the grid makes them; any other cloth keeps to the records.
    int i = 0;
    // The first down link settles the kind of the whole cloth: LINK_SPRING alone means stiff. With
    // at least two rows, vertex 0 has a down link, so the kind is known before any diagonal is
    // checked.
    bool stiff = false, known = false;
    // Steps past a link only when both its ends match. On a mismatch the outputs keep their old
    // values and the cursor stays where it is.
    auto next = [&](int a, int b, uint8_t& flags, float& minLength, float& rest) {
        if (i >= linkCount || links[i].VertexA != a || links[i].VertexB != b) return false;
        flags = links[i].Flags;
        minLength = links[i].MinLength;
        rest = links[i].RestLength;
        ++i;
        return true;
    };
    // The square of the rest length plus 0.01, so a pass can compare squared lengths and needs no
    // root: a rest of 10 gives about 100.2. The square is taken in double, so it is rounded to a
    // float only once.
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
            // The last row has no down links. Its entries keep the zeros of m_Data, which read as
            // a mask that is off.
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
                // The floor of 0.001 keeps the squared lower bound above zero even for a least
                // length of 0, which gives about 0.000001. LIMIT_MIN below keeps the length as it
                // was given.
                const double lo = static_cast<double>(least < 0.001f ? 0.001f : least);
                const double hi = static_cast<double>(rest);
                Array(LIMIT_MIN)[n] = least;
                Array(LIMIT_NEAR)[n] = FloatAtOrBelow(lo * lo);
                Array(LIMIT_FAR)[n] = FloatAtOrAbove(hi * hi);
            }
            if (c < columns - 1) {
                // Right links carry the same two flags in both kinds of cloth. The test of next
                // comes first, so the flags are looked at only after they have been filled in.
                if (!next(n, n + 1, flags, least, rest) || flags != (LINK_RELAX | LINK_SPRING)) {
                    fits = false;
                    break;
                }
                Array(RIGHT_REST)[n] = rest;
                Array(RIGHT_SLACK)[n] = slack(rest);
                SetMask(&Array(RIGHT_LINK)[n], true);
                // A stiff cloth still lists its diagonals, but with no flags. They must be present
                // and in order to be stepped over, and their masks stay off.
                const uint8_t diagonal = stiff ? 0 : LINK_RELAX;
                if (r < rows - 1) {
                    // If the link does not match, rest still holds the right link's length.
                    // Storing it does no harm, since Clear below drops every array of a cloth that
                    // does not fit.
                    if (!next(n, n + columns + 1, flags, least, rest) || flags != diagonal) fits = false;
                    Array(DIAGONAL_REST)[n] = rest;
                    SetMask(&Array(DIAGONAL_LINK)[n], !stiff);
                }
                // Up-right links start in the third row. With 3 columns, vertex 6 has one to
                // vertex 4, but the list has none from vertex 3 to vertex 1.
                if (r > 1) {
                    if (!next(n, n - columns + 1, flags, least, rest) || flags != diagonal) fits = false;
                    Array(RISING_REST)[n] = rest;
                    SetMask(&Array(RISING_LINK)[n], !stiff);
                }
            }
        }
    // Links left over after the walk also refuse the cloth, as they would otherwise never be run.
    if (!fits || i != linkCount || !known) {
        Clear();
        return false;
    }
    g.RelaxDiagonals = g.Limits = !stiff;
    // Counts the relaxing links that touch each vertex, both those starting at it and those
    // arriving from left, above-left and below-left. In a 3 by 3 cloth that is not stiff, vertex 4
    // gets 5: rights from 4 and 3, diagonals from 4 and 0, and the rising link from 6. At column 0
    // the index of a left neighbour lands in the last column of some row, where these masks are
    // off, so nothing is counted across the edge.
    for (int n = 0; n < count; ++n) {
        int degree = 0;
        for (auto [figure, from] : {std::pair{RIGHT_LINK, n}, {RIGHT_LINK, n - 1}, {DIAGONAL_LINK, n},
                                    {DIAGONAL_LINK, n - columns - 1}, {RISING_LINK, n}, {RISING_LINK, n + columns - 1}})
            degree += from >= 0 && from < count && GetMask(&Array(figure)[from]) ? 1 : 0;
        SetInt(&Array(RELAX_DEGREE)[n], degree);
    }
    return true;
}

namespace {
// A thread's work arrays. Their layout only grows, so the room before each array, which no pass
// writes, stays zero (the shares and masks of the links it stands for) from cloth to cloth.
struct WorkArrays {
    std::vector<float> Buffer;
    // Stride takes in a pad on both sides of the vertices, so the room for vertices is Stride - 2
    // * Pad.
    size_t Pad = 0, Stride = 0;
};
}  // namespace

// Asks for one address in every 64 bytes, the size of a cache line. These are hints only and
// change no value, so Load gives the same result without them.
void ClothGridArrays::Prefetch(const CPhysicsVertex* v) const {
    const char* records = reinterpret_cast<const char*>(v);
    const size_t recordBytes = static_cast<size_t>(m_iCount) * sizeof(CPhysicsVertex);
    for (size_t at = 0; at < recordBytes; at += 64) __builtin_prefetch(records + at);
    const char* data = reinterpret_cast<const char*>(m_View.Data);
    const size_t dataBytes = m_View.Stride * (FIGURES - STATE_FIGURES) * sizeof(float);
    for (size_t at = 0; at < dataBytes; at += 64) __builtin_prefetch(data + at);
}

// The work arrays belong to the thread, and the next cloth loaded there overwrites them. Load, the
// passes and Save must therefore run on one thread, with no other cloth's Load in between.
void ClothGridArrays::Load(const CPhysicsVertex* v) {
    const int count = m_iCount;
    thread_local WorkArrays work;
    const size_t rounded = m_WorkRounded;
    // Pad and vertex room grow separately and neither shrinks. A buffer with pad 24 and room 24
    // that meets a cloth needing 16 and 32 becomes 24 + 32 + 24 = 80. The assign also zeroes
    // everything, the pads included.
    if (work.Pad < m_WorkPad || work.Stride - 2 * work.Pad < rounded) {
        const size_t pad = std::max(work.Pad, m_WorkPad);
        work.Stride = pad + std::max(work.Stride - 2 * work.Pad, rounded) + pad;
        work.Pad = pad;
        work.Buffer.assign(work.Stride * STATE_FIGURES + kLaneRoom, 0.0f);
    }
    // Set on every Load, since the buffer may have moved when another cloth made it grow.
    m_View.Work = AlignUp(work.Buffer.data());
    m_View.WorkPad = work.Pad;
    m_View.WorkStride = work.Stride;
    m_bForcesWritten = false;
    // What a cloth stepped before left after the vertices: the up-right shares read from below-left
    // must be +0 past the last row, and the lanes past the last vertex stay still. The forces are
    // written by each step before they are read.
    const size_t lanesEnd = (static_cast<size_t>(count) + kLaneRoom - 1) / kLaneRoom * kLaneRoom;
    for (int figure : {T6, T7, T8})
        std::memset(Array(figure) + count, 0, (lanesEnd - count + m_View.Columns) * sizeof(float));
    for (size_t n = static_cast<size_t>(count); n < lanesEnd; ++n) SetMask(&Array(PINNED)[n], true);
    constexpr int kLoaded = 3;  // positions, velocities, sums
    // Index 2, the forces, is left out of these places in kVectors.
    constexpr int kFrom[kLoaded] = {0, 1, 3};
    float* const p[4][3] = {{Array(PX), Array(PY), Array(PZ)}, {Array(VX), Array(VY), Array(VZ)},
                            {Array(FX), Array(FY), Array(FZ)}, {Array(SX), Array(SY), Array(SZ)}};
    float *const counts = Array(COUNT), *const pinned = Array(PINNED);
    int n = 0;
    // Four records' vectors a figure, turned into four x, four y and four z.
    for (; n + 4 <= count; n += 4) {
        for (int f : kFrom) {
            __m128 a = L(v[n].*kVectors[f]), b = L(v[n + 1].*kVectors[f]);
            __m128 c = L(v[n + 2].*kVectors[f]), d = L(v[n + 3].*kVectors[f]);
            // Before the transpose each register holds one record's four floats; after it a holds
            // four x, b four y and c four z. The records' fourth components end up in d and are
            // not kept.
            _MM_TRANSPOSE4_PS(a, b, c, d);
            S(p[f][0] + n, a), S(p[f][1] + n, b), S(p[f][2] + n, c);
        }
        for (int j = 0; j < 4; ++j) {
            // The count goes in as an integer's bits, not as a float value, so it must be read
            // back with GetInt.
            SetInt(counts + n + j, v[n + j].CorrectionCount);
            SetMask(pinned + n + j, v[n + j].IsPinned());
        }
    }
    // The last one to three vertices, when the count is not a multiple of four.
    for (; n < count; ++n) {
        const CPhysicsVertex& r = v[n];
        for (int c = 0; c < 3; ++c) {
            p[0][c][n] = r.Position[c];
            p[1][c][n] = r.Velocity[c];
            p[3][c][n] = r.CorrectionSum[c];
        }
        SetInt(counts + n, r.CorrectionCount);
        SetMask(pinned + n, r.IsPinned());
    }
}

// The reverse of Load, and the only way the results reach the records. It must come before another
// cloth is loaded on this thread.
void ClothGridArrays::Save(CPhysicsVertex* v) const {
    const int count = m_iCount;
    const float* const p[4][3] = {{Array(PX), Array(PY), Array(PZ)}, {Array(VX), Array(VY), Array(VZ)},
                                  {Array(FX), Array(FY), Array(FZ)}, {Array(SX), Array(SY), Array(SZ)}};
    const float *const counts = Array(COUNT), *const pinned = Array(PINNED);
    // Without a step that got to its forces, the records' forces are still the figures.
    const bool forces = m_bForcesWritten;
    int n = 0;
    for (; n + 4 <= count; n += 4) {
        auto put = [&](int f) {
            // The same transpose turns x, y and z back into records. The zero register becomes the
            // fourth component of each.
            __m128 a = L(p[f][0] + n), b = L(p[f][1] + n), c = L(p[f][2] + n), d = _mm_setzero_ps();
            _MM_TRANSPOSE4_PS(a, b, c, d);
            S(v[n].*kVectors[f], a), S(v[n + 1].*kVectors[f], b), S(v[n + 2].*kVectors[f], c);
            S(v[n + 3].*kVectors[f], d);
        };
        put(0), put(1), put(3);
        if (forces) put(2);
        for (int j = 0; j < 4; ++j) {
            v[n + j].CorrectionCount = GetInt(counts + n + j);
            // The pin bit is only ever added: an unpinned lane leaves the record's flags alone,
            // and the other bits are kept. This is how a vertex placed by Pin becomes pinned in
            // its record.
            if (GetMask(pinned + n + j)) v[n + j].Flags |= 1;
        }
    }
    for (; n < count; ++n) {
        CPhysicsVertex& r = v[n];
        for (int c = 0; c < 3; ++c) {
            r.Position[c] = p[0][c][n];
            r.Velocity[c] = p[1][c][n];
            if (forces) r.Force[c] = p[2][c][n];
            r.CorrectionSum[c] = p[3][c][n];
        }
        r.CorrectionCount = GetInt(counts + n);
        if (GetMask(pinned + n)) r.Flags |= 1;
    }
}


namespace {

// Four lanes of SSE2, the processors' floor.
struct Lanes4 {
    using F = __m128;
    // Passes is written once against these names, so Lanes4 and Lanes8 must offer the same set
    // with the same meaning.
    static constexpr int W = 4;
    static F Load(const float* p) { return _mm_loadu_ps(p); }
    static void Store(float* p, F v) { _mm_storeu_ps(p, v); }
    static F Set(float x) { return _mm_set1_ps(x); }
    static F Zero() { return _mm_setzero_ps(); }
    static F Add(F a, F b) { return _mm_add_ps(a, b); }
    static F Sub(F a, F b) { return _mm_sub_ps(a, b); }
    static F Mul(F a, F b) { return _mm_mul_ps(a, b); }
    static F Div(F a, F b) { return _mm_div_ps(a, b); }
    static F Sqrt(F a) { return _mm_sqrt_ps(a); }
    // When either value is a NaN the result is b, so the order of the arguments matters.
    static F Max(F a, F b) { return _mm_max_ps(a, b); }
    static F And(F a, F b) { return _mm_and_ps(a, b); }
    // The mask comes first: the result is b where a has no bits set.
    static F AndNot(F a, F b) { return _mm_andnot_ps(a, b); }
    static F Or(F a, F b) { return _mm_or_ps(a, b); }
    // SSE2 has no blend, so this works bit by bit and needs masks with all bits of a lane set or
    // none.
    static F Select(F mask, F a, F b) { return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b)); }
    // Not "greater than": a lane holding a NaN passes this test and CmpNge, while it fails CmpGt
    // and CmpLt.
    static F CmpNle(F a, F b) { return _mm_cmpnle_ps(a, b); }
    static F CmpNge(F a, F b) { return _mm_cmpnge_ps(a, b); }
    static F CmpGt(F a, F b) { return _mm_cmpgt_ps(a, b); }
    static F CmpLt(F a, F b) { return _mm_cmplt_ps(a, b); }
    static F CmpNeq(F a, F b) { return _mm_cmpneq_ps(a, b); }
    static int MoveMask(F a) { return _mm_movemask_ps(a); }
    // The lanes as 32-bit integers.
    static F AddInt(F a, F b) { return _mm_castsi128_ps(_mm_add_epi32(_mm_castps_si128(a), _mm_castps_si128(b))); }
    static F SubInt(F a, F b) { return _mm_castsi128_ps(_mm_sub_epi32(_mm_castps_si128(a), _mm_castps_si128(b))); }
    // Compares with zero, then flips every bit: a count of 3 gives a full mask and 0 an empty one.
    static F NonZeroInt(F a) {
        const __m128i zero = _mm_cmpeq_epi32(_mm_castps_si128(a), _mm_setzero_si128());
        return _mm_castsi128_ps(_mm_xor_si128(zero, _mm_set1_epi32(-1)));
    }
    static F IntToFloat(F a) { return _mm_cvtepi32_ps(_mm_castps_si128(a)); }
    // All bits set in the lanes whose bit is set in bits.
    static F LaneMask(int bits) {
        // Each lane tests its own bit: bits = 5 sets lanes 0 and 2.
        const __m128i lanes = _mm_setr_epi32(1, 2, 4, 8);
        return _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(_mm_set1_epi32(bits), lanes), lanes));
    }
    static F LookUp(const float* table, const uint8_t* index) {
        return _mm_setr_ps(table[index[0]], table[index[1]], table[index[2]], table[index[3]]);
    }
};

using Narrow = Passes<Lanes4>;

bool ProcessorHasWideLanes() {
    // s_Lanes is filled in during static initialization, when the processor data may not have been
    // gathered yet.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

// Every pass reads this plain int afresh, so change it only between steps.
int s_Lanes = ProcessorHasWideLanes() ? 8 : 4;

}  // namespace

namespace clothgrid {
void ApplyForces4(const GridView& g, const GridWind& t, const uint8_t* gustIndex, bool soft, bool stiff,
                  bool flutter, float dt) {
    Narrow::ApplyForces(g, t, gustIndex, soft, stiff, flutter, dt);
}
void CollideSpheres4(const GridView& g, const GridSphere* spheres, size_t count) {
    Narrow::CollideSpheres(g, spheres, count);
}
void RelaxLinks4(const GridView& g) { Narrow::RelaxLinks(g); }
bool LimitLinks4(const GridView& g) { return Narrow::LimitLinks(g); }
}  // namespace clothgrid

int SetClothGridLanes(int lanes) {
    // Anything below 8 gives 4, and a request for 8 or more still gives 4 on a processor without
    // AVX2.
    s_Lanes = lanes >= 8 && ProcessorHasWideLanes() ? 8 : 4;
    return s_Lanes;
}

int GetClothGridLanes() { return s_Lanes; }

void ClothGridArrays::ApplyForces(int flags, float w, const float windVector[3], float flutterSine,
                                  const uint8_t* gustIndex, bool soft, bool stiff, bool flutter, float dt) {
    // The figures of MakeClothWindTerms; those it leaves at -0 in every gust are not added (they
    // change nothing). What the flags alone decide is kept from step to step.
    GridWind& wind = m_Wind;
    if (flags != m_iWindFlags) {
        // Starts from an empty wind, so the side, lift and wave figures of earlier flags do not
        // linger when the new flags have no kind.
        wind = GridWind{};
        wind.HasKind = ClothWindHasKind(flags);
        // The three bits are compared as one value, so flutter counts only when they match
        // exactly.
        wind.HasFlutter = (flags & 0xE000) == CLOTH_FLAG_FLUTTER;
        for (int g = 0; g < CLOTH_GUST_KINDS; ++g) wind.Gust[g] = GustFactor(g);
        wind.Drop = ClothFlutterDrop(flags);
        wind.Gravity = ClothGravity(flags);
        m_iWindFlags = flags;
    }
    // These depend on w and the flutter's sine as well as on the flags, so they are worked out in
    // each step.
    if (wind.HasKind)
        for (int g = 0; g < CLOTH_GUST_KINDS; ++g) {
            const ClothKindTerms k = MakeClothKindTerms(flags, w, wind.Gust[g], flutterSine);
            wind.SideX[g] = k.Side, wind.LiftZ[g] = k.Up, wind.WaveZ[g] = k.Wave;
        }
    for (int c = 0; c < 3; ++c) wind.Wind[c] = windVector[c];
    // Tells Save that the force arrays now hold this cloth's figures and not those of the cloth
    // loaded before it.
    m_bForcesWritten = true;
    if (s_Lanes == 8)
        ApplyForces8(m_View, wind, gustIndex, soft, stiff, flutter, dt);
    else
        ApplyForces4(m_View, wind, gustIndex, soft, stiff, flutter, dt);
}

// Writes to the work arrays, so it belongs between Load and Save. An index outside the cloth is
// ignored. PX + c relies on PX, PY and PZ following one another.
void ClothGridArrays::Pin(int n, const float p[3]) {
    if (n < 0 || n >= m_iCount) return;
    for (int c = 0; c < 3; ++c) Array(PX + c)[n] = p[c];
    SetMask(&Array(PINNED)[n], true);
}


void ClothGridArrays::CollideSpheres(const std::unique_ptr<CPhysicsColSphere>* spheres, size_t count, bool moved) {
    // The flat copies are reused from call to call. A sphere that moved without moved being set
    // keeps its old place here, and every pointer up to count must be set.
    if (moved || m_Spheres.size() != count) {
        m_Spheres.resize(count);
        for (size_t s = 0; s < count; ++s) {
            const CPhysicsColSphere& sphere = *spheres[s];
            const float* c = sphere.GetCenter();
            m_Spheres[s] = {{c[0], c[1], c[2]}, sphere.GetRadius(), sphere.GetRadiusSquared()};
        }
    }
    if (s_Lanes == 8)
        CollideSpheres8(m_View, m_Spheres.data(), count);
    else
        CollideSpheres4(m_View, m_Spheres.data(), count);
}

// Only the view goes in: the link masks and rest lengths come from Build and the vertices from
// Load, so both must have run.
void ClothGridArrays::RelaxLinks() {
    if (s_Lanes == 8)
        RelaxLinks8(m_View);
    else
        RelaxLinks4(m_View);
}

bool ClothGridArrays::LimitLinks() { return s_Lanes == 8 ? LimitLinks8(m_View) : LimitLinks4(m_View); }
