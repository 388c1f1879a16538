// Test helpers of the sampled passes: a still skeleton to pose and a count of the recorded calls.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/model_writer.h"
#include "fakes/fake_calls.h"

// A still skeleton of 130 bones and ten actions of speed 0.25, posed by the sampled passes.
inline void LoadSkeleton(BmdModel& model) {
    const float centre[3] = {0, 0, 40}, half[3] = {40, 20, 40};
    ModelSource m = MakeStillBoxModel("Guard", centre, half, "guard.jpg");
    m.Bones.resize(130, m.Bones[0]);
    m.Actions.resize(10, m.Actions[0]);
    for (ModelSource::Bone& b : m.Bones) {
        if (b.Positions.empty()) continue;
        b.Positions.resize(10, b.Positions[0]);
        b.Rotations.resize(10, b.Rotations[0]);
    }
    const std::vector<uint8_t> file = WriteModelFile(m, 10);
    ASSERT_TRUE(model.LoadFromMemory("guard.bmd", file.data(), file.size()));
    for (int a = 0; a < model.ActionCount; ++a) model.Actions[a].PlaySpeed = 0.25f;
}

// How many of the calls so far begin with the text.
inline size_t CallsLike(const std::string& prefix) {
    size_t n = 0;
    for (const std::string& call : fakes::Calls()) n += call.compare(0, prefix.size(), prefix) == 0;
    return n;
}

