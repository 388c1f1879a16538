// Test fixture of the part renderers: box models in the model table, the recording GL table folded
// into passes (texture, blend state, colour), recorded spawns and a chosen effect quality.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/model_writer.h"
#include "characters/passes/part_render.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/effects/characters_calls_passes.h"
#include "fakes/ui_windows/characters_calls_passes.h"
#include "support/gl_recorder.h"

namespace parttest {

constexpr int kTexture = 31500;  // the texture of every test model's meshes

// One draw of the mesh renderer as the recorded calls show it.
struct Pass {
    int texture;
    int blend;
    std::array<double, 3> colour;  // the last colour given for the pass
    std::vector<std::array<double, 3>> vertices;
};

inline std::vector<Pass>& Passes() {
    static std::vector<Pass> passes;
    return passes;
}

struct Spawn {
    std::string kind;
    int type;
    int subType;
    const OBJECT* owner;
    std::array<float, 3> at;  // a ribbon's start
};

inline bool TakeSpawn(const fakes::EffectSpawn& s, Spawn& out) {
    out = {fakes::EffectSpawnKindName(s.kind), s.type, s.subType, s.owner, {s.position[0], s.position[1], s.position[2]}};
    return true;
}

inline std::vector<Spawn>& Spawns() { return fakes::EffectSpawnView<Spawn, TakeSpawn>(); }

// The effect removals the part renderers asked for, and the effect quality they see.
inline std::vector<fakes::NamedEffect>& Removals() { return fakes::g_RemovedEffects; }
inline int& RenderLevel() { return fakes::g_iRenderLevel; }

inline std::array<double, 3>& LastColour() {
    static std::array<double, 3> c{};
    return c;
}

inline void OnBegin(GLenum mode) {
    glrec::Log("Begin", {double(mode)});
    Passes().push_back({g_iBoundTexture, g_iBlendState, LastColour(), {}});
}
inline void OnEnd() {
    glrec::Log("End");
    if (!Passes().empty()) Passes().back().colour = LastColour();
}
// The colour is kept current as the driver keeps it: a pass whose corners take the current colour asks for it.
inline void OnColor3f(GLfloat r, GLfloat g, GLfloat b) {
    glrec::SetCurrentColour(r, g, b, 1.0f);
    glrec::Log("Color3f", {r, g, b});
    LastColour() = {r, g, b};
}
inline void OnColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    glrec::SetCurrentColour(r, g, b, a);
    glrec::Log("Color4f", {r, g, b, a});
    LastColour() = {r, g, b};
}
inline void OnVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    if (!Passes().empty()) Passes().back().vertices.push_back({x, y, z});
}
inline void OnVertex3fv(const GLfloat* v) { OnVertex3f(v[0], v[1], v[2]); }

// A box model of one mesh (or several) on one bone, or on a chain of bones.
inline std::vector<uint8_t> BoxModelFile(int meshes, int bones) {
    const float centre[3] = {0, 0, 40}, half[3] = {20, 10, 40};
    ModelSource m = MakeStillBoxModel("Part", centre, half, "part.jpg");
    for (int i = 1; i < meshes; ++i) {
        m.Meshes.push_back(m.Meshes[0]);
        m.Meshes.back().TextureSlot = 0;
    }
    while (static_cast<int>(m.Bones.size()) < bones) {
        ModelSource::Bone b = m.Bones[0];
        b.Parent = 0;
        m.Bones.push_back(b);
    }
    return WriteModelFile(m, 10);
}

class PartTest : public ::testing::Test {
protected:
    void SetUp() override {
        glrec::InstallDrawHooks({OnBegin, OnEnd, OnColor3f, OnColor4f, OnVertex3f, OnVertex3fv});
        glrec::SplitMeshDraws() = true;  // a pass a mesh
        Passes().clear();
        Spawns().clear();
        m_SavedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 0;
        m_SavedTime = g_fWorldTime;
        g_fWorldTime = 0.0f;
    }
    void TearDown() override {
        for (int m : m_Loaded) g_ModelTable[m].Release();
        g_MapManager.WorldActive = m_SavedWorld;
        g_fWorldTime = m_SavedTime;
        g_VertexScale = 1.0f;
        platform::LoadNullGlApi();
    }
    void Load(int model, int meshes = 1, int bones = 1, int texture = kTexture) {
        const std::vector<uint8_t> file = BoxModelFile(meshes, bones);
        g_ModelTable[model].Release();
        ASSERT_TRUE(g_ModelTable[model].LoadFromMemory("part.bmd", file.data(), file.size()));
        g_ModelTable[model].TextureIds[0] = texture;
        m_Loaded.push_back(model);
    }
    // A part object of the type, opaque, at scale 1, lit flat, casting a shadow.
    static OBJECT Object(int type) {
        OBJECT o;
        o.Live = 1;
        o.Type = type;
        o.Kind = 1;
        o.Alpha = 1.0f;
        o.Scale = 1.0f;
        o.OutlineScale = 1.2f;
        o.BlendMesh = -1;
        o.HiddenMesh = -1;
        o.BlendMeshLight = 1.0f;
        o.CastShadow = 1;
        o.TerrainLit = 0;
        o.Position[0] = o.Position[1] = 1000.0f;
        // Its own bones are the shared ones, so an outline is placed like the part.
        o.OwnBones = 1;
        o.BoneTransform = g_SharedBoneMatrices;
        return o;
    }
    // One draw of a part through the entry point, on the shared bones, placed in the world.
    static void Draw(OBJECT& o, int model, int level, int excellent = 0, int ancient = 0, int flags = 0x2,
                     int outline = 0, CharacterPart* part = nullptr) {
        const float light[3] = {0.5f, 0.5f, 0.5f};
        // The still pose on the shared bones, as the ground items and slot items leave it.
        if (BmdModel* m = GetModel(model)) {
            const float angle[3] = {0, 0, 0}, head[2] = {0, 0};
            if (m->BoneCount > 0) m->AnimateBones(g_SharedBoneMatrices, 0, 0, 0, angle, head, false, false);
        }
        Passes().clear();
        ResetRenderStateCache();
        RenderPartObject(&o, model, part, light, o.Alpha, level * 8, excellent, ancient, true, false, true, outline,
                         flags);
    }
    static std::vector<int> Textures() {
        std::vector<int> t;
        for (const Pass& p : Passes()) t.push_back(p.texture);
        return t;
    }

    std::vector<int> m_Loaded;
    int m_SavedWorld = 0;
    float m_SavedTime = 0.0f;
};

}  // namespace parttest
