// Round trips of the sample tables: datakit writes them, the client's loaders read them back, and
// datakit's dump (through the same loaders) gives the source rows again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "core/packet_reader.h"
#include "data/items/harmony_options.h"
#include "data/items/item_add_options.h"
#include "data/items/item_table.h"
#include "data/items/mix_recipes.h"
#include "data/skill_table.h"
#include "data/small_tables.h"
#include "data/text_table.h"
#include "data_fixture.h"

using namespace fixture;

namespace {

const std::string kSample = std::string(VASK_SOURCE_DIR) + "/tools/datakit/sample/";
const std::string kDatakit = std::string(VASK_BINARY_DIR) + "/datakit";

std::vector<std::string> DataLines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream ss(text);
    std::string line;
    while (std::getline(ss, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        lines.push_back(line);
    }
    return lines;
}

class DatakitRoundTrip : public ::testing::Test {
protected:
    // The data set is the sample run folder, which datakit builds once per test run (the build's exit
    // status is that fixture's); the tests only read it, and what a test writes goes to its own folder.
    void SetUp() override {
        m_dir = TempDir();
        s_built = std::filesystem::is_regular_file(Data("Local/Item.bmd"));
    }
    static std::string NoSet() { return "no sample run folder at " + s_data; }
    std::string Data(const char* rel) const { return s_data + "/Data/" + rel; }
    std::string Dump(const char* rel) const {
        const std::string out = m_dir + "/dump.txt";
        std::string cmd = kDatakit + " dump '" + Data(rel) + "' > '" + out + "' 2>/dev/null";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << rel;
        return ReadWholeFile(out);
    }
    std::string m_dir;
    static inline const std::string s_data = test_support::SampleRunFolder();
    static inline bool s_built = false;
};

}  // namespace

TEST_F(DatakitRoundTrip, DumpsGiveTheSourceRowsBack) {
    ASSERT_TRUE(s_built) << NoSet();
    const struct {
        const char* file;
        const char* source;
    } tables[] = {
        {"Local/Text.bmd", "texts.txt"},
        {"Local/Item.bmd", "items.txt"},
        {"Local/Skill.bmd", "skills.txt"},
        {"Gate.bmd", "gates.txt"},
        {"Local/Filter.bmd", "filter_words.txt"},
        {"Local/FilterName.bmd", "filter_names.txt"},
        {"Local/MonsterSkill.bmd", "monster_skills.txt"},
        {"Local/Dialog.bmd", "dialogs.txt"},
        {"Local/NpcName.txt", "npc_names.txt"},
        {"Local/JewelOfHarmonyOption.bmd", "harmony.txt"},
        {"Local/ItemAddOption.bmd", "add_options.txt"},
        {"Local/ItemPrice.txt", "item_prices.txt"},
        {"Local/ServerList.bmd", "server_groups.txt"},
        {"Local/MasterSkillTreeData.bmd", "master_skills.txt"},
        {"Local/MasterSkillTooltip.bmd", "master_skill_tooltips.txt"},
        {"Local/Slide.bmd", "slide_hints.txt"},
    };
    for (const auto& t : tables) {
        std::vector<std::string> source = DataLines(ReadWholeFile(kSample + t.source));
        std::vector<std::string> dump = DataLines(Dump(t.file));
        // Tables kept in number order dump in that order; the sources are written so.
        EXPECT_EQ(dump, source) << t.file;
    }
}

TEST_F(DatakitRoundTrip, LoadersReadTheWrittenTables) {
    ASSERT_TRUE(s_built);
    FailureRecorder rec(m_dir);
    std::vector<ItemInfo> items(MAX_ITEM_TYPES);
    std::vector<SkillInfo> skills(MAX_SKILLS);
    std::vector<GateInfo> gates(MAX_GATES);
    ItemInfo* si = g_ItemInfo;
    SkillInfo* ss = g_SkillInfo;
    GateInfo* sg = g_GateInfo;
    g_ItemInfo = items.data();
    g_SkillInfo = skills.data();
    g_GateInfo = gates.data();
    EXPECT_TRUE(LoadItemTable(Data("Local/Item.bmd").c_str()));
    EXPECT_TRUE(LoadSkillTable(Data("Local/Skill.bmd").c_str()));
    EXPECT_TRUE(LoadGateTable(Data("Gate.bmd").c_str()));
    EXPECT_TRUE(LoadFilterNameTable(Data("Local/FilterName.bmd").c_str()));
    EXPECT_STREQ(items[3 * 512 + 1].name, "Pike");
    EXPECT_EQ(items[6144].requiredLevel, 180);
    EXPECT_EQ(items[7189].fixedPrice, 250000u);
    EXPECT_STREQ(skills[38].name, "Shatter");
    EXPECT_EQ(skills[38].skillType, 3);
    EXPECT_EQ(gates[30].minLevel, 40);
    EXPECT_EQ(gates[30].target, 31);
    EXPECT_EQ(g_FilterNameWordCount, 3);
    VORN3A::CMixRecipeMgr mix;
    ASSERT_TRUE(mix.OpenRecipeFile(Data("Local/Mix.bmd").c_str()));
    EXPECT_EQ(mix.GetRecipes(0)->GetCount(), 4);
    EXPECT_EQ(mix.GetRecipes(4)->GetCount(), 1);
    ASSERT_TRUE(mix.OpenRecipeFile(Data("Local/Mix2.bmd").c_str()));
    EXPECT_EQ(mix.GetRecipes(4)->GetCount(), 0);
    ASSERT_EQ(mix.GetRecipes(5)->GetCount(), 1);
    EXPECT_EQ(mix.GetRecipes(5)->GetRecipe(0)->Sources[1].CountMax, 5);
    g_ItemInfo = si;
    g_SkillInfo = ss;
    g_GateInfo = sg;

    CTextTable texts;
    ASSERT_TRUE(texts.Load(Data("Local/Text.bmd").c_str(), TEXT_COUNTRY_MASK_STARTUP));
    EXPECT_STREQ(texts.GetText(609), "There is nothing more to say.");
    EXPECT_STREQ(texts.GetText(1300005), "Welcome, traveller.");
    EXPECT_STREQ(texts.GetText(8800001), "");  // another country's text
    EXPECT_EQ(rec.Log(), "");
    EXPECT_EQ(rec.SentDestroys(), 0);
}

TEST_F(DatakitRoundTrip, SourceNumbersAreDecimalWhateverTheirLeadingZeros) {
    // A copy of the sources in which a person wrote "010" and "0x0C": ten and twelve, not octal.
    namespace fs = std::filesystem;
    const std::string sample = m_dir + "/sample";
    fs::copy(kSample, sample, fs::copy_options::recursive);
    std::string gates = ReadWholeFile(sample + "/gates.txt");
    gates += "9\t1\t2\t010\t0x0C\t012\t013\t0\t010\n";
    WriteText(sample + "/gates.txt", gates);
    const std::string out = m_dir + "/edited";
    ASSERT_EQ(std::system((kDatakit + " build '" + out + "' '" + sample + "' > /dev/null 2>&1").c_str()), 0);
    FailureRecorder rec(m_dir);
    std::vector<GateInfo> table(MAX_GATES);
    GateInfo* saved = g_GateInfo;
    g_GateInfo = table.data();
    EXPECT_TRUE(LoadGateTable((out + "/Data/Gate.bmd").c_str()));
    g_GateInfo = saved;
    EXPECT_EQ(table[9].x1, 10);
    EXPECT_EQ(table[9].y1, 12);
    EXPECT_EQ(table[9].x2, 12);
    EXPECT_EQ(table[9].y2, 13);
    EXPECT_EQ(table[9].minLevel, 10);
}

// The generated models dump with their meshes, bones and actions: the skeleton without meshes, the
// cape pants with the grid mesh, the body parts on the skeleton's bones, items and effect models.
TEST_F(DatakitRoundTrip, GeneratedModelsDumpTheirShape) {
    ASSERT_TRUE(s_built) << NoSet();
    const struct {
        const char* file;
        const char* head;
    } models[] = {
        {"Player/SFarmor1.bmd", "0 meshes, 48 bones, 284 actions"},
        {"Player/t_PantMale19.bmd", "3 meshes, 48 bones, 1 actions"},
        {"Player/HelmClass201.bmd", "2 meshes, 48 bones, 1 actions"},
        {"Player/GloveMale10.bmd", "2 meshes, 48 bones, 1 actions"},
        {"Item/Sword20.bmd", "1 meshes, 1 bones, 1 actions"},
        // The dark horse charges in action 3 and raises its dust from bones up to 38.
        {"Skill/DarkHorse.bmd", "1 meshes, 39 bones, 7 actions"},
        {"Logo/NewFace07.bmd", "7 meshes, 8 bones, 2 actions"},
        {"Object12/Crow01.bmd", "1 meshes, 1 bones, 1 actions"},
        // The first town's birds fly on wings, not as boxes over the heroes.
        {"Object1/Bird01.bmd", "7 meshes, 8 bones, 1 actions"},
        // Zen is no row of the item table, yet its heaps lie on the ground.
        {"Item/Gold01.bmd", "1 meshes, 1 bones, 1 actions"},
        // The energy wing's sparks rise from its bones up to 63.
        {"Item/Wing11.bmd", "1 meshes, 64 bones, 1 actions"},
        // The blossom shines and sheds its petals at its bones 1 and 2.
        {"Effect/cherryblossom/Skura_iteam_event.bmd", "1 meshes, 3 bones, 1 actions"},
    };
    for (const auto& m : models) {
        const std::string dump = Dump(m.file);
        EXPECT_NE(dump.find(m.head), std::string::npos) << m.file << ": " << dump.substr(0, 200);
    }
    // The grid mesh of the cape pants: 40 corners, 56 triangles.
    EXPECT_NE(Dump("Player/t_PantMale19.bmd").find("mesh 2: 40 vertices, 1 normals, 40 texture coordinates, 56 triangles"),
              std::string::npos);
    EXPECT_NE(Dump("Player/SFarmor1.bmd").find("bone 20: Head, parent 18"), std::string::npos);
}

// The client hangs a hero's weapons on bones 33 (right hand) and 42 (left hand) and what it carries on
// its back on bone 47: the sample skeleton has them, on the hands and the back.
TEST_F(DatakitRoundTrip, TheSkeletonHasTheBonesWeaponsHangOn) {
    ASSERT_TRUE(s_built) << NoSet();
    const std::string dump = Dump("Player/SFarmor1.bmd");
    for (const char* bone : {"bone 33: GripR, parent 6\n", "bone 42: GripL, parent 13\n", "bone 47: BackHold, parent 17\n",
                             "bone 6: HandR,", "bone 13: HandL,", "bone 17: Back,"})
        EXPECT_NE(dump.find(bone), std::string::npos) << bone;
}

// The monk's giant swing (action 249) strikes past its 11th frame and its dragon kick (252) past its 8th:
// the skeleton's actions run that far.
TEST_F(DatakitRoundTrip, TheSkeletonsLongMonkActionsOutlastTheirLastBlows) {
    ASSERT_TRUE(s_built) << NoSet();
    const std::string dump = Dump("Player/SFarmor1.bmd");
    const struct {
        const char* action;
        int moreKeysThan;
    } cases[] = {{"action 249: ", 12}, {"action 252: ", 9}};
    for (const auto& c : cases) {
        const size_t at = dump.find(c.action);
        ASSERT_NE(at, std::string::npos) << c.action;
        EXPECT_GT(std::atoi(dump.c_str() + at + 12), c.moreKeysThan) << c.action;
    }
}

namespace {
// The item record read field by field through the bounded reader, as the table was first decoded.
void ReferenceItemRecord(const uint8_t* bytes, ItemInfo* out) {
    PacketReader r(bytes, ITEM_INFO_FILE_SIZE);
    r.Text(out->name, sizeof out->name, 30);
    out->twoHanded = r.Short();
    out->itemLevel = r.Word();
    out->equipSlot = r.Word();
    out->skillNumber = r.Short();
    for (uint8_t* b : {&out->width, &out->height, &out->minDamage, &out->maxDamage, &out->defenseRate, &out->defense,
                       &out->magicDefense})
        *b = r.Byte();
    out->attackSpeed = r.Char();
    for (uint8_t* b : {&out->walkSpeed, &out->durability, &out->magicDurability, &out->magicPower}) *b = r.Byte();
    for (uint16_t* w : {&out->requiredStrength, &out->requiredAgility, &out->requiredEnergy, &out->requiredVitality,
                        &out->requiredCommand, &out->requiredLevel, &out->value})
        *w = r.Word();
    out->fixedPrice = r.Dword();
    out->setStatKind = r.Byte();
    r.Bytes(out->classGrade, 7);
    r.Bytes(out->resistance, 7);
    out->unused83 = r.Byte();
}
}  // namespace

TEST_F(DatakitRoundTrip, ItemTableDecodesEveryRecordAsTheFieldByFieldReader) {
    ASSERT_TRUE(s_built);
    FailureRecorder rec(m_dir);
    // The sample table, and one of random bytes where every field holds something.
    Bytes random(MAX_ITEM_TYPES * ITEM_INFO_FILE_SIZE);
    uint32_t seed = 12345;
    for (uint8_t& b : random) b = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 23);
    Append32(random, RefChecksum(random.data(), MAX_ITEM_TYPES * ITEM_INFO_FILE_SIZE, ITEM_FILE_CHECKSUM_KEY));
    WriteFile(m_dir + "/Random.bmd", random);
    for (const std::string& file : {Data("Local/Item.bmd"), m_dir + "/Random.bmd"}) {
        std::ifstream in(file, std::ios::binary);
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_EQ(bytes.size(), MAX_ITEM_TYPES * ITEM_INFO_FILE_SIZE + 4) << file;
        std::vector<ItemInfo> items(MAX_ITEM_TYPES), expected(MAX_ITEM_TYPES);
        for (int t = 0; t < MAX_ITEM_TYPES; ++t) {
            uint8_t* record = &bytes[t * ITEM_INFO_FILE_SIZE];
            Xor(record, ITEM_INFO_FILE_SIZE, ITEM_RECORD_KEY);
            ReferenceItemRecord(record, &expected[t]);
        }
        ItemInfo* saved = g_ItemInfo;
        g_ItemInfo = items.data();
        EXPECT_TRUE(LoadItemTable(file.c_str()));
        g_ItemInfo = saved;
        int differing = 0;
        for (int t = 0; t < MAX_ITEM_TYPES; ++t)
            if (std::memcmp(&items[t], &expected[t], sizeof(ItemInfo)) != 0 && ++differing <= 3)
                ADD_FAILURE() << file << ": item " << t << " (" << expected[t].name << ") decodes otherwise";
        EXPECT_EQ(differing, 0) << file;
    }
    EXPECT_EQ(rec.Log(), "");
}
