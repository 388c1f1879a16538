// The grid of a mesh-bound cloth written into its model's mesh.
#include "characters/cloth/physics_cloth_mesh.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "core/error_report.h"
#include "data/object_records.h"

namespace {

// The rest point of grid vertex (row, column) as the grid cloth places it, by its shape flags.
void RestPoint(int flags, int row, int column, int columns, int rows, float width, float height, float out[3]) {
    const float across = static_cast<float>(column) / static_cast<float>(columns - 1);
    float w = width;
    if ((flags & 0xC) == 4) w = (0.6f + 0.4f * static_cast<float>(row) / static_cast<float>(rows - 1)) * width;
    const float spacing = w / static_cast<float>(columns - 1);
    if ((flags & 0xC) == 8) {
        out[0] = column * spacing;
        out[1] = 100.0f * std::sin(3.14f * across) - 30.0f;
        out[2] = row * height / static_cast<float>(rows - 1);
    } else {
        out[0] = column * spacing - 0.5f * w;
        out[1] = 20.0f;
        out[2] = -row * height / static_cast<float>(rows - 1);
    }
    const float edge = 2.0f * std::fabs(across - 0.5f);
    if ((flags & 0x3) == 1) out[1] -= 10.0f * edge * edge;
    if ((flags & 0x3) == 2) out[1] = 0.0f;
}

}  // namespace

int CPhysicsClothMesh::CreateGrid(OBJECT* owner, int mesh, int bone, float /*offsetX*/, float /*offsetY*/,
                                  float /*offsetZ*/, int columns, int rows, float width, float height,
                                  int /*frontTexture*/, int /*backTexture*/, int flags, int model) {
    m_iModel = model == -1 && owner ? owner->Type : model;
    m_iMesh = mesh;
    m_iFlags |= flags | CLOTH_FLAG_GRID;
    BmdModel* m = GetModel(m_iModel);
    const int points = columns * rows;
    if (!m || columns < 2 || rows < 2 || mesh < 0 || mesh >= m->MeshCount || !m->Meshes) {
        g_ErrorReport.Write("Cloth grid: model %d has no mesh %d.\r\n", m_iModel, mesh);
        return 0;
    }
    BmdMesh& target = m->Meshes[mesh];
    if (target.VertexCount < points || target.TexCoordCount < points) {
        g_ErrorReport.Write("Cloth grid: mesh %d of model %d is too small for %d x %d.\r\n", mesh, m_iModel, columns,
                            rows);
        return 0;
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            float p[3];
            RestPoint(m_iFlags, r, c, columns, rows, width, height, p);
            BmdVertex& v = target.Vertices[r * columns + c];
            v.Position[0] = p[2];
            v.Position[1] = -p[1];
            v.Position[2] = p[0];
            v.Node = static_cast<int16_t>(bone);
        }
    // Triangles past the grid's cells would name points it does not have.
    const int cells = 2 * (columns - 1) * (rows - 1);
    const int triangles = target.TriangleCount < cells ? target.TriangleCount : cells;
    static const int kCorners[2][3][2] = {{{0, 0}, {1, 0}, {0, 1}}, {{1, 0}, {1, 1}, {0, 1}}};
    const int normals = target.NormalCount;
    for (int t = 0; t < triangles; ++t) {
        const int half = t % 2, cell = t / 2;
        const int x0 = cell % (columns - 1), y0 = cell / (columns - 1);
        BmdTriangle& tri = target.Triangles[t];
        tri.Polygon = 3;
        for (int e = 0; e < 3; ++e) {
            const int x = x0 + kCorners[half][e][0], y = y0 + kCorners[half][e][1];
            const int vertex = y * columns + x;
            tri.VertexIndex[e] = static_cast<int16_t>(vertex);
            tri.NormalIndex[e] = static_cast<int16_t>((normals * x / columns + normals * y / rows) / 3);
            tri.TexCoordIndex[e] = static_cast<int16_t>(vertex);
            target.TexCoords[vertex].U = static_cast<float>(x) / static_cast<float>(columns - 1);
            target.TexCoords[vertex].V = static_cast<float>(y) / static_cast<float>(rows - 1);
        }
    }
    return 1;
}
