// Shared helpers of the asset tests: a scratch folder, container bytes built from the layouts, a test model.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "assets/model_writer.h"
#include "support/range_insert.h"
#include "support/test_files.h"

namespace fixtures {

// Message boxes answer by default and print to standard error, as in every test run.
inline const bool kHeadless = (setenv("VASK_HEADLESS", "1", 1), true);

// A fresh folder of this process under the build tree for one test.
inline std::string ScratchDir(const std::string& name) {
    const std::string dir = test_support::ProcessScratchDir("assets_" + name);
    if (dir.empty()) ADD_FAILURE() << "cannot make the scratch folder " << name;
    return dir;
}

// The whole sample data set in a fresh scratch folder (test_support::WriteSampleData); returns the folder.
inline std::string BuildSampleDataSet(const std::string& name) {
    const std::string dir = ScratchDir(name);
    if (!test_support::WriteSampleData(dir)) ADD_FAILURE() << "no sample data set in " << dir;
    return dir;
}

// A still box model with its one mesh and one action repeated (or dropped) to the given counts.
inline ModelSource StillBoxWithCounts(const std::string& name, const std::string& texture, int meshes, int actions) {
    const float centre[3] = {0, 0, 1}, half[3] = {1, 1, 1};
    ModelSource m = MakeStillBoxModel(name, centre, half, texture);
    const ModelSource::Mesh mesh = m.Meshes[0];
    const ModelSource::Action action = m.Actions[0];
    m.Meshes.assign(static_cast<size_t>(meshes), mesh);
    m.Actions.assign(static_cast<size_t>(actions), action);
    for (auto& b : m.Bones) {
        const auto positions = b.Positions[0];
        const auto rotations = b.Rotations[0];
        b.Positions.assign(static_cast<size_t>(actions), positions);
        b.Rotations.assign(static_cast<size_t>(actions), rotations);
    }
    return m;
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// An .OZT container laid out by hand: 4-byte head, 18-byte TGA header, BGRA pixels bottom row first.
// pixel(x, yFromBottom) gives the stored B, G, R, A.
template <typename PixelFn>
std::vector<uint8_t> MakeOzt(int width, int height, int depth, PixelFn pixel) {
    std::vector<uint8_t> b(4 + 18, 0);
    const uint8_t header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                static_cast<uint8_t>(width & 0xFF), static_cast<uint8_t>(width >> 8),
                                static_cast<uint8_t>(height & 0xFF), static_cast<uint8_t>(height >> 8),
                                static_cast<uint8_t>(depth), 0};
    std::copy(header, header + 18, b.begin() + 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::array<uint8_t, 4> p = pixel(x, y);
            b.insert(b.end(), p.begin(), p.end());
        }
    for (int i = 0; i < 4; ++i) b[i] = b[4 + i];
    return b;
}

// An .OZJ container: the JPEG's first 24 bytes, then the JPEG.
inline std::vector<uint8_t> WrapOzj(const std::vector<uint8_t>& jpeg) {
    std::vector<uint8_t> b(jpeg.begin(), jpeg.begin() + 24);
    VASK_RANGE_INSERT_BEGIN
    b.insert(b.end(), jpeg.begin(), jpeg.end());
    VASK_RANGE_INSERT_END
    return b;
}

// Key of one bone in one action.
struct Key {
    float px, py, pz;
    float rx, ry, rz;  // radians
};

// A two-bone model: bone 0 root, bone 1 child of 0; mesh 0 a box on bone 0, mesh 1 a box on bone 1.
// Action 0 has three keys, action 1 two keys with locked root positions.
inline ModelSource MakeTestModel() {
    ModelSource m;
    m.Name = "TestModel";
    const float c0[3] = {0, 0, 50}, h0[3] = {20, 20, 50};
    const float c1[3] = {0, 0, 20}, h1[3] = {10, 10, 20};
    m.Meshes.push_back(MakeBoxMesh(c0, h0, 0, "body_R.jpg"));
    m.Meshes.push_back(MakeBoxMesh(c1, h1, 1, "head.tga"));
    m.Meshes[0].TextureSlot = 0;
    m.Meshes[1].TextureSlot = 1;
    m.Actions.resize(2);
    m.Actions[0].KeyCount = 3;
    m.Actions[1].KeyCount = 2;
    m.Actions[1].LockPositions = true;
    m.Actions[1].RootPositions = {{{1, 2, 3}}, {{4, 5, 6}}};
    const Key root[2][3] = {{{0, 0, 0, 0, 0, 0}, {10, 0, 5, 0, 0, 0.5f}, {20, 0, 0, 0, 0, 1.0f}},
                            {{5, 6, 7, 0.2f, 0, 0}, {8, 9, 10, 0.4f, 0, 0}}};
    const Key child[2][3] = {{{0, 0, 100, 0, 0, 0}, {0, 0, 100, 0.3f, 0, 0}, {0, 0, 100, 0.6f, 0.1f, 0}},
                             {{0, 0, 100, 0, 0.5f, 0}, {0, 0, 100, 0, 1.0f, 0}}};
    for (int b = 0; b < 2; ++b) {
        ModelSource::Bone bone;
        bone.Name = b == 0 ? "Root" : "Head";
        bone.Parent = static_cast<int16_t>(b == 0 ? -1 : 0);
        for (int a = 0; a < 2; ++a) {
            std::vector<std::array<float, 3>> pos, rot;
            for (int k = 0; k < m.Actions[a].KeyCount; ++k) {
                const Key& key = b == 0 ? root[a][k] : child[a][k];
                pos.push_back({{key.px, key.py, key.pz}});
                rot.push_back({{key.rx, key.ry, key.rz}});
            }
            bone.Positions.push_back(pos);
            bone.Rotations.push_back(rot);
        }
        m.Bones.push_back(bone);
    }
    ModelSource::Bone dummy;
    dummy.Dummy = true;
    m.Bones.push_back(dummy);
    return m;
}

}  // namespace fixtures
