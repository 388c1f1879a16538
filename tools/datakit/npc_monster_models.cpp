// Sample data: tiny box models and pictures for every monster look and NPC row opened on demand.
#include <cstdio>
#include <string>
#include <vector>

#include "assets/model_writer.h"
#include "datakit/datakit.h"
#include "datakit/textures.h"

namespace datakit {
namespace {

// folder under "Data\", model file, texture name of its mesh
struct ModelFile {
    std::string Folder, File, Texture;
};

std::vector<ModelFile> Files() {
    std::vector<ModelFile> out;
    for (int n = 1; n <= 218; ++n) {  // Monster01 is the animated sample of the models family
        char name[32];
        std::snprintf(name, sizeof(name), "Monster%02d.bmd", n + 1);
        out.push_back({"Monster\\", name, "monster.jpg"});
    }
    out.push_back({"Monster\\", "Monster307.bmd", "monster.jpg"});
    for (int i = 1; i <= 6; ++i) out.push_back({"Monster\\", "icegiantpart_" + std::to_string(i) + ".bmd", "monster.jpg"});
    const char* numbered[] = {"Female", "Man", "Girl", "Smith", "Wizard", "SnowMerchant", "SnowSmith", "SnowWizard",
                              "ElfWizard", "ElfMerchant", "Master", "Storage", "Tournament", "MixNpc", "DevilNpc",
                              "Sevina", "VedoziTrader"};
    for (const char* s : numbered) out.push_back({"Npc\\", std::string(s) + "01.bmd", "npc.jpg"});
    out.push_back({"Npc\\", "BloodCastle02.bmd", "npc.jpg"});
    const char* parts[] = {"FemaleHead", "FemaleUpper", "FemaleLower", "FemaleBoots", "ManHead", "ManUpper",
                           "ManGloves", "ManBoots", "GirlHead", "GirlUpper", "GirlLower"};
    for (const char* s : parts)
        for (int v = 1; v <= 2; ++v) out.push_back({"Npc\\", std::string(s) + "0" + std::to_string(v) + ".bmd", "npc.jpg"});
    const char* plain[] = {"Breeder", "kalnpc", "npcpharmercy1", "npcpharmercy2", "box", "Model_Npc_Catapult_Att",
                           "Model_Npc_Catapult_Def", "NpcSenatus", "NpcGateSwitch", "NpcCrown", "NpcCheckFloor",
                           "NpcClerk", "NpcBarrier", "npc_mulyak", "to3gate", "Elvra", "os", "je", "Wedding", "devin",
                           "cry2doorhead", "mirazu", "allied", "illusion", "songsom", "songko", "songk2", "silvia",
                           "rhea", "marce", "goblinmaster", "seedgoblin", "snowman", "npcsanta", "titus",
                           "gambler_moss", "Lorgant", "DoppelgangerBox", "duprian", "barnert",
                           "UnitedMarketPlace_christine", "UnitedMarkedPlace_raul", "UnitedMarkedPlace_julia",
                           "tersia", "bena", "NPC_437", "NPC_425", "NPC_032"};
    for (const char* s : plain) out.push_back({"Npc\\", std::string(s) + ".bmd", "npc.jpg"});
    out.push_back({"Npc\\", "BloodCastle01.bmd", "npc.jpg"});
    out.push_back({"Npc\\", "WereQuarrel.bmd", "monster.jpg"});  // its textures come from Monster
    // Each Santa slot numbers the texture of mesh 0 before opening it.
    out.push_back({"Npc\\", "xmassanta.bmd", "xmassanta.jpg"});
    out.push_back({"Npc\\cherryblossom\\", "cherry_blossom.bmd", "blossom.jpg"});
    out.push_back({"Npc\\cherryblossom\\", "sakuratree.bmd", "blossom.jpg"});
    for (const char* s : {"snowman", "snowman_die_head_model", "snowman_die_body"})
        out.push_back({"Item\\xmas\\", std::string(s) + ".bmd", "snowman.jpg"});
    return out;
}

bool BuildNpcMonsterModels(const BuildContext& ctx) {
    bool ok = true;
    const float centre[3] = {0, 0, 40}, half[3] = {20, 20, 40};
    std::vector<std::string> pictures;
    for (const ModelFile& f : Files()) {
        const std::string stem = f.File.substr(0, f.File.rfind('.'));
        ok &= WriteOut(ctx, ("Data\\" + f.Folder + f.File).c_str(),
                       WriteModelFile(MakeStillBoxModel(stem, centre, half, f.Texture), 12));
        const std::string picture = f.Folder + f.Texture;
        bool seen = false;
        for (const std::string& p : pictures) seen = seen || p == picture;
        if (!seen) pictures.push_back(picture);
    }
    for (int i = 1; i <= 8; ++i) pictures.push_back("Npc\\xmassanta" + std::to_string(i) + ".jpg");
    // The fixed textures two monster looks load with their models.
    for (const char* p : {"Monster\\bv01_2.jpg", "Monster\\bv02_2.jpg", "Monster\\iui02.tga", "Monster\\iui03.tga"})
        pictures.push_back(p);
    for (const std::string& p : pictures)
        if (p != "Npc\\xmassanta.jpg")
            ok &= WriteContainerPicture(ctx, "Data\\" + p, 4, 4, MakePicture(4, 4, "checker", 120, 100, 80));
    return ok;
}

// The .bmd files are decoded by the models family's dumper.
DumpResult DumpNothing(const std::string&, const std::vector<unsigned char>&) { return DumpResult::NotMine; }

}  // namespace

DATAKIT_REGISTER("npc_monster_models", BuildNpcMonsterModels, DumpNothing);

}  // namespace datakit
