// Bone animation: frame advance, bone matrices from blended keys, vertex transformation and bone queries.
#include "assets/bone_animation.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "core/crash_log.h"
#include "core/debug_console.h"
#include "core/math_3d.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"

// Turns a model's animation keys into bone matrices and those matrices into skinned vertices and
// normals. PlayAnimation advances a frame, AnimateBones blends a prior and a current key into one
// matrix per bone, and TransformVertices applies the matrices to the meshes, in that order. The
// methods read CurrentAction, Scale, Origin and Angle from the model record, so a caller sets
// these first. Results land in global buffers that hold one model at a time, and the next model
// overwrites them. The bone queries further down pose the model again through AnimateBones, which
// also changes the record's frame and angle.
float g_SharedBoneMatrices[MAX_BONES][3][4];
float g_ParentMatrix[3][4];
// The blended turn of each bone from the last AnimateBones call; a bone that call skipped keeps
// its older value.
float g_BoneQuaternions[MAX_BONES][4];
float g_TransformedVertices[MAX_MESHES][MAX_VERTICES][3];
float g_TransformedNormals[MAX_MESHES][MAX_VERTICES][3];
float g_VertexIntensity[MAX_MESHES][MAX_VERTICES];
// Any value but 1 stretches vertices away from their bone and overrides the scale argument of
// TransformVertices.
float g_VertexScale = 1.0f;

namespace {

// Degrees divided by this give radians: 90 / 57.295776 is about 1.5708.
constexpr float RAD_PER_DEGREE_DIVISOR = 57.295776f;
constexpr int SCENE_CHARACTER = 4;

// The cast cuts toward zero, so -0.5 gives 0 just as 0.5 does.
int WholePart(float f) { return static_cast<int>(f); }

// out must not be the same array as v, since out[0] is written before v[0] is read for the other
// rows.
void ApplyMatrix(const float m[3][4], const float v[3], float out[3]) {
    out[0] = m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2] + m[0][3];
    out[1] = m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2] + m[1][3];
    out[2] = m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2] + m[2][3];
}

// Four floats side by side; the last lane is unused.
typedef float Lanes __attribute__((vector_size(16)));

// A bone matrix by columns, so that a point is turned four lanes at a time with the very products
// and sums, in the same order, of ApplyMatrix and ApplyRotation.
struct BoneColumns {
    Lanes x{}, y{}, z{}, t{};
    BoneColumns() = default;
    explicit BoneColumns(const float m[3][4])
        : x{m[0][0], m[1][0], m[2][0], 0.0f},
          y{m[0][1], m[1][1], m[2][1], 0.0f},
          z{m[0][2], m[1][2], m[2][2], 0.0f},
          t{m[0][3], m[1][3], m[2][3], 0.0f} {}
    // Leaves the translation t out, so normals can use it as it is; positions add t afterwards.
    Lanes Rotate(const float v[3]) const { return x * v[0] + y * v[1] + z * v[2]; }
};

// The columns of the bone last turned to, kept from one mesh to the next: a mesh's points, and the
// meshes of a part, mostly hang on one bone.
struct HeldColumns {
    BoneColumns bone;
    // -1 marks that no bone is loaded yet. The columns are reused by bone number alone, so one
    // HeldColumns must not outlive a change of the matrices.
    int node = -1;
};

// out[j] = at(the columns of point j's bone, point j), in point order. All but the last point are
// stored four lanes wide, the spare lane landing on the next point's first, written after it.
template <class Point, class At>
void SkinPoints(const Point* points, int count, float (*matrices)[3][4], float (*out)[3], HeldColumns& held,
                At at) {
    BoneColumns& bone = held.bone;
    int& node = held.node;
    for (int j = 0; j < count; ++j) {
        const Point& q = points[j];
        if (q.Node != node) bone = BoneColumns(matrices[node = q.Node]);
        const Lanes p = at(bone, q);
        // With three points, the first two store 16 bytes and the third 12. The spare lane of
        // point 0 falls on out[1][0], which point 1 then overwrites. A wide store for the last
        // point would run past the output, and in a mesh of MAX_VERTICES points into the next
        // mesh's row.
        std::memcpy(out[j], &p, j + 1 < count ? sizeof(p) : 3 * sizeof(float));
    }
}

// What g_TransformedVertices holds: the positions of `model`'s meshes from these bones and placement.
// A transform of equal inputs would write the very same floats, so it leaves them (a body and its
// ground shadow are transformed alike, one after the other).
struct HeldPositions {
    // Null means nothing is held, as no real model has that address.
    const BmdModel* model = nullptr;
    int bones = 0, meshes = 0;
    bool place = false;
    float scale = 0.0f, vertexScale = 0.0f, placeScale = 0.0f;
    float origin[3] = {};
    float matrices[MAX_BONES][3][4];
    // The model is known by its address and the matrices by their bytes. A changed vertex inside
    // the same model is not noticed here, which is why such a change has to go through
    // ForgetTransformedPositions.
    bool Holds(const BmdModel& m, float (*bones)[3][4], int boneCount, int meshCount, bool placed, float s, float vs) const {
        return model == &m && this->bones == boneCount && meshes == meshCount && place == placed && scale == s &&
               vertexScale == vs && placeScale == m.Scale && std::memcmp(origin, m.Origin, sizeof(origin)) == 0 &&
               std::memcmp(matrices, bones, sizeof(matrices[0]) * static_cast<size_t>(boneCount)) == 0;
    }
    // Must copy everything Holds compares. A new input that affects positions belongs in both, or
    // stale vertices would pass as current.
    void Take(const BmdModel& m, float (*bones)[3][4], int boneCount, int meshCount, bool placed, float s, float vs) {
        model = &m, this->bones = boneCount, meshes = meshCount, place = placed, scale = s, vertexScale = vs;
        placeScale = m.Scale;
        std::memcpy(origin, m.Origin, sizeof(origin));
        std::memcpy(matrices, bones, sizeof(matrices[0]) * static_cast<size_t>(boneCount));
    }
};

HeldPositions& Held() {
    static HeldPositions held;
    return held;
}

// Compare it for equality and not for order, since an unsigned counter wraps to 0.
unsigned g_PositionsGeneration = 0;

// Skips the fourth column, so a direction is turned but not moved. As with ApplyMatrix, out must
// not be v.
void ApplyRotation(const float m[3][4], const float v[3], float out[3]) {
    out[0] = m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2];
    out[1] = m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2];
    out[2] = m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2];
}

}  // namespace

// Returns false in the call where a play-once action reaches its end or a looping one meets its
// limit, otherwise true. Null pointers, an invalid action or an action of one key or less return
// true and leave the frame alone.
bool BmdModel::PlayAnimation(float* frame, float* priorFrame, uint16_t* priorAction, float speed) {
    if (!frame || !priorFrame || !priorAction) return true;
    if (ActionCount <= 0 || CurrentAction >= ActionCount || !Actions) return true;
    const BmdAction& action = Actions[CurrentAction];
    if (action.KeyCount <= 1) return true;

    const int oldWhole = WholePart(*frame);
    *frame += speed;
    // The prior key moves on only when the whole part changes. From 3.8 at speed 0.4 the frame
    // becomes 4.2 and the prior frame 3, so the blend runs from key 3 to key 4.
    if (WholePart(*frame) != oldWhole) {
        *priorAction = CurrentAction;
        *priorFrame = static_cast<float>(oldWhole);
    }
    // Brings a frame at or below zero back in from the end: with 10 keys, -0.25 becomes 8.75. It
    // is added once, so a step back larger than the action stays negative.
    if (*frame <= 0.0f) *frame += static_cast<float>(action.KeyCount - 1);

    bool continues = true;
    if (action.PlayOnce) {
        // With 10 keys the frame rests at 9.99, on the last key. Later calls overshoot, are set
        // back and return false again.
        if (*frame >= static_cast<float>(action.KeyCount)) {
            *frame = static_cast<float>(action.KeyCount) - 0.01f;
            continues = false;
        }
    } else {
        // An action with locked positions loops one key earlier: with 10 keys the limit is 9, and
        // frame 9.3 wraps to 0.3.
        const int limit = action.LockPositions ? action.KeyCount - 1 : action.KeyCount;
        float compared = *frame;
        // The added frames shift the test and not the frame. With a limit of 10, frame 8.3
        // compares as 10.3 and the call returns false, but 8 % 10 leaves the frame at 8.3; it
        // wraps once it reaches 10 itself.
        if (g_iSceneState == SCENE_CHARACTER)
            compared = *frame + 2.0f;
        else if (g_MapManager.WorldActive == 39 && CurrentAction == 7)
            compared = *frame + 1.0f;
        if (compared >= static_cast<float>(limit) && limit > 0) {
            const int whole = WholePart(*frame);
            *frame = static_cast<float>(whole % limit) + (*frame - static_cast<float>(whole));
            continues = false;
        }
    }
    AnimationFrame = *frame;
    CurrentFrame = static_cast<int16_t>(WholePart(*frame));
    return continues;
}

// Fills matrices by bone number. A parent has to stand before its children in Bones, as its
// finished matrix is read for them. A null angle keeps the record's last Angle, and keepParent
// hangs the root on whatever g_ParentMatrix holds. With place, Scale and Origin are already in the
// matrices, so transforming with place again would apply them twice.
void BmdModel::AnimateBones(float (*matrices)[3][4], float frame, float priorFrame, uint16_t priorAction,
                            const float angle[3], const float headAngle[2], bool keepParent, bool place) {
    if (ActionCount <= 0 || !matrices) return;
    if (priorAction >= ActionCount) priorAction = 0;
    // Corrects the record itself, so the model stays on action 0 after the call.
    if (CurrentAction >= ActionCount) CurrentAction = 0;
    if (angle) {
        Angle[0] = angle[0];
        Angle[1] = angle[1];
        Angle[2] = angle[2];
    }
    AnimationFrame = frame;
    CurrentFrame = static_cast<int16_t>(WholePart(frame));
    // The blend weight of the current key: frame 4.25 takes a quarter of key 4 and three quarters
    // of the prior key.
    const float s = frame - static_cast<float>(WholePart(frame));

    int priorKey = WholePart(priorFrame);
    int currentKey = CurrentFrame;
    if (priorKey < 0) priorKey = 0;
    if (currentKey < 0) currentKey = 0;
    // A key outside its action falls back to key 0 and is not clamped to the last one, so the
    // lookups below stay within the key arrays.
    if (priorKey >= Actions[priorAction].KeyCount) priorKey = 0;
    if (currentKey >= Actions[CurrentAction].KeyCount) currentKey = 0;
    CurrentFrame = static_cast<int16_t>(currentKey);

    // Both actions need their quaternions before the loop reads them; an action's are left unbuilt
    // until it first plays.
    BuildActionQuaternions(priorAction);
    BuildActionQuaternions(CurrentAction);
    // One locked action is enough, so the root stays locked while blending between a locked and an
    // unlocked action.
    const bool lockRoot = Actions[priorAction].LockPositions || Actions[CurrentAction].LockPositions;
    // From a key to the next of one action the arc was worked out with the keys.
    const bool stepped = priorAction == CurrentAction && currentKey == priorKey + 1;
    const int boneCount = BoneCount < MAX_BONES ? BoneCount : MAX_BONES;
    for (int b = 0; b < boneCount; ++b) {
        const BmdBone& bone = Bones[b];
        // A skipped bone's matrix keeps what the caller had in it, which is why the queries below
        // start from zeroed buffers.
        if (bone.Dummy || !bone.Keys) continue;
        const BmdBoneKeys& k0 = bone.Keys[priorAction];
        const BmdBoneKeys& k1 = bone.Keys[CurrentAction];
        // An action with no keys has nothing to blend from or to.
        if (Actions[priorAction].KeyCount <= 0 || Actions[CurrentAction].KeyCount <= 0) continue;

        float q0[4], q1[4];
        // The head turn is in degrees and the keys in radians. It is subtracted from both keys,
        // the first angle on axis 0 and the second on axis 2, so the blend does not swing between
        // turned and unturned. The stored quaternions lack this turn, so new ones are made from
        // the angles.
        if (b == HeadBone && headAngle) {
            float r0[3] = {k0.Rotations[priorKey][0], k0.Rotations[priorKey][1], k0.Rotations[priorKey][2]};
            float r1[3] = {k1.Rotations[currentKey][0], k1.Rotations[currentKey][1], k1.Rotations[currentKey][2]};
            r0[0] -= headAngle[0] / RAD_PER_DEGREE_DIVISOR;
            r1[0] -= headAngle[0] / RAD_PER_DEGREE_DIVISOR;
            r0[2] -= headAngle[1] / RAD_PER_DEGREE_DIVISOR;
            r1[2] -= headAngle[1] / RAD_PER_DEGREE_DIVISOR;
            EulerToQuaternion(r0, q0);
            EulerToQuaternion(r1, q1);
        } else {
            std::memcpy(q0, k0.Quaternions[priorKey], sizeof(q0));
            std::memcpy(q1, k1.Quaternions[currentKey], sizeof(q1));
        }
        float* q = g_BoneQuaternions[b];
        // A step is stored under the key it starts from, hence priorKey. It does not fit a turned
        // head, whose quaternions were just changed.
        const BmdKeyStep* step = stepped && !(b == HeadBone && headAngle) && k0.Steps ? &k0.Steps[priorKey] : nullptr;
        if (step ? step->Still : Vector4Compare(q0, q1))
            std::memcpy(q, q0, sizeof(q0));
        else if (step)
            QuaternionSlerpOnArc(q0, q1, step->Arc, s, q);
        else
            QuaternionSlerp(q0, q1, s, q);

        float local[3][4];
        QuaternionToMatrix(q, local);
        const float* p0 = k0.Positions[priorKey];
        const float* p1 = k1.Positions[currentKey];
        // The root's x and y are pinned to key 0 of the current action, so the keys' travel does
        // not carry the body along. Its height still blends, and RootHeight is added in this
        // branch alone.
        if (b == 0 && lockRoot) {
            local[0][3] = k1.Positions[0][0];
            local[1][3] = k1.Positions[0][1];
            local[2][3] = p0[2] * (1.0f - s) + p1[2] * s + RootHeight;
        } else {
            for (int c = 0; c < 3; ++c) local[c][3] = p0[c] * (1.0f - s) + p1[c] * s;
        }

        if (bone.Parent == -1) {
            if (!keepParent) {
                EulerToMatrix(Angle, g_ParentMatrix);
                // Scale goes into the turning part, so the offsets of the bones below are scaled
                // with it: at Scale 2, a root offset of 5 ends 10 away from Origin.
                if (place) {
                    for (int r = 0; r < 3; ++r) {
                        for (int c = 0; c < 3; ++c) g_ParentMatrix[r][c] *= Scale;
                        g_ParentMatrix[r][3] = Origin[r];
                    }
                }
            }
            ConcatTransforms(g_ParentMatrix, local, matrices[b]);
        } else {
            ConcatTransforms(matrices[bone.Parent], local, matrices[b]);
        }
    }
}

// Clearing the model makes the next Holds fail, and the new generation tells users of the
// positions to work out their results again.
void ForgetTransformedPositions() {
    Held().model = nullptr;
    ++g_PositionsGeneration;
}

unsigned TransformedPositionsGeneration() { return g_PositionsGeneration; }

// One of three scalings applies: g_VertexScale if it is not 1, else scale if it is not 0, else
// none. With place, the record's Scale and Origin follow on top. Null matrices leave all outputs
// untouched.
void BmdModel::TransformVertices(float (*matrices)[3][4], const float boxMin[3], const float boxMax[3],
                                 float boxOut[4][3], bool place, float scale, bool normals) {
    if (!matrices) return;
    const bool lit = VertexLighting != 0;
    const int meshCount = MeshCount < MAX_MESHES ? MeshCount : MAX_MESHES;
    const float vertexScale = g_VertexScale;
    // Only a model whose every vertex bone is one of its bones is known by its matrices.
    HeldPositions& held = Held();
    const bool known = BoneCount > 0 && BoneCount <= MAX_BONES;
    const bool positionsHeld = known && held.Holds(*this, matrices, BoneCount, meshCount, place, scale, vertexScale);
    if (!positionsHeld) {
        // Forgetting has to come before Take, because it clears the model that Take sets.
        ForgetTransformedPositions();
        if (known) held.Take(*this, matrices, BoneCount, meshCount, place, scale, vertexScale);
    }
    const Lanes origin = {Origin[0], Origin[1], Origin[2], 0.0f};
    const float placeScale = Scale;
    HeldColumns columns;
    for (int m = 0; m < meshCount; ++m) {
        const BmdMesh& mesh = Meshes[m];
        const BmdVertex* vertices = mesh.Vertices;
        float (*outV)[3] = g_TransformedVertices[m];
        // Held positions skip just this part; normals are still worked out below, as the held
        // record does not cover them.
        auto skin = [&](auto at) {
            if (positionsHeld) return;
            if (place)
                SkinPoints(vertices, mesh.VertexCount, matrices, outV, columns,
                           [&](const BoneColumns& b, const BmdVertex& v) { return at(b, v) * placeScale + origin; });
            else
                SkinPoints(vertices, mesh.VertexCount, matrices, outV, columns, at);
        };
        // Scales the turned vertex before the bone's translation, so the joint stays in place: at
        // 1.5, a vertex 2 away from its bone ends 3 away.
        if (vertexScale != 1.0f) {
            skin([&](const BoneColumns& b, const BmdVertex& v) { return b.Rotate(v.Position) * vertexScale + b.t; });
        } else if (scale != 0.0f) {
            skin([&](const BoneColumns& b, const BmdVertex& v) {
                const float sp[3] = {v.Position[0] * scale, v.Position[1] * scale, v.Position[2] * scale};
                return b.Rotate(sp) + b.t;
            });
        } else {
            skin([](const BoneColumns& b, const BmdVertex& v) { return b.Rotate(v.Position) + b.t; });
        }
        if (!normals) continue;
        float (*outN)[3] = g_TransformedNormals[m];
        if (!lit) {
            SkinPoints(mesh.Normals, mesh.NormalCount, matrices, outN, columns,
                       [](const BoneColumns& b, const BmdNormal& n) { return b.Rotate(n.Normal); });
            continue;
        }
        float* intensity = g_VertexIntensity[m];
        const float* toLight = VERTEX_LIGHT_DIRECTION;
        // Counts along with SkinPoints, which calls the lambda once per normal in order, so
        // intensity[j] belongs to normal j.
        int j = 0;
        SkinPoints(mesh.Normals, mesh.NormalCount, matrices, outN, columns,
                   [&](const BoneColumns& b, const BmdNormal& n) {
                       const Lanes r = b.Rotate(n.Normal);
                       // A normal of (0, 0, 1) gives 2.0 * 0.8 + 0.4 = 2.0, one across the light
                       // 0.4, and (0, 0, -1) gives -1.2, which is raised to 0.2.
                       const float l = (r[0] * toLight[0] + r[1] * toLight[1] + r[2] * toLight[2]) * 0.8f + 0.4f;
                       intensity[j++] = l < 0.2f ? 0.2f : l;
                       return r;
                   });
    }
    // The box comes out as a corner and three edge vectors, moved by Origin but neither turned nor
    // scaled. With min -10, max 30 and origin 100 on one axis, the corner is 90 and the edge 40.
    if (boxOut && boxMin && boxMax) {
        for (int c = 0; c < 3; ++c) boxOut[0][c] = boxMin[c] + Origin[c];
        boxOut[1][0] = boxMax[0] - boxMin[0];
        boxOut[1][1] = 0.0f;
        boxOut[1][2] = 0.0f;
        boxOut[2][0] = 0.0f;
        boxOut[2][1] = boxMax[1] - boxMin[1];
        boxOut[2][2] = 0.0f;
        boxOut[3][0] = 0.0f;
        boxOut[3][1] = 0.0f;
        boxOut[3][2] = boxMax[2] - boxMin[2];
    }
}

// Factor 1 keeps the matrix and 0 takes the target: from 10 toward 20 with 0.75 gives 12.5. The
// turn is left alone.
void BmdModel::BlendBoneTranslation(const float target[3][4], float matrix[3][4], float factor) {
    for (int r = 0; r < 3; ++r) matrix[r][3] = matrix[r][3] - (matrix[r][3] - target[r][3]) * (1.0f - factor);
}

// Without matrices of its own the object falls back on the shared ones, which must then still hold
// its pose. The scale comes from this record, the position from the object.
bool BmdModel::TransformByObjectBone(float out[3], OBJECT* object, int bone, const float* offset) {
    if (!object) return false;
    if (bone < 0 || bone >= BoneCount || bone >= MAX_BONES) {
        CvaskConsoleDebug::GetInstance()->Write(3, "TransformByObjectBone Type:%d  Bone:%d", object->Type, bone);
        return false;
    }
    const float(*M)[4] = object->BoneTransform ? object->BoneTransform[bone] : g_SharedBoneMatrices[bone];
    float p[3];
    if (offset)
        ApplyMatrix(M, offset, p);
    else
        p[0] = M[0][3], p[1] = M[1][3], p[2] = M[2][3];
    for (int c = 0; c < 3; ++c) out[c] = p[c] * Scale + object->Position[c];
    return true;
}

void BmdModel::TransformPosition(const float (*matrix)[4], const float local[3], float out[3], bool place) {
    if (!matrix) {
        WriteCrashLog("Matrix nullptr");
        return;
    }
    float p[3];
    // Going through p lets out be the same array as local.
    ApplyMatrix(matrix, local, p);
    for (int c = 0; c < 3; ++c) out[c] = place ? p[c] * Scale + Origin[c] : p[c];
}

void BmdModel::TransformPositionEx(float out[3], const float (*matrix)[4], const float* worldPosition,
                                   const float* offset) {
    if (!matrix) return;
    float p[3];
    if (offset)
        ApplyMatrix(matrix, offset, p);
    else
        p[0] = matrix[0][3], p[1] = matrix[1][3], p[2] = matrix[2][3];
    for (int c = 0; c < 3; ++c) out[c] = p[c] * Scale + (worldPosition ? worldPosition[c] : 0.0f);
}

void BmdModel::RotateByBoneMatrix(const float matrix[3][4], const float vector[3], float out[3]) {
    float p[3];
    ApplyRotation(matrix, vector, p);
    for (int c = 0; c < 3; ++c) out[c] = p[c] * Scale;
    // Leaves the matrix as the parent for a following AnimateBones call with keepParent.
    std::memcpy(g_ParentMatrix, matrix, sizeof(g_ParentMatrix));
}

namespace {

// The pose at frame 0 of action 0 hung on the object's bone; products into `out`.
bool PoseOnObjectBone(BmdModel& model, OBJECT* object, int bone, float* boneOut, float (*out)[3][4]) {
    if (!object || !object->BoneTransform || bone < 0 || bone >= MAX_BONES) return false;
    // The object's scale stays in the model record after the call.
    model.Scale = object->Scale;
    float parent[3][4];
    std::memcpy(parent, object->BoneTransform[bone], sizeof(parent));
    // The object's bone matrices are taken as unplaced, so the bone's offset is scaled here and
    // the object's position added at the end. boneOut is filled in between and is therefore
    // relative to the object.
    for (int r = 0; r < 3; ++r) parent[r][3] *= object->Scale;
    if (boneOut)
        for (int r = 0; r < 3; ++r) boneOut[r] = parent[r][3];
    std::vector<float> pose(static_cast<size_t>(model.BoneCount) * 12, 0.0f);
    float (*poseM)[3][4] = reinterpret_cast<float (*)[3][4]>(pose.data());
    const float zero[3] = {0, 0, 0};
    const float head[2] = {0, 0};
    // At frame 0 the blend weight is 0, so the prior action passed here, action 0, sets the pose
    // whatever CurrentAction is. The exception is a locked root, whose x and y come from the
    // current action.
    model.AnimateBones(poseM, 0.0f, 0.0f, 0, zero, head, false, false);
    for (int i = 0; i < model.BoneCount; ++i) {
        ConcatTransforms(parent, poseM[i], out[i]);
        for (int r = 0; r < 3; ++r) out[i][r][3] += object->Position[r];
    }
    return true;
}

}  // namespace

void BmdModel::AttachToObjectBone(OBJECT* object, int bone, float* boneOut, float (*positions)[3], bool transform) {
    if (BoneCount < 1 || BoneCount > MAX_BONES) return;
    if (!PoseOnObjectBone(*this, object, bone, boneOut, g_SharedBoneMatrices)) return;
    if (positions)
        for (int i = 0; i < BoneCount; ++i)
            for (int r = 0; r < 3; ++r) positions[i][r] = g_SharedBoneMatrices[i][r][3];
    if (transform) {
        const float zero[3] = {0, 0, 0};
        // The matrices already contain the object's position, so place is false; scale 0 means
        // unscaled.
        TransformVertices(g_SharedBoneMatrices, zero, zero, nullptr, false, 0.0f);
    }
}

// Poses into a local buffer, so g_SharedBoneMatrices survives, unlike in AttachToObjectBone.
// g_BoneQuaternions and g_ParentMatrix are still overwritten.
void BmdModel::GetAttachedBonePositions(OBJECT* object, int bone, float* boneOut, float (*positions)[3]) {
    if (BoneCount < 1 || BoneCount > MAX_BONES) return;
    std::vector<float> kept(static_cast<size_t>(BoneCount) * 12, 0.0f);
    float (*out)[3][4] = reinterpret_cast<float (*)[3][4]>(kept.data());
    if (!PoseOnObjectBone(*this, object, bone, boneOut, out)) return;
    if (positions)
        for (int i = 0; i < BoneCount; ++i)
            for (int r = 0; r < 3; ++r) positions[i][r] = out[i][r][3];
}

// Takes frame and angle from the object but CurrentAction, Scale and Origin from the record, which
// must be set for this object beforehand.
void BmdModel::GetAllBonePositions(float (*positions)[3], OBJECT* object) {
    if (BoneCount < 1 || BoneCount > MAX_BONES || !object || !positions) return;
    std::vector<float> m(static_cast<size_t>(BoneCount) * 12, 0.0f);
    float (*mats)[3][4] = reinterpret_cast<float (*)[3][4]>(m.data());
    const float head[2] = {0, 0};
    AnimateBones(mats, object->AnimationFrame, object->PriorAnimationFrame, object->PriorAction, object->Angle,
                 head, false, true);
    for (int i = 0; i < BoneCount; ++i)
        for (int r = 0; r < 3; ++r) positions[i][r] = mats[i][r][3];
}

void BmdModel::GetBonePositionAtFrame(float (*positions)[3], const float angle[3], OBJECT* object, float back,
                                      float blend) {
    if (BoneCount < 1 || BoneCount > MAX_BONES || !positions) return;
    std::vector<float> m(static_cast<size_t>(BoneCount) * 12, 0.0f);
    float (*mats)[3][4] = reinterpret_cast<float (*)[3][4]>(m.data());
    float frame = 0.0f, priorFrame = 0.0f;
    uint16_t priorAction = 0;
    if (object) {
        frame = object->AnimationFrame;
        priorFrame = object->PriorAnimationFrame;
        priorAction = object->PriorAction;
        // Steps back in time and returns part of the way: frame 8 with back 2 and blend 0.25 gives
        // 6.5, and blend 1 gives 8 again. The prior frame is not shifted along.
        if (blend >= 0.0f && back > 0.0f) frame = (frame - back) + back * blend;
    }
    const float head[2] = {0, 0};
    AnimateBones(mats, frame, priorFrame, priorAction, angle, head, false, true);
    for (int i = 0; i < BoneCount; ++i)
        for (int r = 0; r < 3; ++r) positions[i][r] = mats[i][r][3];
}
