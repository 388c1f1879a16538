// Monster and NPC creation by type: the table's rows, the world handlers, the special types and the record set-up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "character_fixture.h"
#include "assets/bmd_model.h"
#include "fakes/effects/assets_calls.h"
#include "characters/creation_table.h"
#include "characters/monster_creation.h"
#include "characters/monster_setup.h"
#include "characters/passes/item_pass_dispatch.h"
#include "core/random.h"
#include "data/small_tables.h"
#include "fakes/world_modules/characters_calls.h"
#include "characters/bone_registry.h"
#include "world/world_objects.h"
#include "part_fixture.h"

using chartest::CharacterTest;
using chartest::EmptyTable;

namespace {

constexpr char kBullWarrior[] = "\xBC\xD2\xBB\xD4\xC0\xFC\xBB\xE7";  // the type-0 fallback in CP949

// Each test starts from an empty name table and an empty ribbon list, so the names and ribbons it
// sees are those it caused itself. Both live outside the fixture object, which is why they are
// cleared by hand around the base class's own set-up and tear-down.
class MonsterCreation : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        std::memset(g_NpcNames, 0, sizeof g_NpcNames);
        g_NpcNameCount = 0;
        Ribbons().clear();
    }
    void TearDown() override {
        std::memset(g_NpcNames, 0, sizeof g_NpcNames);
        g_NpcNameCount = 0;
        CharacterTest::TearDown();
    }
    // Appends one entry for a creation to look up, so it must run before the figure is made. The
    // copy stops one byte short of the field; the terminator is the zero that SetUp's memset left
    // there. Nothing checks the count against the table's size, so a test must stay within it.
    static void AddNpcName(int type, const char* name) {
        NpcNameEntry& e = g_NpcNames[g_NpcNameCount++];
        e.type = static_cast<uint16_t>(type);
        std::strncpy(e.name, name, sizeof e.name - 1);
    }
    // The ribbons the creation made, in order.
    struct MadeRibbon {
        int Type, SubType;
        float Width;
    };
    // Fills the ribbon from the spawn whatever its kind; the return value alone tells whether the
    // spawn was a ribbon, kind 'R'.
    static bool TakeRibbon(const fakes::EffectSpawn& s, MadeRibbon& r) {
        r = {s.type, s.subType, s.scale};
        return s.kind == 'R';
    }
    static std::vector<MadeRibbon>& Ribbons() { return fakes::EffectSpawnView<MadeRibbon, TakeRibbon>(); }
};

// One expected record. A few columns are checked against fields with other names: variant against
// Level, noBlood against OneShotFlag, fixed against NoPushBack. A weapon column of -1 means that
// hand is empty.
struct RowCase {
    int type;
    int model;
    const char* name;  // null: the record's name stays empty
    float scale;
    int right, rightLevel, left, leftLevel;
    int hidden, blend, variant, skin;
    bool noBlood, fixed, shadow;
    int kind;
};

}  // namespace

// What the table gives each kind of row, read back from the record that creation made.
TEST_F(MonsterCreation, RowsGiveModelNameScalePartsAndSettings) {
    // HasCreationRow is false for 104 and 710, so these two show the defaults: model 610, scale
    // 0.9, no name and no weapons. Their kinds still differ, 8 against 2, because the kind follows
    // the type number and not a row.
    const RowCase cases[] = {
        // type model name scale  right lvl left lvl hidden blend variant skin noBlood fixed shadow kind
        {0, 610, kBullWarrior, 0.8f, 1655, 0, -1, 0, 0, -1, 0, 0, false, false, true, 2},
        {104, 610, nullptr, 0.9f, -1, 0, -1, 0, -1, -1, 0, 0, false, false, true, 8},
        {709, 916, "2000 def", 2.0f, -1, 0, -1, 0, -1, -1, 0, 0, false, false, true, 2},
        {710, 610, nullptr, 0.9f, -1, 0, -1, 0, -1, -1, 0, 0, false, false, true, 2},
        {5, 611, "\xC7\xEF\xC7\xCF\xBF\xEE\xB5\xE5", 1.1f, 1144, 0, 4218, 0, 1, -1, 1, 0, false, false, true, 2},
        {56, 1129, "\xC7\xD8\xB0\xF1\xC0\xFC\xBB\xE7", 0.8f, 2681, 0, -1, 0, -1, -1, 0, 244, true, false, true, 2},
        {67, 637, "\xB9\xDF\xB7\xCF", 1.6f, 2682, 9, -1, 0, -1, -1, 0, 0, false, false, true, 2},
        {70, 661, nullptr, 1.3f, -1, 0, -1, 0, -1, -2, 0, 0, false, false, false, 2},
        {137, 656, nullptr, 1.2f, -1, 0, 3188, 5, 1, -1, 0, 0, false, false, true, 2},
        {301, 662, nullptr, 1.3f, 1155, 9, 4223, 9, -1, 1, 0, 0, false, false, true, 2},
        {131, 671, "\xBC\xBA\xB9\xAE", 0.8f, -1, 0, -1, 0, -1, -1, 0, 0, false, true, true, 2},
        {234, 629, nullptr, 1.5f, 3697, 4, -1, 0, -1, -1, 0, 0, false, false, true, 4},
        {236, 1129, nullptr, 1.0f, -1, 0, -1, 0, -1, -1, 8, 245, false, false, true, 4},
        {379, 1082, "WeddingNPC", 1.1f, -1, 0, -1, 0, -1, -1, 0, 0, false, false, false, 4},
        {451, 1096, "\xBA\xA2\xB2\xC9\xB3\xAA\xB9\xAB", 1.0f, -1, 0, -1, 0, -1, -1, 0, 0, false, false, false, 128},
        {475, 1106, "little santa", 0.43f, -1, 0, -1, 0, -1, -1, 0, 0, false, false, true, 4},
        {700, 1127, "QuestMaster", 1.0f, -1, 0, -1, 0, -1, -1, 0, 0, false, false, true, 4},
    };
    for (const RowCase& k : cases) {
        SCOPED_TRACE("type " + std::to_string(k.type));
        // Every case must land in the first record, which the ASSERT below relies on. Without the
        // emptying, the second case would find record 0 taken.
        EmptyTable();
        CHARACTER* c = CreateMonsterByType(k.type, 40, 50, 7);
        ASSERT_EQ(c, &g_Characters[0]);
        const OBJECT& o = c->Object;
        EXPECT_EQ(o.Type, k.model);
        // EXPECT_STREQ holds a null pointer and an empty string to be different, so a null in the
        // case is turned into "" before the comparison.
        EXPECT_STREQ(c->Name, k.name ? k.name : "");
        EXPECT_FLOAT_EQ(o.Scale, k.scale);
        EXPECT_EQ(c->Weapon[0].Type, k.right);
        EXPECT_EQ(c->Weapon[0].Level, k.rightLevel);
        EXPECT_EQ(c->Weapon[1].Type, k.left);
        EXPECT_EQ(c->Weapon[1].Level, k.leftLevel);
        EXPECT_EQ(o.HiddenMesh, k.hidden);
        EXPECT_EQ(o.BlendMesh, k.blend);
        EXPECT_EQ(c->Level, k.variant);
        EXPECT_EQ(o.Skin, k.skin);
        // The flags are compared by being non-zero, so the test does not fix which non-zero value
        // the record stores.
        EXPECT_EQ(c->OneShotFlag != 0, k.noBlood);
        EXPECT_EQ(c->NoPushBack != 0, k.fixed);
        EXPECT_EQ(o.CastShadow != 0, k.shadow);
        EXPECT_EQ(o.Kind, k.kind);
        EXPECT_EQ(c->MonsterType, k.type);
        EXPECT_EQ(c->Key, 7);
        EXPECT_EQ(c->TargetIndex, 0);
    }
}

// The table holds 177 monster rows (174 and types 0, 4, 8) and 100 others, each type once, in order.
// The NPC dressed in the index-9 set draws its own armour passes; a figure dressed alike by another type
// does not.
TEST_F(MonsterCreation, TheHelperNpcsArmourTakesItsOwnItemPasses) {
    BmdModel meshed;
    meshed.MeshCount = 1;
    const struct {
        int type;
        bool own;
    } cases[] = {{258, true}, {371, true}, {414, true}, {247, false}, {464, false}};
    // The figures stay in the table together, so x gives each its own tile and its own key, 90 to
    // 94.
    int x = 30;
    for (const auto& k : cases) {
        CHARACTER* c = CreateMonsterByType(k.type, x, 30, static_cast<int16_t>(60 + x));
        ++x;
        ASSERT_NE(c, nullptr) << k.type;
        // The stand-alone object copies only type, kind and skin. If the two lookups below
        // disagree, the cause must be something else that creation left on the figure's object.
        OBJECT plain;
        plain.Type = c->Object.Type;
        plain.Kind = c->Object.Kind;
        plain.Skin = c->Object.Skin;
        // The five models are 512 apart, one for each body part from 1 to 5: 4730 for part 1, up
        // to 4730 + 4 * 512 = 6778 for part 5. Type 229 further down wears the same two ends.
        for (int m : {4730, 5242, 5754, 6266, 6778}) {
            // Matters only in the round for 4730, where it proves that the figure really wears
            // this set; for the other models the second half is true at once. Without it, the
            // cases expecting no difference could pass with a figure dressed otherwise.
            ASSERT_TRUE(c->BodyPart[1].Type == 4730 || m != 4730) << k.type;
            const ItemModelRule worn = FindItemModelRule(&meshed, &c->Object, m, 0x2);
            const ItemModelRule other = FindItemModelRule(&meshed, &plain, m, 0x2);
            // A different list or a different number in it counts as a different rule. It must
            // hold for each of the five models, so a type with its own passes for only some parts
            // fails.
            EXPECT_EQ(worn.list != other.list || worn.number != other.number, k.own) << k.type << " model " << m;
        }
    }
}

TEST_F(MonsterCreation, TableHoldsEveryListedTypeOnce) {
    EXPECT_EQ(g_MonsterCreationRowCount, 177);
    EXPECT_EQ(g_NpcCreationRowCount, 100);
    // A strict less-than between neighbours proves ascending order and the absence of duplicates
    // in one pass. Each table is checked by itself.
    for (int i = 1; i < g_MonsterCreationRowCount; ++i)
        EXPECT_LT(g_MonsterCreationRows[i - 1].type, g_MonsterCreationRows[i].type);
    for (int i = 1; i < g_NpcCreationRowCount; ++i)
        EXPECT_LT(g_NpcCreationRows[i - 1].type, g_NpcCreationRows[i].type);
    for (int type : {76, 104, 105, 107, 110, 252, 710, 5000}) EXPECT_FALSE(HasCreationRow(type)) << type;
    for (int type : {0, 4, 8, 77, 106, 253, 548, 709}) EXPECT_TRUE(HasCreationRow(type)) << type;
}

TEST_F(MonsterCreation, WorldHandlerTypesSkipTheTableButGetTheRecordSetUp) {
    // The fake handler claims type 5 with values far from the type's row, which has model 611,
    // scale 1.1, weapon 1144 and hidden mesh 1. Anything taken from the row would therefore show
    // in the checks below.
    fakes::g_iWorldMonsterType = 5;
    fakes::g_iWorldMonsterModel = 700;
    fakes::g_fWorldMonsterScale = 3.0f;
    AddNpcName(5, "Hound of the world");
    CHARACTER* c = CreateMonsterByType(5, 10, 11, 21);
    EXPECT_EQ(c->Object.Type, 700);
    EXPECT_FLOAT_EQ(c->Object.Scale, 3.0f);
    EXPECT_EQ(c->Weapon[0].Type, -1);  // the row's 1144 never applied
    EXPECT_EQ(c->Object.HiddenMesh, -1);
    // Type, kind and name come from the common set-up, which runs for handler types as well. The
    // name is the one added to the name table above, not the row's fallback.
    EXPECT_EQ(c->MonsterType, 5);
    EXPECT_EQ(c->Object.Kind, 2);
    EXPECT_STREQ(c->Name, "Hound of the world");

    CHARACTER* other = CreateMonsterByType(6, 10, 11, 22);  // not the handler's: the table
    EXPECT_EQ(other->Object.Type, 614);
    EXPECT_EQ(other->Weapon[0].Type, 3699);
}

TEST_F(MonsterCreation, StatueIsFreedAltarsInvisibleAndLowered) {
    // Creation returns a pointer even though the record is already free again. Its fields can
    // still be read here, but only until the next creation takes the slot.
    CHARACTER* statue = CreateMonsterByType(204, 30, 30, 1);
    EXPECT_FALSE(statue->Object.Live);
    EXPECT_EQ(statue->MonsterType, 204);
    CHARACTER* next = CreateMonsterByType(104, 30, 30, 2);
    EXPECT_EQ(next, statue);  // the freed record is the first free again
    // An ordinary figure on the same tile gives the height to compare with, so the altar check
    // does not depend on what the terrain height is.
    const float ground = next->Object.Position[2];
    for (int type = 205; type <= 209; ++type) {
        SCOPED_TRACE(type);
        CHARACTER* altar = CreateMonsterByType(type, 30, 30, 10 + type);
        EXPECT_TRUE(altar->Object.Live);
        EXPECT_EQ(altar->Object.HiddenMesh, -2);
        // The models run in step with the types: 205 gives 1072 and 209 gives 1072 + 4 = 1076.
        EXPECT_EQ(altar->Object.Type, 1072 + type - 205);
        EXPECT_FLOAT_EQ(altar->Object.Position[2], ground - 10.0f);
        EXPECT_EQ(altar->Object.Kind, 4);
    }
}

TEST_F(MonsterCreation, RefiningTowerNpcStandsOneTileOverWithLowBytes) {
    CHARACTER* c = CreateMonsterByType(368, 100, 60, 3);
    EXPECT_EQ(c->PositionX, 101);
    EXPECT_EQ(c->PositionY, 59);
    EXPECT_FALSE(c->Object.CastShadow);
    EXPECT_FLOAT_EQ(c->Object.Scale, 2.5f);
    // The shift is one up in x and one down in y, and each result is cut to a byte: 255 + 1 = 256
    // becomes 0, and 0 - 1 becomes 255.
    CHARACTER* wrapped = CreateMonsterByType(368, 255, 0, 4);
    EXPECT_EQ(wrapped->PositionX, 0);
    EXPECT_EQ(wrapped->PositionY, 255);
    CHARACTER* high = CreateMonsterByType(104, 256 + 12, 512 + 13, 5);  // only the low byte counts
    EXPECT_EQ(high->PositionX, 12);
    EXPECT_EQ(high->PositionY, 13);
}

// The cases stand on both sides of the limits: worlds 9 and 18, types 83 and 144. Type 90 keeps
// 1.1 in worlds 9, 10, 11, 18 and -1, and grows to 1.15 in world 14 and 1.2 in world 16. Type 10
// lies outside the range and keeps its level 1 even in world 16.
TEST_F(MonsterCreation, WorldsTenToSeventeenEnlargeTypes84To143) {
    struct Case {
        int world, type;
        float scale;
        int level;
    } cases[] = {
        {16, 90, 1.2f, 0},  {17, 143, 1.3f, 0}, {15, 84, 1.2f, 0},   {12, 89, 1.25f, 0}, {14, 90, 1.15f, 0},
        {11, 90, 1.1f, 0},  {10, 90, 1.1f, 0},  {18, 90, 1.1f, 0},   {9, 90, 1.1f, 0},   {-1, 90, 1.1f, 0},
        {16, 144, 0.9f, 0}, {16, 83, 1.4f, 0},  {16, 10, 0.8f, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("world " + std::to_string(k.world) + " type " + std::to_string(k.type));
        EmptyTable();
        // The world must be set before the figure is made, since the scale is settled during
        // creation.
        g_MapManager.WorldActive = k.world;
        CHARACTER* c = CreateMonsterByType(k.type, 20, 20, 9);
        EXPECT_NEAR(c->Object.Scale, k.scale, 1e-5f);
        EXPECT_EQ(c->Level, k.level);
    }
    // The variant level of a type in the range is cleared in those worlds only.
    g_MapManager.WorldActive = 16;
    EXPECT_EQ(CreateMonsterByType(64, 20, 20, 10)->Level, 0);
}

TEST_F(MonsterCreation, RedSkeletonKnightCarriesLevel8InWorlds8To12) {
    // Both edges are covered, 7 against 8 and 12 against 13, along with -1. The weapon is 2167 in
    // every world; only its level changes.
    for (int world : {-1, 0, 7, 8, 10, 12, 13}) {
        SCOPED_TRACE(world);
        EmptyTable();
        g_MapManager.WorldActive = world;
        CHARACTER* c = CreateMonsterByType(432, 20, 20, 11);
        EXPECT_EQ(c->Weapon[0].Type, 2167);
        EXPECT_EQ(c->Weapon[0].Level, world >= 8 && world <= 12 ? 8 : 0);
    }
}

TEST_F(MonsterCreation, RandomBodyPicksModelAndWeaponTogether) {
    // One draw decides both model and weapon: 4 gives 681 with 3204, and 7 gives 682 with 3702. If
    // the weapon took a draw of its own, the first figure would use up the 7 and the pairs would
    // no longer match.
    SetRandomScript({4, 7});
    CHARACTER* even = CreateMonsterByType(427, 20, 20, 12);
    EXPECT_EQ(even->Object.Type, 681);
    EXPECT_EQ(even->Weapon[0].Type, 3204);
    CHARACTER* odd = CreateMonsterByType(163, 20, 21, 13);
    EXPECT_EQ(odd->Object.Type, 682);
    EXPECT_EQ(odd->Weapon[0].Type, 3702);
}

TEST_F(MonsterCreation, NameTableReplacesFallbackOnlyWhereItHasTheType) {
    AddNpcName(4, "Bull Chief");
    EXPECT_STREQ(CreateMonsterByType(4, 20, 20, 14)->Name, "Bull Chief");
    // The table's unfilled entries carry type 0 and no name; they must not erase type 0's fallback.
    EXPECT_STREQ(CreateMonsterByType(0, 20, 21, 15)->Name, kBullWarrior);
    EXPECT_EQ(CreateMonsterByType(8, 20, 22, 16)->Object.Buffs.IsBuffed(55), true);
}

TEST_F(MonsterCreation, ObjectKindByType) {
    // Most pairs sit at the edges of a range, such as 200 and 201 or 259 and 260, so a limit that
    // is off by one fails. Type 451 has a kind of its own between 450 and 452, which are both 4.
    const std::pair<int, int> kinds[] = {{100, 8}, {110, 8}, {200, 2}, {201, 4}, {259, 4}, {260, 2}, {366, 2},
                                        {367, 4}, {372, 2}, {374, 2}, {375, 4}, {378, 2}, {379, 4}, {450, 4},
                                        {451, 128}, {452, 4}, {503, 2}, {522, 4}, {548, 2}, {700, 4}, {99, 2}};
    for (const auto& k : kinds) EXPECT_EQ(MonsterObjectKind(k.first), k.second) << k.first;
}

// The result has to fit 32 bytes with its terminator, so the text is cut after 31. "A long
// summoned creature of " takes 28 bytes, which leaves room for just "Alf" of the owner's name.
TEST(SummonNames, OwnerFillsThePlaceholderLiterallyWithin31Bytes) {
    struct Case {
        const char* nameTemplate;
        const char* owner;
        const char* expected;
    } cases[] = {
        {"%s's Wolf", "Alfa", "Alfa's Wolf"},
        {"Wolf", "Alfa", "Wolf"},
        {"Wolf of %s", "%n%n%x%s", "Wolf of %n%n%x%s"},      // the owner is text, never a format
        {"%d %x %s %s", "Alfa", "%d %x Alfa %s"},            // only the first placeholder is filled
        {"A long summoned creature of %s", "Alfabravoc", "A long summoned creature of Alf"},
        {"", "Alfa", ""},
    };
    for (const Case& k : cases) {
        char out[32];
        // Filling the buffer with a non-zero byte makes sure no terminator is there by chance; the
        // function has to write its own, for the empty template too.
        std::memset(out, 'z', sizeof out);
        FormatSummonName(out, k.nameTemplate, k.owner);
        EXPECT_STREQ(out, k.expected) << k.nameTemplate;
        EXPECT_LE(std::strlen(out), 31u);
    }
}

TEST_F(MonsterCreation, SummonedCreatureTakesOwnerNameLevelAndRibbons) {
    // The name table's entry is the template into which the owner's name is put, so it must exist
    // before the summon.
    AddNpcName(152, "%s's Wolf");
    CHARACTER* wolf = CreateSummonedMonster("Alfa", 30, 152, 20, 20, false);
    EXPECT_STREQ(wolf->Name, "Alfa's Wolf");
    EXPECT_EQ(wolf->Level, 1);
    EXPECT_EQ(wolf->Object.Type, 232);
    EXPECT_FLOAT_EQ(wolf->Object.AnimationFrame, 10.0f);
    EXPECT_TRUE(Ribbons().empty());

    AddNpcName(158, "Spirit of %s and more text that runs long");
    // Set only after the first summon, so the four draws are left for the spirit.
    SetRandomScript({9, 0, 19, 5});
    CHARACTER* spirit = CreateSummonedMonster("Bravo", 31, 158, 21, 20, true);
    EXPECT_EQ(spirit->Level, 7);
    EXPECT_EQ(spirit->Object.Skin, 1);
    // The finished name is cut at 31 bytes, not the template: "Spirit of Bravo and more text " is
    // 30 bytes long, so one letter of "that" remains.
    EXPECT_STREQ(spirit->Name, "Spirit of Bravo and more text t");
    const std::vector<MadeRibbon> ribbons = Ribbons();
    // An ASSERT, because the loop below indexes four ribbons and must not run on a shorter list.
    ASSERT_EQ(ribbons.size(), 4u);
    // Taking the scripted draws 9, 0, 19 and 5 from these widths leaves 60, 50, 40 and 60, so the
    // base is not the same for all four ribbons.
    const float widths[4] = {69, 50, 59, 65};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ribbons[i].Type, 32135);
        EXPECT_EQ(ribbons[i].SubType, 1);
        EXPECT_FLOAT_EQ(ribbons[i].Width, widths[i]);
    }
}

// The settings the table's columns do not carry, type by type.
TEST_F(MonsterCreation, SpecialTypesCarryTheirOwnSettings) {
    // All the figures of this test stay in the table together, so each gets its own key and tile.
    CHARACTER* ghost = CreateMonsterByType(11, 20, 20, 40);
    EXPECT_FLOAT_EQ(ghost->Object.AlphaTarget, 0.4f);
    EXPECT_EQ(ghost->MoveSpeed, 15);
    EXPECT_TRUE(ghost->OneShotFlag);

    CHARACTER* kurban = CreateMonsterByType(42, 20, 21, 41);
    EXPECT_FLOAT_EQ(kurban->Object.BoundingBoxMax[0], 200.0f);
    EXPECT_FLOAT_EQ(kurban->Object.BoundingBoxMax[2], 280.0f);
    EXPECT_FLOAT_EQ(CreateMonsterByType(49, 20, 22, 42)->Object.BlendMeshLight, 0.0f);

    CHARACTER* mage = CreateMonsterByType(34, 20, 23, 43);
    EXPECT_EQ(mage->PKLevel, 6);
    EXPECT_EQ(mage->BodyPart[2].Type, 5236);
    EXPECT_EQ(mage->BodyPart[5].Level, 9);
    EXPECT_EQ(mage->Weapon[0].Type, 3702);
    // Type 34 has scale 1.0 in world 9. The world is set to 0 right afterwards so that the later
    // creations are not made under world 9's rules.
    g_MapManager.WorldActive = 9;
    EXPECT_FLOAT_EQ(CreateMonsterByType(34, 20, 24, 44)->Object.Scale, 1.0f);
    g_MapManager.WorldActive = 0;

    CHARACTER* guard = CreateMonsterByType(229, 21, 20, 45);
    EXPECT_EQ(guard->BodyPart[1].Type, 4730);
    EXPECT_EQ(guard->BodyPart[5].Type, 6778);
    EXPECT_EQ(guard->BodyPart[3].Level, 7);
    EXPECT_EQ(guard->Weapon[0].Level, 8);

    CHARACTER* herbalist = CreateMonsterByType(230, 21, 21, 46);
    EXPECT_EQ(herbalist->BodyPart[1].Type, 1036);
    EXPECT_EQ(herbalist->BodyPart[3].Type, -1);  // no pants part
    EXPECT_EQ(herbalist->BodyPart[5].Type, 1042);

    CHARACTER* winged = CreateMonsterByType(257, 21, 22, 47);
    EXPECT_EQ(winged->Wing.Type, 7284);
    EXPECT_EQ(winged->BodyPart[4].Level, 13);
    EXPECT_EQ(winged->Object.CurrentAction, 11);

    EXPECT_EQ(CreateMonsterByType(414, 21, 23, 48)->Object.DressedFlag, 1);
    CHARACTER* card = CreateMonsterByType(375, 21, 24, 49);
    // The skin holds the type number itself here, not a small index as in the row cases.
    EXPECT_EQ(card->Object.Skin, 375);
    EXPECT_EQ(card->Wing.Type, 7282);

    CHARACTER* gate = CreateMonsterByType(408, 22, 20, 50);
    EXPECT_FLOAT_EQ(gate->Object.Angle[2], 90.0f);
    EXPECT_FLOAT_EQ(gate->Object.Position[2], 240.0f);
    EXPECT_FLOAT_EQ(gate->Object.OutlineScale, 1.1f);
    EXPECT_FLOAT_EQ(CreateMonsterByType(451, 22, 21, 51)->Object.OutlineScale, 0.0f);
    EXPECT_EQ(CreateMonsterByType(477, 22, 22, 52)->Object.UserInt2, 100);

    // Each of the two figures takes one draw: 1 becomes skin 10 + 1 = 11, and 13 becomes 13 / 10 =
    // 1.3.
    SetRandomScript({1, 13});
    EXPECT_EQ(CreateMonsterByType(224, 22, 23, 53)->Object.Skin, 11);
    EXPECT_FLOAT_EQ(CreateMonsterByType(498, 22, 24, 54)->Object.UserFloat4, 1.3f);

    // Drops whatever the earlier creations in this test recorded, so the count of two belongs to
    // type 53 alone.
    Ribbons().clear();
    CreateMonsterByType(53, 23, 20, 55);
    const std::vector<MadeRibbon> ribbons = Ribbons();
    ASSERT_EQ(ribbons.size(), 2u);
    EXPECT_EQ(ribbons[0].Type, 32223);
    EXPECT_EQ(ribbons[0].SubType, 2);
    EXPECT_EQ(ribbons[1].SubType, 3);
    EXPECT_FLOAT_EQ(ribbons[1].Width, 30.0f);
}

// Types 73 and 75 choose the shown meshes of their shared model, 77 makes its first mesh flat-lit;
// 492 slows its model's actions.
TEST_F(MonsterCreation, SomeTypesChangeTheirSharedModel) {
    BmdMesh meshes[5] = {};
    TextureScript flags[5] = {};
    for (int i = 0; i < 5; ++i) {
        meshes[i].Flags = &flags[i];
        // Only mesh 1 starts hidden. Type 75 must turn 0, 1, 0, 0, 0 into 1, 0, 0, 1, 1, so it has
        // to show a mesh as well as hide some, and mesh 2 must stay shown.
        flags[i].Hidden = i == 1 ? 1 : 0;
    }
    BmdAction actions[7] = {};
    for (BmdAction& a : actions) a.PlaySpeed = 0.25f;
    BmdMesh glowMeshes[2] = {};
    TextureScript glowFlags[2] = {};
    for (int i = 0; i < 2; ++i) glowMeshes[i].Flags = &glowFlags[i];
    // These are references into the global model table. Creation changes the model there and not
    // the figure's record, so other figures using the model would see the change as well.
    BmdModel& gate = g_ModelTable[664];
    BmdModel& glow = g_ModelTable[665];
    BmdModel& shop = g_ModelTable[1113];
    gate.Meshes = meshes;
    gate.MeshCount = 5;
    glow.Meshes = glowMeshes;
    glow.MeshCount = 2;
    shop.Actions = actions;
    shop.ActionCount = 7;
    CreateMonsterByType(75, 20, 20, 60);
    CreateMonsterByType(492, 20, 21, 61);
    CreateMonsterByType(77, 20, 22, 62);
    const uint8_t hidden[5] = {flags[0].Hidden, flags[1].Hidden, flags[2].Hidden, flags[3].Hidden, flags[4].Hidden};
    // The three speeds are those of actions 0, 5 and 6, so speeds[2] below is action 6, the one
    // that keeps 0.25. The remaining four elements are zero and unused.
    const float speeds[7] = {actions[0].PlaySpeed, actions[5].PlaySpeed, actions[6].PlaySpeed};
    // The meshes and actions are locals of this test while the model table outlives it. The
    // entries must let go of them before the test returns, or they would point at dead stack
    // memory. No ASSERT stands between attaching and detaching, so a failed check cannot skip
    // this.
    gate.Meshes = nullptr;
    gate.MeshCount = 0;
    glow.Meshes = nullptr;
    glow.MeshCount = 0;
    shop.Actions = nullptr;
    shop.ActionCount = 0;
    EXPECT_EQ(glowFlags[0].Bright, 1);
    EXPECT_EQ(glowFlags[1].Bright, 0);
    EXPECT_EQ(hidden[0], 1);
    EXPECT_EQ(hidden[1], 0);
    EXPECT_EQ(hidden[2], 0);
    EXPECT_EQ(hidden[3], 1);
    EXPECT_EQ(hidden[4], 1);
    EXPECT_FLOAT_EQ(speeds[0], 0.33f);
    EXPECT_FLOAT_EQ(speeds[1], 0.33f);
    EXPECT_FLOAT_EQ(speeds[2], 0.25f);
}

// Types whose effects follow named bones register those bones by name on their record.
TEST_F(MonsterCreation, BoneNamesOfTheRabbitTheArmedBeastAndTheTwinTail) {
    const struct {
        int type, model;
        std::vector<std::pair<const char*, int>> bones;
    } cases[] = {
        {413, 737, {{"Rabbit_1", 3}, {"Rabbit_2", 16}, {"Rabbit_3", 15}, {"Rabbit_4", 2}}},
        {495, 711, {{"Monster101_L_Arm", 12}, {"Monster101_R_Arm", 20}, {"Monster101_Head", 6}}},
        {498, 725, {{"Twintail_Hair24", 16}, {"Twintail_Hair32", 24}}},
    };
    // Skeletons with room for every named bone: the registry refuses a bone past a loaded skeleton,
    // and the run folder's sample models, when the working folder has them, are smaller.
    const std::vector<uint8_t> skeleton = parttest::BoxModelFile(1, 30);
    // Releases the models in its destructor, so the global table is cleaned up even when an ASSERT
    // leaves the test early.
    struct Released {
        std::vector<int> models;
        ~Released() {
            for (int m : models) g_ModelTable[m].Release();
        }
    } loaded;
    for (const auto& c : cases) {
        // Empties the slot first, so that a model already loaded there cannot stand in for the
        // test skeleton. The number is noted before loading, so a failed load is released too.
        g_ModelTable[c.model].Release();
        loaded.models.push_back(c.model);
        ASSERT_TRUE(g_ModelTable[c.model].LoadFromMemory("skeleton.bmd", skeleton.data(), skeleton.size()));
    }
    int key = 60;
    for (const auto& c : cases) {
        // Keys 60, 61 and 62 put the figures at y 20, 21 and 22.
        CHARACTER* m = CreateMonsterByType(c.type, 30, 20 + key % 10, key);
        ++key;
        ASSERT_NE(m, nullptr) << c.type;
        for (const auto& [name, bone] : c.bones) EXPECT_EQ(GetBoneIndex(&m->Object, name), bone) << c.type << name;
        // A name that was not registered gives -1, which shows that the lookups above do not just
        // answer with some bone for any name.
        EXPECT_EQ(GetBoneIndex(&m->Object, "Rabbit_9"), -1);
    }
}

// The siege NPCs 376 and 377 each stand beside a world object 1059 turned as they are.
TEST_F(MonsterCreation, SiegeNpcsEachAddTheirWorldObject) {
    // World objects are kept in global lists apart from the characters, so they are emptied before
    // the count and again at the end.
    DeleteAllWorldObjects();
    // Walks the linked list of every block, so the objects are found whichever block they were put
    // in.
    const auto objects1059 = [] {
        std::vector<const OBJECT*> found;
        for (const OBJECT_BLOCK& b : g_ObjectBlocks)
            for (const OBJECT* o = b.Head; o; o = o->Next)
                if (o->Type == 1059) found.push_back(o);
        return found;
    };
    CreateMonsterByType(376, 40, 40, 70);
    CreateMonsterByType(377, 44, 40, 71);
    CreateMonsterByType(376, 48, 40, 72);
    const std::vector<const OBJECT*> found = objects1059();
    // Three creations must give three objects: the second 376 adds its own and does not reuse the
    // first one's.
    ASSERT_EQ(found.size(), 3u);
    int turned = 0;
    for (const OBJECT* o : found) {
        EXPECT_FLOAT_EQ(o->Scale, 1.0f);
        // The comparison adds 1 for each object turned to 90 degrees. Type 376 was made twice and
        // 377 once, so a total of 1 can only fit 377 being the turned one.
        turned += o->Angle[2] == 90.0f;
    }
    EXPECT_EQ(turned, 1);
    DeleteAllWorldObjects();
}
