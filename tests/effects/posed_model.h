// A model whose bones move from key to key, for the effects that sample a pose between frames: a chain of
// bones 12 apart, every key of every action bending the chain a little further, so that a bone stands
// somewhere else at every frame (spacing and bend 0: every bone stays on its parent's place and turn);
// and the asset layer's own reading of a bone at a frame to compare with.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/model_writer.h"
#include "characters/rigged_model.h"
#include "core/math_3d.h"
#include "data/object_records.h"

namespace fx {

inline void LoadPosedModel(int type, int actions, int keys, int bones, float spacing = 12.0f, float bend = 1.0f) {
    ModelSource m = chartest::RiggedModelSource(actions, bones);
    for (ModelSource::Action& a : m.Actions) a.KeyCount = static_cast<int16_t>(keys);
    for (size_t b = 0; b < m.Bones.size(); ++b) {
        ModelSource::Bone& bone = m.Bones[b];
        const float step = b == 0 ? 0.0f : spacing;
        for (int a = 0; a < actions; ++a) {
            bone.Positions[a].assign(static_cast<size_t>(keys), {{0.0f, 0.0f, step}});
            bone.Rotations[a].clear();
            for (int k = 0; k < keys; ++k)
                bone.Rotations[a].push_back({{0.03f * bend * static_cast<float>(k), 0.0f, 0.02f * bend * static_cast<float>(k)}});
        }
    }
    const std::vector<uint8_t> file = WriteModelFile(m, 10);
    BmdModel& model = g_ModelTable[type];
    model.Release();
    ASSERT_TRUE(model.LoadFromMemory("posed.bmd", file.data(), file.size()));
    model.Scale = 1.0f;
}

// Where bone b of the object's model stands at the frame (blended from the object's prior frame and prior
// action, turned by its angle, no head turn), in the world.
inline std::array<float, 3> BoneAtFrame(OBJECT& o, float frame, int bone) {
    BmdModel& model = g_ModelTable[o.Type];
    std::vector<std::array<float, 3>> positions(static_cast<size_t>(model.BoneCount));
    const float kept = o.AnimationFrame;
    o.AnimationFrame = frame;
    VectorCopy(o.Position, model.Origin);
    model.GetBonePositionAtFrame(reinterpret_cast<float(*)[3]>(positions.data()), o.Angle, &o, 0.0f, -1.0f);
    o.AnimationFrame = kept;
    return positions.at(static_cast<size_t>(bone));
}

inline float Apart(const float a[3], const float b[3]) {
    vec3_t d;
    return VectorDistance(a, b, d);
}

}  // namespace fx
