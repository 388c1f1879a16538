// The grid cloth hung from a bone of its owner's model: creation, the step, collisions, tearing and drawing.
#include "characters/cloth/physics_cloth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "core/error_report.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "platform/gl_api.h"

// Moves a cloth of vertices joined by links, and draws it as textured quads. Create lays out the
// vertices, measures the links from them and hands the finished links to the grid arrays. A run
// first takes a copy of the outside world (heading, clocks, bones, wind) into m_Inputs, and each
// step then goes through wind, forces, sphere collisions, link relaxing and length limits in that
// order. RunSteps takes the steps on the grid arrays when they are built and on the vertex records
// otherwise, so a change to one route has to be matched in the other. A step returns false when a
// link tears or there is no owner, and that ends the run.
float g_ClothWind = 0.0f;
float g_ClothWindVector[3] = {0.0f, 0.0f, 0.0f};

namespace {
constexpr int MAX_CLOTH_VERTICES = 32767;  // link ends are 16-bit
constexpr int FLARE_TEXTURE = 32002;

// A link end as a byte offset into the vertex array (ends are never negative).
uint32_t EndOffset(int16_t vertex) {
    return static_cast<uint32_t>(vertex) * static_cast<uint32_t>(sizeof(CPhysicsVertex));
}
// The offset has to come from EndOffset, which has already multiplied by the record size. It is
// relative to the array's start, so stored links stay valid if the array's memory moves.
CPhysicsVertex& End(CPhysicsVertex* vertices, uint32_t offset) {
    return *reinterpret_cast<CPhysicsVertex*>(reinterpret_cast<char*>(vertices) + offset);
}

// A parabola across the row: 0 in the middle and 10 at both edges. With 5 columns, columns 0 to 4
// give 10, 2.5, 0, 2.5 and 10. It needs at least 2 columns, or the division is by zero.
float EdgeDrop(int column, int columns) {
    const float e = 2.0f * std::fabs(static_cast<float>(column) / static_cast<float>(columns - 1) - 0.5f);
    return 10.0f * e * e;
}
}  // namespace

// Leaves m_Colliders alone, so spheres outlast a Reset; Release drops them as well. Zeroing the
// flags matters because Create adds its flags to those already there.
void CPhysicsCloth::Reset() {
    m_pOwner = nullptr;
    m_iBone = 0;
    m_iFrontTexture = m_iBackTexture = 0;
    m_iFlags = 0;
    m_fOffset[0] = m_fOffset[1] = m_fOffset[2] = 0.0f;
    m_fWidth = m_fHeight = 1.0f;
    m_iColumns = m_iRows = 0;
    m_iVertexCount = 0;
    m_Vertices.clear();
    m_iLinkCount = 0;
    m_Links.clear();
    ClearLinkKinds();
    m_FixedPoints.clear();
    m_fWind = 0.0f;
    m_fWindVector[0] = m_fWindVector[1] = m_fWindVector[2] = 0.0f;
    m_GustIndex.clear();
    // No vertex has this number, so the next UpdateGustIndex is bound to rebuild its table.
    m_iGustVertex = -1;
    m_Inputs = ClothStepInputs{};
    m_Grid.Clear();
    // Until SetWindRange is called, a gusty cloth has a constant strength: any draw % 1 is 0, and
    // (0 + 1) / 100 = 0.01.
    m_byWindRange = m_byWindBase = 1;
    m_fColumnSpacing = m_fRowSpacing = 1.0f;
}

void CPhysicsCloth::Release() {
    m_Colliders.clear();
    Reset();
}

// linkRoom is the size of m_Links, while m_iLinkCount says how many entries are in use, from 0
// here. The grid arrays are cleared too, since they were built for the former vertices and links.
void CPhysicsCloth::AllocateVertices(int count, int linkRoom) {
    m_iVertexCount = count;
    m_iGustVertex = -1;
    m_Vertices.assign(static_cast<size_t>(count), CPhysicsVertex{});
    for (CPhysicsVertex& v : m_Vertices) v.Clear();
    m_iLinkCount = 0;
    m_Links.assign(static_cast<size_t>(linkRoom), PhysicsLink{});
    ClearLinkKinds();
    m_Grid.Clear();
}

// The lists of one kind run in parallel, entry i of each belonging to the same link, so they have
// to be emptied together.
void CPhysicsCloth::ClearLinkKinds() {
    m_SpringLinks.clear();
    m_SpringSlackSquared.clear();
    m_RelaxLinks.clear();
    m_RelaxRest.clear();
    m_LimitLinks.clear();
    for (std::vector<float>* figures : {&m_LimitMin, &m_LimitRest, &m_LimitNear, &m_LimitFar}) figures->clear();
}

// Stores the link in m_Links and copies what a pass needs into the list of each kind its flags
// name, so each pass walks its own links in the order they were added. A link with no flags stays
// in m_Links alone. Once the room given to AllocateVertices is used up, further links are dropped
// without a word.
void CPhysicsCloth::AddLink(int a, int b, float minLength, float restLength, uint8_t flags) {
    if (m_iLinkCount >= static_cast<int>(m_Links.size())) return;
    PhysicsLink& l = m_Links[m_iLinkCount++];
    l.VertexA = static_cast<int16_t>(a);
    l.VertexB = static_cast<int16_t>(b);
    l.MinLength = minLength;
    l.RestLength = restLength;
    l.Flags = flags;
    const uint32_t ea = EndOffset(l.VertexA), eb = EndOffset(l.VertexB);
    if (flags & LINK_SPRING) {
        // The sum is made in float, as the spring pass makes it, and squared in double, where the
        // square of a float is exact. For a rest length of 10 the limit is 10.01 squared, about
        // 100.2, and a spring at or under it is passed over without a square root.
        const double slack = static_cast<double>(restLength + 0.01f);
        m_SpringLinks.push_back({ea, eb, restLength});
        m_SpringSlackSquared.push_back(FloatAtOrBelow(slack * slack));
    }
    if (flags & LINK_RELAX) {
        m_RelaxLinks.push_back({ea, eb});
        m_RelaxRest.push_back(restLength);
    }
    if (flags & LINK_LIMIT) {
        // The minimum gets the same 0.001 floor that LimitLinks puts under a measured length. With
        // a minimum of 8 and a rest of 10 the squares are 64 and 100, so a squared length of 81
        // needs neither a root nor a move.
        const double lo = static_cast<double>(minLength < 0.001f ? 0.001f : minLength);
        const double hi = static_cast<double>(restLength);
        // LimitLinks measures links in fours before moving any, which holds only if no earlier
        // link of the four moves an end of this one. With 6 links stored, 6 / 4 * 4 = 4, so links
        // 4 and 5 are looked at. On a grid 3 columns wide the links 0-3, 1-4, 2-5, 3-6 make a four
        // whose last starts at the vertex the first one moves, so it is not apart.
        bool apart = true;
        for (size_t j = m_LimitLinks.size() / 4 * 4; j < m_LimitLinks.size(); ++j)
            apart = apart && m_LimitLinks[j].B != ea && m_LimitLinks[j].B != eb;
        m_LimitLinks.push_back({ea, eb, l.VertexB, apart});
        m_LimitMin.push_back(minLength);
        m_LimitRest.push_back(restLength);
        m_LimitNear.push_back(FloatAtOrBelow(lo * lo));
        m_LimitFar.push_back(FloatAtOrAbove(hi * hi));
    }
}

BmdModel* CPhysicsCloth::OwnerModel() const { return m_pOwner ? GetModel(m_pOwner->Type) : nullptr; }

// Null when there is no owner, no model, no bone transforms, or a bone number out of range.
// Callers take null as "no bone" and leave the points where they are.
const float (*CPhysicsCloth::OwnerBoneMatrix(int bone) const)[4] {
    BmdModel* model = OwnerModel();
    if (!model || !m_pOwner->BoneTransform || bone < 0 || bone >= model->BoneCount) return nullptr;
    return m_pOwner->BoneTransform[bone];
}

// Reads Placed, Scale and Origin from m_Inputs, so TakeStepInputs has to come first. A coordinate
// the matrix takes to 10 becomes 115 with a scale of 1.5 and an origin of 100.
void CPhysicsCloth::PlacePoint(const float (*matrix)[4], const float p[3], float out[3]) const {
    if (!m_Inputs.Placed) {
        TransformVector(p, matrix, out);
        return;
    }
    // The model's world placement, with the scale and origin it had for this owner.
    float q[3];
    TransformVector(p, matrix, q);
    for (int c = 0; c < 3; ++c) out[c] = q[c] * m_Inputs.Scale + m_Inputs.Origin[c];
}

// Copies what the steps read from outside the cloth, so that a run sees one unchanging state even
// if the owner or its bones move on meanwhile. It also starts a new run: prepared draws are
// dropped, and the fixed row and the spheres are marked as still to be placed.
void CPhysicsCloth::TakeStepInputs() {
    ClothStepInputs& in = m_Inputs;
    in.Heading = m_pOwner ? m_pOwner->Angle[2] : 0.0f;
    // An owner's pieces share its heading and a frame's cloths the clock: the sines of the last ones
    // are kept (the same figures give the same bits).
    struct Sines {
        // The flags are needed because the starting figures are not a real result: a heading of 0
        // turns into 180 degrees, whose cosine is -1, not the 1 held here.
        bool HasHeading = false, HasTime = false;
        float Heading = 0.0f, Sine = 0.0f, Cosine = 1.0f;
        float Time = 0.0f, Flutter = 0.0f;
    };
    thread_local Sines kept;
    // Compares bits rather than values, so 0 and -0 count as different and an unchanged NaN as the
    // same.
    if (!kept.HasHeading || std::memcmp(&kept.Heading, &in.Heading, sizeof(float)) != 0) {
        kept.HasHeading = true;
        const float heading = (180.0f + in.Heading) * Q_PI / 180.0f;
        kept.Heading = in.Heading;
        kept.Sine = std::sin(heading);
        kept.Cosine = std::cos(heading);
    }
    if (!kept.HasTime || std::memcmp(&kept.Time, &g_fWorldTime, sizeof(float)) != 0) {
        kept.HasTime = true;
        kept.Time = g_fWorldTime;
        kept.Flutter = std::sin(0.003f * g_fWorldTime);
    }
    in.HeadingSine = kept.Sine;
    in.HeadingCosine = kept.Cosine;
    in.SharedWind = g_ClothWind;
    in.WindyWorld = g_MapManager.WorldActive == 55;
    in.LogicTick = g_iLogicTickCount;
    in.FlutterSine = kept.Flutter;
    const BmdModel* model = OwnerModel();
    in.Placed = model != nullptr;
    if (model) {
        in.Scale = model->Scale;
        for (int c = 0; c < 3; ++c) in.Origin[c] = model->Origin[c];
    }
    // With no matrix for the bone, out keeps its old contents, so readers have to look at the
    // present flag first.
    auto copy = [this](int bone, bool& present, float (&out)[3][4]) {
        const float (*m)[4] = OwnerBoneMatrix(bone);
        present = m != nullptr;
        if (m)
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c) out[r][c] = m[r][c];
    };
    copy(m_iBone, in.HasFixedBone, in.FixedBone);
    in.ColliderBones.resize(m_Colliders.size());
    for (size_t i = 0; i < m_Colliders.size(); ++i)
        copy(m_Colliders[i]->GetBone(), in.ColliderBones[i].Present, in.ColliderBones[i].Matrix);
    // A run that ended early leaves draws unused; they must not carry over into the next run.
    in.Randoms.clear();
    in.NextRandom = 0;
    in.FixedRowPlaced = in.CollidersPlaced = false;
}

// Hands out the draws PrepareSteps queued, in order, and draws afresh once they run out. Simulate
// and Move queue none, so their steps draw as they go.
int CPhysicsCloth::NextRandom() {
    ClothStepInputs& in = m_Inputs;
    if (in.NextRandom < in.Randoms.size()) return in.Randoms[in.NextRandom++];
    return Random();
}

// Takes the inputs and makes the random draws ahead of the steps, so RunPreparedSteps need not
// touch the shared generator.
void CPhysicsCloth::PrepareSteps(int steps) {
    TakeStepInputs();
    // The draws each step makes, in its order: the wind strength, then the arch's own.
    const bool gusty = (m_iFlags & 0x300) == CLOTH_FLAG_GUSTY;
    // Has to match the calls of NextRandom in TakeWind, or later steps would get another step's
    // draw. A gusty arch with a range takes 2 draws a step, so 3 steps queue 6. A gusty cloth does
    // not take the windy world's draw.
    const int perStep = (gusty ? (m_byWindRange ? 1 : 0) : (m_Inputs.WindyWorld ? 1 : 0)) +
                        ((m_iFlags & 0xC) == CLOTH_FLAG_ARCH ? 1 : 0);
    for (int i = 0; i < steps * perStep; ++i) m_Inputs.Randoms.push_back(Random());
}

// Expects PrepareSteps just before it, for at least as many steps. A second run on the same inputs
// would find the fixed row and the spheres marked as placed and would not follow the bones.
bool CPhysicsCloth::RunPreparedSteps(float dt, int steps) {
    if (m_Grid.Built()) m_Grid.Prefetch(m_Vertices.data());
    return RunSteps(dt, steps);
}

// The number of steps shares one set of inputs. On the array route the vertex records are out of
// date between Load and Save, so nothing in between may read positions from m_Vertices.
bool CPhysicsCloth::RunSteps(float dt, int steps) {
    if (!m_Grid.Built()) {
        for (int i = 0; i < steps; ++i)
            if (!Step(dt)) return false;
        return true;
    }
    m_Grid.Load(m_Vertices.data());
    // The gust vertex follows the tick, which the run's inputs hold: once a run is each step.
    UpdateGustIndex();
    bool whole = true;
    for (int i = 0; i < steps && whole; ++i) whole = StepOnArrays(dt);
    // Also done after a step that failed, so the records show the cloth as it was when it stopped.
    m_Grid.Save(m_Vertices.data());
    return whole;
}

// Returns false only for a refused size, before anything is changed. Otherwise the order counts:
// inputs, vertices, links measured from those vertices, the fixed row, and last the grid arrays
// made from the finished links.
bool CPhysicsCloth::Create(OBJECT* owner, int bone, float offsetX, float offsetY, float offsetZ, int columns,
                           int rows, float width, float height, int frontTexture, int backTexture, int flags) {
    // Fewer than 2 columns or rows would make the spacings divide by zero. Dividing the maximum by
    // rows avoids an overflowing product: for 200 rows 32767 / 200 = 163, so 163 columns pass and
    // 164 are refused.
    if (columns < 2 || rows < 2 || columns > MAX_CLOTH_VERTICES / rows) {
        g_ErrorReport.Write("Cloth: a grid of %d x %d is refused.\r\n", columns, rows);
        return false;
    }
    m_pOwner = owner;
    m_iBone = bone;
    m_iFrontTexture = frontTexture;
    m_iBackTexture = backTexture;
    m_fOffset[0] = offsetX, m_fOffset[1] = offsetY, m_fOffset[2] = offsetZ;
    m_iFlags |= flags;
    m_fWidth = width;
    m_fHeight = height;
    m_iColumns = columns;
    m_iRows = rows;
    // Room for twice the right and down links, which also covers the diagonals. For 4 columns and
    // 3 rows there are 9 right and 8 down links, so the room is 34; with 6 down-right and 3
    // up-right diagonals, 26 are used.
    AllocateVertices(columns * rows, 2 * ((columns - 1) * rows + (rows - 1) * columns));
    m_fColumnSpacing = width / static_cast<float>(columns - 1);
    m_fRowSpacing = height / static_cast<float>(rows - 1);

    // Needed before the loop below, because PlacePoint reads the model's scale and origin from the
    // inputs.
    TakeStepInputs();
    static const vec3_t kNoAngle = {0.0f, 0.0f, 0.0f};
    float placement[3][4];
    EulerToMatrix(owner ? owner->Angle : kNoAngle, placement);
    const float (*boneMatrix)[4] = OwnerBoneMatrix(bone);
    // The starting placement takes its rotation from the owner's angles and its position from the
    // bone, or zero without one.
    for (int i = 0; i < 3; ++i) placement[i][3] = boneMatrix ? boneMatrix[i][3] : 0.0f;

    const int shape = m_iFlags & 0xC, edge = m_iFlags & 0x3;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int n = r * columns + c;
            float w = width;
            // The top row has 0.6 of the width and the bottom row the whole. With 5 rows and a
            // width of 100 the rows are 60, 70, 80, 90 and 100 wide.
            if (shape == CLOTH_FLAG_TRAPEZOID)
                w = (0.6f + (1.0f - 0.6f) * static_cast<float>(r) / static_cast<float>(rows - 1)) * width;
            const float s = w / static_cast<float>(columns - 1);
            const float down = static_cast<float>(r) * height / static_cast<float>(rows - 1);
            float p[3];
            // An arch starts its columns at 0 instead of centring them, and its rows go up the
            // third axis where the other shapes go down. Its depth runs from -30 at the first
            // column to about 70 in the middle and back.
            if (shape == CLOTH_FLAG_ARCH) {
                p[0] = static_cast<float>(c) * s;
                p[1] = 100.0f * std::sin(3.14f * static_cast<float>(c) / static_cast<float>(columns - 1)) - 30.0f;
                p[2] = down;
            } else {
                p[0] = static_cast<float>(c) * s - 0.5f * w;
                p[1] = 20.0f;
                p[2] = -down;
            }
            if (edge == CLOTH_FLAG_CURVED) p[1] -= EdgeDrop(c, columns);
            // Replaces the depth outright, the arch's included.
            if (edge == CLOTH_FLAG_FLAT) p[1] = 0.0f;
            WriteVertexToMesh(n, p);
            float world[3] = {p[0], p[1], p[2]};
            // Without a bone the local point itself serves as the world position.
            if (boneMatrix) PlacePoint(placement, p, world);
            m_Vertices[n].SetPosition(world[0], world[1], world[2], false);
        }

    const bool stiff = (m_iFlags & 0x300) == CLOTH_FLAG_STIFF;
    // Lengths are measured between the vertices as they now stand, so every vertex must be placed
    // before the first link is made. A distance of 10 gives a rest length of 10 and a minimum of
    // 8.
    auto link = [&](int a, int b, uint8_t linkFlags) {
        float d[3];
        const float len = m_Vertices[a].GetDistance(m_Vertices[b], d);
        AddLink(a, b, 0.8f * len, len, linkFlags);
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int n = r * columns + c;
            // A stiff cloth has no length limits and its diagonals have no flags: they are stored,
            // but no pass list takes them. The order of these calls is the order in which the
            // passes add up their forces and shares.
            if (r < rows - 1) link(n, n + columns, stiff ? LINK_SPRING : LINK_SPRING | LINK_LIMIT);
            if (c < columns - 1) {
                link(n, n + 1, LINK_RELAX | LINK_SPRING);
                if (r < rows - 1) link(n, n + columns + 1, stiff ? 0 : LINK_RELAX);
                // Starts at row 2: no up-right diagonal joins row 1 to the fixed row.
                if (r > 1) link(n, n - columns + 1, stiff ? 0 : LINK_RELAX);
            }
        }
    // The fixed row is set after the links are measured, so moving it here leaves the rest lengths
    // as they are.
    MakeFixedPoints();
    UpdateFixedVertices(placement);
    m_Grid.Build(columns, rows, m_Links.data(), m_iLinkCount);
    return true;
}

// Works out the top row in the bone's own axes, one point per column, so that each run can place
// it from the bone's current matrix. The bound on the vertex count keeps UpdateFixedVertices
// inside the array.
void CPhysicsCloth::MakeFixedPoints() {
    const int shape = m_iFlags & 0xC, edge = m_iFlags & 0x3;
    float w = m_fWidth, s = m_fColumnSpacing;
    if (shape == CLOTH_FLAG_TRAPEZOID) {
        w = 0.6f * m_fWidth;
        s = w / static_cast<float>(m_iColumns - 1);
    }
    m_FixedPoints.clear();
    for (int c = 0; c < m_iColumns && c < m_iVertexCount; ++c) {
        float a[3] = {static_cast<float>(c) * s - 0.5f * w + m_fOffset[0], m_fOffset[1], m_fOffset[2]};
        // Takes the place of the height offset rather than adding to it: from -110 at the first
        // column to about 20 in the middle. The shift and the curve below are applied on top.
        if (shape == CLOTH_FLAG_ARCH)
            a[1] = 130.0f * std::sin(3.14f * static_cast<float>(c) / static_cast<float>(m_iColumns - 1)) - 110.0f;
        if ((m_iFlags & 0x30) == CLOTH_FLAG_SHIFTED) a[0] += 5.0f, a[1] += 10.0f;
        if (edge == CLOTH_FLAG_CURVED) a[1] -= EdgeDrop(c, m_iColumns);
        // The cloth's axes are turned into the bone's: (5, 20, 0) is stored as (0, -20, 5).
        // PlaceColliders turns a sphere's offset in the same way.
        m_FixedPoints.push_back({a[2], -a[1], a[0]});
    }
}

// Point c belongs to vertex c, as the fixed row is the first one. The last argument pins the
// vertex, so forces and limits leave it where it is put.
void CPhysicsCloth::UpdateFixedVertices(const float (*matrix)[4]) {
    for (size_t c = 0; c < m_FixedPoints.size(); ++c) {
        float out[3];
        PlacePoint(matrix, m_FixedPoints[c].data(), out);
        m_Vertices[c].SetPosition(out[0], out[1], out[2], true);
    }
}

// The cloth owns the sphere until Release. Its offset is relative to the bone, and its centre is
// worked out in the first step of the next run.
void CPhysicsCloth::AddCollisionSphere(float offsetX, float offsetY, float offsetZ, float radius, int bone) {
    auto sphere = std::make_unique<CPhysicsColSphere>();
    sphere->SetSphere(offsetX, offsetY, offsetZ, radius, bone);
    m_Colliders.push_back(std::move(sphere));
}

// Used by gusty cloths alone. With a base of 10 and a range of 5, a draw of 7 gives (7 % 5 + 10) /
// 100 = 0.12.
void CPhysicsCloth::SetWindRange(uint8_t base, uint8_t range) {
    m_byWindBase = base;
    m_byWindRange = range;
}

bool CPhysicsCloth::Simulate(float dt, int steps) {
    if (m_Grid.Built()) m_Grid.Prefetch(m_Vertices.data());
    // Nothing the inputs hold changes between these steps: taking them once is taking them each step.
    TakeStepInputs();
    return RunSteps(dt, steps);
}

bool CPhysicsCloth::Move(float dt) {
    TakeStepInputs();
    return RunSteps(dt, 1);
}

// One step on the vertex records; StepOnArrays does the same in the same order on the grid arrays.
// The wind comes first because the forces use it, and the constraints last because they correct
// the moved positions.
bool CPhysicsCloth::Step(float dt) {
    if (!TakeWind()) return false;
    ApplyForces(dt);
    return Constrain();
}

bool CPhysicsCloth::StepOnArrays(float dt) {
    if (!TakeWind()) return false;
    m_Grid.ApplyForces(m_iFlags, m_fWind, m_fWindVector, m_Inputs.FlutterSine, m_GustIndex.data(),
                       (m_iFlags & CLOTH_FLAG_SOFT) != 0,
                       (m_iFlags & 0x300) == CLOTH_FLAG_STIFF, (m_iFlags & 0xE000) == CLOTH_FLAG_FLUTTER, dt);
    // The fixed row is pinned from creation on, so the moves left it where the springs read it.
    if (m_Inputs.HasFixedBone && !m_Inputs.FixedRowPlaced) {
        // Done in the first step of a run and then held: the inputs keep one bone matrix, so later
        // steps would get the same points.
        for (size_t c = 0; c < m_FixedPoints.size(); ++c) {
            float out[3];
            PlacePoint(m_Inputs.FixedBone, m_FixedPoints[c].data(), out);
            m_Grid.Pin(static_cast<int>(c), out);
        }
        m_Inputs.FixedRowPlaced = true;
    }
    // Read before PlaceColliders, which sets the flag; afterwards it would be false in every step.
    const bool placing = !m_Inputs.CollidersPlaced;
    PlaceColliders();
    if (!m_Colliders.empty()) m_Grid.CollideSpheres(m_Colliders.data(), m_Colliders.size(), placing);
    m_Grid.RelaxLinks();
    return m_Grid.LimitLinks();
}

// Picks the step's strength and turns it into a vector along the owner's heading. Gusty flags win
// over the windy world, and that over the shared wind.
bool CPhysicsCloth::TakeWind() {
    float w;
    if ((m_iFlags & 0x300) == CLOTH_FLAG_GUSTY) {
        // A range of 0 would divide by zero: it gives the base alone.
        const int gust = m_byWindRange ? NextRandom() % m_byWindRange : 0;
        w = static_cast<float>(gust + m_byWindBase) / 100.0f;
    } else if (m_Inputs.WindyWorld) {
        // A draw of 57 gives (17 + 10) / 50 = 0.54.
        w = static_cast<float>(NextRandom() % 40 + 10) / 50.0f;
    } else {
        w = m_Inputs.SharedWind;
    }
    // Overrides the strength chosen above, but after that choice has used its own draw;
    // PrepareSteps counts both. A draw of 13 gives (3 + 25) / 50 = 0.56.
    if ((m_iFlags & 0xC) == CLOTH_FLAG_ARCH) w = static_cast<float>(NextRandom() % 10 + 25) / 50.0f;
    m_fWind = w;
    // Tested after the draws, so a cloth without an owner uses up as many as one with an owner.
    if (!m_pOwner) return false;
    // For a heading of 0 the sine is about 0 and the cosine -1, so the whole strength goes along
    // the positive second axis.
    m_fWindVector[0] = m_Inputs.HeadingSine * w;
    m_fWindVector[1] = -w * m_Inputs.HeadingCosine;
    return true;
}

// Needs at least one vertex and one column, as it divides by both. At tick 237 with 60 vertices in
// rows of 10, 23 * 101 % 60 = 43: row 4, column 3. Vertex 0 is then 4 + 3 = 7 grid steps away, and
// its index is that of distance 7. The product is made in 64 bits because a high tick count would
// overflow an int.
void CPhysicsCloth::UpdateGustIndex() {
    const int g = static_cast<int>((static_cast<long long>(m_Inputs.LogicTick / 10) * 101) % m_iVertexCount);
    const int count = m_iVertexCount, columns = m_iColumns;
    // The gust vertex moves every tenth tick: each vertex's gust index is kept until it does.
    if (g != m_iGustVertex || m_GustIndex.size() != static_cast<size_t>(count)) {
        m_GustIndex.resize(static_cast<size_t>(count));
        const int gustRow = g / columns, gustColumn = g % columns;
        for (int n = 0; n < count; ++n)
            m_GustIndex[static_cast<size_t>(n)] =
                static_cast<uint8_t>(GustIndex(std::abs(gustRow - n / columns) + std::abs(gustColumn - n % columns)));
        m_iGustVertex = g;
    }
}

void CPhysicsCloth::ApplyWind() {
    if (m_iVertexCount <= 0 || m_iColumns <= 0) return;
    UpdateGustIndex();
    const int count = m_iVertexCount;
    ClothWindTerms terms;
    MakeClothWindTerms(m_iFlags, m_fWind, m_fWindVector, m_Inputs.FlutterSine, terms);
    CPhysicsVertex* v = m_Vertices.data();
    const uint8_t* gust = m_GustIndex.data();
    // The kind and flutter choices are made once, as template arguments, instead of at each
    // vertex. The flutter case has the kind's terms as well.
    auto vertices = [&](auto kind, auto flutter) {
        for (int n = 0; n < count; ++n)
            v[n].AddWindTerms<decltype(kind)::value, decltype(flutter)::value>(terms, gust[n]);
    };
    if (terms.HasFlutter)
        vertices(std::true_type{}, std::true_type{});
    else if (terms.HasKind)
        vertices(std::true_type{}, std::false_type{});
    else
        vertices(std::false_type{}, std::false_type{});
}

// Gathers wind and spring forces from unmoved positions and moves the vertices in a last loop.
// Moving them any earlier would make a spring's pull depend on its place in the list.
void CPhysicsCloth::ApplyForces(float dt) {
    ApplyWind();
    const bool stiff = (m_iFlags & 0x300) == CLOTH_FLAG_STIFF;
    const bool flutter = (m_iFlags & 0xE000) == CLOTH_FLAG_FLUTTER;
    const bool soft = (m_iFlags & CLOTH_FLAG_SOFT) != 0;
    CPhysicsVertex* v = m_Vertices.data();
    const float* slackSquared = m_SpringSlackSquared.data();
    // A spring pulls but does not push: at or under its rest length plus 0.01 it does nothing.
    // With a rest length of 10, ends 12 apart give a scale of 2 / 12, so each end is drawn 2
    // towards the other; a soft cloth takes 10 / 32 of that, 0.625.
    auto pull = [&](const SpringLink& l, size_t i) {
        CPhysicsVertex& a = End(v, l.A);
        CPhysicsVertex& b = End(v, l.B);
        const __m128 d = a.DifferenceTo(b);
        const float squared = clothsimd::SquaredLength(d);
        const float slack = l.RestLength + 0.01f;
        // Most springs are not stretched: their test needs no root.
        if (squared <= slackSquared[i]) return;
        float len = std::sqrt(squared);
        // Keeps the division below from being by zero when both ends meet.
        if (len < 0.001f) len = 0.001f;
        if (len <= slack) return;
        float scale = (len - l.RestLength) / len;
        if (soft) scale *= l.RestLength / 32.0f;
        if (stiff) scale *= 3.0f;
        if (flutter) scale *= 2.0f;
        // -d * scale added is d * scale taken away, bit for bit.
        const __m128 f = _mm_mul_ps(d, _mm_set1_ps(scale));
        a.SubtractForce(f);
        b.AddForce(f);
    };
    // Positions do not move in this pass: four springs are tested at once, and the stretched ones pull
    // in link order.
    const SpringLink* l = m_SpringLinks.data();
    const size_t springs = m_SpringLinks.size();
    size_t i = 0;
    for (; i + 4 <= springs; i += 4, l += 4) {
        __m128 m[4];
        for (int j = 0; j < 4; ++j) {
            const __m128 d = End(v, l[j].A).DifferenceTo(End(v, l[j].B));
            m[j] = _mm_mul_ps(d, d);
        }
        // Turns four springs' products into one register per axis, so the sum gives four squared
        // lengths. The fourth register is left out, as it is not part of the length.
        _MM_TRANSPOSE4_PS(m[0], m[1], m[2], m[3]);
        const __m128 squared = _mm_add_ps(_mm_add_ps(m[0], m[1]), m[2]);
        // Not at or under the slack (a NaN length included): the full test decides.
        const int stretched = _mm_movemask_ps(_mm_cmpnle_ps(squared, _mm_loadu_ps(slackSquared + i)));
        for (int j = 0; stretched && j < 4; ++j)
            if (stretched & (1 << j)) pull(l[j], i + static_cast<size_t>(j));
    }
    // The last one to three springs, when the count is not a multiple of four.
    for (; i < springs; ++i, ++l) pull(*l, i);
    // The fixed row follows the animated bone; without bone matrices it stays where it is.
    if (m_Inputs.HasFixedBone && !m_Inputs.FixedRowPlaced) {
        // After the springs, which are to pull from the row's former place, and before the
        // vertices move.
        UpdateFixedVertices(m_Inputs.FixedBone);
        m_Inputs.FixedRowPlaced = true;
    }
    for (int n = 0, count = m_iVertexCount; n < count; ++n) v[n].Integrate(dt);
}

// Works once per run, as the bone matrices do not change within it. A sphere whose bone is missing
// keeps its last centre.
void CPhysicsCloth::PlaceColliders() {
    if (!m_Inputs.CollidersPlaced) {
        for (size_t i = 0; i < m_Colliders.size() && i < m_Inputs.ColliderBones.size(); ++i) {
            const ClothStepInputs::Bone& bone = m_Inputs.ColliderBones[i];
            if (!bone.Present) continue;
            CPhysicsColSphere& collider = *m_Colliders[i];
            const float* o = collider.GetOffset();
            const float local[3] = {o[2], -o[1], o[0]};
            float centre[3];
            PlacePoint(bone.Matrix, local, centre);
            collider.SetCenter(centre[0], centre[1], centre[2]);
        }
        m_Inputs.CollidersPlaced = true;
    }
}

// Each pass reads settled positions: the spheres' corrections are applied before the links are
// relaxed, and the relaxing ones before the lengths are limited. The limits come last so that no
// later pass in the step stretches a link again.
bool CPhysicsCloth::Constrain() {
    PlaceColliders();
    CPhysicsVertex* v = m_Vertices.data();
    if (!m_Colliders.empty()) {
        CollideSpheres();
        for (int n = 0, count = m_iVertexCount; n < count; ++n) v[n].ApplyCorrection();
    }
    RelaxLinks();
    // Only the grid's vertices: a mesh cloth (no rows or columns) applies its relaxation in the
    // next step's collision pass.
    const int gridVertices = std::min(m_iRows * m_iColumns, m_iVertexCount);
    for (int n = 0; n < gridVertices; ++n) v[n].ApplyCorrection();
    return LimitLinks();
}

// Brings each down link back between its minimum and rest lengths by moving its lower end B. In a
// grid's link order, top to bottom, a link sees the upper end where the link above left it.
// Returns false at the first torn link.
bool CPhysicsCloth::LimitLinks() {
    CPhysicsVertex* v = m_Vertices.data();
    const int columns = m_iColumns;
    const float *least = m_LimitMin.data(), *rest = m_LimitRest.data();
    const float *nearSquared = m_LimitNear.data(), *farSquared = m_LimitFar.data();
    auto limit = [&](const LimitLink& l, size_t i) {
        // Links that end in the fixed row are passed over and count as whole.
        return l.VertexB < columns ||
               End(v, l.B).LimitLength(End(v, l.A), least[i], rest[i], nearSquared[i], farSquared[i]);
    };
    const LimitLink* l = m_LimitLinks.data();
    const size_t links = m_LimitLinks.size();
    size_t i = 0;
    for (; i + 4 <= links; i += 4, l += 4) {
        // Four links that move none of each other's ends take their lengths, roots and tests at once;
        // the moves are then made one link at a time with the figures one link at a time works out.
        if (!(l[1].Apart && l[2].Apart && l[3].Apart)) {
            for (size_t j = 0; j < 4; ++j)
                if (!limit(l[j], i + j)) return false;
            continue;
        }
        __m128 d[4], m[4];
        int active = 0;
        for (int j = 0; j < 4; ++j) {
            d[j] = End(v, l[j].B).DifferenceTo(End(v, l[j].A));
            m[j] = _mm_mul_ps(d[j], d[j]);
            // One bit per link that may move. The tests below clear bits, and a group with none
            // left is done.
            if (l[j].VertexB >= columns && !End(v, l[j].B).IsPinned()) active |= 1 << j;
        }
        _MM_TRANSPOSE4_PS(m[0], m[1], m[2], m[3]);
        const __m128 squared = _mm_add_ps(_mm_add_ps(m[0], m[1]), m[2]);
        // Strictly between the two lengths nothing moves and nothing tears.
        active &= ~_mm_movemask_ps(_mm_and_ps(_mm_cmpgt_ps(squared, _mm_loadu_ps(nearSquared + i)),
                                              _mm_cmplt_ps(squared, _mm_loadu_ps(farSquared + i))));
        if (!active) continue;
        const __m128 len = _mm_max_ps(_mm_set1_ps(0.001f), _mm_sqrt_ps(squared));
        const __m128 restLength = _mm_loadu_ps(rest + i), minLength = _mm_loadu_ps(least + i);
        // A tear stops the pass at its link: the links before it move, those after it do not.
        if (active & _mm_movemask_ps(_mm_cmpgt_ps(len, _mm_mul_ps(_mm_set1_ps(CLOTH_TEAR_STRETCH), restLength)))) {
            for (size_t j = 0; j < 4; ++j)
                if (!limit(l[j], i + j)) return false;
            continue;
        }
        // Over the rest length: the rest length; else under the minimum: the minimum; else the length.
        const __m128 over = _mm_cmpgt_ps(len, restLength), under = _mm_cmplt_ps(len, minLength);
        // With a minimum of 8 and a rest of 10, a length of 12 aims for 10, 6 aims for 8, and 9
        // stays 9. A link already at its target loses its bit below.
        const __m128 target =
            _mm_or_ps(_mm_and_ps(over, restLength),
                      _mm_andnot_ps(over, _mm_or_ps(_mm_and_ps(under, minLength), _mm_andnot_ps(under, len))));
        active &= _mm_movemask_ps(_mm_cmpneq_ps(target, len));
        alignas(16) float lens[4], pulls[4];
        _mm_store_ps(lens, len);
        _mm_store_ps(pulls, _mm_sub_ps(len, target));
        for (int j = 0; j < 4; ++j) {
            if (!(active & (1 << j))) continue;
            float* p = End(v, l[j].B).Position;
            // B moves along the link by the whole difference, as A stays put. At length 12 with a
            // target of 10 it comes 2 nearer; at 6 with a target of 8 the pull is -2 and it goes 2
            // further off.
            clothsimd::Store(p, _mm_sub_ps(clothsimd::Load(p), _mm_div_ps(_mm_mul_ps(d[j], _mm_set1_ps(pulls[j])),
                                                                           _mm_set1_ps(lens[j]))));
        }
    }
    for (; i < links; ++i, ++l)
        if (!limit(*l, i)) return false;
    return true;
}

void CPhysicsCloth::CollideSpheres() {
    CPhysicsVertex* v = m_Vertices.data();
    const int count = m_iVertexCount;
    const size_t spheres = m_Colliders.size();
    // Each vertex meets the spheres in list order, as sphere by sphere over all vertices it would; four
    // vertices are tested against a sphere at once, and those inside it (or not compared, as a NaN is)
    // take the sphere's own test.
    constexpr size_t kTested = 8;
    struct Bounds {
        __m128 X, Y, Z, Squared;
    } bounds[kTested];
    int n = 0;
    // With more than eight spheres n stays 0, and the last loop tests every vertex singly.
    if (spheres <= kTested) {
        for (size_t s = 0; s < spheres; ++s) {
            const float* c = m_Colliders[s]->GetCenter();
            bounds[s] = {_mm_set1_ps(c[0]), _mm_set1_ps(c[1]), _mm_set1_ps(c[2]),
                         _mm_set1_ps(m_Colliders[s]->GetRadiusSquared())};
        }
        for (; n + 4 <= count; n += 4) {
            __m128 x = clothsimd::Load(v[n].Position), y = clothsimd::Load(v[n + 1].Position);
            __m128 z = clothsimd::Load(v[n + 2].Position), w = clothsimd::Load(v[n + 3].Position);
            _MM_TRANSPOSE4_PS(x, y, z, w);
            for (size_t s = 0; s < spheres; ++s) {
                const Bounds& b = bounds[s];
                const __m128 dx = _mm_sub_ps(x, b.X), dy = _mm_sub_ps(y, b.Y), dz = _mm_sub_ps(z, b.Z);
                const __m128 squared =
                    _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
                // For a radius of 5 the limit is 25: a squared distance of 16 is handed on, one of
                // exactly 25 is not.
                const int inside = _mm_movemask_ps(_mm_cmpnge_ps(squared, b.Squared));
                for (int j = 0; inside && j < 4; ++j)
                    if (inside & (1 << j)) m_Colliders[s]->Collide(v[n + j]);
            }
        }
    }
    for (; n < count; ++n)
        for (size_t s = 0; s < spheres; ++s) m_Colliders[s]->Collide(v[n]);
}

// Adds to the vertices' corrections without moving them; Constrain applies the sums afterwards.
void CPhysicsCloth::RelaxLinks() {
    // Positions do not move in this pass, so four links' lengths, roots and divisions go together;
    // their shares are then added in link order, as one link at a time would.
    CPhysicsVertex* v = m_Vertices.data();
    const RelaxLink* l = m_RelaxLinks.data();
    const float* rest = m_RelaxRest.data();
    const size_t count = m_RelaxLinks.size();
    size_t i = 0;
    for (; i + 4 <= count; i += 4, l += 4) {
        __m128 d[4], m[4];
        for (int j = 0; j < 4; ++j) {
            d[j] = End(v, l[j].A).DifferenceTo(End(v, l[j].B));
            m[j] = _mm_mul_ps(d[j], d[j]);
        }
        // Lanes of m become the x, y, z and w products of the four links.
        _MM_TRANSPOSE4_PS(m[0], m[1], m[2], m[3]);
        const __m128 squared = _mm_add_ps(_mm_add_ps(m[0], m[1]), m[2]);
        const __m128 len = _mm_max_ps(_mm_set1_ps(0.001f), _mm_sqrt_ps(squared));
        // Half the difference for each end. With a rest length of 10, a length of 12 gives 1 / 12,
        // so each end moves 1 inwards; a length of 8 gives -1 / 8, and each moves 1 outwards.
        const __m128 k = _mm_div_ps(_mm_mul_ps(_mm_sub_ps(len, _mm_loadu_ps(rest + i)), _mm_set1_ps(0.5f)), len);
        // The shuffle copies this link's factor to all lanes, to scale its whole difference at
        // once.
        End(v, l[0].A).AddLinkShare(End(v, l[0].B), _mm_mul_ps(d[0], _mm_shuffle_ps(k, k, _MM_SHUFFLE(0, 0, 0, 0))));
        End(v, l[1].A).AddLinkShare(End(v, l[1].B), _mm_mul_ps(d[1], _mm_shuffle_ps(k, k, _MM_SHUFFLE(1, 1, 1, 1))));
        End(v, l[2].A).AddLinkShare(End(v, l[2].B), _mm_mul_ps(d[2], _mm_shuffle_ps(k, k, _MM_SHUFFLE(2, 2, 2, 2))));
        End(v, l[3].A).AddLinkShare(End(v, l[3].B), _mm_mul_ps(d[3], _mm_shuffle_ps(k, k, _MM_SHUFFLE(3, 3, 3, 3))));
    }
    for (; i < count; ++i, ++l) End(v, l->A).AddLinkCorrection(End(v, l->B), rest[i]);
}

void CPhysicsCloth::Render(const float* colour, int /*reserved*/) {
    // The texture coordinates divide by columns - 1 and rows - 1.
    if (m_iColumns < 2 || m_iRows < 2) return;
    // The positions are packed three floats to a vertex, the form in which the quads and the
    // sprites below read them.
    std::vector<float> positions(static_cast<size_t>(m_iVertexCount) * 3);
    for (int n = 0; n < m_iVertexCount; ++n) VectorCopy(m_Vertices[n].Position, &positions[n * 3]);
    const int blend = m_iFlags & 0x3000;
    if (blend == 0) DisableAlphaBlend();
    if (blend == CLOTH_FLAG_ALPHA) EnableAlphaBlend(true);
    if (blend == CLOTH_FLAG_ADDITIVE) EnableAdditiveBlend();
    float rgb[3] = {1.0f, 1.0f, 1.0f};
    if (colour) VectorCopy(colour, rgb);
    const bool glitter = (m_iFlags & CLOTH_FLAG_GLITTER) != 0;
    if (glitter) {
        // Swings between 0.3 and 0.5 with the world clock.
        const float pulse = 0.1f * std::sin(0.001f * g_fWorldTime) + 0.4f;
        int k = 0;
        for (int i = 0; i < m_iColumns; ++i)
            for (int j = 0; j < m_iRows; ++j, ++k) {
                const float l = static_cast<float>(m_iColumns - i) * pulse / 5.0f;
                const float light[3] = {l, l, l};
                CreateBillboardSprite(FLARE_TEXTURE, &positions[k * 3],
                                                          0.2f * static_cast<float>(i) + 0.4f, light, nullptr,
                                                          0.0f, 0);
            }
        // Glitter takes over the caller's colour and the blending set above.
        rgb[0] = rgb[1] = rgb[2] = pulse;
        EnableAdditiveBlend();
    }
    auto corner = [&](int c, int r) {
        float v = static_cast<float>(r) / static_cast<float>(m_iRows - 1);
        // The last row samples just inside the texture.
        if (v > 0.99f) v = 0.99f;
        gl.TexCoord2f(static_cast<float>(c) / static_cast<float>(m_iColumns - 1), v);
        gl.Vertex3fv(&positions[(r * m_iColumns + c) * 3]);
    };
    gl.Color3f(rgb[0], rgb[1], rgb[2]);
    BindTexture(m_iFrontTexture);
    gl.Begin(GL_QUADS);
    for (int r = 0; r < m_iRows - 1; ++r)
        for (int c = 0; c < m_iColumns - 1; ++c) {
            corner(c, r);
            corner(c + 1, r);
            corner(c + 1, r + 1);
            corner(c, r + 1);
        }
    gl.End();
    // With additive blending and glitter, the front pass is the whole picture.
    if (blend == CLOTH_FLAG_ADDITIVE && glitter) return;
    BindTexture(m_iBackTexture);
    gl.Begin(GL_QUADS);
    for (int r = 0; r < m_iRows - 1; ++r)
        for (int c = 0; c < m_iColumns - 1; ++c) {
            // The corners go round the other way from the front pass, so with face culling on each
            // texture shows on its own side.
            corner(c, r);
            corner(c, r + 1);
            corner(c + 1, r + 1);
            corner(c + 1, r);
        }
    gl.End();
}
