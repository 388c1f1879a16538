// A test body with enough bones for capes and weapon links: the two boxes of the asset fixture on a
// chain of 21 bones, every action two keys that bend the chain a little.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/asset_fixtures.h"
#include "assets/bmd_model.h"
#include "assets/model_writer.h"

namespace chartest {

constexpr int kRiggedBones = 21;

inline ModelSource RiggedModelSource(int actions, int bones = kRiggedBones) {
    ModelSource m = fixtures::MakeTestModel();
    m.Actions.assign(static_cast<size_t>(actions), ModelSource::Action{});
    for (ModelSource::Action& a : m.Actions) a.KeyCount = 2;
    m.Bones.clear();
    for (int b = 0; b < bones; ++b) {
        ModelSource::Bone bone;
        bone.Name = "Bone" + std::to_string(b);
        bone.Parent = static_cast<int16_t>(b - 1);
        const float step = b == 0 ? 0.0f : 12.0f;
        for (int a = 0; a < actions; ++a) {
            bone.Positions.push_back({{{0.0f, 0.0f, step}}, {{0.0f, 0.0f, step}}});
            bone.Rotations.push_back({{{0.0f, 0.0f, 0.0f}}, {{0.15f, 0.0f, 0.05f}}});
        }
        m.Bones.push_back(bone);
    }
    return m;
}

// Loads the rigged body into the model record; every action plays at 0.5 a tick.
inline void LoadRiggedModel(int type, int actions = 300, int bones = kRiggedBones) {
    const std::vector<uint8_t> file = WriteModelFile(RiggedModelSource(actions, bones), 10);
    BmdModel& m = g_ModelTable[type];
    m.Release();
    ASSERT_TRUE(m.LoadFromMemory("rig.bmd", file.data(), file.size()));
    for (int a = 0; a < m.ActionCount; ++a) m.Actions[a].PlaySpeed = 0.5f;
    for (int16_t& s : m.SoundSet) s = -1;
}

}  // namespace chartest
