// datakit family "preview_figures": the class figures of the character creation window, one small
// jointed body a class in its own build, gear and colour, under the names the character scene's load
// table gives them. They are sized so that the class's preview scale makes each about 80 units tall,
// which the preview's narrow view shows whole; they stand on their origin facing -y, and act 1 is a
// short arm swing.
#include <cstdio>
#include <string>
#include <vector>

#include "app/char_scene_services.h"
#include "assets/asset_loads.h"
#include "assets/load_data.h"
#include "assets/model_writer.h"
#include "assets/scene_textures.h"
#include "datakit/asset_writer.h"
#include "datakit/class_looks.h"
#include "datakit/datakit.h"
#include "datakit/shapes.h"
#include "datakit/textures.h"

namespace datakit {

namespace {

constexpr int kFirstClassModel = 168;  // the class figures are models 168 + class
constexpr int kClasses = PLAYER_CLASSES;
constexpr float kShownHeight = 80.0f;
const unsigned char kClassColours[kClasses][3] = {{219, 47, 163}, {58, 121, 226}, {233, 139, 31}, {147, 79, 219},
                                                  {41, 199, 207}, {226, 68, 57},  {237, 222, 86}};

// The class figures' files as the client's character-scene table names them.
class FigureNames : public AssetLoadVisitor {
public:
    struct Figure {
        std::string gameName, fileStem, textureFolder;
    };
    Figure figures[kClasses];

    void Model(int slot, const char* folder, const char* stem, int number) override {
        const int cls = slot - kFirstClassModel;
        if (cls < 0 || cls >= kClasses) return;
        char file[64];
        CLoadData::MakeModelFileName(file, sizeof(file), stem, number);
        const std::string name = file;
        figures[cls].gameName = std::string(folder) + name;
        figures[cls].fileStem = name.substr(0, name.rfind('.'));
    }
    void Texture(int slot, const char* folder, int, int) override {
        const int cls = slot - kFirstClassModel;
        if (cls >= 0 && cls < kClasses) figures[cls].textureFolder = folder;
    }
    void Bitmap(uint32_t, const char*, int, int, bool) override {}
    void Sound(int, const char*, int, bool) override {}
};

// Written over whatever an earlier build left under these names, so the figures are always these.
bool BuildPreviewFigures(const BuildContext& ctx) {
    FigureNames names;
    VisitCharacterSelectData(names);
    bool ok = true;
    for (int cls = 0; cls < kClasses; ++cls) {
        const FigureNames::Figure& f = names.figures[cls];
        if (f.gameName.empty() || f.textureFolder.empty()) {
            std::fprintf(stderr, "datakit: the character scene loads no figure for class %d\n", cls);
            ok = false;
            continue;
        }
        const unsigned char* rgb = kClassColours[cls];
        const std::string texture = GeneratedTextureName(f.fileStem);
        const float height = kShownHeight / GetPreviewScale(cls);
        ok &= WriteOut(ctx, f.gameName.c_str(),
                       WriteModelFile(ClassFigureModel(f.fileStem, cls, {0, 2}, texture, height), 12));
        ok &= WriteContainerPicture(ctx, "Data\\" + f.textureFolder + texture, 32, 32,
                                    MakePicture(32, 32, "checker", rgb[0], rgb[1], rgb[2]));
    }
    return ok;
}

DumpResult DumpNothing(const std::string&, const std::vector<unsigned char>&) { return DumpResult::NotMine; }

}  // namespace

DATAKIT_REGISTER("preview_figures", BuildPreviewFigures, DumpNothing);

}  // namespace datakit
