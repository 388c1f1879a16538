// The arrays of a grid cloth while it steps, and its passes over them on four lanes and on eight.
#pragma once
#include <cstddef>
#include <cstdint>

namespace clothgrid {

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

// The step's constants (those of the vertex records), here so that the passes need nothing of theirs.
constexpr float kAcceleration = 400.0f;
constexpr float kTearStretch = 20.0f;

// Vertex counts are rounded up to this many lanes and the rooms around them are multiples of it, for
// both widths.
constexpr int kLaneRoom = 8;

// Where a grid's arrays are while it steps.
struct GridView {
    float* Work;        // the run's figures, a thread's
    const float* Data;  // the cloth's
    size_t Pad, Stride;          // of Data
    size_t WorkPad, WorkStride;  // of Work, the same for every cloth the thread steps
    int Columns, Rows, Count;
    bool RelaxDiagonals, Limits;
};

// A step's wind at each gust index (the table's last entry unused), as MakeClothWindTerms works it out.
struct GridWind {
    float Gust[8], SideX[8], LiftZ[8], WaveZ[8];
    float Wind[3];
    float Drop, Gravity;
    bool HasKind, HasFlutter;
};

struct GridSphere {
    float Centre[3];
    float Radius, RadiusSquared;
};

// The force of the wind terms at each vertex's gust index (none on a pinned vertex) and of the
// springs, then the move by it over dt. A stretched spring's scale is by rest / 32 when soft,
// then 3 when stiff, then 2 for a flutter.
// The spheres and the relaxing links each end with the corrections they make.
void ApplyForces4(const GridView& g, const GridWind& t, const uint8_t* gustIndex, bool soft, bool stiff,
                  bool flutter, float dt);
void CollideSpheres4(const GridView& g, const GridSphere* spheres, size_t count);
void RelaxLinks4(const GridView& g);
bool LimitLinks4(const GridView& g);
void ApplyForces8(const GridView& g, const GridWind& t, const uint8_t* gustIndex, bool soft, bool stiff,
                  bool flutter, float dt);
void CollideSpheres8(const GridView& g, const GridSphere* spheres, size_t count);
void RelaxLinks8(const GridView& g);
bool LimitLinks8(const GridView& g);

}  // namespace clothgrid
