// Sample data: a body for every monster look and NPC row opened on demand: monsters of a few body
// plans in warm colours, moving in each of their actions; the townsfolk NPCs standing figures in cool
// ones; the rest small props.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "assets/model_writer.h"
#include "datakit/datakit.h"
#include "datakit/shapes.h"
#include "datakit/table_common.h"
#include "datakit/textures.h"

namespace datakit {
namespace {

// The actions of a monster body: its two stands, walk, two attacks, hit, fall and the special attacks.
constexpr int kMonsterActions = 11;
// The NPC figures' two idle actions: a stand and a wave of the arm.
const std::vector<int> kNpcKinds = {0, 2};
// The temple's event NPC (type 385) sparkles from its bone 22 while its wave passes frame 7.3.
const char* const kTempleNpcStem = "mirazu";
constexpr int kTempleNpcBones = 23, kTempleNpcKeys = 10;
// The look whose body the snowman monster's model takes.
constexpr int kSnowmanLook = 1;

// The New Year pouch (monster 365, look 123) throws its sweets from bone 81 as its fall passes frame 4.5:
// its body gets bones up to there, riding on the hips, and a fall of eight keys.
constexpr int kPouchLook = 123, kPouchBones = 82, kPouchFall = 6, kPouchFallKeys = 8;
void FitPouch(ModelSource& m) {
    ModelSource::Action& fall = m.Actions[kPouchFall];
    const int keys = fall.KeyCount;
    if (fall.LockPositions)
        while (static_cast<int>(fall.RootPositions.size()) < kPouchFallKeys) fall.RootPositions.push_back(fall.RootPositions.back());
    fall.KeyCount = kPouchFallKeys;
    for (ModelSource::Bone& b : m.Bones) {
        if (b.Dummy) continue;
        for (auto* keyed : {&b.Positions[kPouchFall], &b.Rotations[kPouchFall]})
            while (static_cast<int>(keyed->size()) < kPouchFallKeys) keyed->push_back(keyed->at(static_cast<size_t>(keys - 1)));
    }
    AddAnchorBones(m, kPouchBones, 0);
}

// One cool colour for every NPC part and figure: sea blue.
const int kNpcColour[3] = {60, 150, 200};

struct Body {
    BodyPlan plan;
    float scale;
    int rgb[3];
    int bones = 0, keys = 0;  // 0: the plan's own
    int boxes = 1;  // the boxes its first mesh is cut into
};

// A warm colour from red-orange to yellow, lighter or darker by the look.
void WarmColour(int look, int rgb[3]) {
    const uint32_t h = NameHash("look" + std::to_string(look));
    const float hue = 15.0f + 40.0f * static_cast<float>(h % 101) / 100.0f;  // degrees
    const float light = 0.45f + 0.12f * static_cast<float>((h >> 8) % 11) / 10.0f, sat = 0.65f;
    const float c = (1.0f - std::fabs(2.0f * light - 1.0f)) * sat;
    const float x = c * (1.0f - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1.0f));
    const float m = light - c / 2;
    // Below 60 degrees red leads, green follows and blue is least.
    rgb[0] = static_cast<int>((c + m) * 255), rgb[1] = static_cast<int>((x + m) * 255), rgb[2] = static_cast<int>(m * 255);
}

// The bodies of creatures.txt by look; a look without a row: humanoid, beast or flyer by its number,
// every ninth a boss.
Body LookBody(const std::map<int, Body>& table, int look) {
    const auto it = table.find(look);
    if (it != table.end()) return it->second;
    static const BodyPlan kPlans[3] = {BodyPlan::HUMANOID, BodyPlan::BEAST, BodyPlan::FLYER};
    Body b{look % 9 == 0 ? BodyPlan::BOSS : kPlans[look % 3], 1.0f, {0, 0, 0}};
    WarmColour(look, b.rgb);
    return b;
}

std::map<int, Body> ReadCreatures(const BuildContext& ctx, bool* ok) {
    std::map<int, Body> out;
    for (const auto& row : ReadSampleTable(ctx.sampleDir + "/creatures.txt")) {
        if (row.size() < 6) continue;
        Body b{BodyPlan::HUMANOID, static_cast<float>(std::atof(row[2].c_str())), {0, 0, 0}};
        if (row[1] == "beast") b.plan = BodyPlan::BEAST;
        else if (row[1] == "flyer") b.plan = BodyPlan::FLYER;
        else if (row[1] == "boss") b.plan = BodyPlan::BOSS;
        else if (row[1] != "humanoid") {
            std::fprintf(stderr, "datakit: creatures.txt: look %s: unknown plan %s\n", row[0].c_str(), row[1].c_str());
            *ok = false;
        }
        if (b.scale <= 0.0f) b.scale = 1.0f;
        for (int i = 0; i < 3; ++i) b.rgb[i] = std::atoi(row[3 + i].c_str());
        if (row.size() > 6) b.bones = std::atoi(row[6].c_str());
        if (row.size() > 7) b.keys = std::atoi(row[7].c_str());
        if (row.size() > 8) b.boxes = std::max(1, std::atoi(row[8].c_str()));
        out[std::atoi(row[0].c_str())] = b;
    }
    return out;
}

// The first mesh's box cut into `count` slices along z, one box each: a body that bursts into a spray
// from its first mesh's corners sprays that many times as much.
void SliceFirstMesh(ModelSource& m, int count) {
    if (count <= 1 || m.Meshes.empty() || m.Meshes[0].Vertices.empty()) return;
    ModelSource::Mesh& mesh = m.Meshes[0];
    float low[3], high[3];
    for (int c = 0; c < 3; ++c) low[c] = high[c] = mesh.Vertices[0].Position[c];
    for (const BmdVertex& v : mesh.Vertices)
        for (int c = 0; c < 3; ++c) low[c] = std::min(low[c], v.Position[c]), high[c] = std::max(high[c], v.Position[c]);
    const int16_t bone = mesh.Vertices[0].Node;
    ModelSource::Mesh sliced;
    sliced.TextureSlot = mesh.TextureSlot;
    sliced.TextureName = mesh.TextureName;
    const float step = (high[2] - low[2]) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float centre[3] = {(low[0] + high[0]) / 2, (low[1] + high[1]) / 2, low[2] + step * (i + 0.5f)};
        const float half[3] = {(high[0] - low[0]) / 2, (high[1] - low[1]) / 2, step / 2};
        AppendBox(sliced, centre, half, bone);
    }
    mesh = sliced;
}

// folder under "Data\", model file, texture name of its mesh; the look of a monster body (from 1),
// or 0; a townsfolk NPC figure
struct ModelFile {
    std::string Folder, File, Texture;
    int Look = 0;
    bool Figure = false;
};

std::vector<ModelFile> Files() {
    std::vector<ModelFile> out;
    for (int n = 1; n <= 219; ++n) {
        char name[32], texture[32];
        std::snprintf(name, sizeof(name), "Monster%02d.bmd", n);
        std::snprintf(texture, sizeof(texture), "monster%02d.jpg", n);
        out.push_back({"Monster\\", name, texture, n});
    }
    out.push_back({"Monster\\", "Monster307.bmd", "monster.jpg"});
    // The fortress boss's five swords, shown as effects of their own.
    for (const char* side : {"left01", "left02", "right01", "right02", "main01"})
        out.push_back({"Monster\\", std::string("Boss_Karane_sword_") + side + ".bmd", "monster.jpg"});
    for (int i = 1; i <= 6; ++i) out.push_back({"Monster\\", "icegiantpart_" + std::to_string(i) + ".bmd", "monster.jpg"});
    const char* numbered[] = {"Female", "Man", "Girl", "Smith", "Wizard", "SnowMerchant", "SnowSmith", "SnowWizard",
                              "ElfWizard", "ElfMerchant", "Master", "Storage", "Tournament", "MixNpc", "DevilNpc",
                              "Sevina", "VedoziTrader"};
    for (const char* s : numbered) out.push_back({"Npc\\", std::string(s) + "01.bmd", "npc.jpg", 0, true});
    out.push_back({"Npc\\", "BloodCastle02.bmd", "npc.jpg"});
    const char* parts[] = {"FemaleHead", "FemaleUpper", "FemaleLower", "FemaleBoots", "ManHead", "ManUpper",
                           "ManGloves", "ManBoots", "GirlHead", "GirlUpper", "GirlLower"};
    for (const char* s : parts)
        for (int v = 1; v <= 2; ++v) out.push_back({"Npc\\", std::string(s) + "0" + std::to_string(v) + ".bmd", "npc.jpg"});
    const char* plain[] = {"Breeder", "kalnpc", "npcpharmercy1", "npcpharmercy2", "box", "Model_Npc_Catapult_Att",
                           "Model_Npc_Catapult_Def", "NpcSenatus", "NpcGateSwitch", "NpcCrown", "NpcCheckFloor",
                           "NpcClerk", "NpcBarrier", "npc_mulyak", "to3gate", "Elvra", "os", "je", "Wedding", "devin",
                           "cry2doorhead", "allied", "illusion", "songsom", "songko", "songk2", "silvia",
                           "rhea", "marce", "goblinmaster", "seedgoblin", "snowman", "npcsanta", "titus",
                           "gambler_moss", "Lorgant", "DoppelgangerBox", "duprian", "barnert",
                           "UnitedMarketPlace_christine", "UnitedMarkedPlace_raul", "UnitedMarkedPlace_julia",
                           "tersia", "bena", "NPC_437", "NPC_425", "NPC_032"};
    for (const char* s : plain) out.push_back({"Npc\\", std::string(s) + ".bmd", "npc.jpg"});
    out.push_back({"Npc\\", "BloodCastle01.bmd", "npc.jpg"});
    out.push_back({"Npc\\", std::string(kTempleNpcStem) + ".bmd", "npc.jpg", 0, true});
    out.push_back({"Npc\\", "WereQuarrel.bmd", "monster.jpg"});  // its textures come from Monster
    // Each Santa slot numbers the texture of mesh 0 before opening it.
    out.push_back({"Npc\\", "xmassanta.bmd", "xmassanta.jpg"});
    out.push_back({"Npc\\cherryblossom\\", "cherry_blossom.bmd", "blossom.jpg"});
    out.push_back({"Npc\\cherryblossom\\", "sakuratree.bmd", "blossom.jpg"});
    // The snowman monster (type 477) walks and falls as the first look's humanoid, in a monster's warm
    // skin, so its death plays; its head and body pieces stay props with a picture of their own.
    out.push_back({"Item\\xmas\\", "snowman.bmd", "snowman.jpg", kSnowmanLook});
    for (const char* s : {"snowman_die_head_model", "snowman_die_body"})
        out.push_back({"Item\\xmas\\", std::string(s) + ".bmd", "snowman_die.jpg"});
    return out;
}

constexpr int kSiegeGuardStoneLook = 75;
// The temple's statue is struck down as a monster is: it plays the fall (action 6) and bursts from its
// bone 13, a glow on its bone 14.
const char* const kStatueStem = "songsom";
constexpr int kStatueBones = 15;

// A skin of the colour: a fine checker of it and a shade darker, so the faces read under light.
constexpr int kSkinSize = 32;
// The tower's entrance device asks for the entry at frame 42 of its gesture and ends it at 50: a box
// whose second action, as still as its first, lasts that long.
constexpr int kGestureKeys = 52;
void AddStillAction(ModelSource& m, int keys) {
    ModelSource::Action still;
    still.KeyCount = static_cast<int16_t>(keys);
    m.Actions.push_back(still);
    for (ModelSource::Bone& b : m.Bones) {
        b.Positions.push_back(std::vector<std::array<float, 3>>(static_cast<size_t>(keys), b.Positions[0][0]));
        b.Rotations.push_back(std::vector<std::array<float, 3>>(static_cast<size_t>(keys), b.Rotations[0][0]));
    }
}
std::vector<unsigned char> Skin(const int rgb[3]) {
    return MakePicture(kSkinSize, kSkinSize, "checker", rgb[0], rgb[1], rgb[2]);
}

bool BuildNpcMonsterModels(const BuildContext& ctx) {
    bool ok = true;
    const std::map<int, Body> creatures = ReadCreatures(ctx, &ok);
    const float centre[3] = {0, 0, 40}, half[3] = {20, 20, 40};
    std::vector<std::string> pictures;
    for (const ModelFile& f : Files()) {
        const std::string stem = f.File.substr(0, f.File.rfind('.'));
        ModelSource m;
        if (f.Look > 0) {
            const Body b = LookBody(creatures, f.Look);
            m = FigureModel(stem, MonsterActionKinds(kMonsterActions), f.Texture, b.scale, b.plan, b.bones, b.keys);
            SliceFirstMesh(m, b.boxes);
            if (f.Look == kPouchLook) FitPouch(m);
            ok &= WriteContainerPicture(ctx, "Data\\" + f.Folder + f.Texture, kSkinSize, kSkinSize, Skin(b.rgb));
            // In the siege world the guard stone's body reads its skin from that world's object folder.
            if (f.Look == kSiegeGuardStoneLook)
                ok &= WriteContainerPicture(ctx, "Data\\Object31\\" + f.Texture, kSkinSize, kSkinSize, Skin(b.rgb));
        } else if (f.Figure) {
            const bool temple = stem == kTempleNpcStem;
            m = FigureModel(stem, kNpcKinds, f.Texture, 1.0f, BodyPlan::HUMANOID, temple ? kTempleNpcBones : 0,
                            temple ? kTempleNpcKeys : 0);
        } else {
            m = MakeStillBoxModel(stem, centre, half, f.Texture);
            if (stem == "to3gate") AddStillAction(m, kGestureKeys);
            if (stem == kStatueStem) {
                while (m.Actions.size() < static_cast<size_t>(kMonsterActions)) AddStillAction(m, 2);
                AddAnchorBones(m, kStatueBones);
            }
        }
        ok &= WriteOut(ctx, ("Data\\" + f.Folder + f.File).c_str(), WriteModelFile(m, 12));
        if (f.Look > 0) continue;
        const std::string picture = f.Folder + f.Texture;
        bool seen = false;
        for (const std::string& p : pictures) seen = seen || p == picture;
        if (!seen) pictures.push_back(picture);
    }
    for (int i = 1; i <= 8; ++i) pictures.push_back("Npc\\xmassanta" + std::to_string(i) + ".jpg");
    // The fixed textures two monster looks load with their models.
    for (const char* p : {"Monster\\bv01_2.jpg", "Monster\\bv02_2.jpg", "Monster\\iui02.tga", "Monster\\iui03.tga"})
        pictures.push_back(p);
    // The monsters' shared skins stay warm, whichever folder they are read from; the NPCs' are cool.
    static const int kMonsterColour[3] = {196, 110, 48};
    for (const std::string& p : pictures) {
        if (p == "Npc\\xmassanta.jpg") continue;
        const bool monster = p.compare(0, 8, "Monster\\") == 0 || p.find("monster") != std::string::npos;
        ok &= WriteContainerPicture(ctx, "Data\\" + p, kSkinSize, kSkinSize, Skin(monster ? kMonsterColour : kNpcColour));
    }
    return ok;
}

// The .bmd files are decoded by the models family's dumper.
DumpResult DumpNothing(const std::string&, const std::vector<unsigned char>&) { return DumpResult::NotMine; }

}  // namespace

DATAKIT_REGISTER("npc_monster_models", BuildNpcMonsterModels, DumpNothing);

}  // namespace datakit
