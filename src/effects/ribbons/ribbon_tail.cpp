// The ribbon tail builders: shift the stored crosses back and lay the newest at the head.
#include "effects/ribbons/ribbon_tail.h"

void SetRibbonSegment(RibbonTrail& ribbon, int index, const mat34_t matrix, bool alongFlight) {
    const float h = ribbon.Width * 0.5f;
    const float local[4][3] = {{-h, 0.0f, 0.0f},
                               {h, 0.0f, 0.0f},
                               {0.0f, alongFlight ? -h : 0.0f, alongFlight ? 0.0f : -h},
                               {0.0f, alongFlight ? h : 0.0f, alongFlight ? 0.0f : h}};
    for (int c = 0; c < 4; ++c) {
        vec3_t turned;
        RotateVector(local[c], matrix, turned);
        VectorAdd(ribbon.Position, turned, ribbon.Tails[index][c]);
    }
}

namespace {

// Returns whether the count grew past 1, i.e. segment 1 holds the cross that was newest before.
bool Push(RibbonTrail& r, const mat34_t matrix, bool alongFlight) {
    // The record holds MAX_RIBBON_TAILS segments whatever a type later writes into MaxTails.
    const int bound = r.MaxTails < MAX_RIBBON_TAILS ? r.MaxTails : MAX_RIBBON_TAILS;
    ++r.NumTails;
    if (r.NumTails > bound - 1) r.NumTails = bound - 1;
    for (int k = r.NumTails - 1; k >= 0; --k)
        for (int c = 0; c < 4; ++c) VectorCopy(r.Tails[k][c], r.Tails[k + 1][c]);
    SetRibbonSegment(r, 0, matrix, alongFlight);
    return r.NumTails > 1;
}

}  // namespace

void BuildRibbonTail(RibbonTrail* ribbon, const mat34_t matrix, bool doubleStep) {
    RibbonTrail& r = *ribbon;
    if (doubleStep && Push(r, matrix, false))
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 3; ++k) r.Tails[0][c][k] = (r.Tails[0][c][k] + r.Tails[1][c][k]) * 0.5f;
    Push(r, matrix, false);
}

void BuildRibbonTailWithAxis(RibbonTrail* ribbon, const mat34_t matrix, bool alongFlight) {
    Push(*ribbon, matrix, alongFlight);
}
