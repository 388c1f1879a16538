// Silhouette search over a posed mesh, the extruded shadow volume and the side-hair strips.
#include "assets/shadow_volume.h"

#include <cmath>
#include <cstring>

#include "core/camera.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/render_state.h"
#include "assets/texture_registry.h"
#include "data/object_records.h"
#include "platform/gl_api.h"

namespace {
// Index into a triangle's Reserved bytes, which FindSilhouette uses as scratch space.
constexpr int FRONT_FLAG_BYTE = 2;  // file byte 34 of a triangle
// Lower vertices are pushed out as if they stood this high, so that points near the ground still
// get a side wall of some length.
constexpr float MIN_EXTRUDE_HEIGHT = 22.5f;
}  // namespace

// Null pointers and zero counts make the first FreeEdges and FreeVolume harmless, as delete[] on
// null does nothing.
CShadowVolume::CShadowVolume()
    : m_nVolumeVertexCount(0),
      m_pVolumeVertices(nullptr),
      m_vDirection{0, 0, 0},
      m_nEdgeCount(0),
      m_pEdges(nullptr),
      m_nEdgeCapacity(0),
      m_bEligible{} {}

// The arrays belong to Release.
CShadowVolume::~CShadowVolume() = default;

// Leaves m_nEdgeCount as it is. Whoever reads the edges later must reset it, as CSideHair::Release
// does.
void CShadowVolume::FreeEdges() {
    delete[] m_pEdges;
    m_pEdges = nullptr;
    m_nEdgeCapacity = 0;
}

void CShadowVolume::FreeVolume() {
    delete[] m_pVolumeVertices;
    m_pVolumeVertices = nullptr;
    m_nVolumeVertexCount = 0;
}

// Only the volume is freed, since Build frees its edges itself before it ends.
void CShadowVolume::Release() { FreeVolume(); }

// Chooses the meshes from firstMesh up to, but not including, endMesh and makes room for their
// edges. On false the edge count is zero and no mesh is eligible, but arrays from an earlier call
// are not touched.
bool CShadowVolume::PrepareEdges(BmdModel* model, OBJECT* object, bool skipAlphaTextures, int firstMesh,
                                 int endMesh) {
    m_nEdgeCount = 0;
    std::memset(m_bEligible, 0, sizeof(m_bEligible));
    if (!model || !object) return false;
    // The value -2 takes the whole object out, while a mesh number in the same fields takes out
    // only that mesh in the loop below.
    if (object->Alpha < 0.01f || object->HiddenMesh == -2 || object->BlendMesh == -2) return false;
    int triangles = 0;
    for (int m = firstMesh; m < endMesh && m < model->MeshCount && m < MAX_MESHES; ++m) {
        if (m == object->HiddenMesh || m == object->BlendMesh) continue;
        // Textures with four components carry alpha. Without TextureIds the test is passed over
        // and the mesh counts.
        if (skipAlphaTextures && model->TextureIds &&
            g_GlobalBitmap.GetTexture(static_cast<uint32_t>(model->TextureIds[m]))->Components == 4)
            continue;
        m_bEligible[m] = true;
        triangles += model->Meshes[m].TriangleCount;
    }
    FreeEdges();
    // A triangle gives at most three edges, so 100 triangles need room for 300 and the search
    // cannot run out.
    m_nEdgeCapacity = triangles * 3;
    m_pEdges = new SilhouetteEdge[m_nEdgeCapacity > 0 ? m_nEdgeCapacity : 1];
    return true;
}

// Needs two passes: an edge is judged by the flags of the triangles on both its sides, so all
// flags must be set before the first edge is looked at.
void CShadowVolume::FindSilhouette(TransformedVertexBuffer vertices, BmdModel* model, int mesh) {
    BmdMesh& m = model->Meshes[mesh];
    const float(*v)[3] = vertices[mesh];
    float normal[3] = {0, 0, 0};
    for (int i = 0; i < m.TriangleCount; ++i) {
        BmdTriangle& t = m.Triangles[i];
        TriangleNormal(v[t.VertexIndex[0]], v[t.VertexIndex[1]], v[t.VertexIndex[2]], normal);
        // A triangle turned against the direction, or exactly edge-on, gets 1. The flag is written
        // into the model itself, which several objects may share, so it holds only until the next
        // search.
        t.Reserved[FRONT_FLAG_BYTE] = DotProduct(normal, m_vDirection) <= 0.0f ? 1 : 0;
    }
    for (int i = 0; i < m.TriangleCount; ++i) {
        const BmdTriangle& t = m.Triangles[i];
        if (!t.Reserved[FRONT_FLAG_BYTE]) continue;
        for (int e = 0; e < 3; ++e) {
            const int across = t.EdgeTriangleIndex[e];
            // An edge between two flagged triangles lies inside the shape and is dropped. One
            // without a neighbour (-1), or with an unflagged one, is part of the outline.
            if (across != -1 && m.Triangles[across].Reserved[FRONT_FLAG_BYTE]) continue;
            if (m_nEdgeCount >= m_nEdgeCapacity) return;
            // The third edge runs from corner 2 back to corner 0.
            const int k = (e + 1) % 3;
            m_pEdges[m_nEdgeCount++] = SilhouetteEdge{t.VertexIndex[e], t.VertexIndex[k], static_cast<int16_t>(mesh),
                                                      t.NormalIndex[e], t.NormalIndex[k]};
        }
    }
}

void CShadowVolume::Build(TransformedVertexBuffer vertices, BmdModel* model, OBJECT* object, bool skipAlphaTextures) {
    // A fixed slanting direction, the same for every object, which after normalizing is about
    // (-0.707, 0.021, -0.707).
    m_vDirection[0] = -1.0f;
    m_vDirection[1] = 0.03f;
    m_vDirection[2] = -1.0f;
    VectorNormalize(m_vDirection);
    // A null model gives an empty mesh range here, and PrepareEdges then returns false before
    // model is used.
    if (!PrepareEdges(model, object, skipAlphaTextures, 0, model ? model->MeshCount : 0)) return;
    for (int m = 0; m < model->MeshCount && m < MAX_MESHES; ++m)
        if (m_bEligible[m]) FindSilhouette(vertices, model, m);

    FreeVolume();
    // Six points an edge; the count is 16-bit, so the volume holds at most that many edges.
    const int edges = m_nEdgeCount < 32767 / 6 ? m_nEdgeCount : 32767 / 6;
    // The cap is 5461 edges, or 32766 vertices, which just fits the signed 16-bit count.
    m_pVolumeVertices = new float[edges > 0 ? edges * 6 : 1][3];
    // Made positive, so that z / dz is the distance along the direction that lowers a point by z.
    const float dz = -m_vDirection[2];
    for (int i = 0; i < edges; ++i) {
        const SilhouetteEdge& e = m_pEdges[i];
        const float* p1 = vertices[e.Mesh][e.Vertex1];
        const float* p2 = vertices[e.Mesh][e.Vertex2];
        const float z1 = p1[2] < MIN_EXTRUDE_HEIGHT ? MIN_EXTRUDE_HEIGHT : p1[2];
        const float z2 = p2[2] < MIN_EXTRUDE_HEIGHT ? MIN_EXTRUDE_HEIGHT : p2[2];
        float q1[3], q2[3];
        for (int c = 0; c < 3; ++c) {
            // A point at height 70 ends at height 0. One at height 10 is taken as 22.5 and ends at
            // -12.5, below the ground.
            q1[c] = p1[c] + (z1 / dz) * m_vDirection[c];
            q2[c] = p2[c] + (z2 / dz) * m_vDirection[c];
        }
        // Two triangles, p1 q1 p2 and p2 q1 q2, form the wall between the edge and its pushed-out
        // copy.
        const float* points[6] = {p1, q1, p2, p2, q1, q2};
        for (int k = 0; k < 6; ++k) std::memcpy(m_pVolumeVertices[i * 6 + k], points[k], sizeof(float) * 3);
    }
    m_nVolumeVertexCount = static_cast<int16_t>(edges * 6);
    // The points were copied into the volume, so it needs neither the edges nor the posed vertices
    // any more.
    FreeEdges();
}

CSideHair::~CSideHair() = default;

// The count has to go to zero with the edges, because Render loops over it and reads m_pEdges.
void CSideHair::Release() {
    FreeEdges();
    FreeVolume();
    m_nEdgeCount = 0;
}

// Searches the outline as seen along the line from the camera to the hero, whichever object is
// passed. The edges are kept for Render, unlike in CShadowVolume::Build.
void CSideHair::Build(TransformedVertexBuffer vertices, BmdModel* model, OBJECT* object, bool skipAlphaTextures) {
    VectorSubtract(g_pHero->Object.Position, g_vCameraPosition, m_vDirection);
    VectorNormalize(m_vDirection);
    // The range 1 to 2 covers mesh 1 alone. On false the edge count is already zero, so Render
    // draws no strips.
    if (!PrepareEdges(model, object, skipAlphaTextures, 1, 2)) return;
    if (m_bEligible[1]) FindSilhouette(vertices, model, 1);
}

// The edges hold vertex indices and no positions, so vertices must be a pose of the same model
// that Build searched.
void CSideHair::Render(TransformedVertexBuffer vertices, TransformedVertexBuffer /*normals*/) {
    BindTexture(TEXTURE_SIDE_HAIR);
    gl.Color3f(1.0f, 1.0f, 1.0f);
    EnableSubtractBlend();
    gl.Begin(GL_QUADS);
    for (int i = 0; i < m_nEdgeCount; ++i) {
        const SilhouetteEdge& e = m_pEdges[i];
        const float* p1 = vertices[e.Mesh][e.Vertex1];
        const float* p2 = vertices[e.Mesh][e.Vertex2];
        float edge[3], h[3], s[3];
        VectorSubtract(p2, p1, edge);
        const float length = VectorLength(edge);
        // A tenth of the edge, added at both ends so that neighbouring strips overlap.
        VectorScale(edge, 0.1f, h);
        // At right angles to both the view direction and the edge, which turns the strip towards
        // the camera. Scaled to 10 on each side, it makes the strip 20 wide.
        CrossProduct(m_vDirection, h, s);
        VectorNormalize(s);
        VectorScale(s, 10.0f, s);
        // Shifts the texture along the strip by 0 to 0.99, drawn anew for each edge at each call.
        // It is added at both ends, so the length of texture shown stays the same.
        const float r = static_cast<float>(Random() % 100) * 0.01f;
        // Keeps the texture's scale equal on all strips, at length / 50 of its height: an edge of
        // 50 runs from 0 to 1, one of 30 from 0.2 to 0.8. Above 50, t turns negative and the span
        // exceeds 1.
        const float t = (50.0f - length) * 0.5f / 50.0f;
        gl.TexCoord2f(0.0f, t + r);
        gl.Vertex3f(p1[0] - h[0] - s[0], p1[1] - h[1] - s[1], p1[2] - h[2] - s[2]);
        gl.TexCoord2f(0.0f, 1.0f - t + r);
        gl.Vertex3f(p2[0] + h[0] - s[0], p2[1] + h[1] - s[1], p2[2] + h[2] - s[2]);
        gl.TexCoord2f(1.0f, 1.0f - t + r);
        gl.Vertex3f(p2[0] + h[0] + s[0], p2[1] + h[1] + s[1], p2[2] + h[2] + s[2]);
        gl.TexCoord2f(1.0f, t + r);
        gl.Vertex3f(p1[0] - h[0] + s[0], p1[1] - h[1] + s[1], p1[2] - h[2] + s[2]);
    }
    gl.End();
}
