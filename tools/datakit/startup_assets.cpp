// datakit family "startup_assets": every model, mesh picture, fixed picture and sound that the start-up
// loaders and the character scene open, walked through the client's own load tables in the order the
// client loads them: the player parts by the number rule, the models of the sample items, the skill and
// effect models, the event and monk models. Files that another family wrote stay as they are.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/asset_loads.h"
#include "assets/basic_data.h"
#include "assets/bmd_model.h"
#include "assets/common_sounds.h"
#include "assets/item_models.h"
#include "assets/load_data.h"
#include "assets/player_item_textures.h"
#include "assets/player_models.h"
#include "assets/scene_textures.h"
#include "assets/skill_models.h"
#include "characters/dualweapon/monk_system.h"
#include "characters/events/holiday_events.h"
#include "datakit/asset_writer.h"
#include "datakit/datakit.h"
#include "world/ground_items.h"

namespace datakit {

namespace {

// Walks the start-up loads in the client's order.
void VisitStartup(AssetWriter& w, const std::set<int>& sampleItemModels) {
    w.SetKind(AssetWriter::OTHER);
    VisitStartupTextures(w);
    CXmasEvent::VisitTextures(w);
    w.SetKind(AssetWriter::PLAYER);
    VisitPlayerModels(w);
    VisitPlayerTextures(w);
    // Of the item table only the kinds of the sample item table get files.
    w.SetKind(AssetWriter::ITEM);
    w.OnlySlots([&sampleItemModels](int slot) { return sampleItemModels.count(slot) > 0; });
    VisitItemModels(w);
    w.OnlySlots(nullptr);
    CXmasEvent::VisitMagicBoxModel(w);
    CMonkSystem::VisitModels(w);
    VisitItemTextures(w);
    CMonkSystem::VisitTextures(w);
    w.SetKind(AssetWriter::OTHER);
    VisitSkillModels(w);
    CNewYearEvent::VisitModels(w);
    CXmasEvent::VisitModels(w);
    VisitInterfaceTextures(w);
    VisitCommonSounds(w);
    CXmasEvent::VisitSounds(w);
    CNewYearEvent::VisitSounds(w);
    CUmbrellaEvent::VisitSounds(w);
    VisitInterfaceSounds(w);
    VisitFontTextures(w);
    VisitLoginTextures(w);
    w.SetKind(AssetWriter::ANIMATED);
    VisitCharacterSelectData(w);
}

bool BuildStartupAssets(const BuildContext& ctx) {
    std::set<int> sampleItems;
    for (const auto& row : ReadSampleTable(ctx.sampleDir + "/items.txt"))
        if (row.size() >= 2) sampleItems.insert(MODEL_ITEM + std::atoi(row[0].c_str()) * 512 + std::atoi(row[1].c_str()));
    // Zen is no row of the item table, but it lies on the ground as heaps of its own model.
    sampleItems.insert(MODEL_MONEY);
    AssetWriter writer(ctx);
    VisitStartup(writer, sampleItems);
    return writer.Write();
}

// The models, pictures and sounds are dumped by their own families.
DumpResult DumpNothing(const std::string&, const std::vector<unsigned char>&) { return DumpResult::NotMine; }

}  // namespace

DATAKIT_REGISTER("startup_assets", BuildStartupAssets, DumpNothing);

}  // namespace datakit
