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

// Turns the rows of models.txt into encoded model files, each with a checker picture, and prints
// the contents of a .bmd that starts with the BMD signature. BuildModels picks a body maker by the
// row's kind column, with Box as the fallback for a kind it does not know, and writes model and
// picture under the same folder. DumpModel goes the other way through the BmdModel loader. The
// registration at the end hands both functions to the tool under one family name.
ModelSource Box(const std::string& name, const std::string& texture) {
    const float centre[3] = {0, 0, 40}, half[3] = {4, 2, 40};
    return MakeStillBoxModel(name, centre, half, texture);
}

// A small winged creature whose actions glide and beat their wings in turn.
ModelSource FlyerModel(const std::string& name, int actions, const std::string& texture) {
    // Even actions get kind 5 and odd ones kind 1, so three actions give 5, 1, 5.
    std::vector<int> kinds;
    for (int a = 0; a < actions; ++a) kinds.push_back(a % 2 ? 1 : 5);
    return FigureModel(name, kinds, texture, 0.4f, BodyPlan::FLYER);
}

bool BuildModels(const BuildContext& ctx) {
    bool ok = true;
    for (const auto& row : ReadSampleTable(ctx.sampleDir + "/models.txt")) {
        // The columns are folder, file, kind, action count, texture and three colour numbers; a
        // shorter row is skipped without failing the build.
        if (row.size() < 8) continue;
        const std::string& folder = row[0];
        const std::string& file = row[1];
        // Cuts at the last dot only; a name without a dot stays whole, because rfind then returns
        // npos.
        const std::string stem = file.substr(0, file.rfind('.'));
        const std::string& texture = row[4];
        const int actions = std::atoi(row[3].c_str());
        const ModelSource m = row[2] == "figure"     ? FigureModel(stem, MonsterActionKinds(actions), texture)
                              : row[2] == "flyer"    ? FlyerModel(stem, actions, texture)
                              : row[2] == "skeleton" ? SkeletonModel(stem, actions)
                              : row[2] == "blade"    ? ItemModel(stem, 0, texture)
                                                     : Box(stem, texture);
        const bool armor = file == "SFarmor1.bmd";
        // The write stands to the right of &=, so it runs even after an earlier failure: one bad
        // row does not stop the rest, but the result stays false. Folder and file are joined as
        // they are, so the folder column must end in its own separator.
        ok &= WriteOut(ctx, (folder + file).c_str(), WriteModelFile(m, 12, armor));
        ok &= WriteContainerPicture(ctx, folder + texture, 32, 32,
                                    MakePicture(32, 32, "checker", std::atoi(row[5].c_str()),
                                                std::atoi(row[6].c_str()), std::atoi(row[7].c_str())));
    }
    return ok;
}

DumpResult DumpModel(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (path.size() < 4 || strcasecmp(path.c_str() + path.size() - 4, ".bmd") != 0) return DumpResult::NotMine;
    // The fourth byte is required as well, since the refusal below prints bytes[3] as the version.
    if (bytes.size() < 4 || bytes[0] != 'B' || bytes[1] != 'M' || bytes[2] != 'D') return DumpResult::NotMine;
    const size_t slash = path.find_last_of("\\/");
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // One static object serves every call, so two dumps must not run at the same time.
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
