// The passes of a grid cloth's step over its arrays of x, y and z, written once for any register width.
#pragma once
#include "characters/cloth/cloth_grid_passes.h"

// Each file that includes this instantiates the passes with its own lanes type (in its own unnamed
// namespace), so the four-lane and the eight-lane code never meet in one function: the eight-lane file
// is built for processors with AVX2 and run only on them. Neither has FMA: a product and a sum stay
// two roundings, as in the plain step.
namespace clothgrid {

namespace {
// A figure's array (its first vertex). In each file's own namespace, as the passes are.
inline float* FigureArray(const GridView& g, int which) {
    return which < STATE_FIGURES ? g.Work + static_cast<size_t>(which) * g.WorkStride + g.WorkPad
                                 : const_cast<float*>(g.Data) + static_cast<size_t>(which - STATE_FIGURES) * g.Stride + g.Pad;
}
}  // namespace

// The passes on lanes V: V::F a register of V::W floats, with the operations below.
template <class V>
struct Passes {
    using F = typename V::F;
    static constexpr int W = V::W;

    // Masks hold all bits or none, so either lanes type may pick by any bit.
    static F Select(F mask, F a, F b) { return V::Select(mask, a, b); }
    // a where the mask is set, else -0, for an a that is already +0 outside the mask: added, the lanes
    // left out change nothing, not even a zero's sign.
    static F MaskedOrNegativeZero(F mask, F a) { return V::Or(a, V::AndNot(mask, V::Set(-0.0f))); }
    static F SquaredLength(F x, F y, F z) { return V::Add(V::Add(V::Mul(x, x), V::Mul(y, y)), V::Mul(z, z)); }

    static void ApplyForces(const GridView& grid, const GridWind& t, const uint8_t* gustIndex, bool soft,
                            bool stiff, bool flutter, float dt) {
        const int count = grid.Count, columns = grid.Columns;
        const F drop = V::Set(t.Drop), gravity = V::Set(t.Gravity), damping = V::Set(0.01f);
        const F wind[3] = {V::Set(t.Wind[0]), V::Set(t.Wind[1]), V::Set(t.Wind[2])};
        const bool kind = t.HasKind, gusting = t.HasFlutter;
        float* const p[3] = {FigureArray(grid, PX), FigureArray(grid, PY), FigureArray(grid, PZ)};
        float* const v[3] = {FigureArray(grid, VX), FigureArray(grid, VY), FigureArray(grid, VZ)};
        float* const f[3] = {FigureArray(grid, FX), FigureArray(grid, FY), FigureArray(grid, FZ)};
        const float* pinned = FigureArray(grid, PINNED);
        // Per link start: down's force and mask in T0..T3, right's in T4..T7 (+0 where a spring does not pull).
        float* const out[2][4] = {{FigureArray(grid, T0), FigureArray(grid, T1), FigureArray(grid, T2), FigureArray(grid, T3)},
                                  {FigureArray(grid, T4), FigureArray(grid, T5), FigureArray(grid, T6), FigureArray(grid, T7)}};
        const float* const rests[2] = {FigureArray(grid, DOWN_REST), FigureArray(grid, RIGHT_REST)};
        const float* const slacks[2] = {FigureArray(grid, DOWN_SLACK), FigureArray(grid, RIGHT_SLACK)};
        const float* const linked[2] = {FigureArray(grid, DOWN_LINK), FigureArray(grid, RIGHT_LINK)};
        const int reach[2] = {columns, 1};
        const F least = V::Set(0.001f), over = V::Set(0.01f);
        const F step = V::Set(dt), acceleration = V::Set(kAcceleration);
        uint8_t tail[W] = {};
        // First every spring from the unmoved positions and each vertex's wind, then each vertex's
        // sum and move: two short walks, so a block's forces are not read back before they are stored.
        int pulling = 0;
        for (int n = 0; n < count; n += W) {
            const uint8_t* g = gustIndex + n;
            if (n + W > count) {
                for (int j = 0; j < W; ++j) tail[j] = n + j < count ? gustIndex[n + j] : 0;
                g = tail;
            }
            const F d = V::LookUp(t.Gust, g);
            F force[3];
            for (int c = 0; c < 3; ++c) force[c] = V::Sub(V::Mul(d, wind[c]), V::Mul(damping, V::Load(v[c] + n)));
            if (kind) {
                force[0] = V::Add(force[0], V::LookUp(t.SideX, g));
                force[2] = V::Add(force[2], V::LookUp(t.LiftZ, g));
            }
            if (gusting) force[2] = V::Add(V::Add(force[2], V::LookUp(t.WaveZ, g)), drop);
            force[2] = V::Add(force[2], gravity);
            // A pinned vertex feels no wind.
            const F held = V::Load(pinned + n);
            for (int c = 0; c < 3; ++c) V::Store(f[c] + n, V::AndNot(held, force[c]));

            const F position[3] = {V::Load(p[0] + n), V::Load(p[1] + n), V::Load(p[2] + n)};
            for (int k = 0; k < 2; ++k) {
                const int b = n + reach[k];
                F delta[3];
                for (int c = 0; c < 3; ++c) delta[c] = V::Sub(position[c], V::Load(p[c] + b));
                const F squared = SquaredLength(delta[0], delta[1], delta[2]);
                // Not at or under the slack (a NaN length included) takes the full test.
                F pull = V::And(V::Load(linked[k] + n), V::CmpNle(squared, V::Load(slacks[k] + n)));
                if (!V::MoveMask(pull)) {
                    for (int c = 0; c < 4; ++c) V::Store(out[k][c] + n, V::Zero());
                    continue;
                }
                const F rest = V::Load(rests[k] + n);
                const F len = V::Max(least, V::Sqrt(squared));
                pull = V::And(pull, V::CmpNle(len, V::Add(rest, over)));
                F scale = V::Div(V::Sub(len, rest), len);
                if (soft) scale = V::Mul(scale, V::Div(rest, V::Set(32.0f)));
                if (stiff) scale = V::Mul(scale, V::Set(3.0f));
                if (flutter) scale = V::Mul(scale, V::Set(2.0f));
                for (int c = 0; c < 3; ++c) V::Store(out[k][c] + n, V::And(pull, V::Mul(delta[c], scale)));
                V::Store(out[k][3] + n, pull);
                pulling |= V::MoveMask(pull);
            }
        }
        for (int n = 0; n < count; n += W) {
            F force[3] = {V::Load(f[0] + n), V::Load(f[1] + n), V::Load(f[2] + n)};
            // In link order: down from above and right from the left (this is their B end), then its own
            // down and right (taken away). No spring pulling adds nothing.
            if (pulling) {
                const F fromAbove = V::Load(out[0][3] + n - columns), fromLeft = V::Load(out[1][3] + n - 1);
                for (int c = 0; c < 3; ++c) {
                    F sum = V::Add(force[c], MaskedOrNegativeZero(fromAbove, V::Load(out[0][c] + n - columns)));
                    sum = V::Add(sum, MaskedOrNegativeZero(fromLeft, V::Load(out[1][c] + n - 1)));
                    sum = V::Sub(sum, V::Load(out[0][c] + n));
                    force[c] = V::Sub(sum, V::Load(out[1][c] + n));
                    V::Store(f[c] + n, force[c]);
                }
            }
            const F held = V::Load(pinned + n);
            const bool any = V::MoveMask(held) != 0;
            for (int c = 0; c < 3; ++c) {
                const F position = V::Load(p[c] + n);
                const F oldV = V::Load(v[c] + n);
                const F newV = V::Add(oldV, V::Mul(V::Mul(force[c], acceleration), step));
                const F newP = V::Add(position, V::Mul(newV, step));
                V::Store(v[c] + n, any ? Select(held, oldV, newV) : newV);
                V::Store(p[c] + n, any ? Select(held, position, newP) : newP);
            }
        }
    }

    // The corrections of a pass's blocks of W vertices, given their positions, sums and counts: a
    // position moves by its sum over its count (at least 1) unless pinned, and sum and count go to
    // zero; without a correction in the block the sums and count are only stored.
    struct Corrections {
        float* Positions[3];
        float* Sums[3];
        float* Counts;
        const float* Pinned;
        explicit Corrections(const GridView& grid)
            : Positions{FigureArray(grid, PX), FigureArray(grid, PY), FigureArray(grid, PZ)},
              Sums{FigureArray(grid, SX), FigureArray(grid, SY), FigureArray(grid, SZ)},
              Counts(FigureArray(grid, COUNT)),
              Pinned(FigureArray(grid, PINNED)) {}
        [[gnu::always_inline]] inline void operator()(int n, F x, F y, F z, F sx, F sy, F sz, F k) const {
            const F position[3] = {x, y, z}, sum[3] = {sx, sy, sz};
            const F corrected = V::NonZeroInt(k);
            if (!V::MoveMask(corrected)) {
                for (int c = 0; c < 3; ++c) V::Store(Sums[c] + n, sum[c]);
                V::Store(Counts + n, k);
                return;
            }
            constexpr int kAll = (1 << W) - 1;
            const F moves = V::AndNot(V::Load(Pinned + n), corrected);
            const F by = V::Max(V::IntToFloat(k), V::Set(1.0f));
            const bool all = V::MoveMask(moves) == kAll;
            for (int c = 0; c < 3; ++c) {
                const F newP = V::Add(position[c], V::Div(sum[c], by));
                V::Store(Positions[c] + n, all ? newP : Select(moves, newP, position[c]));
                V::Store(Sums[c] + n, all ? V::Zero() : V::AndNot(corrected, sum[c]));
            }
            V::Store(Counts + n, V::Zero());
        }
    };

    // The spheres' pushes, each vertex meeting them in list order, then the corrections they make
    // (as a pass of their own after all pushes would: a vertex's correction needs only its own figures).
    static void CollideSpheres(const GridView& grid, const GridSphere* spheres, size_t sphereCount) {
        const int count = grid.Count;
        float *px = FigureArray(grid, PX), *py = FigureArray(grid, PY), *pz = FigureArray(grid, PZ);
        float *sx = FigureArray(grid, SX), *sy = FigureArray(grid, SY), *sz = FigureArray(grid, SZ), *counts = FigureArray(grid, COUNT);
        const F tiny = V::Set(0.01f);
        const Corrections correct(grid);
        for (int n = 0; n < count; n += W) {
            const F x = V::Load(px + n), y = V::Load(py + n), z = V::Load(pz + n);
            F ax = V::Load(sx + n), ay = V::Load(sy + n), az = V::Load(sz + n);
            F hits = V::Load(counts + n);
            bool touched = false;
            for (size_t s = 0; s < sphereCount; ++s) {
                const GridSphere& sphere = spheres[s];
                F dx = V::Sub(x, V::Set(sphere.Centre[0])), dy = V::Sub(y, V::Set(sphere.Centre[1]));
                F dz = V::Sub(z, V::Set(sphere.Centre[2]));
                const F squared = SquaredLength(dx, dy, dz);
                F hit = V::CmpNge(squared, V::Set(sphere.RadiusSquared));
                if (!V::MoveMask(hit)) continue;
                F len = V::Sqrt(squared);
                // At the centre the push goes along x.
                const F centred = V::CmpLt(len, tiny);
                dx = Select(centred, tiny, dx);
                dy = V::AndNot(centred, dy);
                dz = V::AndNot(centred, dz);
                len = Select(centred, tiny, len);
                const F radius = V::Set(sphere.Radius);
                hit = V::And(hit, V::CmpNge(len, radius));
                const F k = V::Div(V::Sub(radius, len), len);
                // A correction sum is never -0 (it starts a step at +0, and adding or taking away gives -0
                // only to a -0), so the +0 of a lane that is not pushed leaves it as it is.
                ax = V::Add(ax, V::And(hit, V::Mul(dx, k)));
                ay = V::Add(ay, V::And(hit, V::Mul(dy, k)));
                az = V::Add(az, V::And(hit, V::Mul(dz, k)));
                hits = V::SubInt(hits, hit);
                touched = true;
            }
            // Untouched, a block's sums and count are as they were: zero, unless a vertex came in
            // with a correction of its own.
            if (!touched && !V::MoveMask(V::NonZeroInt(hits))) continue;
            correct(n, x, y, z, ax, ay, az, hits);
        }
    }

    static void RelaxLinks(const GridView& grid) {
        const int count = grid.Count;
        const int columns = grid.Columns;
        const float *px = FigureArray(grid, PX), *py = FigureArray(grid, PY), *pz = FigureArray(grid, PZ);
        // Per link start: the share of right in T0..T2, down-right in T3..T5, up-right in T6..T8 (+0 where none).
        struct Kind {
            int reach;
            const float* rest;
            const float* linked;
            float* share[3];
        } kinds[3] = {{1, FigureArray(grid, RIGHT_REST), FigureArray(grid, RIGHT_LINK), {FigureArray(grid, T0), FigureArray(grid, T1), FigureArray(grid, T2)}},
                      {columns + 1, FigureArray(grid, DIAGONAL_REST), FigureArray(grid, DIAGONAL_LINK),
                       {FigureArray(grid, T3), FigureArray(grid, T4), FigureArray(grid, T5)}},
                      {1 - columns, FigureArray(grid, RISING_REST), FigureArray(grid, RISING_LINK),
                       {FigureArray(grid, T6), FigureArray(grid, T7), FigureArray(grid, T8)}}};
        const bool diagonals = grid.RelaxDiagonals;
        const int kindCount = diagonals ? 3 : 1;
        const F least = V::Set(0.001f), half = V::Set(0.5f);
        for (int n = 0; n < count; n += W) {
            const F x = V::Load(px + n), y = V::Load(py + n), z = V::Load(pz + n);
            for (int k = 0; k < kindCount; ++k) {
                const Kind& kind = kinds[k];
                const int b = n + kind.reach;
                const F dx = V::Sub(x, V::Load(px + b)), dy = V::Sub(y, V::Load(py + b));
                const F dz = V::Sub(z, V::Load(pz + b));
                const F len = V::Max(least, V::Sqrt(SquaredLength(dx, dy, dz)));
                const F scale = V::Div(V::Mul(V::Sub(len, V::Load(kind.rest + n)), half), len);
                const F linkedMask = V::Load(kind.linked + n);
                V::Store(kind.share[0] + n, V::And(linkedMask, V::Mul(dx, scale)));
                V::Store(kind.share[1] + n, V::And(linkedMask, V::Mul(dy, scale)));
                V::Store(kind.share[2] + n, V::And(linkedMask, V::Mul(dz, scale)));
            }
        }
        // Each vertex takes its links' shares in link order: down-right from above-left, right from the
        // left, its own right, down-right and up-right (taken away), then up-right from below-left. A sum
        // is never -0 (see CollideSpheres), so the +0 share of a link that is not there changes nothing.
        // Then each vertex's correction, as a pass of its own would make it: the shares are all taken.
        float* sums[3] = {FigureArray(grid, SX), FigureArray(grid, SY), FigureArray(grid, SZ)};
        const int aboveLeft = -columns - 1, belowLeft = columns - 1;
        float* counts = FigureArray(grid, COUNT);
        const float* degrees = FigureArray(grid, RELAX_DEGREE);
        const Corrections correct(grid);
        for (int m = 0; m < count; m += W) {
            F total[3];
            for (int c = 0; c < 3; ++c) {
                F& sum = total[c];
                sum = V::Load(sums[c] + m);
                if (diagonals) sum = V::Add(sum, V::Load(kinds[1].share[c] + m + aboveLeft));
                sum = V::Add(sum, V::Load(kinds[0].share[c] + m - 1));
                sum = V::Sub(sum, V::Load(kinds[0].share[c] + m));
                if (diagonals) {
                    sum = V::Sub(sum, V::Load(kinds[1].share[c] + m));
                    sum = V::Sub(sum, V::Load(kinds[2].share[c] + m));
                    sum = V::Add(sum, V::Load(kinds[2].share[c] + m + belowLeft));
                }
            }
            correct(m, V::Load(px + m), V::Load(py + m), V::Load(pz + m), total[0], total[1], total[2],
                    V::AddInt(V::Load(counts + m), V::Load(degrees + m)));
        }
    }

    static bool LimitLinks(const GridView& grid) {
        if (!grid.Limits) return true;
        const int columns = grid.Columns, links = (grid.Rows - 1) * grid.Columns;
        float *px = FigureArray(grid, PX), *py = FigureArray(grid, PY), *pz = FigureArray(grid, PZ);
        const float *pinned = FigureArray(grid, PINNED), *least = FigureArray(grid, LIMIT_MIN), *rest = FigureArray(grid, DOWN_REST);
        const float *nearSquared = FigureArray(grid, LIMIT_NEAR), *farSquared = FigureArray(grid, LIMIT_FAR);
        const F tooShort = V::Set(0.001f), tear = V::Set(kTearStretch);
        // Link n holds vertex n + columns from vertex n: W links at once that move none of each other's
        // A ends (fewer on a grid under W columns), walking down the rows.
        const int block = columns < W ? columns : W;
        for (int i = 0; i < links; i += block) {
            const int lanes = links - i < block ? links - i : block;
            int active = ((1 << lanes) - 1) & ~V::MoveMask(V::Load(pinned + i + columns));
            const int b = i + columns;
            const F dx = V::Sub(V::Load(px + b), V::Load(px + i)), dy = V::Sub(V::Load(py + b), V::Load(py + i));
            const F dz = V::Sub(V::Load(pz + b), V::Load(pz + i));
            const F squared = SquaredLength(dx, dy, dz);
            // Strictly between the two lengths nothing moves and nothing tears.
            active &= ~V::MoveMask(V::And(V::CmpGt(squared, V::Load(nearSquared + i)),
                                          V::CmpLt(squared, V::Load(farSquared + i))));
            if (!active) continue;
            const F len = V::Max(tooShort, V::Sqrt(squared));
            const F restLength = V::Load(rest + i), minLength = V::Load(least + i);
            // A tear stops the pass at its link: the links before it move, those after it do not.
            const int torn = active & V::MoveMask(V::CmpGt(len, V::Mul(tear, restLength)));
            if (torn) active &= (torn & -torn) - 1;
            // Over the rest length: the rest length; else under the minimum: the minimum; else the length.
            const F overRest = V::CmpGt(len, restLength), under = V::CmpLt(len, minLength);
            const F target = Select(overRest, restLength, Select(under, minLength, len));
            active &= V::MoveMask(V::CmpNeq(target, len));
            if (active) {
                const F moves = V::LaneMask(active);
                const F pull = V::Sub(len, target);
                const F d[3] = {dx, dy, dz};
                float* p[3] = {px + b, py + b, pz + b};
                for (int c = 0; c < 3; ++c) {
                    const F old = V::Load(p[c]);
                    V::Store(p[c], Select(moves, V::Sub(old, V::Div(V::Mul(d[c], pull), len)), old));
                }
            }
            if (torn) return false;
        }
        return true;
    }
};

}  // namespace clothgrid
