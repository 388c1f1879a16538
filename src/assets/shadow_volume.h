// Silhouette edges of a posed model: the shadow-volume base and the side-hair strips drawn along
// one mesh's outline as seen from the camera.
#pragma once
#include <cstdint>

#include "assets/bmd_model.h"

struct OBJECT;

struct SilhouetteEdge {
    int16_t Vertex1;
    int16_t Vertex2;
    int16_t Mesh;
    int16_t Normal1;
    int16_t Normal2;
};

// The transformed vertex buffer as the animation leaves it: mesh, vertex, xyz.
typedef float (*TransformedVertexBuffer)[MAX_VERTICES][3];

constexpr int TEXTURE_SIDE_HAIR = 30547;

class CShadowVolume {
public:
    CShadowVolume();
    virtual ~CShadowVolume();
    virtual void Build(TransformedVertexBuffer vertices, BmdModel* model, OBJECT* object, bool skipAlphaTextures);
    virtual void Release();

    int16_t VolumeVertexCount() const { return m_nVolumeVertexCount; }
    const float (*VolumeVertices() const)[3] { return m_pVolumeVertices; }
    int EdgeCount() const { return m_nEdgeCount; }
    const SilhouetteEdge* Edges() const { return m_pEdges; }
    const float* Direction() const { return m_vDirection; }

protected:
    // Allocates the edge list for the eligible meshes in [firstMesh, endMesh); false when the
    // object draws nothing.
    bool PrepareEdges(BmdModel* model, OBJECT* object, bool skipAlphaTextures, int firstMesh, int endMesh);
    void FindSilhouette(TransformedVertexBuffer vertices, BmdModel* model, int mesh);
    void FreeEdges();
    void FreeVolume();

    int16_t m_nVolumeVertexCount;
    float (*m_pVolumeVertices)[3];
    float m_vDirection[3];
    int m_nEdgeCount;
    SilhouetteEdge* m_pEdges;
    int m_nEdgeCapacity;
    bool m_bEligible[MAX_MESHES];
};

class CSideHair : public CShadowVolume {
public:
    ~CSideHair() override;
    void Build(TransformedVertexBuffer vertices, BmdModel* model, OBJECT* object, bool skipAlphaTextures) override;
    void Release() override;
    void Render(TransformedVertexBuffer vertices, TransformedVertexBuffer normals);
};
