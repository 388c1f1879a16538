// The item manager: the wire decode, the item keys, and its own records, freed at the last delete and once
// a second when a holder let their count fall to zero; a copy held by value is never freed. And the jewel
// table: its single jewels and bundles, their names, counts and prices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "data/items/item_record.h"
#include "platform/clock.h"

namespace {

class ItemManager : public ::testing::Test {
protected:
    void SetUp() override { platform::UseManualClock(50000); }
    void TearDown() override { platform::ResetClockHooks(); }
    CNewUIItemMng* m = CNewUIItemMng::GetInstance();
};

TEST_F(ItemManager, TheCollectionFreesRecordsLeftAtZeroOnceASecond) {
    const int before = m->GetLiveItemCount();
    ITEM proto{};
    proto.type = 3;
    ITEM* kept = m->CloneItem(&proto);
    ITEM* dropped = m->CloneItem(&proto);
    ASSERT_EQ(m->GetLiveItemCount(), before + 2);
    m->Update();  // the interval starts here (or a pass runs and it starts again)
    dropped->refCount = 0;
    ITEM* overdropped = m->CloneItem(&proto);
    overdropped->refCount = -1;  // a holder counted down once too often
    platform::ManualClockAdvance(1000);
    m->Update();
    EXPECT_EQ(m->GetLiveItemCount(), before + 3);  // not more than a second yet
    platform::ManualClockAdvance(1);
    m->Update();
    EXPECT_EQ(m->GetLiveItemCount(), before + 1);
    EXPECT_EQ(kept->refCount, 1);
    m->DeleteItem(kept);
    EXPECT_EQ(m->GetLiveItemCount(), before);
}

TEST_F(ItemManager, DeletingACopyHeldByValueOnlyCountsItDown) {
    const int before = m->GetLiveItemCount();
    ITEM proto{};
    proto.type = 3;
    ITEM* made = m->CloneItem(&proto);
    ITEM copy = *made;
    copy.refCount = 1;
    m->DeleteItem(&copy);
    EXPECT_EQ(copy.refCount, 0);
    EXPECT_EQ(m->GetLiveItemCount(), before + 1);
    m->DeleteItem(made);
    EXPECT_EQ(m->GetLiveItemCount(), before);
}

}  // namespace

namespace {

TEST(ItemWire, DecodesTypeLevelDurabilityAndTheWholeExcellentByte) {
    CNewUIItemMng m;
    const uint8_t wire[12] = {0x05, 0x18, 0x20, 0x80, 0x00, 0x30, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(CNewUIItemMng::GetItemTypeFromBytes(wire), 1797);
    ITEM* item = m.CreateItem(wire);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->type, 1797);
    EXPECT_EQ((item->levelOption >> 3) & 15, 3u);
    EXPECT_EQ(item->durability, 32);
    EXPECT_EQ(item->excellent, 0x80);
    EXPECT_EQ(item->socketCount, 0);
    EXPECT_EQ(item->refCount, 1);
    EXPECT_EQ(m.CreateItem(nullptr), nullptr);
}

TEST(ItemWire, SplitsSocketBytesUpToTheFirstEnd) {
    CNewUIItemMng m;
    const uint8_t sockets[5] = {0x00, 0xFE, 0x66, 0xFF, 0x10};
    ITEM* item = m.CreateItemFromValues(0, 1, 0, 10, 0, 0, 0, 0x34, sockets);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->socketCount, 3);
    const uint8_t seeds[3] = {0, 255, 2}, levels[3] = {1, 0, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(item->socketOption[i], seeds[i]) << i;
        EXPECT_EQ(item->socketLevel[i], levels[i]) << i;
    }
    EXPECT_EQ(item->socketBytes[4], 0x10);  // copied, never decoded
    for (int i = 3; i < 5; ++i) {
        EXPECT_EQ(item->socketOption[i], 0) << i;  // past the end: seed and level stay 0
        EXPECT_EQ(item->socketLevel[i], 0) << i;
    }
    // Not a socket kind: its harmony byte stays harmony, and it has no bonus.
    EXPECT_EQ(item->socketBonus, 255);
    EXPECT_EQ(item->harmonyKind, 3);
    EXPECT_EQ(item->harmonyLevel, 4);
    // Without socket bytes there is no socket, and the bonus stays 0.
    ITEM* bare = m.CreateItemFromValues(0, 1, 0, 10, 0, 0, 0, 0x34, nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->socketCount, 0);
    EXPECT_EQ(bare->socketBonus, 0);
}

TEST(ItemKeys, RunFromTheFirstKeyAndWrapPastKeysInUse) {
    CNewUIItemMng m;
    ITEM proto{};
    proto.type = 3;
    ITEM* first = m.CloneItem(&proto);
    ITEM* second = m.CloneItem(&proto);
    EXPECT_EQ(first->key, 0x80000001u);
    EXPECT_EQ(second->key, 0x80000002u);
    // Two old records hold the low keys the counter restarts at.
    first->key = 1;
    second->key = 2;
    // A quarter of a billion keys: the lowest one is checked once, not every key by an assertion.
    uint32_t key = 0, lowest = UINT32_MAX;
    for (uint32_t n = 0; key != 0x8EFFFFFFu && n < 0x0F000000u; ++n) {
        key = m.GenerateItemKey();
        lowest = std::min(lowest, key);
    }
    ASSERT_EQ(key, 0x8EFFFFFFu);
    EXPECT_GT(lowest, 0x80000002u);
    EXPECT_EQ(m.GenerateItemKey(), 3u);
    EXPECT_EQ(m.GenerateItemKey(), 4u);
}

TEST(ItemCopies, ACloneKeepsEveryFieldButKeyAndCount) {
    CNewUIItemMng m;
    ITEM source;
    std::memset(&source, 0x5A, sizeof source);
    ITEM* copy = m.CloneItem(&source);
    EXPECT_NE(copy->key, source.key);
    EXPECT_EQ(copy->refCount, 1);
    copy->key = source.key;
    copy->refCount = source.refCount;
    EXPECT_EQ(std::memcmp(copy, &source, sizeof source), 0);
}

TEST(ItemCopies, DeleteCountsDownAndFreesAtTheLastHolder) {
    CNewUIItemMng m;
    ITEM proto{};
    ITEM* item = m.AddRef(m.CloneItem(&proto));
    EXPECT_EQ(item->refCount, 2);
    EXPECT_EQ(m.DeleteItem(item), 1);
    EXPECT_EQ(m.GetLiveItemCount(), 1);
    EXPECT_EQ(m.DeleteItem(item), 0);
    EXPECT_EQ(m.GetLiveItemCount(), 0);
    EXPECT_EQ(m.DeleteItem(nullptr), 0);
    m.ReleaseItem(m.CloneItem(&proto));
    EXPECT_EQ(m.GetLiveItemCount(), 0);
}

TEST(JewelTable, IndexesSingleJewelsEvenAndBundlesOddByTheFlags) {
    const struct {
        int type, flags, model, index;
    } cases[] = {
        {6174, 0, 0, 1},  {6174, 2, 0, 1},  {6174, 1, 0, -1}, {7181, 0, 0, 0},
        {7181, 1, 0, 0},  {7181, 2, 0, -1}, {6159, 0, 0, 14}, {6285, 0, 0, 15},
        {7212, 0, 0, 18}, {6287, 3, 0, -1}, {7181 + 1137, 0, 1, 0}, {7181 + 1137, 0, 0, -1},
        {7183, 0, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetJewelIndex(c.type, c.flags, c.model), c.index) << c.type << " flags " << c.flags;
    for (int index = 0; index < 20; ++index) {
        ITEM item{};
        item.type = static_cast<int16_t>(GetJewelInfo(index, 1));
        EXPECT_EQ(GetJewelIndexOfItem(&item), index);
        EXPECT_EQ(IsJewelBundle(&item), index % 2 == 1) << index;
        EXPECT_EQ(GetJewelInfo(index, 0), GetJewelInfo(index ^ 1, 0)) << "a jewel and its bundle share a name";
    }
    EXPECT_EQ(GetJewelInfo(2, 0), 1807);
    EXPECT_EQ(GetJewelInfo(3, 2), -1);
    EXPECT_EQ(GetJewelInfo(20, 0), -1);
    EXPECT_EQ(GetUnpackedJewelIndex(6175, 0), -1);
    EXPECT_EQ(GetSingleJewelType(6285), 6159);
    EXPECT_EQ(GetSingleJewelType(7181), 0);
}

TEST(JewelTable, ABundleHoldsTenJewelsALevelAndIsWorthItsKindsStep) {
    const struct {
        int type, level, count;
        int64_t price;
    } cases[] = {
        {6174, 0, 10, 90000000},    {6175, 1, 20, 120000000},  {6280, 2, 30, 1350000000},
        {6281, 0, 10, 360000000},   {6282, 2, 30, 1800000000}, {6282, 15, 160, 9600000000},
        {6283, 0, 10, 186000},      {6285, 0, 10, 8100000},    {6287, 1, 20, 372000},
        {7181, 2, 0, 0},            {1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        ITEM item{};
        item.type = static_cast<int16_t>(c.type);
        item.levelOption = static_cast<uint32_t>(c.level << 3);
        EXPECT_EQ(GetJewelBundleCount(&item), c.count) << c.type;
        EXPECT_EQ(GetJewelBundlePrice(&item), c.price) << c.type << " level " << c.level;
    }
}

}  // namespace
