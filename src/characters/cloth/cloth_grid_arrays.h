// A grid cloth's vertices as arrays of x, y and z, and the step's passes over them, four or eight vertices at a time.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "characters/cloth/cloth_grid_passes.h"
#include "characters/cloth/physics_vertex.h"

class CPhysicsColSphere;

// The lanes the passes take at once: 8 where the processor has AVX2, else 4. Both give the same bits;
// a test asks for 4 to hold the wide passes to the narrow ones. Returns the lanes now taken.
int SetClothGridLanes(int lanes);
int GetClothGridLanes();

// The grid's links are known by where they start: from vertex n down (n + columns), right (n + 1),
// down-right (n + columns + 1) and up-right (n - columns + 1). Each pass adds to a vertex what its links
// add in link order, so the results are bit for bit those of the passes over the link lists; a lane
// that a link leaves alone adds -0 (or takes away +0), which changes no value.
class ClothGridArrays {
public:
    // False when the links are not those a grid of this size is made with (the records' passes then step it).
    bool Build(int columns, int rows, const PhysicsLink* links, int linkCount);
    bool Built() const { return m_iCount > 0; }
    void Clear();
    // The records' positions, velocities, sums, counts and pins in (to the work arrays of the thread
    // that runs the steps); everything back out, the forces once a step has worked them out.
    void Load(const CPhysicsVertex* v);
    // A crowd's cloths do not stay in the caches from frame to frame: the records and the cloth's own
    // arrays are asked for at once, ahead of Load, so that their lines come in side by side.
    void Prefetch(const CPhysicsVertex* v) const;
    void Save(CPhysicsVertex* v) const;

    // The force of the wind terms at each vertex's gust index (none on a pinned vertex) and of the
    // springs, then the move by it over dt. A stretched spring's scale is by rest / 32 when soft,
    // then 3 when stiff, then 2 for a flutter.
    // The wind is that of MakeClothWindTerms from the same figures.
    void ApplyForces(int flags, float w, const float windVector[3], float flutterSine, const uint8_t* gustIndex,
                     bool soft, bool stiff, bool flutter, float dt);
    // Places a pinned vertex (the fixed row: the moves leave it).
    void Pin(int n, const float p[3]);
    // Each ends with the corrections it makes. The spheres are taken again when they moved (a run
    // places them on its first step) or their number changed.
    void CollideSpheres(const std::unique_ptr<CPhysicsColSphere>* spheres, size_t count, bool moved);
    void RelaxLinks();
    // False at the first link that tears (those after it are not run).
    bool LimitLinks();

private:
    float* Array(int which) const;

    int m_iCount = 0;
    bool m_bForcesWritten = false;  // since Load
    size_t m_WorkPad = 0, m_WorkRounded = 0;  // the room the work arrays need
    // Its work arrays are a thread's, from Load to Save; its other arrays are in m_Data.
    clothgrid::GridView m_View{};
    std::vector<float> m_Data;
    std::vector<clothgrid::GridSphere> m_Spheres;  // as last taken
    clothgrid::GridWind m_Wind{};                  // the last step's
    int m_iWindFlags = -1;                         // the flags m_Wind was made for
};
