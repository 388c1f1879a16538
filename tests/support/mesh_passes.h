// Test helper: the mesh draws of a model as the recording GL table sees them, one pass a draw with the
// mesh it drew, the texture bound, the blend state and the colour of its first corner. The box models
// it loads tell their meshes apart by size: mesh i is the box drawn i + 1 times over.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/model_writer.h"
#include "core/render_state.h"
#include "support/gl_recorder.h"

namespace meshpass {

struct Pass {
    int mesh;
    int texture;
    int blend;  // the blend state number, 0 = off
    std::array<float, 3> colour;
    bool uniform = true;  // every corner had that colour
};

inline bool operator==(const Pass& a, const Pass& b) {
    if (a.mesh != b.mesh || a.texture != b.texture || a.blend != b.blend) return false;
    for (int k = 0; k < 3; ++k)
        if (a.colour[k] - b.colour[k] > 1e-4f || b.colour[k] - a.colour[k] > 1e-4f) return false;
    return true;
}

inline std::ostream& operator<<(std::ostream& os, const Pass& p) {
    return os << "{mesh " << p.mesh << ", texture " << p.texture << ", blend " << p.blend << ", colour ("
              << p.colour[0] << ", " << p.colour[1] << ", " << p.colour[2] << ")}";
}

constexpr int kBoxCorners = 36;  // twelve triangles

inline std::vector<Pass>& Passes() {
    static std::vector<Pass> passes;
    return passes;
}

struct Recording {
    std::array<float, 3> colour{};
    int corners = 0;
};

inline Recording& Current() {
    static Recording r;
    return r;
}

inline void OnBegin(GLenum mode) {
    glrec::RecBegin(mode);
    Passes().push_back({-1, g_iBoundTexture, g_iBlendState, Current().colour});
    Current().corners = 0;
}
inline void OnEnd() {
    glrec::RecEnd();
    if (!Passes().empty()) Passes().back().mesh = Current().corners / kBoxCorners - 1;
}
inline void OnColor3f(GLfloat r, GLfloat g, GLfloat b) {
    glrec::RecColor3f(r, g, b);
    Current().colour = {r, g, b};
}
inline void OnColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    glrec::RecColor4f(r, g, b, a);
    Current().colour = {r, g, b};
}
inline void OnVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    glrec::RecVertex3f(x, y, z);
    if (Passes().empty()) return;
    Pass& p = Passes().back();
    if (Current().corners++ == 0) p.colour = Current().colour;
    else if (Current().colour != p.colour) p.uniform = false;
}

inline void OnVertex3fv(const GLfloat* v) { OnVertex3f(v[0], v[1], v[2]); }

// The recording table with the pass hooks over it, a pass a mesh; the passes and the blend cache start empty.
inline void Install() {
    glrec::InstallDrawHooks({OnBegin, OnEnd, OnColor3f, OnColor4f, OnVertex3f, OnVertex3fv});
    glrec::SplitMeshDraws() = true;
    Passes().clear();
    Current() = Recording{};
}

// Mesh i is a box whose twelve triangles are listed i + 1 times, all in texture slot 0; the bones stand
// each on its own, unturned, at (10 b + 100 k, 0, 0) in key k of every action.
inline void LoadBoxes(BmdModel& model, int meshes, int bones = 1, int actions = 1, int keys = 1) {
    const float centre[3] = {0, 0, 40}, half[3] = {20, 10, 40};
    ModelSource m = MakeStillBoxModel("Boxes", centre, half, "boxes.jpg");
    const ModelSource::Mesh box = m.Meshes[0];
    m.Meshes.clear();
    for (int i = 0; i < meshes; ++i) {
        ModelSource::Mesh mesh = box;
        for (int k = 0; k < i; ++k) mesh.Triangles.insert(mesh.Triangles.end(), box.Triangles.begin(), box.Triangles.end());
        m.Meshes.push_back(mesh);
    }
    const ModelSource::Bone root = m.Bones[0];
    m.Bones.clear();
    for (int b = 0; b < bones; ++b) {
        ModelSource::Bone bone = root;
        bone.Name = "Box" + std::to_string(b);
        bone.Parent = -1;
        std::vector<std::array<float, 3>> at, turn;
        for (int k = 0; k < keys; ++k) {
            at.push_back({10.0f * static_cast<float>(b) + 100.0f * static_cast<float>(k), 0.0f, 0.0f});
            turn.push_back({0.0f, 0.0f, 0.0f});
        }
        bone.Positions.assign(static_cast<size_t>(actions), at);
        bone.Rotations.assign(static_cast<size_t>(actions), turn);
        m.Bones.push_back(bone);
    }
    m.Actions.assign(static_cast<size_t>(actions), m.Actions[0]);
    for (ModelSource::Action& a : m.Actions) a.KeyCount = static_cast<int16_t>(keys);
    const std::vector<uint8_t> file = WriteModelFile(m, 10);
    model.Release();
    ASSERT_TRUE(model.LoadFromMemory("boxes.bmd", file.data(), file.size()));
}

// Per-vertex light on at full intensity: every corner of a plain pass takes the body light, so a pass
// shows the light it was drawn in rather than the colour an earlier draw left.
inline void LightEvenly(BmdModel& model) {
    model.VertexLighting = 1;
    for (int mesh = 0; mesh < model.MeshCount && mesh < MAX_MESHES; ++mesh)
        for (int j = 0; j < model.Meshes[mesh].NormalCount && j < MAX_VERTICES; ++j) g_VertexIntensity[mesh][j] = 1.0f;
}

}  // namespace meshpass
