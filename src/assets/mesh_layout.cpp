// Building a mesh's corner layout: corners shared by triangles are found through a chain per vertex.
#include "assets/mesh_layout.h"

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"

namespace {

bool Inside(int index, int count) { return index >= 0 && index < count; }

// A mesh whose corners leave its own arrays (the loader refuses those; a mesh built by hand may
// have them) is laid out empty and draws nothing.
void Build(const BmdMesh& mesh, BmdMeshLayout& out) {
    const int triangles = mesh.TriangleCount > 0 ? mesh.TriangleCount : 0;
    for (int i = 0; i < triangles; ++i)
        for (int k = 0; k < 3; ++k) {
            const BmdTriangle& t = mesh.Triangles[i];
            if (!Inside(t.VertexIndex[k], mesh.VertexCount) || !Inside(t.NormalIndex[k], mesh.NormalCount) ||
                !Inside(t.TexCoordIndex[k], mesh.TexCoordCount))
                return;
        }
    out.Indices.resize(static_cast<size_t>(triangles) * 3);
    out.VertexIndices.resize(static_cast<size_t>(triangles) * 3);
    std::vector<int> first(static_cast<size_t>(mesh.VertexCount > 0 ? mesh.VertexCount : 0), -1), next;
    std::vector<int16_t> texOf;
    for (int i = 0; i < triangles; ++i)
        for (int k = 0; k < 3; ++k) {
            const BmdTriangle& t = mesh.Triangles[i];
            const int16_t v = t.VertexIndex[k], n = t.NormalIndex[k], c = t.TexCoordIndex[k];
            int at = first[static_cast<size_t>(v)];
            while (at >= 0 && (out.Normal[at] != n || texOf[at] != c)) at = next[at];
            if (at < 0) {
                at = out.CornerCount++;
                out.Vertex.push_back(v);
                out.Normal.push_back(n);
                texOf.push_back(c);
                out.TexCoords.push_back(mesh.TexCoords[c].U);
                out.TexCoords.push_back(mesh.TexCoords[c].V);
                next.push_back(first[static_cast<size_t>(v)]);
                first[static_cast<size_t>(v)] = at;
            }
            out.Indices[static_cast<size_t>(i) * 3 + k] = static_cast<uint32_t>(at);
            out.VertexIndices[static_cast<size_t>(i) * 3 + k] = static_cast<uint32_t>(v);
        }
}

}  // namespace

namespace {

// Kept out of line, so that the lookup of a built layout (every draw) saves no registers.
__attribute__((noinline)) const BmdMeshLayout& BuildLayout(BmdMesh& mesh) {
    mesh.Layout = new BmdMeshLayout;
    Build(mesh, *mesh.Layout);
    return *mesh.Layout;
}

}  // namespace

const BmdMeshLayout& MeshLayoutOf(BmdMesh& mesh) {
    if (mesh.Layout) return *mesh.Layout;
    return BuildLayout(mesh);
}

void ForgetMeshLayout(BmdMesh& mesh) {
    // Corners gathered by the old layout are not this one's.
    ForgetTransformedPositions();
    delete mesh.Layout;
    mesh.Layout = nullptr;
}
