// datakit family "models": generated models with meshes, bones and actions in the model file format
// (encoded, the player skeleton with its own key) with their textures, and the dump of any .bmd.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <strings.h>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/model_writer.h"
#include "datakit/datakit.h"
#include "datakit/shapes.h"
#include "datakit/textures.h"

namespace datakit {

namespace {

struct Part {
    const char* name;
    int parent;
    float offset[3];  // from the parent bone
    float centre[3];  // of the part's box, in the bone's space
    float half[3];
};

// A figure about 180 units tall standing on its origin.
const Part kFigure[] = {
    {"Hips", -1, {0, 0, 95}, {0, 0, 0}, {18, 10, 10}},
    {"Spine", 0, {0, 0, 10}, {0, 0, 30}, {20, 12, 30}},
    {"Head", 1, {0, 0, 62}, {0, 0, 12}, {11, 11, 12}},
    {"ArmL", 1, {-26, 0, 55}, {0, 0, -28}, {6, 6, 28}},
    {"ArmR", 1, {26, 0, 55}, {0, 0, -28}, {6, 6, 28}},
    {"LegL", 0, {-10, 0, -8}, {0, 0, -44}, {8, 8, 44}},
    {"LegR", 0, {10, 0, -8}, {0, 0, -44}, {8, 8, 44}},
};
constexpr int kFigureBones = sizeof(kFigure) / sizeof(kFigure[0]);

// The figure's bones by what they do in the generated actions.
BoneRole RoleOf(int bone) {
    switch (bone) {
        case 0: return BoneRole::ROOT;
        case 1: return BoneRole::SPINE;
        case 5: return BoneRole::FORWARD_LIMB;
        case 6: case 3: return BoneRole::BACK_LIMB;
        case 4: return BoneRole::STRIKING_ARM;
        default: return BoneRole::NONE;
    }
}

ModelSource Figure(const std::string& name, int actions, const std::string& texture) {
    ModelSource m;
    m.Name = name;
    for (int b = 0; b < kFigureBones; ++b) {
        ModelSource::Mesh mesh = MakeBoxMesh(kFigure[b].centre, kFigure[b].half, static_cast<int16_t>(b), texture);
        mesh.TextureSlot = static_cast<int16_t>(b);
        m.Meshes.push_back(mesh);
    }
    static const int kKeys[4] = {2, 8, 6, 4};
    for (int a = 0; a < actions; ++a) {
        ModelSource::Action act;
        act.KeyCount = static_cast<int16_t>(kKeys[a % 4]);
        // The dying fall keeps its root over the ground spot.
        act.LockPositions = (a % 4) == 3;
        if (act.LockPositions)
            for (int k = 0; k < act.KeyCount; ++k) act.RootPositions.push_back({{0.0f, 0.0f, 95.0f}});
        m.Actions.push_back(act);
    }
    for (int b = 0; b < kFigureBones; ++b) {
        ModelSource::Bone bone;
        bone.Name = kFigure[b].name;
        bone.Parent = static_cast<int16_t>(kFigure[b].parent);
        for (int a = 0; a < actions; ++a) {
            std::vector<std::array<float, 3>> pos, rot;
            const int n = m.Actions[a].KeyCount;
            for (int k = 0; k < n; ++k) {
                float z = kFigure[b].offset[2];
                if (b == 0 && (a % 4) == 3) z -= 80.0f * k / (n > 1 ? n - 1 : 1);  // sinking to the ground
                pos.push_back({{kFigure[b].offset[0], kFigure[b].offset[1], z}});
                rot.push_back({{ActionSwing(a % 4, RoleOf(b), k, n), 0.0f, 0.0f}});
            }
            bone.Positions.push_back(pos);
            bone.Rotations.push_back(rot);
        }
        m.Bones.push_back(bone);
    }
    ModelSource::Bone spare;  // a dummy bone, as exported skeletons carry them
    spare.Dummy = true;
    m.Bones.push_back(spare);
    return m;
}

ModelSource Box(const std::string& name, const std::string& texture) {
    const float centre[3] = {0, 0, 40}, half[3] = {4, 2, 40};
    return MakeStillBoxModel(name, centre, half, texture);
}

bool BuildModels(const BuildContext& ctx) {
    bool ok = true;
    for (const auto& row : ReadSampleTable(ctx.sampleDir + "/models.txt")) {
        if (row.size() < 8) continue;
        const std::string& folder = row[0];
        const std::string& file = row[1];
        const std::string stem = file.substr(0, file.rfind('.'));
        const std::string& texture = row[4];
        const int actions = std::atoi(row[3].c_str());
        const ModelSource m = row[2] == "figure"     ? Figure(stem, actions, texture)
                              : row[2] == "skeleton" ? SkeletonModel(stem, actions)
                                                     : Box(stem, texture);
        const bool armor = file == "SFarmor1.bmd";
        ok &= WriteOut(ctx, (folder + file).c_str(), WriteModelFile(m, 12, armor));
        ok &= WriteContainerPicture(ctx, folder + texture, 32, 32,
                                    MakePicture(32, 32, "checker", std::atoi(row[5].c_str()),
                                                std::atoi(row[6].c_str()), std::atoi(row[7].c_str())));
    }
    return ok;
}

DumpResult DumpModel(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (path.size() < 4 || strcasecmp(path.c_str() + path.size() - 4, ".bmd") != 0) return DumpResult::NotMine;
    if (bytes.size() < 4 || bytes[0] != 'B' || bytes[1] != 'M' || bytes[2] != 'D') return DumpResult::NotMine;
    const size_t slash = path.find_last_of("\\/");
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    static BmdModel model;
    if (!model.LoadFromMemory(file.c_str(), bytes.data(), bytes.size())) {
        char reason[96];
        std::snprintf(reason, sizeof(reason), "model file of version %d, damaged or not decodable", bytes[3]);
        return Refused(path, reason);
    }
    std::printf("%s: model \"%s\", version %d%s, %d meshes, %d bones, %d actions\n", path.c_str(), model.Name,
                model.Version, (model.Version == 12 || file == "SFarmor1.bmd") ? " (encoded)" : "", model.MeshCount,
                model.BoneCount, model.ActionCount);
    for (int i = 0; i < model.MeshCount; ++i) {
        const BmdMesh& m = model.Meshes[i];
        std::printf("  mesh %d: %d vertices, %d normals, %d texture coordinates, %d triangles, slot %d, texture %s%s\n",
                    i, m.VertexCount, m.NormalCount, m.TexCoordCount, m.TriangleCount, m.TextureSlot,
                    model.TextureNames[i], m.Flags ? " (flags)" : "");
    }
    for (int i = 0; i < model.BoneCount; ++i) {
        const BmdBone& b = model.Bones[i];
        if (b.Dummy)
            std::printf("  bone %d: dummy\n", i);
        else
            std::printf("  bone %d: %s, parent %d\n", i, b.Name, b.Parent);
    }
    for (int i = 0; i < model.ActionCount; ++i)
        std::printf("  action %d: %d keys%s\n", i, model.Actions[i].KeyCount,
                    model.Actions[i].LockPositions ? ", root positions locked" : "");
    model.Release();
    return DumpResult::Printed;
}

DATAKIT_REGISTER("models", BuildModels, DumpModel);

}  // namespace

}  // namespace datakit
