// The sample-data writer of the client's load tables.
#include "datakit/asset_writer.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "assets/bmd_model.h"
#include "assets/load_data.h"
#include "assets/model_writer.h"
#include "assets/player_models.h"
#include "assets/texture_registry.h"
#include "datakit/class_looks.h"
#include "datakit/shapes.h"
#include "datakit/sounds.h"
#include "datakit/textures.h"
#include "platform/paths.h"

namespace datakit {

namespace {

std::string Lower(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The part a player model draws, by its stem.
int PartOf(const std::string& stem) {
    static const char* kParts[5] = {"Helm", "Armor", "Pant", "Glove", "Boot"};
    for (int p = 0; p < 5; ++p)
        if (stem.find(kParts[p]) != std::string::npos) return p;
    return -1;
}

// The class whose own part a stem names ("ArmorClass03", "HelmClass201": the last two digits are the
// class and one), or -1.
int ClassOf(const std::string& stem) {
    const size_t at = stem.find("Class");
    if (at == std::string::npos || stem.size() < at + 7) return -1;
    for (size_t i = at + 5; i < stem.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(stem[i]))) return -1;
    const int cls = std::atoi(stem.c_str() + stem.size() - 2) - 1;
    return cls >= 0 && cls < PLAYER_CLASSES ? cls : -1;
}

bool ContainerExists(const BuildContext& ctx, const std::string& gameName) {
    const std::string ext = Lower(CGlobalBitmap::GetFileExtension(gameName.c_str()));
    const char* container = ext == "jpg" ? "OZJ" : ext == "tga" ? "OZT" : "OZB";
    const std::string name = CGlobalBitmap::MakeContainerName(OutPath(ctx, gameName.c_str()).c_str(), container);
    return platform::FileExists(name.c_str());
}

// A picture of one colour with a faint checker, so a model or surface shows which picture it has.
bool WritePicture(const BuildContext& ctx, const std::string& gameName) {
    unsigned char rgb[3];
    NameColour(Lower(CGlobalBitmap::GetFileName(gameName.c_str(), false)), rgb);
    return WriteContainerPicture(ctx, gameName, 16, 16, MakePicture(16, 16, "checker", rgb[0], rgb[1], rgb[2]));
}

// The models whose effects act at a frame of their animation (the summoned thrower's knives and marks,
// the monk's punches, the wolf mount's flashes off its bones as it walks and runs, the fortress's spark
// pillar, object slot 115, which sparks from its bone 9 as each cycle starts and is re-armed past frame
// 7, the dark horse's charge, whose stones burst past its 8th frame, the summons' gate, which opens once
// its first action has played and then glows from its bone 8) play their actions through that many keys,
// on that many bones when given (0: the boxes' own); the rest stand on one key of one action. The
// blossom's shine and petals start at its bones 1 and 2.
struct PlayedModel {
    const char* stem;
    int actions, keys, bones;
};
PlayedModel PlayedModelOf(const std::string& stem) {
    static const PlayedModel kPlayed[] = {{"summon_neil", 1, 16, 0},
                                          {"down_left_punch", 1, 16, 0},
                                          {"down_right_punch", 1, 16, 0},
                                          {"object116", 1, 9, 10},
                                          {"fenril_black", 6, 8, 45},
                                          {"fenril_red", 6, 8, 45},
                                          {"fenril_blue", 6, 8, 45},
                                          {"fenril_gold", 6, 8, 45},
                                          {"skura_iteam_event", 1, 1, 3},
                                          {"darkhorse", 7, 12, 39},
                                          {"hellgate", 2, 3, 9}};
    for (const PlayedModel& played : kPlayed)
        if (Lower(stem) == played.stem) return played;
    return {nullptr, 1, 1, 0};
}

// Held items whose glow the client draws from a bone of their own model get bones up to it (item type,
// bones): the mace of type 2 * 512 + 16 throws its sparkles from bone 24.
struct BonedItem {
    int type, bones;
};
int ItemBones(int slot) {
    static const BonedItem kBoned[] = {{2 * 512 + 16, 25}};
    for (const BonedItem& b : kBoned)
        if (slot == MODEL_ITEM + b.type) return b.bones;
    return 0;
}

}  // namespace

std::string GeneratedTextureName(const std::string& fileStem) {
    return fileStem.substr(0, 27) + ".jpg";
}

void AssetWriter::Model(int slot, const char* folder, const char* stem, int number) {
    if (m_Keep && !m_Keep(slot)) {
        m_SlotFile.erase(slot);
        return;
    }
    char file[64];
    CLoadData::MakeModelFileName(file, sizeof(file), stem, number);
    const std::string gameName = std::string(folder) + file;
    const std::string key = Lower(gameName);
    m_SlotFile[slot] = key;
    if (m_Models.count(key)) return;
    ModelFile f;
    f.gameName = gameName;
    f.fileStem = std::string(file, std::strlen(file) - 4);
    f.kind = m_Kind;
    f.slot = slot;
    m_Models.emplace(key, f);
    m_ModelOrder.push_back(gameName);
}

void AssetWriter::Texture(int slot, const char* folder, int, int) {
    auto it = m_SlotFile.find(slot);
    if (it == m_SlotFile.end()) return;  // the slot holds no model at this point
    ModelFile& f = m_Models[it->second];
    if (f.textureFolders.insert(Lower(folder)).second) f.textureFolderNames.push_back(folder);
}

void AssetWriter::Bitmap(uint32_t, const char* file, int, int, bool) {
    const std::string gameName = std::string("Data\\") + file;
    m_Pictures.emplace(Lower(gameName), gameName);
}

void AssetWriter::Sound(int, const char* path, int, bool) { m_Sounds.emplace(Lower(path), path); }

bool AssetWriter::WriteModel(const ModelFile& f) {
    const std::string texture = GeneratedTextureName(f.fileStem);
    ModelSource m;
    switch (f.kind) {
        case PLAYER: {
            const bool cape = f.slot == PLAYER_CLOTH_MODEL;
            m = PlayerPartModel(f.fileStem, PartOf(f.fileStem), texture, cape ? PLAYER_CLOTH_COLUMNS : 0,
                                cape ? PLAYER_CLOTH_ROWS : 0, ClassOf(f.fileStem));
            break;
        }
        case ITEM: {
            const int group = f.slot >= MODEL_ITEM && f.slot < MODEL_ITEM + 16 * 512 ? (f.slot - MODEL_ITEM) / 512 : -1;
            m = group >= 0 ? ItemModel(f.fileStem, group, texture) : PropModel(f.fileStem, texture);
            if (const int bones = ItemBones(f.slot)) AddAnchorBones(m, bones);
            break;
        }
        case ANIMATED: m = PropModel(f.fileStem, texture, 2); break;
        default: {
            const PlayedModel played = PlayedModelOf(f.fileStem);
            m = PropModel(f.fileStem, texture, played.actions, played.keys);
            AddAnchorBones(m, played.bones);
            break;
        }
    }
    const bool written = WriteOut(m_Ctx, f.gameName.c_str(), WriteModelFile(m, 12));
    return WriteModelPictures(f) && written;
}

bool AssetWriter::WriteModelPictures(const ModelFile& f) {
    const std::string texture = GeneratedTextureName(f.fileStem);
    bool ok = true;
    for (const std::string& folder : f.textureFolderNames) {
        const std::string picture = "Data\\" + folder + texture;
        if (!ContainerExists(m_Ctx, picture)) ok &= WritePicture(m_Ctx, picture);
    }
    return ok;
}

bool AssetWriter::Write() {
    bool ok = true;
    for (const std::string& name : m_ModelOrder) {
        const ModelFile& f = m_Models[Lower(name)];
        if (Lower(f.fileStem) == "sfarmor1") continue;  // the skeleton is the models family's
        // A class's own parts are always written, so an earlier build's bodies do not linger.
        const bool classPart = f.kind == PLAYER && ClassOf(f.fileStem) >= 0;
        if (!classPart && platform::FileExists(OutPath(m_Ctx, f.gameName.c_str()).c_str())) {
            // Another family (or an earlier build into this folder) wrote the model; its pictures
            // still go where this table looks.
            ok &= WriteModelPictures(f);
            continue;
        }
        ok &= WriteModel(f);
    }
    for (const auto& p : m_Pictures)
        if (!ContainerExists(m_Ctx, p.second)) ok &= WritePicture(m_Ctx, p.second);
    for (const auto& s : m_Sounds) {
        const std::string path = OutPath(m_Ctx, s.second.c_str());
        if (platform::FileExists(path.c_str())) continue;
        const uint32_t h = NameHash(s.first);
        ok &= WriteOut(m_Ctx, s.second.c_str(), MakeToneWave(300.0 + h % 900, 150 + static_cast<int>(h % 200), 1, "sine", h));
    }
    return ok;
}

}  // namespace datakit
