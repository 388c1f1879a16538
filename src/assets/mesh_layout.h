// A mesh's corners laid out once for indexed draws.
#pragma once
#include <cstdint>
#include <vector>

struct BmdMesh;

// One entry per distinct (vertex, normal, texture coordinate) of the mesh's triangles, and three
// indices a triangle into those entries; a pass fills its arrays per entry and draws the triangles by
// index. The vertex indices of the triangles serve passes that need positions only.
struct BmdMeshLayout {
    int CornerCount = 0;
    std::vector<int16_t> Vertex;      // per corner: its vertex
    std::vector<int16_t> Normal;      // per corner: its normal
    std::vector<float> TexCoords;     // per corner: the mesh's own u, v
    std::vector<uint32_t> Indices;    // 3 per triangle, into the corners
    std::vector<uint32_t> VertexIndices;  // 3 per triangle, into the mesh's vertices
};

// The mesh's layout, worked out on its first draw and kept until the mesh is freed or forgotten.
const BmdMeshLayout& MeshLayoutOf(BmdMesh& mesh);
// Drops the layout of a mesh whose triangles or texture coordinates were rewritten.
void ForgetMeshLayout(BmdMesh& mesh);
