// The grid cloth's passes eight vertices at a time, built for processors with AVX2 (and called only on them).
#include <immintrin.h>

#include "characters/cloth/cloth_grid_lanes.h"

using namespace clothgrid;

namespace {

// Eight lanes of AVX2. The comparisons are those of the SSE forms of the same names.
struct Lanes8 {
    using F = __m256;
    static constexpr int W = 8;
    // Takes any address, so a pass may start a block one vertex or one row away from an aligned
    // one.
    static F Load(const float* p) { return _mm256_loadu_ps(p); }
    static void Store(float* p, F v) { _mm256_storeu_ps(p, v); }
    static F Set(float x) { return _mm256_set1_ps(x); }
    static F Zero() { return _mm256_setzero_ps(); }
    static F Add(F a, F b) { return _mm256_add_ps(a, b); }
    static F Sub(F a, F b) { return _mm256_sub_ps(a, b); }
    // Product and sum stay separate operations. A fused one rounds once instead of twice and could
    // differ from the four-lane result in the last bit.
    static F Mul(F a, F b) { return _mm256_mul_ps(a, b); }
    static F Div(F a, F b) { return _mm256_div_ps(a, b); }
    static F Sqrt(F a) { return _mm256_sqrt_ps(a); }
    static F Max(F a, F b) { return _mm256_max_ps(a, b); }
    static F And(F a, F b) { return _mm256_and_ps(a, b); }
    static F AndNot(F a, F b) { return _mm256_andnot_ps(a, b); }
    static F Or(F a, F b) { return _mm256_or_ps(a, b); }
    // The blend looks only at the top bit of each lane and takes its second operand where that bit
    // is set, hence b before a. With full masks it gives what the bitwise form in Lanes4 gives.
    static F Select(F mask, F a, F b) { return _mm256_blendv_ps(b, a, mask); }
    static F CmpNle(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_NLE_US); }
    static F CmpNge(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_NGE_US); }
    static F CmpGt(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_GT_OS); }
    static F CmpLt(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_LT_OS); }
    static F CmpNeq(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_NEQ_UQ); }
    static int MoveMask(F a) { return _mm256_movemask_ps(a); }
    // Integer arithmetic on eight lanes is what needs AVX2; the float operations above need only
    // AVX.
    static F AddInt(F a, F b) { return _mm256_castsi256_ps(_mm256_add_epi32(_mm256_castps_si256(a), _mm256_castps_si256(b))); }
    static F SubInt(F a, F b) { return _mm256_castsi256_ps(_mm256_sub_epi32(_mm256_castps_si256(a), _mm256_castps_si256(b))); }
    static F NonZeroInt(F a) {
        const __m256i zero = _mm256_cmpeq_epi32(_mm256_castps_si256(a), _mm256_setzero_si256());
        return _mm256_castsi256_ps(_mm256_xor_si256(zero, _mm256_set1_epi32(-1)));
    }
    static F IntToFloat(F a) { return _mm256_cvtepi32_ps(_mm256_castps_si256(a)); }
    static F LaneMask(int bits) {
        // Lane k answers to bit k: bits = 129 sets lanes 0 and 7.
        const __m256i lanes = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
        return _mm256_castsi256_ps(_mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(bits), lanes), lanes));
    }
    // The table's eight entries by each lane's index (below 8).
    static F LookUp(const float* table, const uint8_t* index) {
        long long bytes;
        // Reads exactly eight index bytes, at any alignment.
        __builtin_memcpy(&bytes, index, sizeof bytes);
        const __m256i at = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(bytes));
        // Loads all eight floats of the table whatever the indexes are, so the table must be that
        // long. Only the low three bits of an index count: 9 would read entry 1.
        return _mm256_permutevar8x32_ps(_mm256_loadu_ps(table), at);
    }
};

using Wide = Passes<Lanes8>;

}  // namespace

namespace clothgrid {
// Lanes8 is local to this file, and so are the passes made from it. These plain functions are how
// other code reaches them, which keeps the AVX2 forms of the passes from being shared with callers
// on other processors.
void ApplyForces8(const GridView& g, const GridWind& t, const uint8_t* gustIndex, bool soft, bool stiff,
                  bool flutter, float dt) {
    Wide::ApplyForces(g, t, gustIndex, soft, stiff, flutter, dt);
}
void CollideSpheres8(const GridView& g, const GridSphere* spheres, size_t count) {
    Wide::CollideSpheres(g, spheres, count);
}
void RelaxLinks8(const GridView& g) { Wide::RelaxLinks(g); }
bool LimitLinks8(const GridView& g) { return Wide::LimitLinks(g); }
}  // namespace clothgrid
