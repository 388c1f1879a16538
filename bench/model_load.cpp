// Benchmark: reading model files from memory, plain and encoded (bytes a second).
#include <benchmark/benchmark.h>

#include <vector>

#include "assets/bmd_model.h"
#include "assets/model_writer.h"

namespace {

// Twenty boxes on a chain of twenty bones, with four actions of twelve keys.
std::vector<uint8_t> SampleFile(uint8_t version) {
    ModelSource m;
    m.Name = "load";
    m.Actions.resize(4);
    for (auto& a : m.Actions) a.KeyCount = 12;
    for (int b = 0; b < 20; ++b) {
        ModelSource::Bone bone;
        bone.Name = "bone";
        // Bone 0 gets parent -1 and is the root; every later bone hangs from the one before it.
        bone.Parent = static_cast<int16_t>(b - 1);
        // Four actions of 12 keys, matching the action count and KeyCount set above; change them
        // together.
        bone.Positions.assign(4, std::vector<std::array<float, 3>>(12, {{0, 0, 5}}));
        bone.Rotations.assign(4, std::vector<std::array<float, 3>>(12, {{0.1f, 0.2f, 0.3f}}));
        m.Bones.push_back(bone);
        // The box runs from z 0 to 5, the same length as the step to the next bone.
        const float centre[3] = {0, 0, 2.5f}, half[3] = {3, 3, 2.5f};
        ModelSource::Mesh mesh = MakeBoxMesh(centre, half, static_cast<int16_t>(b), "part.jpg");
        mesh.TextureSlot = static_cast<int16_t>(b);
        m.Meshes.push_back(mesh);
    }
    return WriteModelFile(m, version);
}

void BM_LoadModel(benchmark::State& state) {
    const std::vector<uint8_t> file = SampleFile(static_cast<uint8_t>(state.range(0)));
    BmdModel model;
    for (auto _ : state) {
        bool ok = model.LoadFromMemory("load.bmd", file.data(), file.size());
        benchmark::DoNotOptimize(ok);
        // Inside the timed loop, so freeing is part of the measured cost and every load starts
        // from a released model.
        model.Release();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
// The argument is the version the sample is written with, so each format gets its own timing and
// file size.
BENCHMARK(BM_LoadModel)->Arg(10)->Arg(12)->ArgName("version");

}  // namespace
