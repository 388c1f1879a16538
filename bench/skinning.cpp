// Benchmark: bone animation and vertex transformation of a large skinned model (vertices a second).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "assets/bone_animation.h"
#include "assets/model_writer.h"

namespace {

// A chain of bones with keys in two actions and meshes whose vertices spread over the bones.
ModelSource SkinnedModel(int bones, int meshes, int verticesPerMesh) {
    ModelSource m;
    m.Name = "bench";
    m.Actions.resize(2);
    m.Actions[0].KeyCount = 10;
    m.Actions[1].KeyCount = 10;
    for (int b = 0; b < bones; ++b) {
        ModelSource::Bone bone;
        bone.Name = "b" + std::to_string(b);
        // Bone 0 gets parent -1 and so is the root; each later bone hangs on the one before, so a
        // pose has to be worked out in index order down the whole chain.
        bone.Parent = static_cast<int16_t>(b - 1);
        for (int a = 0; a < 2; ++a) {
            std::vector<std::array<float, 3>> pos, rot;
            for (int k = 0; k < 10; ++k) {
                pos.push_back({{0.0f, 0.0f, 10.0f}});
                // The bone index shifts the sine, so neighbouring bones turn differently at the
                // same key; only action 1 has a turn in the second component.
                rot.push_back({{0.05f * std::sin(k * 0.6f + b), 0.03f * a, 0.02f * k}});
            }
            bone.Positions.push_back(pos);
            bone.Rotations.push_back(rot);
        }
        m.Bones.push_back(bone);
    }
    for (int i = 0; i < meshes; ++i) {
        ModelSource::Mesh mesh;
        mesh.TextureSlot = static_cast<int16_t>(i);
        mesh.TextureName = "bench.jpg";
        for (int v = 0; v < verticesPerMesh; ++v) {
            BmdVertex vx{};
            // Neighbouring vertices sit on different bones: with 60 bones, vertex 61 goes to bone
            // 1, and 15000 vertices put 250 on each bone.
            vx.Node = static_cast<int16_t>(v % bones);
            vx.Position[0] = static_cast<float>(v % 17);
            vx.Position[1] = static_cast<float>(v % 13);
            vx.Position[2] = static_cast<float>(v % 7);
            mesh.Vertices.push_back(vx);
            BmdNormal n{};
            // The normal turns with the same bone as the vertex of its index.
            n.Node = vx.Node;
            n.Normal[2] = 1.0f;
            mesh.Normals.push_back(n);
        }
        mesh.TexCoords.push_back(BmdTexCoord{0, 0});
        m.Meshes.push_back(mesh);
    }
    return m;
}

// Both benchmarks share this one model, built on the first call; the lighting flag and scale are
// set again on each call, since the last caller may have left another value.
BmdModel& Loaded(bool lit) {
    static BmdModel model;
    if (!model.Loaded) {
        std::vector<uint8_t> file = WriteModelFile(SkinnedModel(60, 4, 15000), 10);
        model.LoadFromMemory("bench.bmd", file.data(), file.size());
    }
    model.VertexLighting = lit ? 1 : 0;
    model.Scale = 1.0f;
    return model;
}

void BM_TransformVertices(benchmark::State& state) {
    BmdModel& model = Loaded(state.range(0) != 0);
    const float angle[3] = {0, 0, 30};
    const float head[2] = {0, 0};
    // Posed once, outside the loop, so the timing covers the vertex transformation alone.
    model.AnimateBones(g_SharedBoneMatrices, 3.4f, 2.0f, 0, angle, head, false, true);
    const float box[3] = {0, 0, 0};
    for (auto _ : state) {
        model.TransformVertices(g_SharedBoneMatrices, box, box, nullptr, false, 0.0f);
        // The last vertex of the last mesh; these indices and the item count below follow the 4
        // meshes of 15000 vertices made in Loaded.
        benchmark::DoNotOptimize(g_TransformedVertices[3][14999][2]);
    }
    state.SetItemsProcessed(state.iterations() * 4 * 15000);
}
BENCHMARK(BM_TransformVertices)->Arg(0)->Arg(1)->ArgName("lit");

void BM_AnimateAndTransform(benchmark::State& state) {
    BmdModel& model = Loaded(true);
    const float angle[3] = {0, 0, 30};
    const float head[2] = {0, 0};
    const float box[3] = {0, 0, 0};
    float frame = 0.0f;
    for (auto _ : state) {
        // Keeps the frame below 9, the last of the ten keys, so a next key exists to blend
        // towards: 8.88 + 0.37 = 9.25 wraps to 0.25.
        frame = std::fmod(frame + 0.37f, 9.0f);
        model.CurrentAction = 1;
        model.AnimateBones(g_SharedBoneMatrices, frame, frame, 0, angle, head, false, true);
        model.TransformVertices(g_SharedBoneMatrices, box, box, nullptr, false, 0.0f);
        benchmark::DoNotOptimize(g_TransformedVertices[0][0][0]);
    }
    state.SetItemsProcessed(state.iterations() * 4 * 15000);
}
BENCHMARK(BM_AnimateAndTransform);

}  // namespace
