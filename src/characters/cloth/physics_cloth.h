// The grid cloth hung from a bone of its owner's model: creation, the step, collisions, tearing and drawing.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "characters/cloth/cloth_grid_arrays.h"
#include "characters/cloth/physics_collision.h"
#include "characters/cloth/physics_vertex.h"

struct OBJECT;
class BmdModel;

// The wind strength of cloths without their own wind (moved by the physics manager), and the wind
// vector that a lone vertex's AddWindForce reads (a cloth's step keeps its own).
extern float g_ClothWind;
extern float g_ClothWindVector[3];

// What the steps of a cloth read of its owner and of the world, taken on the game thread, so the
// steps themselves may run on any thread and give the same results on every one.
struct ClothStepInputs {
    float Heading = 0.0f;  // the owner's Angle z
    float HeadingSine = 0.0f, HeadingCosine = 1.0f;  // of the wind's heading, behind the owner
    float SharedWind = 0.0f;
    bool WindyWorld = false;
    int LogicTick = 0;
    float FlutterSine = 0.0f;
    bool Placed = false;  // the owner has a model: points take its body scale and origin
    float Scale = 1.0f;
    float Origin[3] = {0.0f, 0.0f, 0.0f};
    bool HasFixedBone = false;
    float FixedBone[3][4] = {};
    // One per collider, in list order.
    struct Bone {
        bool Present;
        float Matrix[3][4];
    };
    std::vector<Bone> ColliderBones;
    // The fixed row and the spheres are placed by the first step after the inputs are taken; they
    // stay where it put them (nothing moves a pinned vertex), so the next steps leave them.
    bool FixedRowPlaced = false;
    bool CollidersPlaced = false;
    // Random values drawn in advance, in the order the steps use them; past them a step draws its own.
    std::vector<int> Randoms;
    size_t NextRandom = 0;
};

class CPhysicsCloth {
public:
    CPhysicsCloth() { Reset(); }
    virtual ~CPhysicsCloth() = default;
    CPhysicsCloth(const CPhysicsCloth&) = delete;
    CPhysicsCloth& operator=(const CPhysicsCloth&) = delete;

    // Builds the grid hanging from the bone; earlier vertices and links go, colliders stay. False,
    // with the cloth untouched, for fewer than 2 columns or rows (the spacings divide by them less
    // one) or more vertices than the 16-bit link indices reach.
    virtual bool Create(OBJECT* owner, int bone, float offsetX, float offsetY, float offsetZ, int columns, int rows,
                        float width, float height, int frontTexture, int backTexture, int flags);
    // Frees colliders, links and vertices and returns to the empty state.
    virtual void Release();
    void AddCollisionSphere(float offsetX, float offsetY, float offsetZ, float radius, int bone);
    void SetWindRange(uint8_t base, uint8_t range);
    // steps times Move(dt); false at the first step that fails (the rest are not run).
    bool Simulate(float dt, int steps);
    // One step; false when the cloth has no owner or a link tore.
    bool Move(float dt);
    // Takes what the next steps read (game thread), with the random values of that many steps.
    void PrepareSteps(int steps);
    // The steps after PrepareSteps, on any thread: they touch only this cloth. False as Simulate.
    bool RunPreparedSteps(float dt, int steps);
    // Draws the cloth in colour (null: white); the second argument has no effect.
    virtual void Render(const float* colour, int reserved);
    OBJECT* GetOwner() const { return m_pOwner; }

    int GetFlags() const { return m_iFlags; }
    int GetBone() const { return m_iBone; }
    int GetColumns() const { return m_iColumns; }
    int GetRows() const { return m_iRows; }
    int GetVertexCount() const { return m_iVertexCount; }
    int GetLinkCount() const { return m_iLinkCount; }
    int GetLinkRoom() const { return static_cast<int>(m_Links.size()); }
    int GetColliderCount() const { return static_cast<int>(m_Colliders.size()); }
    int GetFrontTexture() const { return m_iFrontTexture; }
    int GetBackTexture() const { return m_iBackTexture; }
    float GetWindStrength() const { return m_fWind; }
    // The wind vector of the last step (z stays 0).
    const float* GetWindVector() const { return m_fWindVector; }
    const float* GetOffset() const { return m_fOffset; }
    CPhysicsVertex* GetVertices() { return m_Vertices.data(); }
    const PhysicsLink* GetLinks() const { return m_Links.data(); }
    const CPhysicsCollision* GetCollider(int i) const { return m_Colliders[i].get(); }

protected:
    void Reset();
    // The owner's bones, heading and placement, the shared wind and the clock, as they are now.
    void TakeStepInputs();
    // One step from the inputs taken.
    bool Step(float dt);
    // steps steps from the inputs taken: a grid on its arrays (loaded from the records and saved back
    // around the run), any other cloth on its records.
    bool RunSteps(float dt, int steps);
    // The step's wind strength and vector; false when the cloth has no owner.
    bool TakeWind();
    bool StepOnArrays(float dt);
    // Each vertex's gust index, kept until the gust vertex moves.
    void UpdateGustIndex();
    // The spheres at their bones, once after the inputs are taken.
    void PlaceColliders();
    int NextRandom();
    // Pins row 0 at its place on the bone matrix.
    virtual void UpdateFixedVertices(const float (*boneMatrix)[4]);
    // Row 0's points in the bone's frame, from the shape, offset and width (fixed once created).
    void MakeFixedPoints();
    virtual void WriteVertexToMesh(int /*index*/, const float* /*restPoint*/) {}
    virtual void ApplyWind();
    void ApplyForces(float dt);
    bool Constrain();
    // The limit links in order; false at the first that tears (the later ones are not run).
    bool LimitLinks();
    // The spheres' corrections, added to the vertices' sums.
    void CollideSpheres();
    // The relaxing links' corrections, added to their ends' sums.
    void RelaxLinks();
    void AllocateVertices(int count, int linkRoom);
    void AddLink(int a, int b, float minLength, float restLength, uint8_t flags);
    // The owner's model and its matrix of the bone, or null when the owner has none for it.
    BmdModel* OwnerModel() const;
    const float (*OwnerBoneMatrix(int bone) const)[4];
    // p by the matrix, scaled and moved as the owner's model was when the inputs were taken.
    void PlacePoint(const float (*matrix)[4], const float p[3], float out[3]) const;

    OBJECT* m_pOwner;
    int m_iBone;
    int m_iFrontTexture;
    int m_iBackTexture;
    int m_iFlags;
    float m_fOffset[3];
    float m_fWidth;
    float m_fHeight;
    int m_iColumns;
    int m_iRows;
    int m_iVertexCount;
    std::vector<CPhysicsVertex> m_Vertices;
    int m_iLinkCount;
    std::vector<PhysicsLink> m_Links;
    // The links of each kind in link order, so a step's passes walk only their own, with the squared
    // lengths their tests compare with worked out once.
    // The ends are byte offsets into the vertex array, so the loops address a vertex in one step.
    // The figures four links' tests read together are arrays of their own, in link order.
    struct SpringLink {
        uint32_t A, B;
        float RestLength;
    };
    struct RelaxLink {
        uint32_t A, B;
    };
    struct LimitLink {
        uint32_t A, B;
        int16_t VertexB;
        bool Apart;  // touches no vertex that the earlier links of its four move
    };
    std::vector<SpringLink> m_SpringLinks;
    std::vector<float> m_SpringSlackSquared;  // at or under it the spring does not pull
    std::vector<RelaxLink> m_RelaxLinks;
    std::vector<float> m_RelaxRest;
    std::vector<LimitLink> m_LimitLinks;
    // Strictly between the squared lengths Near and Far the limit holds without a move.
    std::vector<float> m_LimitMin, m_LimitRest, m_LimitNear, m_LimitFar;
    void ClearLinkKinds();
    std::vector<std::array<float, 3>> m_FixedPoints;
    float m_fWind;
    float m_fWindVector[3];
    std::vector<uint8_t> m_GustIndex;  // per vertex, from the gust vertex below
    int m_iGustVertex;
    ClothStepInputs m_Inputs;
    // A grid's vertices as arrays while it steps (not built for other cloths).
    ClothGridArrays m_Grid;
    uint8_t m_byWindRange;
    uint8_t m_byWindBase;
    float m_fColumnSpacing;
    float m_fRowSpacing;
    std::vector<std::unique_ptr<CPhysicsColSphere>> m_Colliders;
};
