// The dev server's NPC shop: the talk answer with the merchant's stock, and purchases, sales and repairs,
// each stored with its zen before its answer and priced as the client prices them.
#include "devserver_hero.h"

#include "data/items/item_price.h"
#include "data/items/item_record.h"
#include "data/mem_script.h"
#include "devserver/items/shop_requests.h"
#include "ui/windows/items/repair_cost.h"

namespace {

constexpr int kShortBlade = 0;          // one cell wide, three high; the price list's 500 zen
constexpr int kDraught = 14 * 512 + 3;  // the price list's 150 zen
constexpr int kBroadBlade = kBlade;

class DevServerShop : public DevServerHero {
protected:
    // The hero carries the zen when it enters again.
    void EnterWithZen(uint32_t zen) {
        OnWorldConnectionClosed(0);
        DevProgress p;
        ASSERT_TRUE(LoadDevCharacterProgress("Fighter", &p));
        p.zen = zen;
        ASSERT_TRUE(SaveDevCharacterProgress("Fighter", p));
        ASSERT_NO_FATAL_FAILURE(Reconnect());
    }
    static void Request(bool (*handler)(int, PacketReader&), std::vector<uint8_t> fields) {
        PacketReader r(fields.data(), fields.size());
        ASSERT_TRUE(handler(0, r));
    }
    static uint32_t StoredZen() {
        DevProgress p;
        LoadDevCharacterProgress("Fighter", &p);
        return p.zen;
    }
    // The 32-bit little-endian value at the offset of the last frame of the opcode sent to slot 0.
    static uint32_t LastDword(uint8_t opcode, size_t at) {
        const auto frames = SentOf(opcode);
        return frames.empty() || frames.back().size() < at + 4 ? 0xFFFFFFFFu : Dword(frames.back(), at);
    }
};

// The hero enters with the zen the store holds, where the client's join handler reads it.
TEST_F(DevServerShop, TheJoinAnswerCarriesTheStoredZen) {
    ASSERT_NO_FATAL_FAILURE(EnterWithZen(4321));
    const auto joins = SentOf(0xF3, 0x03);
    ASSERT_EQ(joins.size(), 1u);
    ASSERT_GE(joins[0].size(), 56u);
    EXPECT_EQ(Dword(joins[0], 52), 4321u);
}

TEST_F(DevServerShop, ATalkOpensTheShopAndSendsTheStockInItsGridCells) {
    Request(OnTalk, {kNpc >> 8, kNpc & 0xFF});
    EXPECT_EQ(SentOf(0x30), (std::vector<std::vector<uint8_t>>{{0xC1, 6, 0x30, 0, 0, 0}}));
    std::vector<std::vector<int>> stock;
    for (const SentFrame& f : s_Sent)
        if (f.slot == 0 && f.bytes[0] == 0xC2 && f.bytes[3] == 0x31) {
            ASSERT_EQ(f.bytes[4], 0) << "the list kind of a shop";
            ASSERT_EQ(f.bytes.size(), 6u + 13u * f.bytes[5]);
            for (size_t at = 6; at < f.bytes.size(); at += 13)
                stock.push_back({f.bytes[at], GetItemTypeFromBytes(&f.bytes[at + 1]), f.bytes[at + 3]});
        }
    // Row by row as the client's grid places them: the broad blade beside the short one, the draught after.
    EXPECT_EQ(stock, (std::vector<std::vector<int>>{{0, kShortBlade, 22}, {1, kBroadBlade, 36}, {3, kDraught, 1}}));
    // A monster, an NPC out of view or no key at all opens nothing.
    for (uint16_t key : {kWeak, kFar, uint16_t(0x7000)}) {
        s_Sent.clear();
        Request(OnTalk, {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)});
        EXPECT_TRUE(SentOf(0x30).empty()) << key;
    }
}

// Each purchase is in the store, the item in its bag cell and the zen paid, when its answer goes out;
// what cannot be bought is refused with the store untouched.
TEST_F(DevServerShop, APurchaseIsStoredWithItsPriceBeforeItsAnswer) {
    ASSERT_NO_FATAL_FAILURE(EnterWithZen(1000));
    Request(OnTalk, {kNpc >> 8, kNpc & 0xFF});
    struct Step {
        uint8_t cell;
        int answer;       // the bag's wire slot, or 255
        uint32_t zen;     // after it
        const char* why;  // of a refusal
    };
    const Step steps[] = {
        {0, 12, 500, nullptr},
        {3, 13, 350, nullptr},
        {3, 14, 200, nullptr},
        {0, 255, 200, "too little zen"},
        {2, 255, 200, "nothing at that cell"},
        {50, 255, 200, "nothing at that cell"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(int(step.cell));
        s_Sent.clear();
        Request(OnBuy, {step.cell});
        const auto answers = SentOf(0x32);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0][3], step.answer);
        EXPECT_EQ(StoredZen(), step.zen);
        if (step.why) {
            EXPECT_EQ(answers[0].size(), 16u);
            EXPECT_NE(Log().find(std::string("refused: ") + step.why), std::string::npos);
            continue;
        }
        ASSERT_EQ(answers[0].size(), 4u + 12u);
        EXPECT_EQ(GetItemTypeFromBytes(&answers[0][4]), step.cell == 0 ? kShortBlade : kDraught);
        for (const SentFrame& f : s_Sent)
            if (f.bytes[0] == 0xC1 && f.bytes[2] == 0x32) {
                EXPECT_EQ(f.stored.zen, step.zen) << "answered before the zen was stored";
                EXPECT_EQ(f.items.back().place, step.answer) << "answered before the item was stored";
            }
        EXPECT_EQ(LastDword(0x81, 8), step.zen) << "the zen told after the purchase";
    }
    // Closed, the shop sells nothing more.
    Request(OnCloseTalk, {});
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(EnterWithZen(5000));
    Request(OnBuy, {3});
    EXPECT_EQ(SentOf(0x32), std::vector<std::vector<uint8_t>>{PaddedAnswer(0x32, {0xFF}, 16)});
    EXPECT_EQ(LoadDevItems("Fighter").size(), 3u);
}

// A sale takes the item out of the store and pays the price list's third, a worn item as well; without an
// open shop or an item there it is refused.
TEST_F(DevServerShop, ASaleTakesTheItemAndPaysItsPrice) {
    ASSERT_TRUE(InsertDevItem("Fighter", {0, kShortBlade, 0, 22}));
    ASSERT_TRUE(InsertDevItem("Fighter", {12, kDraught, 0, 1}));
    ASSERT_NO_FATAL_FAILURE(EnterWithZen(10));
    Request(OnSell, {12});
    EXPECT_EQ(SentOf(0x33).back()[3], 0) << "sold with no shop open";
    Request(OnTalk, {kNpc >> 8, kNpc & 0xFF});
    for (uint8_t empty : {13, 1, 200}) {
        s_Sent.clear();
        Request(OnSell, {empty});
        EXPECT_EQ(SentOf(0x33).back()[3], 0) << int(empty);
    }
    EXPECT_EQ(LoadDevItems("Fighter").size(), 2u);
    s_Sent.clear();
    Request(OnSell, {12});
    EXPECT_EQ(SentOf(0x33).back()[3], 1);
    EXPECT_EQ(LastDword(0x33, 4), 10u + 50u);
    Request(OnSell, {0});
    EXPECT_EQ(LastDword(0x33, 4), 10u + 50u + 166u);
    for (const SentFrame& f : s_Sent)
        if (f.bytes[0] == 0xC1 && f.bytes[2] == 0x33 && f.bytes[3] == 1) {
            EXPECT_EQ(f.stored.zen, Dword(f.bytes, 4)) << "answered before the zen was stored";
        }
    EXPECT_TRUE(LoadDevItems("Fighter").empty());
    EXPECT_EQ(StoredZen(), 226u);
}

// A shop repairs every worn item for what the client shows it costs, the durability back to full in the
// store and told per item; a repair from the inventory, of a whole item or beyond the zen is refused.
TEST_F(DevServerShop, AShopRepairCostsWhatTheClientShowsAndMendsTheStoredItems) {
    ASSERT_TRUE(InsertDevItem("Fighter", {0, kShortBlade, 0, 5}));
    ASSERT_TRUE(InsertDevItem("Fighter", {12, kShortBlade, 0, 4}));
    ASSERT_NO_FATAL_FAILURE(EnterWithZen(3));
    // What the client's inventory shows for the worn blade, with the sample's item table and price list.
    std::vector<ItemInfo> table(MAX_ITEM_TYPES);
    ItemInfo* const keptTable = g_ItemInfo;
    g_ItemInfo = table.data();
    ASSERT_TRUE(LoadItemTable((m_Folder.Path() + "/Data/Local/Item.bmd").c_str()));
    CItemPrice* const list = CItemPrice::GetInstance();
    const CItemPrice keptPrices = *list;
    CMemScript script;
    ASSERT_TRUE(script.OpenFile((m_Folder.Path() + "/Data/Local/ItemPrice.txt").c_str()));
    list->Load(script);
    ITEM worn{};
    worn.type = kShortBlade;
    worn.durability = 5;
    const int shown = ComputeItemRepairCost(&worn);
    *list = keptPrices;
    g_ItemInfo = keptTable;
    ASSERT_GT(shown, 3);
    Request(OnTalk, {kNpc >> 8, kNpc & 0xFF});
    Request(OnRepair, {255, 0});
    EXPECT_EQ(LastDword(0x34, 4), 0u) << "repaired beyond the zen";
    EXPECT_NE(Log().find("refused: too little zen"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(EnterWithZen(static_cast<uint32_t>(shown) + 7));
    Request(OnTalk, {kNpc >> 8, kNpc & 0xFF});
    Request(OnRepair, {0, 1});
    EXPECT_EQ(LastDword(0x34, 4), 0u) << "repaired from the inventory";
    s_Sent.clear();
    Request(OnRepair, {255, 0});
    EXPECT_EQ(LastDword(0x34, 4), 7u);
    EXPECT_EQ(SentOf(0x2A), (std::vector<std::vector<uint8_t>>{{0xC1, 6, 0x2A, 0, 22, 0}})) << "only the worn blade";
    EXPECT_EQ(StoredAtFirst(0x34).zen, 7u);
    EXPECT_EQ(LoadDevItems("Fighter")[0].durability, 22);
    EXPECT_EQ(LoadDevItems("Fighter")[1].durability, 4) << "the bag's blade is not worn";
    s_Sent.clear();
    Request(OnRepair, {0, 0});
    EXPECT_EQ(LastDword(0x34, 4), 0u) << "a whole blade repaired";
}

}  // namespace
