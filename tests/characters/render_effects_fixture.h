// Fixture of the character effect renderers: models with many bones whose bone b sits at (10 b, 0, 0)
// and does not turn, recorded spawns, a small effect and ribbon pool behind the lookups, and the
// part draws as the recording GL table sees them (which model, on what parent, at what origin).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "action_fixture.h"
#include "assets/asset_fixtures.h"
#include "assets/bone_animation.h"
#include "assets/model_writer.h"
#include "core/render_state.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/effects/characters_calls_passes.h"
#include "fakes/fake_calls.h"
#include "fakes/hero/characters_calls_passes.h"
#include "support/gl_recorder.h"

namespace fxtest {

constexpr int kBones = 100;

struct Spawn {
    std::string kind;  // effect, particle, ribbon, sprite
    int type;
    int subType;
    const OBJECT* owner;  // the target of a ribbon
    std::array<float, 3> at;
    float scale;  // a ribbon's width
    int mode;     // a sprite's blend mode, a ribbon's eleventh argument
    std::array<float, 3> rgb{};  // a particle's colour
};

inline bool TakeSpawn(const fakes::EffectSpawn& f, Spawn& s) {
    s.kind = fakes::EffectSpawnKindName(f.kind);
    s.type = f.type;
    s.subType = f.subType;
    s.owner = f.owner;
    s.at = {f.position[0], f.position[1], f.position[2]};
    s.scale = f.scale;
    s.mode = f.kind == 'S' ? f.blendMode : f.kind == 'R' ? f.link : 0;
    if (f.kind == 'P') s.rgb = {f.light[0], f.light[1], f.light[2]};
    return true;
}

inline std::vector<Spawn>& Spawns() { return fakes::EffectSpawnView<Spawn, TakeSpawn>(); }

// What lives in the effect and ribbon pools as the effect lookups see them: made by spawns, freed by removals.
inline void ClearPool() {
    fakes::g_LiveEffects.clear();
    fakes::g_LiveRibbons.clear();
}

// The summoner's target effects asked for, in order: "add 223", "remove 224".
inline std::vector<std::string> Summons() {
    std::vector<std::string> summons;
    for (const std::string& call : fakes::Calls()) {
        if (call.rfind("AddSummonTargetEffect ", 0) == 0) summons.push_back("add " + call.substr(22));
        if (call.rfind("RemoveSummonTargetEffect ", 0) == 0) summons.push_back("remove " + call.substr(25));
    }
    return summons;
}

inline bool& HeroStaff() { return fakes::g_bHeroStaff; }

inline int Count(const std::string& kind, int type, int subType = -1) {
    int n = 0;
    for (const Spawn& s : Spawns()) n += s.kind == kind && s.type == type && (subType < 0 || s.subType == subType);
    return n;
}

inline int Live(const std::string& kind, int type, const OBJECT* owner) {
    int n = 0;
    for (const fakes::NamedEffect& e : kind == "ribbon" ? fakes::g_LiveRibbons : fakes::g_LiveEffects)
        n += e.type == type && e.owner == owner;
    return n;
}

// One part draw: the model, its parent matrix's translation and its origin.
struct Draw {
    int model;
    std::array<float, 3> parent;
    std::array<float, 3> origin;
};

inline std::vector<Draw>& Draws() {
    static std::vector<Draw> d;
    return d;
}

// The test models tell themselves apart by texture: 30000 + model number.
inline void OnBegin(GLenum mode) {
    glrec::RecBegin(mode);
    if (g_iBoundTexture <= 30000) return;
    const int model = g_iBoundTexture - 30000;
    // Glow passes bind effect textures of their own.
    if (model >= MAX_MODELS || !g_ModelTable[model].TextureIds) return;
    if (g_ModelTable[model].TextureIds[0] != g_iBoundTexture) return;
    const float* o = g_ModelTable[model].Origin;
    Draw d{model, {g_ParentMatrix[0][3], g_ParentMatrix[1][3], g_ParentMatrix[2][3]}, {o[0], o[1], o[2]}};
    if (Draws().empty() || Draws().back().model != d.model || Draws().back().parent != d.parent ||
        Draws().back().origin != d.origin)
        Draws().push_back(d);
}

// The test model's second mesh hangs on bone 1, so every model has two bones at least.
inline ModelSource ManyBoneModel(int bones) {
    bones = std::max(bones, 2);
    ModelSource m = fixtures::MakeTestModel();
    m.Actions.assign(1, ModelSource::Action{});
    m.Actions[0].KeyCount = 1;
    m.Bones.clear();
    for (int b = 0; b < bones; ++b) {
        ModelSource::Bone bone;
        bone.Name = "Bone" + std::to_string(b);
        bone.Positions.push_back({{{10.0f * static_cast<float>(b), 0.0f, 0.0f}}});
        bone.Rotations.push_back({{{0.0f, 0.0f, 0.0f}}});
        m.Bones.push_back(bone);
    }
    return m;
}

class RenderEffectsTest : public chartest::ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        glrec::Install();
        glrec::SplitMeshDraws() = true;  // a draw a mesh, as the pass counts take them
        gl.Begin = OnBegin;
        ResetRenderStateCache();
        Spawns().clear();
        Draws().clear();
        fakes::g_bMadeEffectsGoLive = true;
    }
    void TearDown() override {
        for (int m : m_Loaded) g_ModelTable[m].Release();
        platform::LoadNullGlApi();
        ActionTest::TearDown();
    }
    // The model with kBones bones, drawn in texture 30000 + its number.
    void Load(int model, int bones = kBones) {
        const std::vector<uint8_t> file = WriteModelFile(ManyBoneModel(bones), 10);
        g_ModelTable[model].Release();
        ASSERT_TRUE(g_ModelTable[model].LoadFromMemory("m.bmd", file.data(), file.size()));
        g_ModelTable[model].TextureIds[0] = g_ModelTable[model].TextureIds[1] = 30000 + model;
        m_Loaded.push_back(model);
    }
    // A live character of the loaded model at (1000, 2000, 300), its bones in the rest pose.
    CHARACTER& Body(int index, int type) {
        CHARACTER& c = Make(index, type);
        OBJECT& o = c.Object;
        o.Alpha = 1.0f;
        o.Scale = 1.0f;
        o.Position[0] = 1000, o.Position[1] = 2000, o.Position[2] = 300;
        for (int b = 0; b < g_ModelTable[type].BoneCount; ++b)
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 4; ++k) o.BoneTransform[b][r][k] = (r == k) ? 1.0f : 0.0f;
        for (int b = 0; b < g_ModelTable[type].BoneCount; ++b) o.BoneTransform[b][0][3] = 10.0f * static_cast<float>(b);
        for (CharacterPart& p : c.BodyPart) p.Type = -1;
        c.Wing.Type = c.Helper.Type = -1;
        // Placed as a draw of the body leaves its model.
        for (int k = 0; k < 3; ++k) g_ModelTable[type].Origin[k] = o.Position[k];
        g_ModelTable[type].Scale = o.Scale;
        return c;
    }
    // The world point of the object's bone b at the offset (bones do not turn).
    static std::array<float, 3> BoneAt(const OBJECT& o, int b, float x = 0, float y = 0, float z = 0) {
        return {o.Position[0] + (10.0f * static_cast<float>(b) + x) * o.Scale, o.Position[1] + y * o.Scale,
                o.Position[2] + z * o.Scale};
    }
    std::vector<int> m_Loaded;
};

}  // namespace fxtest
