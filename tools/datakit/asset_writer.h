// The sample-data writer of the client's load tables: a visitor that collects every model, mesh
// picture, fixed picture and sound the tables name and writes those that do not exist yet.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/asset_loads.h"
#include "datakit/datakit.h"

namespace datakit {

class AssetWriter : public AssetLoadVisitor {
public:
    // How the next models are shaped: player parts on the skeleton, items by their group, props
    // with one still action, animated props with two.
    enum Kind { PLAYER, ITEM, OTHER, ANIMATED };

    explicit AssetWriter(const BuildContext& ctx) : m_Ctx(ctx) {}
    void SetKind(Kind kind) { m_Kind = kind; }
    // Only models of the slots this answers true for get files (empty: every slot); the others stay
    // empty as the client finds no file for them.
    void OnlySlots(std::function<bool(int)> keep) { m_Keep = std::move(keep); }

    void Model(int slot, const char* folder, const char* stem, int number) override;
    void Texture(int slot, const char* folder, int wrap, int filter) override;
    void Bitmap(uint32_t id, const char* file, int filter, int wrap, bool check) override;
    void Sound(int slot, const char* path, int buffers, bool is3D) override;

    // Writes what was collected; false when a write failed.
    bool Write();
    // The game names of the model files collected, in the order first named.
    const std::vector<std::string>& ModelFiles() const { return m_ModelOrder; }

private:
    struct ModelFile {
        std::string gameName;  // "Data\Item\Sword01.bmd"
        std::string fileStem;  // "Sword01"
        Kind kind;
        int slot;
        std::set<std::string> textureFolders;  // under "Data\", lower case
        std::vector<std::string> textureFolderNames;
    };
    bool WriteModel(const ModelFile& f);
    bool WriteModelPictures(const ModelFile& f);

    const BuildContext& m_Ctx;
    Kind m_Kind = OTHER;
    std::function<bool(int)> m_Keep;
    std::map<std::string, ModelFile> m_Models;  // by lower-case game name
    std::vector<std::string> m_ModelOrder;
    std::map<int, std::string> m_SlotFile;  // the file a slot holds now
    std::map<std::string, std::string> m_Pictures;  // lower-case game name to game name
    std::map<std::string, std::string> m_Sounds;
};

// The texture name a generated model's meshes carry: its file stem and ".jpg", within the 31
// characters of the record.
std::string GeneratedTextureName(const std::string& fileStem);

}  // namespace datakit
