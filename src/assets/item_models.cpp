// The item model table: which file every item kind's model slot holds.
#include "assets/item_models.h"

#include "assets/asset_loads.h"
#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "platform/gl_api.h"

namespace {

// Decides which file goes into which model slot and sends those pairs to a visitor. The rows of
// kRows, mostly built by Run, One, Same and Slot, stand for one or more slots each; VisitRows
// expands them into one Model call a slot, and VisitTextures sends the textures as Bitmap calls.
// VisitItemModels walks both tables with the visitor it is given. OpenItemModels walks them with
// AssetLoader(), and between the two it runs three further model loaders and then marks single
// meshes in g_ModelTable, which needs the models to be there already.
constexpr int kGroupSize = 512;
constexpr const char* kItem = "Data\\Item\\";

// count slots from the model number; the file number starts at number and rises by step (0: every
// slot loads the same file; -1 for number: no number in the file name).
struct ItemModelRow {
    // An absolute slot number: for rows made from a group and an index, M has already added
    // MODEL_ITEM.
    int model;
    int count;
    // Each folder in this table ends with a backslash, and folder and stem go to the visitor as
    // two separate strings. Keep the backslash when adding one.
    const char* folder;
    const char* stem;
    int number;
    int step;
};

// Groups lie 512 slots apart: group 13, index 5 is MODEL_ITEM + 13 * 512 + 5 = MODEL_ITEM + 6661.
// An index of 512 or more would land in the next group, and nothing here checks for it.
constexpr int M(int group, int index) { return MODEL_ITEM + group * kGroupSize + index; }

// Numbered run, one file a slot.
constexpr ItemModelRow Run(int g, int first, int last, const char* stem, int number, const char* folder = kItem) {
    // last is included, hence the + 1: Run(0, 0, 21, "Sword", 1) covers 22 slots with the file
    // numbers 1 to 22. The first number is given separately because it need not match the slot:
    // Run(12, 36, 39, "Wing", 8) gives index 36 number 8 and index 39 number 11.
    return {M(g, first), last - first + 1, folder, stem, number, 1};
}
// One slot, one file.
constexpr ItemModelRow One(int g, int index, const char* stem, int number = -1, const char* folder = kItem) {
    // Without a number the default -1 goes through, and the stem alone names the file, as for
    // "HDK_Sword". With one, as in One(0, 31, "Sword", 32), that number is passed on unchanged. To
    // set a folder but no number, -1 has to be written out, since the folder is the last argument.
    return {M(g, index), 1, folder, stem, number, 0};
}
// Several slots drawing one file.
constexpr ItemModelRow Same(int g, int first, int last, const char* stem, int number = -1, const char* folder = kItem) {
    // Step 0 keeps the number still: Same(12, 44, 47, "Gem", 6) sends "Gem" with number 6 for each
    // of its four slots. last is included, as in Run.
    return {M(g, first), last - first + 1, folder, stem, number, 0};
}
// For slots given by their absolute number, outside the scheme of group and index. Nothing is
// added to model, so these rows do not move when MODEL_ITEM or kGroupSize changes.
constexpr ItemModelRow Slot(int model, const char* stem, int number = -1, const char* folder = kItem) {
    return {model, 1, folder, stem, number, 0};
}

constexpr const char* kPlayer = "Data\\Player\\";
constexpr const char* kShop = "Data\\Item\\Ingameshop\\";
// Differs from kShop only in letter case, as kXmas does from the "XMas" folder written out in
// group 14. Whether two such spellings reach the same folder depends on how paths are resolved, so
// check that before merging them.
constexpr const char* kShop2 = "Data\\Item\\InGameShop\\";
constexpr const char* kCharge1 = "Data\\Item\\partCharge1\\";
constexpr const char* kCharge2 = "Data\\Item\\partCharge2\\";
constexpr const char* kCharge3 = "Data\\Item\\partCharge3\\";
constexpr const char* kCharge4 = "Data\\Item\\partCharge4\\";
constexpr const char* kCharge5 = "Data\\Item\\partCharge5\\";
constexpr const char* kCharge6 = "Data\\Item\\partCharge6\\";
constexpr const char* kCharge7 = "Data\\Item\\partcharge7\\";
constexpr const char* kCharge8 = "Data\\Item\\partCharge8\\";
constexpr const char* kXmas = "Data\\Item\\xmas\\";

// Rows are sent in the order written, and nothing looks for duplicates: a slot named in two rows
// would be sent twice. A skipped index is a slot this table does not fill, such as 29 and 30 of
// group 0, and groups 7 to 11 have no rows at all. One file may serve slots far apart: "suho" is
// sent for index 138 of group 12 and again for index 31 of group 14. Where a run of absolute slots
// needs rising numbers, the row is written out in braces, because Slot makes only single slots.
const ItemModelRow kRows[] = {
    // Group 0: swords (32-35 are the monk system's).
    Run(0, 0, 21, "Sword", 1), One(0, 22, "HDK_Sword"), One(0, 23, "HDK_Sword2"), One(0, 24, "CW_Sword"),
    One(0, 25, "CW_Sword2"), One(0, 26, "Sword_27"), One(0, 27, "Sword_28"), One(0, 28, "Sword_29"),
    One(0, 31, "Sword", 32),
    // Groups 1-3: axes, maces, spears.
    Run(1, 0, 8, "Axe", 1), Run(2, 0, 12, "Mace", 1), One(2, 13, "Saint"), One(2, 14, "HDK_Mace"),
    One(2, 15, "CW_Mace"), One(2, 16, "Mace_17"), One(2, 17, "Mace_18"), One(2, 18, "gamble_safter01"),
    Run(3, 0, 10, "Spear", 1), One(3, 11, "gamble_scyder01"),
    // Group 4: bows, crossbows, ammunition.
    Run(4, 0, 6, "Bow", 1), One(4, 7, "Arrows", 1), Run(4, 8, 14, "CrossBow", 1), One(4, 15, "Arrows", 2),
    One(4, 16, "CrossBow", 17), Run(4, 17, 18, "Bow", 18), One(4, 19, "CrossBow", 20), One(4, 20, "Bow", 20),
    One(4, 21, "HDK_Bow"), One(4, 22, "CW_Bow"), One(4, 23, "Bow_24"), One(4, 24, "gamblebow"),
    // Group 5: staffs and books.
    Run(5, 0, 11, "Staff", 1), One(5, 12, "HDK_Staff"), One(5, 13, "CW_Staff"), Run(5, 14, 20, "Staff", 15),
    One(5, 21, "Book_of_Sahamutt"), One(5, 22, "Book_of_Neil"), One(5, 23, "Book_of_Rargle"), One(5, 30, "Staff_31"),
    One(5, 31, "Staff_32"), One(5, 32, "Staff_33"), One(5, 33, "gamble_wand"), One(5, 34, "gamble_stick"),
    One(5, 36, "Archangelus"),
    // Group 6: shields.
    Run(6, 0, 16, "Shield", 1), One(6, 17, "Shield_18"), One(6, 18, "Shield_19"), One(6, 19, "Shield_20"),
    One(6, 20, "Shield_21"), One(6, 21, "crosssheild"),
    // Group 12: wings, orbs, jewels, scrolls, seeds and spheres.
    Run(12, 0, 6, "Wing", 1), Run(12, 7, 14, "Gem", 1), One(12, 15, "Jewel", 15), Run(12, 16, 20, "Gem", 10),
    Same(12, 21, 24, "SkillScroll"), One(12, 35, "SkillScroll"), One(12, 48, "SkillScroll"), Run(12, 30, 31, "Jewel", 1),
    One(12, 32, "giftbox_r"), One(12, 33, "giftbox_g"), One(12, 34, "giftbox_b"), Run(12, 36, 39, "Wing", 8),
    One(12, 40, "DarkLordRobe02"), Run(12, 41, 43, "Wing", 42), Same(12, 44, 47, "Gem", 6), Run(12, 49, 50, "Wing", 50),
    Same(12, 60, 65, "s30_seed"), Run(12, 70, 74, "s30_sphere_body", 1), Same(12, 100, 105, "s30_sphere", 1),
    Same(12, 106, 111, "s30_sphere", 2), Same(12, 112, 117, "s30_sphere", 3), Same(12, 118, 123, "s30_sphere", 4),
    Same(12, 124, 129, "s30_sphere", 5), One(12, 130, "DarkLordRobe"), One(12, 131, "alice1wing", -1, kShop),
    One(12, 132, "elf_wing", -1, kShop), One(12, 133, "angel_wing", -1, kShop), One(12, 134, "devil_wing", -1, kShop),
    One(12, 135, "Wing", 50), One(12, 136, "Jewel", 3), One(12, 137, "jewel", 22), One(12, 138, "suho"),
    One(12, 139, "rs"), One(12, 140, "jos"), One(12, 141, "Jewel", 15), One(12, 142, "LowRefineStone"),
    One(12, 143, "HighRefineStone"), Run(12, 212, 218, "Wing", 400),
    // Group 13: helpers, rings, necklaces and event items (the ring changer loads 10, 39-42, 68, 76 and 122).
    Run(13, 0, 3, "Helper", 1, kPlayer), One(13, 4, "DarkHorseHorn"), One(13, 5, "SpiritBill"),
    One(13, 7, "Covenant"), Run(13, 8, 9, "Ring", 1), One(13, 11, "SummonBook"), Run(13, 12, 13, "Necklace", 1),
    Run(13, 14, 15, "Quest", 4), Run(13, 16, 18, "EventBloodCastle", 0), One(13, 21, "FireRing"),
    One(13, 22, "GroundRing"), One(13, 23, "WindRing"), One(13, 24, "ManaRing"), One(13, 25, "IceNecklace"),
    One(13, 26, "WindNecklace"), One(13, 27, "WaterNecklace"), One(13, 28, "AgNecklace"),
    One(13, 29, "EventChaosCastle"), One(13, 30, "DarkLordRobe"), One(13, 31, "DarkHorseSoul"), One(13, 32, "FR_1"),
    One(13, 33, "FR_2"), One(13, 34, "FR_3"), One(13, 35, "FR_4"), One(13, 36, "FR_5"), One(13, 37, "FR_6"),
    One(13, 38, "kanneck2"), One(13, 43, "monmark01", -1, kCharge1), One(13, 44, "monmark02", -1, kCharge1),
    One(13, 45, "monmark03", -1, kCharge1), One(13, 46, "entrancegray", -1, kCharge1),
    One(13, 47, "entrancered", -1, kCharge1), One(13, 48, "entrancebleu", -1, kCharge1), One(13, 49, "scrollpaper"),
    One(13, 50, "oath"), One(13, 51, "songbl"), One(13, 52, "condolstone"), One(13, 53, "condolwing"),
    One(13, 54, "resetfruit_power", -1, kCharge2), One(13, 55, "resetfruit_quick", -1, kCharge2),
    One(13, 56, "resetfruit_strenth", -1, kCharge2), One(13, 57, "resetfruit_energe", -1, kCharge2),
    One(13, 58, "resetfruit_command", -1, kCharge2), One(13, 59, "sealmove", -1, kCharge2),
    One(13, 60, "indulgence", -1, kCharge2), One(13, 61, "entrancepurple", -1, kCharge2),
    One(13, 62, "Curemark", -1, kCharge4), One(13, 63, "Holinessmark", -1, kCharge4), One(13, 64, "demon", -1, kCharge4),
    One(13, 65, "maria", -1, kCharge4), One(13, 66, "santa_village", -1, kXmas), One(13, 67, "xmas_deer", -1, kXmas),
    One(13, 69, "ressurection", -1, kCharge5), One(13, 70, "potalcharm", -1, kCharge5),
    One(13, 71, "gamble_scyderx01"), One(13, 72, "gamble_wand01"), One(13, 73, "gamble_bowx01"),
    One(13, 74, "gamble_safterx01"), One(13, 75, "gamble_stickx01"), One(13, 80, "PandaPet"),
    One(13, 81, "suhocham01", -1, kCharge6), One(13, 82, "imteam_protect", -1, kCharge6),
    One(13, 83, "amulet_satan", -1, kCharge6), One(13, 84, "amulet_sky", -1, kCharge6),
    One(13, 85, "amulet_elf", -1, kCharge6), One(13, 86, "amulet_disaster", -1, kCharge6),
    One(13, 87, "amulet_cloak", -1, kCharge6), One(13, 88, "amulet_dragon", -1, kCharge6),
    One(13, 89, "amulet_soul", -1, kCharge6), One(13, 90, "amulet_spirit", -1, kCharge6),
    One(13, 91, "amulet_despair", -1, kCharge6), One(13, 92, "amulet_dark", -1, kCharge6),
    One(13, 93, "MasterSealA", -1, kCharge6), One(13, 94, "MasterSealB", -1, kCharge6),
    Same(13, 97, 98, "charactercard", -1, kShop), One(13, 103, "EXPscroll", -1, kCharge7),
    One(13, 104, "injang_AG", -1, kCharge7), One(13, 105, "injang_SD", -1, kCharge7),
    One(13, 106, "pet_unicorn", -1, kCharge7), One(13, 107, "FatalRing", -1, kCharge7),
    One(13, 109, "PeriodRingBlue", -1, kShop2), One(13, 110, "PeriodRingRed", -1, kShop2),
    One(13, 111, "PeriodRingYellow", -1, kShop2), One(13, 112, "PeriodRingViolet", -1, kShop2),
    One(13, 113, "necklace_red", -1, kShop2), One(13, 114, "necklace_blue", -1, kShop2),
    One(13, 115, "necklace_green", -1, kShop2), One(13, 116, "monmark02"), One(13, 121, "entrancegreen", -1, kShop),
    One(13, 123, "skeletonpet"), One(13, 124, "ChannelCard", -1, kCharge6), One(13, 125, "DoppelCard", -1, kCharge8),
    One(13, 126, "BarcaCard", -1, kCharge8), One(13, 127, "Barca7Card", -1, kCharge8),
    // Group 14: potions, jewels, boxes, scrolls and tickets (51 is the Christmas event's magic box).
    Run(14, 0, 6, "Potion", 1), One(14, 7, "SpecialPotion"), One(14, 8, "Antidote", 1), One(14, 9, "Beer", 1),
    One(14, 10, "Scroll", 1), One(14, 11, "MagicBox", 1), One(14, 12, "Event", 1), Run(14, 13, 14, "Jewel", 1),
    One(14, 15, "Gold", 1), One(14, 16, "Jewel", 3), Run(14, 17, 19, "Devil", 0), One(14, 20, "Drink", 0),
    One(14, 21, "ConChip", 0), One(14, 22, "jewel", 22), Run(14, 23, 26, "Quest", 0), One(14, 27, "godesteel"),
    Run(14, 28, 29, "HELLASITEM", 0), One(14, 31, "suho"), One(14, 32, "giftbox_bp"), One(14, 33, "giftbox_br"),
    One(14, 34, "giftbox_bb"), Run(14, 35, 37, "sdwater", 1), Run(14, 38, 40, "megawater", 1), One(14, 41, "rs"),
    One(14, 42, "jos"), One(14, 43, "LowRefineStone"), One(14, 44, "HighRefineStone"), One(14, 45, "hobakhead"),
    Same(14, 46, 48, "hellowinscroll"), One(14, 49, "Gogi"), One(14, 50, "pumpkincup"), One(14, 52, "GM", 2),
    One(14, 53, "bujuck01", -1, kCharge1), One(14, 54, "juju", -1, kCharge1),
    One(14, 58, "expensiveitem01", -1, kCharge1), One(14, 59, "expensiveitem02a", -1, kCharge1),
    One(14, 60, "expensiveitem02b", -1, kCharge1), One(14, 61, "expensiveitem03a", -1, kCharge1),
    One(14, 62, "expensiveitem03b", -1, kCharge1), One(14, 63, "GM", 1), One(14, 64, "songss"),
    One(14, 65, "deathbeamstone"), One(14, 66, "hellhorn"), One(14, 67, "phoenixfeather"), One(14, 68, "Deye"),
    One(14, 70, "EPotionR", -1, kCharge2), One(14, 71, "EPotionB", -1, kCharge2),
    One(14, 72, "elitescroll_quick", -1, kCharge2), One(14, 73, "elitescroll_depence", -1, kCharge2),
    One(14, 74, "elitescroll_anger", -1, kCharge2), One(14, 75, "elitescroll_magic", -1, kCharge2),
    One(14, 76, "elitescroll_strenth", -1, kCharge2), One(14, 77, "elitescroll_mana", -1, kCharge2),
    One(14, 78, "secret_power", -1, kCharge2), One(14, 79, "secret_quick", -1, kCharge2),
    One(14, 80, "secret_strenth", -1, kCharge2), One(14, 81, "secret_energe", -1, kCharge2),
    One(14, 82, "secret_command", -1, kCharge2), One(14, 83, "expensiveitem04b", -1, kCharge2),
    One(14, 84, "cherrybox", -1, "Data\\Item\\cherryblossom\\"), One(14, 85, "chwine", -1, "Data\\Item\\cherryblossom\\"),
    One(14, 86, "chgateaux", -1, "Data\\Item\\cherryblossom\\"), One(14, 87, "chpetal", -1, "Data\\Item\\cherryblossom\\"),
    One(14, 88, "chbranche", -1, "Data\\Item\\cherryblossom\\"),
    One(14, 89, "chbranche_red", -1, "Data\\Item\\cherryblossom\\"),
    One(14, 90, "chbranche_yellow", -1, "Data\\Item\\cherryblossom\\"), One(14, 91, "alicecard", -1, kCharge3),
    Same(14, 92, 93, "juju", -1, kCharge3), One(14, 94, "EPotionR", -1, kCharge2), One(14, 95, "juju", -1, kCharge3),
    One(14, 96, "strengamulet", -1, kCharge4), One(14, 97, "battlescroll", -1, kCharge4),
    One(14, 98, "strengscroll", -1, kCharge4), One(14, 99, "xmasfire", -1, "Data\\Item\\XMas\\"), One(14, 100, "coin7"),
    One(14, 101, "doubt_paper"), One(14, 102, "warrant"), Same(14, 103, 108, "secromicon_piece"),
    One(14, 109, "secromicon"), One(14, 110, "indication"), One(14, 111, "speculum"),
    One(14, 112, "ItemBoxKey_silver", -1, kShop), One(14, 113, "ItemBoxKey_gold", -1, kShop),
    Same(14, 114, 119, "primium_membership_item", -1, kShop), Same(14, 126, 132, "primium_membership_item", -1, kShop),
    One(14, 120, "gold_coin", -1, kShop2), One(14, 121, "itembox_gold", -1, kShop2),
    One(14, 122, "itembox_silver", -1, kShop2), One(14, 123, "itembox_gold", -1, kShop2),
    One(14, 124, "itembox_silver", -1, kShop2), One(14, 133, "ESDPotion", -1, kCharge7),
    Same(14, 134, 139, "package_money_item", -1, kShop2), One(14, 140, "strengscroll"), One(14, 141, "requitalbox_red"),
    One(14, 142, "requitalbox_violet"), One(14, 143, "requitalbox_blue"), One(14, 144, "requitalbox_wood"),
    One(14, 145, "rareitem_ticket7", -1, kCharge8), One(14, 146, "rareitem_ticket8", -1, kCharge8),
    One(14, 147, "rareitem_ticket9", -1, kCharge8), One(14, 148, "rareitem_ticket10", -1, kCharge8),
    One(14, 149, "rareitem_ticket11", -1, kCharge8), One(14, 150, "rareitem_ticket12", -1, kCharge8),
    One(14, 162, "Mbag"), One(14, 201, "B_Jewel"), One(14, 202, "EcxJEwel"), One(14, 203, "j_luck01"),
    One(14, 204, "JewelOfLevel"), Same(14, 205, 206, "JewelOfGoblin"), One(14, 210, "GarudaFeather"),
    One(14, 212, "GarudaFlame"),
    // Group 15: books and rolls of paper.
    Run(15, 0, 18, "Book", 1), Same(15, 19, 27, "rollofpaper"), Same(15, 30, 36, "rollofpaper"), Same(15, 28, 29, "Book", 18),
    // Extra looks above group 15.
    Slot(9475, "Event", 2), Slot(9476, "Event", 3), Slot(9479, "MagicBox", 2), Slot(9480, "MagicBox", 3),
    Slot(9481, "MagicBox", 5), Slot(9482, "Beer", 2), {9483, 3, kItem, "MagicBox", 6, 1}, Slot(9486, "EventBloodCastle", 3),
    {9487, 2, kItem, "QuestItem3RD", 0, 1}, Slot(9489, "RingOfLordEvent", 0), Slot(9490, "MagicRing", 0),
    Slot(9491, "DarkLordSleeve"), Slot(9493, "LifeStoneItem"), Slot(9496, "p03box"), Slot(9497, "obox02"),
    Slot(9498, "blue01"),
    // The class-15 body parts below 1137.
    Slot(556, "class15_armleft"), Slot(557, "class15_armright"), Slot(558, "class15_bodyleft"),
    Slot(559, "class15_bodyright"), Slot(560, "class15_bootleft"), Slot(561, "class15_bootright"),
    Slot(562, "class15_head"), Slot(563, "class15_pantleft"), Slot(564, "class15_pantright"),
};

// An absolute model slot and the index of one of its meshes, counted from 0.
struct SkipEnvMesh {
    int model, mesh;
};
// These slots are plain numbers, so they have to be corrected by hand if MODEL_ITEM or kGroupSize
// changes. 9484 has no row of its own in kRows: it is the second slot of the row that starts at
// 9483, so the mark goes to mesh 1 of "MagicBox" number 7.
const SkipEnvMesh kSkipEnvMeshes[] = {{2673, 1}, {1147, 1}, {2167, 1}, {9484, 1}, {3703, 2}};

// file starts at "Item\", without the "Data\" that the model folders carry. Both forms go to the
// visitor as they stand, so a new entry must keep to the form of its own table.
struct CapeTexture {
    uint32_t id;
    const char* file;
};
// The ids are written out one by one and do not follow from the position in the table: after 32476
// comes 32479, and the two between are not loaded here. Entries can be reordered without changing
// which id gets which file.
const CapeTexture kTextures[] = {
    {32474, "Item\\NCcape.tga"},           {32475, "Item\\monk_manto01.TGA"},      {32476, "Item\\monke_manto.TGA"},
    {32479, "Item\\KF_darklordwing4de.tga"}, {32480, "Item\\KF_darklordwing4dd.tga"}, {32481, "Item\\KF_ragefighterwing4db.tga"},
};

void VisitRows(AssetLoadVisitor& v) {
    // Slot model + i gets the number number + i * step: the row {9483, 3, kItem, "MagicBox", 6, 1}
    // sends 9483, 9484 and 9485 with the numbers 6, 7 and 8. A negative number goes out as -1 for
    // each slot whatever the step is; without that test a step of 1 would count from -1 up to 0
    // and turn "no number" into a real one.
    for (const ItemModelRow& row : kRows)
        for (int i = 0; i < row.count; ++i)
            v.Model(row.model + i, row.folder, row.stem, row.number < 0 ? -1 : row.number + i * row.step);
}

void VisitTextures(AssetLoadVisitor& v) {
    // All the textures share one linear filter, the repeat wrap and the same last argument; one
    // that needs other settings would need its own field in CapeTexture.
    for (const CapeTexture& t : kTextures) v.Bitmap(t.id, t.file, GL_LINEAR, GL_REPEAT, true);
}

}  // namespace

// Covers just the two tables, models before textures. What the three loaders in OpenItemModels add
// is not reported to the visitor, and no mesh is marked.
void VisitItemModels(AssetLoadVisitor& visitor) {
    VisitRows(visitor);
    VisitTextures(visitor);
}

void OpenItemModels() {
    // Loading goes through the same walk as VisitItemModels, so a row added to kRows reaches both
    // without further changes.
    VisitRows(AssetLoader());
    // The three loaders take over slots that kRows leaves out: by the notes in the table, index
    // 10, 39-42, 68, 76 and 122 of group 13 for the rings, 51 of group 14 for the magic box and
    // 32-35 of group 0 for the monk. A row added for one of these would give the slot two sources.
    LoadChangeRingModels();
    LoadXmasMagicBoxModel();
    LoadMonkModels();
    // A model with fewer meshes than the data gives it keeps its meshes as they are.
    for (const SkipEnvMesh& s : kSkipEnvMeshes) {
        // A reference, so that the mark lands in the table's own model and not in a copy. The loop
        // has to stay behind the loads, because before them there are no meshes to mark.
        BmdModel& m = g_ModelTable[s.model];
        // The pointer is tested first, so a model without meshes is passed over. The entry {3703,
        // 2} needs at least three meslots in that model's mesh array; with two, 2 < 2 fails and
        // nothing is written past the end.
        if (m.Meshes && s.mesh < m.MeshCount) m.Meshes[s.mesh].SkipEnvPass = 1;
    }
    // Textures go last, which keeps the order of models before textures that VisitItemModels uses.
    VisitTextures(AssetLoader());
}
