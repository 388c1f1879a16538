// The cloth bound to a mesh of a model: made from the mesh's triangles, or as a grid written into the mesh.
#include "characters/cloth/physics_cloth_mesh.h"

#include <cmath>
#include <cstdlib>

#include "assets/bmd_model.h"
#include "assets/mesh_layout.h"
#include "assets/bone_animation.h"
#include "assets/upcalls.h"
#include "core/error_report.h"
#include "core/scene_state.h"
#include "data/object_records.h"

// Ties a cloth's points to one mesh of a model, in two ways. A cloth made from the mesh takes its
// points from the mesh's transformed vertices and its links from the triangles; its pinned points
// follow those vertices, and Render copies the simulated positions back over them. A grid cloth
// instead rewrites the mesh's triangles, texture coordinates and vertices to its own layout, and
// leaves pinning and wind to the base class. Both look the mesh up by model and mesh index on each
// use, so the two indices must be set before anything else runs.
BmdMesh* CPhysicsClothMesh::TargetMesh() const {
    BmdModel* m = GetModel(m_iModel);
    if (!m || !m->Meshes || m_iMesh < 0 || m_iMesh >= m->MeshCount || m_iMesh >= MAX_MESHES) return nullptr;
    return &m->Meshes[m_iMesh];
}

// Neighbouring triangles with the same winding walk their shared edge in opposite directions, so
// this searches for b followed by a. With triangles (0,1,2) and (2,1,3), the edge 1 to 2 with c =
// 0 gives 3. An edge without a neighbour gives -1. The mesh must exist, as the result of
// TargetMesh is used unchecked.
int CPhysicsClothMesh::FindOppositeVertex(int a, int b, int c) const {
    const BmdMesh* mesh = TargetMesh();
    for (int t = 0; t < mesh->TriangleCount; ++t) {
        const int16_t* v = mesh->Triangles[t].VertexIndex;
        for (int e = 0; e < 3; ++e)
            if (v[e] == b && v[(e + 1) % 3] == a && v[(e + 2) % 3] != c) return v[(e + 2) % 3];
    }
    return -1;
}

// The order of the ends matters: a link stored as (b, a) does not match. The scan stops at
// m_iLinkCount because m_Links also holds room not yet filled.
bool CPhysicsClothMesh::HasLink(int a, int b) const {
    for (int i = 0; i < m_iLinkCount; ++i)
        if (m_Links[i].VertexA == a && m_Links[i].VertexB == b) return true;
    return false;
}

// The mesh must already be transformed, since the current g_TransformedVertices become the
// starting shape and give the rest lengths.
bool CPhysicsClothMesh::CreateFromMesh(OBJECT* owner, int mesh, int bone, int flags, int model) {
    m_iModel = model == -1 && owner ? owner->Type : model;
    m_iMesh = mesh;
    const BmdMesh* target = TargetMesh();
    if (!target || target->VertexCount > MAX_VERTICES || (target->TriangleCount > 0 && !target->Triangles)) {
        g_ErrorReport.Write("Cloth mesh: model %d has no usable mesh %d.\r\n", m_iModel, mesh);
        return false;
    }
    m_pOwner = owner;
    m_iBone = bone;
    m_iFlags |= flags;
    const int n = target->VertexCount;
    // Each of a triangle's three edges adds at most two links, one along the edge and one across
    // it, hence six per triangle.
    AllocateVertices(n, 6 * target->TriangleCount);
    for (int i = 0; i < n; ++i) {
        const float* p = g_TransformedVertices[mesh][i];
        // Vertices bound to the cloth's bone are the pinned ones.
        m_Vertices[i].SetPosition(p[0], p[1], p[2], target->Vertices[i].Node == bone);
    }
    auto inside = [n](int v) { return v >= 0 && v < n; };
    for (int t = 0; t < target->TriangleCount; ++t) {
        const int16_t* v = target->Triangles[t].VertexIndex;
        // A triangle naming a vertex the mesh does not have adds no link.
        if (!inside(v[0]) || !inside(v[1]) || !inside(v[2])) continue;
        for (int e = 0; e < 3; ++e) {
            const int a = v[e], b = v[(e + 1) % 3], c = v[(e + 2) % 3];
            float d[3];
            const float len = m_Vertices[a].GetDistance(m_Vertices[b], d);
            // Chosen from the edge's extent along x alone, and reused for the bend link below even
            // though d is overwritten there.
            const uint8_t kind = std::fabs(d[0]) > 10.0f ? LINK_RELAX : LINK_LIMIT;
            AddLink(a, b, 0.5f * len, len, kind | LINK_SPRING);
            const int opposite = FindOppositeVertex(a, b, c);
            if (opposite <= 0 || !inside(opposite)) continue;
            const float bend = m_Vertices[c].GetDistance(m_Vertices[opposite], d);
            // Ties the two far corners of neighbouring triangles together, to resist folding, only
            // when they are close compared with the shared edge: for an edge of 10, a distance of
            // 11 gets a link and 13 does not.
            if (1.2f * len > bend && !HasLink(c, opposite)) AddLink(c, opposite, 0.5f * bend, bend, kind | LINK_SPRING);
        }
    }
    return true;
}

bool CPhysicsClothMesh::CreateGrid(OBJECT* owner, int mesh, int bone, float offsetX, float offsetY, float offsetZ,
                                   int columns, int rows, float width, float height, int frontTexture,
                                   int backTexture, int flags, int model) {
    m_iModel = model == -1 && owner ? owner->Type : model;
    m_iMesh = mesh;
    BmdMesh* target = TargetMesh();
    if (!target) {
        g_ErrorReport.Write("Cloth grid: model %d has no mesh %d.\r\n", m_iModel, mesh);
        return false;
    }
    if (columns < 2 || rows < 2 || target->VertexCount < columns * rows || target->TexCoordCount < columns * rows) {
        g_ErrorReport.Write("Cloth grid: mesh %d of model %d is too small for %d x %d.\r\n", mesh, m_iModel, columns,
                            rows);
        return false;
    }
    m_iFlags |= CLOTH_FLAG_GRID;
    if (!Create(owner, bone, offsetX, offsetY, offsetZ, columns, rows, width, height, frontTexture, backTexture,
                flags))
        return false;
    // Triangles past the grid's cells would name points it does not have.
    const int cells = 2 * (columns - 1) * (rows - 1);
    const int triangles = target->TriangleCount < cells ? target->TriangleCount : cells;
    static const int kCorners[2][3][2] = {{{0, 0}, {1, 0}, {0, 1}}, {{1, 0}, {1, 1}, {0, 1}}};
    const int normals = target->NormalCount;
    for (int t = 0; t < triangles; ++t) {
        // Two triangles fill a cell, and cells run along a row first. With 4 columns, t = 7 is the
        // second half of cell 3, at x0 = 0, y0 = 1, and names vertices 5, 9 and 8.
        const int half = t % 2, cell = t / 2;
        const int x0 = cell % (columns - 1), y0 = cell / (columns - 1);
        BmdTriangle& tri = target->Triangles[t];
        tri.Polygon = 3;
        for (int e = 0; e < 3; ++e) {
            const int x = x0 + kCorners[half][e][0], y = y0 + kCorners[half][e][1];
            const int vertex = y * columns + x;
            tri.VertexIndex[e] = static_cast<int16_t>(vertex);
            // Spreads the existing normals over the grid. Both quotients stay below the normal
            // count, so a third of their sum does too: 30 normals on 4 x 3 points give (22 + 20) /
            // 3 = 14 at the last corner.
            tri.NormalIndex[e] = static_cast<int16_t>((normals * x / columns + normals * y / rows) / 3);
            tri.TexCoordIndex[e] = static_cast<int16_t>(vertex);
            target->TexCoords[vertex].U = static_cast<float>(x) / static_cast<float>(columns - 1);
            target->TexCoords[vertex].V = static_cast<float>(y) / static_cast<float>(rows - 1);
        }
    }
    ForgetMeshLayout(*target);
    return true;
}

void CPhysicsClothMesh::WriteVertexToMesh(int index, const float* p) {
    if (!GridMode()) return;
    BmdMesh* target = TargetMesh();
    if (!target || index < 0 || index >= target->VertexCount) return;
    BmdVertex& v = target->Vertices[index];
    ForgetTransformedPositions();
    // Turns the cloth's axes into the bone's: a rest point (1, 2, 3) is stored as (3, -2, 1).
    v.Position[0] = p[2];
    v.Position[1] = -p[1];
    v.Position[2] = p[0];
    v.Node = static_cast<int16_t>(m_iBone);
}

// Outside grid mode the matrix is not used: pinned points copy the mesh's transformed vertices, so
// those must be up to date before the step. Loose points are left to the simulation.
void CPhysicsClothMesh::UpdateFixedVertices(const float (*boneMatrix)[4]) {
    if (GridMode()) {
        CPhysicsCloth::UpdateFixedVertices(boneMatrix);
        return;
    }
    const BmdMesh* target = TargetMesh();
    if (!target) return;
    for (int i = 0; i < m_iVertexCount && i < target->VertexCount; ++i)
        if (target->Vertices[i].Node == m_iBone) {
            const float* p = g_TransformedVertices[m_iMesh][i];
            m_Vertices[i].SetPosition(p[0], p[1], p[2], true);
        }
}

void CPhysicsClothMesh::ApplyWind() {
    if (GridMode()) {
        CPhysicsCloth::ApplyWind();
        return;
    }
    // Also keeps the remainder below from dividing by zero.
    if (m_iVertexCount <= 0) return;
    // One gust factor for the whole cloth at a time.
    const int g = static_cast<int>((static_cast<long long>(m_Inputs.LogicTick / 10) * 101) % m_iVertexCount);
    ClothWindTerms terms;
    MakeClothWindTerms(m_iFlags, m_fWind, m_fWindVector, m_Inputs.FlutterSine, terms);
    const int gust = GustIndex(g % 10);
    for (int n = 0; n < m_iVertexCount; ++n) m_Vertices[n].AddWind(terms, gust);
}

// Draws nothing itself: it overwrites the mesh's transformed vertices, so it has to run after the
// model's transform and before the mesh is drawn.
void CPhysicsClothMesh::Render(const float* /*colour*/, int /*reserved*/) {
    if (m_iMesh < 0 || m_iMesh >= MAX_MESHES) return;
    ForgetTransformedPositions();
    for (int i = 0; i < m_iVertexCount && i < MAX_VERTICES; ++i) {
        float* out = g_TransformedVertices[m_iMesh][i];
        const float* p = m_Vertices[i].Position;
        out[0] = p[0], out[1] = p[1], out[2] = p[2];
    }
}

// A cloth on the hero's object made only for the grid it leaves in the mesh.
bool CreateClothGrid(int model, int mesh, int bone, const float offset[3], int columns, int rows, float width,
                     float height, int frontTexture, int backTexture, int flags) {
    CPhysicsClothMesh* cloth = new CPhysicsClothMesh();
    const int made = cloth->CreateGrid(&g_pHero->Object, mesh, bone, offset[0], offset[1], offset[2], columns, rows,
                                       width, height, frontTexture, backTexture, flags, model);
    // The grid was written into the model's own mesh, so it outlives the cloth.
    delete cloth;
    return made != 0;
}
