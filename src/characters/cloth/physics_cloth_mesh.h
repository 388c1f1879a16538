// The cloth bound to a mesh of a model: made from the mesh's triangles, or as a grid written into the mesh.
#pragma once

#include "characters/cloth/physics_cloth.h"

struct BmdMesh;

class CPhysicsClothMesh : public CPhysicsCloth {
public:
    ~CPhysicsClothMesh() override { ReleaseMesh(); }
    // Every vertex of the mesh becomes a cloth vertex from the transformed-vertex buffer; the
    // triangle edges and the bends across shared edges become links; vertices the mesh binds to the
    // bone are pinned. A model of -1 is the owner's type. False when the mesh does not exist or has
    // more vertices than the buffer holds.
    virtual bool CreateFromMesh(OBJECT* owner, int mesh, int bone, int flags, int model);
    // A grid cloth whose rest points, bone binding, triangles and texture coordinates are also
    // written into the mesh (the textures are kept, not drawn). False, with the mesh untouched,
    // when the mesh has no room for the grid or the grid is refused.
    virtual bool CreateGrid(OBJECT* owner, int mesh, int bone, float offsetX, float offsetY, float offsetZ,
                            int columns, int rows, float width, float height, int frontTexture, int backTexture,
                            int flags, int model);
    virtual void ReleaseMesh() { CPhysicsCloth::Release(); }
    // Writes the positions into the model's transformed-vertex buffer; draws nothing itself.
    void Render(const float* colour, int reserved) override;

    int GetMeshIndex() const { return m_iMesh; }
    int GetModelIndex() const { return m_iModel; }

protected:
    void UpdateFixedVertices(const float (*boneMatrix)[4]) override;
    void WriteVertexToMesh(int index, const float* restPoint) override;
    void ApplyWind() override;

private:
    BmdMesh* TargetMesh() const;
    bool GridMode() const { return (m_iFlags & CLOTH_FLAG_GRID) != 0; }
    // The third corner of the first triangle holding the edge b -> a whose third corner is not c;
    // -1 when none.
    int FindOppositeVertex(int a, int b, int c) const;
    bool HasLink(int a, int b) const;

    int m_iMesh = 0;
    int m_iModel = 0;
};
