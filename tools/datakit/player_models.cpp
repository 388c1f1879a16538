// datakit family "player_models": a tiny box model for every body part, armour and shadow file the
// player model loader opens (the skeleton comes from the "models" family), with one shared texture.
#include <cstring>
#include <string>

#include "assets/load_data.h"
#include "assets/model_writer.h"
#include "assets/player_models.h"
#include "datakit/datakit.h"
#include "datakit/textures.h"

namespace datakit {

namespace {

constexpr const char* kTexture = "part01.jpg";

struct Out {
    const BuildContext* ctx;
    bool ok;
    std::string pictureFolder;  // the texture is written once a folder
};

void WritePart(int /*slot*/, const char* folder, const char* stem, int number, void* user) {
    Out& out = *static_cast<Out*>(user);
    if (std::strcmp(stem, "SFarmor1") == 0) return;
    char file[64];
    CLoadData::MakeModelFileName(file, sizeof(file), stem, number);
    const float centre[3] = {0, 0, 10}, half[3] = {5, 5, 10};
    const ModelSource m = MakeStillBoxModel(stem, centre, half, kTexture);
    out.ok &= WriteOut(*out.ctx, (std::string(folder) + file).c_str(), WriteModelFile(m, 12));
    if (out.pictureFolder == folder) return;
    out.pictureFolder = folder;
    out.ok &= WriteContainerPicture(*out.ctx, std::string(folder) + kTexture, 4, 4,
                                    MakePicture(4, 4, "checker", 120, 120, 140));
}

bool BuildPlayerModels(const BuildContext& ctx) {
    Out out{&ctx, true, ""};
    ForEachPlayerModelFile(WritePart, &out);
    return out.ok;
}

// The "models" family dumps every .bmd.
DumpResult DumpNothing(const std::string&, const std::vector<unsigned char>&) { return DumpResult::NotMine; }

DATAKIT_REGISTER("player_models", BuildPlayerModels, DumpNothing);

}  // namespace

}  // namespace datakit
