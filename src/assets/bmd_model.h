// The model record BmdModel with its meshes, bones and actions, the model table and the .bmd file reader.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/math_3d.h"
#include "data/model_numbers.h"

struct OBJECT;
struct BmdMeshLayout;

constexpr int MAX_MODELS = 10089;
constexpr int MAX_BONES = 200;
constexpr int MAX_MESHES = 50;
constexpr int MAX_VERTICES = 15000;  // per mesh, and as many normals

// Special texture ids a mesh can hold.
constexpr int TEXTURE_SKIN = 30501;
constexpr int TEXTURE_HAIR = 30522;
constexpr int TEXTURE_HAIR_BASE = 30514;
constexpr int TEXTURE_HIDDEN = 30558;
constexpr int TEXTURE_WATER = 30318;
// The skin, hair and hidden ids: handed to meshes by name without a reference, loaded once for the
// whole run, so a released model never gives them back.
inline bool IsStartupTextureId(int id) { return id == TEXTURE_SKIN || id == TEXTURE_HAIR || id == TEXTURE_HIDDEN; }

// Model numbers of fixed use (MODEL_PLAYER and MODEL_ITEM come from data/model_numbers.h, the monster
// and NPC ranges from monster_models.h and npc_models.h).
constexpr int MODEL_SHADOW_BODY = 1130;

// Per-mesh flags taken from the suffix of the texture name ("armor_RS.jpg").
struct TextureScript {
    uint8_t Bright = 0;
    uint8_t Hidden = 0;
    uint8_t Scroll = 0;
    uint8_t NoEnv = 0;
    uint8_t OutlineMode = 0;
    // Fills the flags from the name; true when the suffix produced flags.
    bool Parse(const char* textureName);
};

struct BmdVertex {
    int16_t Node;
    float Position[3];
};

struct BmdNormal {
    int16_t Node;
    float Normal[3];
    float BindVertex;  // in the file, unused
};

struct BmdTexCoord {
    float U;
    float V;
};

struct BmdTriangle {
    uint8_t Polygon;
    int16_t VertexIndex[4];
    int16_t NormalIndex[4];
    int16_t TexCoordIndex[4];
    int16_t EdgeTriangleIndex[3];  // neighbour across corners 0-1, 1-2, 2-0; -1 none
    uint8_t Reserved[4];           // file bytes 32..35; [2] is the silhouette search's front flag
};

struct BmdMesh {
    uint8_t SkipEnvPass;
    int16_t TextureSlot;
    int16_t VertexCount;
    int16_t NormalCount;
    int16_t TexCoordCount;
    int16_t TriangleCount;
    BmdVertex* Vertices;
    BmdNormal* Normals;
    BmdTexCoord* TexCoords;
    BmdTriangle* Triangles;
    TextureScript* Flags;
    BmdMeshLayout* Layout;  // built on the first draw (mesh_layout.h)
};

struct BmdAction {
    uint8_t PlayOnce;
    float PlaySpeed;
    int16_t KeyCount;
    uint8_t LockPositions;
    float (*RootPositions)[3];
    uint8_t QuaternionsBuilt;  // its bones' key quaternions, worked out when it first plays
};

// From a key to the next of its action: whether the two turn alike (the blend takes the first as
// it is), else the slerp's arc between them, worked out with the key quaternions.
struct BmdKeyStep {
    QuaternionArc Arc;
    bool Still;
};

struct BmdBoneKeys {
    float (*Positions)[3];
    float (*Rotations)[3];
    float (*Quaternions)[4];
    BmdKeyStep* Steps;  // one per key; the last one's is unused
};

struct BmdBone {
    char Name[32];
    int16_t Parent;
    uint8_t Dummy;
    BmdBoneKeys* Keys;  // one per action, in the model's KeyTable
};

// How a model file's bytes parsed: read, or the failure its loader reports.
enum class ModelParse { Read, Corrupted, NotDecrypted };

class BmdModel {
public:
    BmdModel();
    ~BmdModel();
    BmdModel(const BmdModel&) = delete;
    BmdModel& operator=(const BmdModel&) = delete;

    // ---- file (bmd_model.cpp) ----
    bool Open(const char* folder, const char* fileName, bool reload = true);
    // Loads from bytes already read; fileName decides the armour key. False (record empty,
    // "%s - File corrupted." logged) when the body is shorter than its counts or out of limits.
    bool LoadFromMemory(const char* fileName, const uint8_t* data, size_t size);
    // Parses the bytes into a record that holds nothing yet; reports nothing and touches nothing outside
    // the record, so a worker thread may run it. A failure leaves what was read for the record's release.
    ModelParse Parse(const char* fileName, const uint8_t* data, size_t size);
    // Releases this record and takes over what Parse wrote into from, which is left empty.
    void TakeParsed(BmdModel& from);
    void Release();
    void FinishLoad();
    // Works out the key quaternions of every bone for the action once; the loader leaves them to
    // the first animation that plays it, as most actions of a model never play.
    void BuildActionQuaternions(int action);

    // ---- animation (bone_animation.cpp) ----
    bool PlayAnimation(float* frame, float* priorFrame, uint16_t* priorAction, float speed);
    void AnimateBones(float (*matrices)[3][4], float frame, float priorFrame, uint16_t priorAction,
                      const float angle[3], const float headAngle[2], bool keepParent, bool place);
    // Without normals only the positions are skinned (a shadow reads nothing else); the normals and
    // intensities are left as they were.
    void TransformVertices(float (*matrices)[3][4], const float boxMin[3], const float boxMax[3],
                           float boxOut[4][3], bool place, float scale, bool normals = true);
    void BlendBoneTranslation(const float target[3][4], float matrix[3][4], float factor);
    // False, and out left as it was, for a bone the model does not have.
    bool TransformByObjectBone(float out[3], OBJECT* object, int bone, const float* offset = nullptr);
    void TransformPosition(const float (*matrix)[4], const float local[3], float out[3], bool place);
    void TransformPositionEx(float out[3], const float (*matrix)[4], const float* worldPosition,
                             const float* offset);
    void RotateByBoneMatrix(const float matrix[3][4], const float vector[3], float out[3]);
    void AttachToObjectBone(OBJECT* object, int bone, float* boneOut, float (*positions)[3], bool transform);
    void GetAttachedBonePositions(OBJECT* object, int bone, float* boneOut, float (*positions)[3]);
    void GetAllBonePositions(float (*positions)[3], OBJECT* object);
    void GetBonePositionAtFrame(float (*positions)[3], const float angle[3], OBJECT* object, float back,
                                float blend);

    // ---- drawing (mesh_render.cpp) ----
    void RenderMesh(int mesh, int flags, float alpha = 1.0f, int blendMesh = -1, float blendLight = 1.0f,
                    float scrollU = 0.0f, float scrollV = 0.0f, int texture = -1);
    void RenderBody(int flags, float alpha = 1.0f, int blendMesh = -1, float blendLight = 1.0f,
                    float scrollU = 0.0f, float scrollV = 0.0f, int hiddenMesh = -1, int texture = -1);
    void RenderShadow(int skipSlot = -1, int skipMesh = -1, int firstMesh = -1, int endMesh = -1);
    void CreateMeshEffects(int mesh, int kind, int subType, const float angle[3], OBJECT* owner);

    char Name[32];
    uint8_t Version;
    int16_t BoneCount;
    int16_t MeshCount;
    int16_t ActionCount;
    BmdMesh* Meshes;
    BmdBone* Bones;
    BmdAction* Actions;
    char (*TextureNames)[32];
    int32_t* TextureIds;
    // Every bone's keys of every action in four blocks, which the bones' Keys point into: a model of
    // many bones and actions loads with four allocations, not four a bone and action.
    BmdBoneKeys* KeyTable;
    float (*KeyVectors)[3];  // a bone's positions, then its rotations
    float (*KeyQuaternions)[4];
    BmdKeyStep* KeySteps;
    uint8_t VertexLighting;
    float Light[3];
    int32_t HeadBone;
    int32_t MarkerBones[4];
    float Scale;
    float Origin[3];
    float Angle[3];
    float RootHeight;
    int8_t ScrollMesh;
    int8_t SkinIndex;
    uint8_t HideSkin;
    uint16_t CurrentAction;
    float AnimationFrame;
    int16_t CurrentFrame;
    int16_t SoundSet[10];
    int32_t ModelNumber;
    uint8_t Loaded;

private:
    // Frees what the record owns; with releaseTextures its mesh textures leave the registry too.
    void FreeAll(bool releaseTextures);
};

extern BmdModel g_ModelTable[MAX_MODELS];

// The record of a model number, or null outside the table.
BmdModel* GetModel(int modelNumber);
