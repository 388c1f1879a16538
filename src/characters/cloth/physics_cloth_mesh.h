// The cloth bound to a mesh of a model (least form: the grid written into the mesh, which start-up
// needs for the cape pants; the simulation comes with the cloth).
#pragma once

struct OBJECT;

class CPhysicsClothMesh {
public:
    virtual ~CPhysicsClothMesh() = default;
    // Writes the grid of columns x rows rest points into the mesh of the model (-1: the owner's
    // type): positions, bone binding, triangle corners and texture coordinates. 0, with the mesh
    // untouched, when the mesh has no room for the grid.
    int CreateGrid(OBJECT* owner, int mesh, int bone, float offsetX, float offsetY, float offsetZ, int columns, int rows,
                   float width, float height, int frontTexture, int backTexture, int flags, int model);

    int GetMeshIndex() const { return m_iMesh; }
    int GetModelIndex() const { return m_iModel; }
    int GetFlags() const { return m_iFlags; }

private:
    int m_iMesh = 0;
    int m_iModel = 0;
    int m_iFlags = 0;
};

constexpr int CLOTH_FLAG_GRID = 0x10000000;
