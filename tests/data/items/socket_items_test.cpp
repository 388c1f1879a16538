// Tests of the socket item tables, socket totals, combinations and socket prices.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <iterator>

#include "data/data_fixture.h"
#include "data/rules_fixture.h"
#include "data/items/socket_items.h"
#include "data/table_file.h"
#include "data/master_level.h"
#include "data/text_table.h"
#include "data/tooltip_fixture.h"
#include "data/items/tooltip_lines.h"

using namespace fixture;

namespace {

// One record in file layout at table t, record i of a whole file.
void PutRecord(Bytes& file, int t, int i, int32_t id, int32_t element, const char* name, uint8_t kind,
               std::initializer_list<int32_t> values, std::initializer_list<uint8_t> needs = {}) {
    // Tables lie one after another, each with SOCKET_RECORDS_PER_TABLE places whether used or not,
    // so record 1 of table 2 is at place 2 * SOCKET_RECORDS_PER_TABLE + 1. Places not written stay
    // zero.
    const size_t at = (t * SOCKET_RECORDS_PER_TABLE + i) * SOCKET_RECORD_FILE_SIZE;
    Put32(file, at + 0, static_cast<uint32_t>(id));
    Put32(file, at + 4, static_cast<uint32_t>(element));
    PutText(file, at + 8, name);
    Put8(file, at + 72, kind);
    size_t v = at + 76;
    // The expression advances v and passes its old value, so the values go to +76, +80 and so on.
    // Five of them end at +96, where the element needs begin; a sixth would run into those.
    for (int32_t x : values) Put32(file, (v += 4) - 4, static_cast<uint32_t>(x));
    size_t n = at + 96;
    for (uint8_t x : needs) Put8(file, n++, x);
}

// The parameter is a copy, so the caller's bytes stay plain. Each record is scrambled as its own
// block, and a tail shorter than a record is left as it is.
Bytes Scrambled(Bytes file) {
    for (size_t off = 0; off + SOCKET_RECORD_FILE_SIZE <= file.size(); off += SOCKET_RECORD_FILE_SIZE)
        Xor(file.data() + off, SOCKET_RECORD_FILE_SIZE, RECORD_KEY);
    return file;
}

class SocketTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        Bytes file(SOCKET_FILE_SIZE, 0);
        // Sockets name a record by its place, while the totals go by its id, so some ids differ
        // from their place: place 2 holds id 3, place 10 id 11 and place 11 id 10. The five values
        // belong to socket levels 1 to 5; level 3 of record 0 gives 7.
        PutRecord(file, 0, 0, 0, 1, "Attack", 1, {3, 5, 7, 9, 11});
        PutRecord(file, 0, 2, 3, 1, "Min attack", 1, {4, 6, 8, 10, 12});
        PutRecord(file, 0, 10, 11, 2, "Defence", 1, {5, 8, 11, 14, 17});
        PutRecord(file, 0, 11, 10, 2, "Defence rate", 2, {10, 20, 30, 40, 50});
        PutRecord(file, 0, 21, 19, 4, "Rate by level", 3, {20, 18, 16, 14, 12});
        PutRecord(file, 0, 34, 34, 6, "Strength", 1, {10, 15, 20, 25, 30});
        PutRecord(file, 1, 0, 0, 0, "Attack bonus", 1, {11});
        PutRecord(file, 1, 1, 4, 0, "Defence bonus", 1, {24});
        // The six needs count sockets per element class, 0 to 5. Fire is class 0, water 1 and
        // earth 5, one less than the element numbers 1, 2 and 6 in the first table.
        PutRecord(file, 2, 0, 0, 0, "Fire and water", 1, {10}, {1, 1, 0, 0, 0, 0});
        PutRecord(file, 2, 1, 1, 0, "Two earth", 1, {20}, {0, 0, 0, 0, 0, 2});
        g_SocketItemMgr.LoadFromBytes(Scrambled(file).data(), file.size());
    }
    void TearDown() override {
        // Loading nothing empties the tables, and the recount after it finds no option values in
        // what the hero still wears, so the totals of this global manager return to zero. The
        // other order would keep the old totals for later tests.
        g_SocketItemMgr.LoadFromBytes(nullptr, 0);
        g_SocketItemMgr.CalculateSocketTotals();
        RulesTest::TearDown();
    }
    // A socket item (a staff of the first group) with the given sockets; 255 for an empty one.
    static ITEM Socketed(std::initializer_list<std::pair<int, int>> sockets, int bonus = SOCKET_EMPTY, int type = 26) {
        ITEM it = Make(type);
        it.socketCount = 0;
        for (auto [option, level] : sockets) {
            // The option has to be written before the level, because socketCount moves on in the
            // second assignment; swapped, a pair would be split over two indices.
            it.socketOption[it.socketCount] = static_cast<uint8_t>(option);
            it.socketLevel[it.socketCount++] = static_cast<uint8_t>(level);
        }
        it.socketBonus = static_cast<uint8_t>(bonus);
        return it;
    }
};

TEST_F(SocketTest, LoaderReadsThreeTablesByLayoutAndCountsCombinations) {
    const SocketOptionRecord* r = g_SocketItemMgr.GetRecord(0, 21);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->optionId, 19);
    EXPECT_EQ(r->element, 4);
    EXPECT_STREQ(r->name, "Rate by level");
    EXPECT_EQ(r->valueKind, 3);
    EXPECT_EQ(r->values[4], 12);
    EXPECT_EQ(g_SocketItemMgr.GetRecord(2, 1)->elementsNeeded[5], 2);
    EXPECT_EQ(g_SocketItemMgr.GetCombinationCount(), 2);
    EXPECT_EQ(g_SocketItemMgr.GetRecord(3, 0), nullptr);
    EXPECT_EQ(g_SocketItemMgr.GetRecord(0, 50), nullptr);

    // A short file: what it holds is read, the rest stays zero, nothing past it is touched.
    Bytes file(SOCKET_FILE_SIZE, 0);
    PutRecord(file, 0, 0, 7, 3, "Kept", 1, {1});
    Bytes shortFile = Scrambled(file);
    shortFile.resize(SOCKET_RECORD_FILE_SIZE + 10);
    VORN4A::CSocketItemMgr mgr;
    mgr.LoadFromBytes(shortFile.data(), shortFile.size());
    EXPECT_EQ(mgr.GetRecord(0, 0)->optionId, 7);
    EXPECT_STREQ(mgr.GetRecord(0, 0)->name, "Kept");
    EXPECT_EQ(mgr.GetRecord(0, 1)->optionId, 0);
    EXPECT_EQ(mgr.GetCombinationCount(), 0);
}

TEST(SocketFile, MissingFileTakesTheFatalPath) {
    FailureRecorder rec(TempDir());
    VORN4A::CSocketItemMgr mgr;
    mgr.Load("Data\\Local\\NoSuchSocketItem.bmd");
    EXPECT_NE(rec.Log().find("Data\\Local\\NoSuchSocketItem.bmd - File not exist."), std::string::npos);
    EXPECT_EQ(rec.SentDestroys(), 1);
}

TEST(SocketKinds, SocketTypesSeedsSpheresAndElementClasses) {
    struct Case {
        int type;
        bool socket;
    } cases[] = {{25, false}, {26, true}, {28, true},  {29, false}, {1040, true},  {1042, false}, {2071, true},
                 {2580, true}, {2591, true}, {3093, true}, {3627, false}, {3628, true}, {3637, true}, {3638, false},
                 {5685, true}, {5686, false}, {-1, false}};
    for (const Case& c : cases) EXPECT_EQ(IsSocketItemType(c.type), c.socket) << c.type;
    // The entries sit at the ends of the classes: options 0 to 9 are class 0, 10 to 15 class 1 and
    // 34 to 40 class 5. Option 41 is past the last class and falls back to 0.
    const int classes[][2] = {{0, 0}, {9, 0}, {10, 1}, {15, 1}, {16, 2}, {21, 3}, {28, 3}, {29, 4}, {34, 5}, {40, 5}, {41, 0}};
    for (auto& c : classes) EXPECT_EQ(GetSocketElementClass(c[0]), c[1]) << c[0];

    // A seed sphere's grade: element base + item level; other kinds 255.
    ITEM sphere{};
    // Spheres run in groups of six, one type per element and one group per sphere level: 6244 + 6
    // * (2 - 1) + 3 = 6253. The item level starts at bit 3 of levelOption, so the grade is the
    // base 21 of element 3 plus 2, which is 23.
    sphere.type = 6244 + 6 + 3;  // element index 3, sphere level 2
    sphere.levelOption = 2 << 3;
    EXPECT_EQ(g_SocketItemMgr.GetSocketGemGrade(&sphere), 21 + 2);
    sphere.type = 6204;
    EXPECT_EQ(g_SocketItemMgr.GetSocketGemGrade(&sphere), 255);
}

TEST_F(SocketTest, AThirdClassHeroCountsTheMasterLevel) {
    Hero().level = 400;
    Hero().maxLife = 1000;
    Hero().maxMana = 450;
    g_wMasterLevel = 200;
    g_wMasterMaxLife = 3000;
    g_wMasterMaxMana = 900;
    const struct {
        uint8_t classCode;
        int level, life, mana;  // kinds 3, 4, 5 over a value of 10
    } cases[] = {
        {0x10 | 2, 60, 300, 90},  // third class: level + master level, the master level's maxima
        {0x08 | 2, 40, 100, 45},  // second class: the hero's own values
        {2, 40, 100, 45},
    };
    // For kinds 3, 4 and 5 the value is a divisor. With 10, the third class gets (400 + 200) / 10
    // = 60 from the level, 3000 / 10 = 300 from life and 900 / 10 = 90 from mana, while the others
    // get 400 / 10, 1000 / 10 and 450 / 10. Kind 1 returns the value itself.
    for (const auto& c : cases) {
        SetHeroClass(c.classCode);
        EXPECT_EQ(VORN4A::CSocketItemMgr::ComputeSocketValue(3, 10), c.level) << int(c.classCode);
        EXPECT_EQ(VORN4A::CSocketItemMgr::ComputeSocketValue(4, 10), c.life) << int(c.classCode);
        EXPECT_EQ(VORN4A::CSocketItemMgr::ComputeSocketValue(5, 10), c.mana) << int(c.classCode);
        EXPECT_EQ(VORN4A::CSocketItemMgr::ComputeSocketValue(1, 10), 10);
    }
    // The master values are globals outside the hero record, so they are cleared here to keep a
    // master level out of later tests.
    g_wMasterLevel = g_wMasterMaxLife = g_wMasterMaxMana = 0;
}

TEST_F(SocketTest, BonusBoxListsTheCompletedCombinations) {
    g_TextTable.AddText(2657, "Socket set");
    TooltipBoxRecorder box;
    g_SocketItemMgr.UpdateSocketCombinations();  // nothing worn: no combination, no box
    g_SocketItemMgr.RenderBonusText(100, 50);
    EXPECT_TRUE(box.boxes.empty());
    Hero().equipment[0] = Socketed({{0, 1}, {10, 1}});  // fire and water
    // Record 34 has element 6, which is class 5, so these two sockets meet the need of two. Their
    // levels differ, which does not matter for a combination.
    Hero().equipment[1] = Socketed({{34, 1}, {34, 2}}, SOCKET_EMPTY, 1041);  // two earth
    g_SocketItemMgr.UpdateSocketCombinations();
    g_SocketItemMgr.RenderBonusText(100, 50);
    ASSERT_EQ(box.boxes.size(), 1u);
    const TooltipBoxRecorder::Box b = box.boxes[0];
    EXPECT_EQ(b.x, 195);
    EXPECT_EQ(b.y, 90);
    EXPECT_EQ(b.width, 140);
    const TooltipBoxRecorder::Line half{"\n", 0, 0};
    EXPECT_EQ(box.lines[0], (std::vector<TooltipBoxRecorder::Line>{
                                half, half, half, {"Socket set", 6, 1}, {"Fire and water +10", 1, 0}, {"Two earth +20", 1, 0}}));
    // These spacers are the box's own, not the socket block's: the block's counter stays.
    const int before = g_TooltipHalfLineCount;
    g_SocketItemMgr.RenderBonusText(100, 50);
    EXPECT_EQ(g_TooltipHalfLineCount, before);
}

TEST_F(SocketTest, ValueKindsAndTheirTexts) {
    Hero().level = 200;
    Hero().maxLife = 1000;
    Hero().maxMana = 450;
    struct Case {
        int kind, value, computed;
        const char* text;
    } cases[] = {{1, 7, 7, "+7"},   {2, 7, 7, "+7%"},  {3, 20, 10, "+10"}, {4, 300, 3, "+3"},
                 {5, 100, 4, "+4"}, {3, 0, 0, "+0"},   {6, 9, 0, "keep"},  {0, 9, 0, "keep"}};
    // With level 200, life 1000 and mana 450 the divisions drop the remainder: 1000 / 300 gives 3
    // and 450 / 100 gives 4. A divisor of 0 gives 0 instead of dividing. For kinds 0 and 6 the
    // result is 0 and FormatSocketValue leaves the string as it was, hence "keep".
    for (const Case& c : cases) {
        EXPECT_EQ(VORN4A::CSocketItemMgr::ComputeSocketValue(c.kind, c.value), c.computed) << c.kind;
        std::string out = "keep";
        VORN4A::CSocketItemMgr::FormatSocketValue(out, c.kind, c.value);
        EXPECT_EQ(out, c.text) << c.kind;
    }
    ITEM it = Socketed({{0, 3}, {SOCKET_EMPTY, 1}});
    EXPECT_EQ(g_SocketItemMgr.GetSocketOptionValue(&it, 0), 7);
    EXPECT_EQ(g_SocketItemMgr.GetSocketOptionValue(&it, 1), 0);
    EXPECT_EQ(g_SocketItemMgr.GetSocketOptionValue(&it, 2), 0);  // past the socket count
}

TEST_F(SocketTest, TotalsFromEquippedSocketsAndBonus) {
    Hero().level = 100;
    Hero().equipment[0] = Socketed({{0, 2}, {2, 1}, {11, 1}, {11, 1}, {SOCKET_EMPTY, 1}}, 0);
    Hero().equipment[1] = Socketed({{21, 1}, {34, 5}}, 1, 1040);
    Hero().equipment[2] = Socketed({{0, 5}}, SOCKET_EMPTY, 3072);  // not a socket kind
    // Record 0 at level 2 gives 5 and counts in totals 1 and 2; record 2, with id 3, gives 4 to
    // total 1 alone; the attack bonus of 11 goes to both. So total 1 is 20 and total 2 is 16. The
    // third item adds nothing, because its type takes no sockets.
    g_SocketItemMgr.CalculateSocketTotals();
    EXPECT_EQ(g_SocketItemMgr.Total(1), 5 + 4 + 11);  // ids 0, 3 and the attack bonus
    EXPECT_EQ(g_SocketItemMgr.Total(2), 5 + 11);
    EXPECT_EQ(g_SocketItemMgr.Total(3), 100 / 20);
    EXPECT_EQ(g_SocketItemMgr.Total(7), 24);  // defence bonus
    EXPECT_EQ(g_SocketItemMgr.Total(10), 30);
    // Two sockets of id 10 compound.
    EXPECT_NEAR(g_SocketItemMgr.DefenseRateFactor(), 1.1f * 1.1f, 1e-5);
    // The two 10 percent options act on the factor, as 1.1 * 1.1 = 1.21 and not as a sum of 1.2,
    // and leave nothing in total 8.
    EXPECT_EQ(g_SocketItemMgr.Total(8), 0);

    // The bonus follows the item's bonus byte alone: a socket item from the wire takes it from its
    // harmony byte, where 255 is none; without socket bytes it has no sockets.
    for (ITEM& e : Hero().equipment) e = Make(-1);
    for (const auto& [harmonyByte, total] : {std::pair<uint8_t, int>{0xFF, 0}, {0x00, 11}, {0x01, 0}}) {
        SCOPED_TRACE(static_cast<int>(harmonyByte));
        const uint8_t wire[12] = {26, 0, 50, 0, 0, 0, harmonyByte, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        ITEM* made = CNewUIItemMng::GetInstance()->CreateItem(wire);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->socketCount, 0);
        // The equipment slot takes a copy, so the made item can be deleted before the totals are
        // counted.
        Hero().equipment[0] = *made;
        CNewUIItemMng::GetInstance()->DeleteItem(made);
        g_SocketItemMgr.CalculateSocketTotals();
        // Each pass counts anew: total 1 goes from 0 to 11 and back to 0 as the bonus byte
        // changes.
        EXPECT_EQ(g_SocketItemMgr.Total(1), total);  // record 1 of the bonus table feeds total 7
        EXPECT_EQ(g_SocketItemMgr.Total(7), harmonyByte == 1 ? 24 : 0);
        EXPECT_FLOAT_EQ(g_SocketItemMgr.DefenseRateFactor(), 1.0f);
    }
}

// A damaged table with values near the 32-bit limit: each is bounded where it is read, and every item
// socketed with them sums without overflow.
TEST(SocketFile, HugeTableValuesAreBoundedAndTheirSumsStayInRange) {
    Bytes file(SOCKET_FILE_SIZE, 0);
    PutRecord(file, 0, 0, 0, 1, "Attack", 1, {INT32_MAX, INT32_MIN, 2147483000, 7, 0});
    SocketOptionRecord rec{};
    // ReadSocketRecord takes plain bytes, so this file is not scrambled. Values beyond one million
    // either way become that limit with their sign; 7 passes unchanged.
    ReadSocketRecord(file.data(), &rec);
    EXPECT_EQ(rec.values[0], 1000000);
    EXPECT_EQ(rec.values[1], -1000000);
    EXPECT_EQ(rec.values[2], 1000000);
    EXPECT_EQ(rec.values[3], 7);
}

TEST_F(SocketTest, TotalsOfManyHugeSocketsDoNotOverflow) {
    Bytes file(SOCKET_FILE_SIZE, 0);
    PutRecord(file, 0, 0, 0, 1, "Attack", 1, {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX});
    PutRecord(file, 1, 0, 0, 0, "Attack bonus", 1, {INT32_MAX});
    g_SocketItemMgr.LoadFromBytes(Scrambled(file).data(), file.size());
    for (ITEM& e : Hero().equipment) e = Socketed({{0, 5}, {0, 5}, {0, 5}, {0, 5}, {0, 5}}, 0);
    g_SocketItemMgr.CalculateSocketTotals();
    const int sockets = static_cast<int>(std::size(Hero().equipment)) * 5;
    // Each slot adds five sockets and one bonus at the bound, 6,000,000 in all, so an int would
    // hold the sum for more than 350 slots. Without the bound, two values of INT32_MAX would
    // already overflow it.
    EXPECT_EQ(g_SocketItemMgr.Total(1), (sockets + static_cast<int>(std::size(Hero().equipment))) * 1000000);
}

TEST_F(SocketTest, WireItemsDecodeTheirSocketBytes) {
    const struct {
        uint8_t type, harmony;
        uint8_t sockets[5];
        int count;
        uint8_t options[5], levels[5];
        int bonus, harmonyKind, harmonyLevel;
    } cases[] = {
        // A socket kind: 254 an empty socket, 255 ends them (the places after it stay 0); the harmony
        // byte is the bonus.
        {26, 0x23, {0x00, 0xFE, 0x66, 0xFF, 0x10}, 3, {0, 255, 2, 0, 0}, {1, 0, 3, 0, 0}, 0x23, 0, 0},
        {26, 0x00, {0x31, 0x32, 0x33, 0x34, 0xF9}, 5, {49, 0, 1, 2, 49}, {1, 2, 2, 2, 5}, 0, 0, 0},
        // Any other kind keeps its harmony option and has no bonus.
        {3, 0x23, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 255, 2, 3},
    };
    // A socket byte is option + 50 * (level - 1): 0x66 = 102 gives option 2 at level 3. The
    // highest pair, option 49 at level 5, is 0xF9 = 249, which leaves 254 and 255 free as markers.
    // An empty socket still counts in socketCount, so the first case has three.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sockets[0]));
        // 0x18 is item level 3, stored from bit 3 up, and the next byte is the durability. The
        // harmony byte 0x23 splits into kind 2 and level 3 for a plain item, but stays whole as
        // the bonus of a socket kind.
        uint8_t wire[12] = {c.type, 0x18, 32, 0, 0, 0, c.harmony};
        std::memcpy(wire + 7, c.sockets, 5);
        ITEM* item = CNewUIItemMng::GetInstance()->CreateItem(wire);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->socketCount, c.count);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(item->socketOption[i], c.options[i]) << i;
            EXPECT_EQ(item->socketLevel[i], c.levels[i]) << i;
        }
        EXPECT_EQ(item->socketBonus, c.bonus);
        EXPECT_EQ(item->harmonyKind, c.harmonyKind);
        EXPECT_EQ(item->harmonyLevel, c.harmonyLevel);
        EXPECT_EQ(item->durability, 32);
        EXPECT_EQ((item->levelOption >> 3) & 15, 3u);
        CNewUIItemMng::GetInstance()->DeleteItem(item);
    }
    // The flag byte: bit 3 the add-option, bit 1 an end date, bit 2 expired; the group in its high nibble.
    const uint8_t flags[12] = {5, 0, 1, 0x80, 0, 0x3E, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    ITEM* item = CNewUIItemMng::GetInstance()->CreateItem(flags);
    EXPECT_EQ(item->type, 3 * 512 + 256 + 5);
    EXPECT_EQ(item->addOption, 1);
    EXPECT_EQ(item->periodItem, 1);
    EXPECT_EQ(item->expired, 1);
    CNewUIItemMng::GetInstance()->DeleteItem(item);
}

TEST_F(SocketTest, CombinationNeedsEveryElement) {
    Hero().equipment[0] = Socketed({{0, 1}, {10, 1}});  // fire and water
    Hero().equipment[1] = Socketed({{34, 1}}, SOCKET_EMPTY, 1041);  // one earth: the second needs two
    g_SocketItemMgr.UpdateSocketCombinations();
    EXPECT_EQ(g_SocketItemMgr.GetActiveCombinations(), std::list<int>{0});
    EXPECT_TRUE(g_SocketItemMgr.HasBonusText());
    Hero().equipment[1].socketOption[Hero().equipment[1].socketCount] = 34;
    Hero().equipment[1].socketLevel[Hero().equipment[1].socketCount++] = 1;
    // Emptying the water socket breaks the first combination, while the added earth socket
    // completes the second. The list is built anew, so 0 has to leave it as 1 enters.
    Hero().equipment[0].socketOption[1] = SOCKET_EMPTY;
    g_SocketItemMgr.UpdateSocketCombinations();
    EXPECT_EQ(g_SocketItemMgr.GetActiveCombinations(), std::list<int>{1});
}

TEST_F(SocketTest, SocketPricePart) {
    Kind(6244 + 6 + 1);  // seed sphere of level 2, element class 1
    ITEM plain = Make(26);
    plain.socketCount = 0;
    EXPECT_EQ(g_SocketItemMgr.CalcSocketPrice(&plain, 1000), 0);
    ITEM notSocketKind = Socketed({{0, 1}}, SOCKET_EMPTY, 3072);
    EXPECT_EQ(g_SocketItemMgr.CalcSocketPrice(&notSocketKind, 1000), 0);

    ITEM sphere{};
    sphere.type = 6244 + 6 + 1;
    sphere.durability = g_ItemInfo[sphere.type].durability;
    for (uint8_t& o : sphere.socketOption) o = SOCKET_EMPTY;
    const int64_t spherePrice = ComputeItemPrice(&sphere, PRICE_BUY);
    // Record 10 is of class 1 and the socket level is 2, so the matching sphere is 6244 + 6 * (2 -
    // 1) + 1 = 6251. Its buying price is added to 1.6 times the 1000 passed in, here for two
    // sockets of which one is filled.
    ITEM it = Socketed({{10, 2}, {SOCKET_EMPTY, 1}});
    EXPECT_EQ(g_SocketItemMgr.CalcSocketPrice(&it, 1000), static_cast<int64_t>(1000 * 1.6f) + spherePrice);
}

TEST_F(SocketTest, TooltipLinesOfSocketsSeedsAndSpheres) {
    ClearTooltipLines();
    ITEM none = Socketed({});
    EXPECT_EQ(g_SocketItemMgr.AppendSocketTooltip(&none, 4), 4);

    ITEM it = Socketed({{0, 2}, {SOCKET_EMPTY, 1}}, 0);
    const int end = g_SocketItemMgr.AppendSocketTooltip(&it, 2);
    EXPECT_EQ(end, 2 + 3 + 2 + 4);  // head, two sockets, bonus block
    // The block starts at index 2: the head takes 2 to 4, the sockets 5 and 6 and the bonus block
    // 7 to 10. The result 11 is the next free line.
    EXPECT_EQ(g_TooltipColor[3], 6);
    EXPECT_EQ(g_TooltipColor[5], 1);   // filled socket
    EXPECT_EQ(g_TooltipColor[6], 10);  // empty socket
    EXPECT_STREQ(g_TooltipText[7], "\n");
    EXPECT_STREQ(g_TooltipText[10], "Attack bonus +11");

    ITEM seedSphere{};
    seedSphere.type = 6244 + 6 * 2 + 0;  // fire, sphere level 3
    seedSphere.levelOption = 2 << 3;      // option 0 + 2
    EXPECT_EQ(g_SocketItemMgr.AppendSocketOptionLines(&seedSphere, 0), 3);
    // Option 2 at sphere level 3 is the third value of record 2, {4, 6, 8, 10, 12}, so 8. The seed
    // below shows the option's name without a value, and type 6215 adds a single line.
    EXPECT_STREQ(g_TooltipText[2], "Min attack +8");
    ITEM seed{};
    seed.type = 6204 + 1;  // water; level 0: option 10
    EXPECT_EQ(g_SocketItemMgr.AppendSocketOptionLines(&seed, 0), 3);
    EXPECT_STREQ(g_TooltipText[2], "Defence");
    ITEM sphere{};
    sphere.type = 6215;
    EXPECT_EQ(g_SocketItemMgr.AppendSocketOptionLines(&sphere, 0), 1);

    // A full buffer takes no more lines.
    EXPECT_EQ(g_SocketItemMgr.AppendSocketTooltip(&it, MAX_TOOLTIP_LINES - 1), MAX_TOOLTIP_LINES);
    ClearTooltipLines();
}

TEST_F(SocketTest, SocketStatisticsSurviveTheSetRecount) {
    Hero().strength = 50;
    Hero().equipment[0] = Socketed({{34, 2}});
    RecalculateHeroAttributes();
    EXPECT_EQ(Hero().addedStrength, 15);
    // The strength reaches the derived values: class 0 minimum damage is strength / 8.
    EXPECT_GE(Hero().attackDamageMin1, (50 + 15) / 8);
}

}  // namespace
