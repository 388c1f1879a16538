// Guild mark cache: slots in order of addition, the full table, emblem unpacking, reset, the slot of a
// guild name and the hero's rank.
#include <gtest/gtest.h>

#include "data/object_records.h"
#include "data/guild_mark_cache.h"
#include "data/guild_war_state.h"

TEST(GuildMarkCache, KeysTakeSlotsInOrderUntilTheTableIsFull) {
    CGuildCache cache;
    // Slot i holds key 1000 + i, and the assertion stops the loop at the first key that lands
    // elsewhere.
    for (int i = 0; i < MAX_GUILD_MARKS; ++i) ASSERT_EQ(cache.AddGuildKey(1000 + i), i);
    // With no slot left the add is refused with -1 and must change neither the count nor the
    // stored keys.
    EXPECT_EQ(cache.AddGuildKey(5), -1);
    EXPECT_EQ(cache.GetCount(), MAX_GUILD_MARKS);
    EXPECT_FALSE(cache.IsGuildMarkCached(5));
    EXPECT_EQ(cache.FindGuildMark(1000 + 1999), 1999);
    // AddGuildKey does not look for the key: the callers ask first.
    cache.Reset();
    EXPECT_EQ(cache.AddGuildKey(7), 0);
    EXPECT_EQ(cache.AddGuildKey(7), 1);
    // Of two slots with the same key the lookup gives the lower one.
    EXPECT_EQ(cache.FindGuildMark(7), 0);
    cache.Reset();
    EXPECT_FALSE(cache.IsGuildMarkCached(7));
    // The slots live in a global table, not in the cache object, and a free slot is marked by key
    // -1.
    EXPECT_EQ(g_GuildMarks[0].key, -1);
    EXPECT_EQ(cache.GetCount(), 0);
}

TEST(GuildMarkCache, SetGuildMarkCopiesNamesAndUnpacksTheEmblem) {
    CGuildCache cache;
    cache.AddGuildKey(11);
    const int slot = cache.AddGuildKey(22);
    uint8_t emblem[32] = {};
    // Each byte unpacks to two pixels, high half first: 0x5A in byte 0 gives pixels 0 and 1 the
    // values 5 and 10, and 0xF1 in byte 31 gives pixels 62 and 63 the values 15 and 1.
    emblem[0] = 0x5A;
    emblem[31] = 0xF1;
    // Names fill all 8 bytes of their fields, as in the message.
    const char unionField[8] = {'U', 'N', 'I', 'O', 'N', 'A', 'B', 'C'};
    EXPECT_EQ(cache.SetGuildMark(22, unionField, "Ravens", emblem), slot);
    const GuildMarkSlot& s = g_GuildMarks[slot];
    EXPECT_STREQ(s.unionName, "UNIONABC");
    EXPECT_STREQ(s.guildName, "Ravens");
    EXPECT_EQ(s.emblem[0], 5);
    EXPECT_EQ(s.emblem[1], 10);
    EXPECT_EQ(s.emblem[62], 15);
    EXPECT_EQ(s.emblem[63], 1);
    // A key that was not added is not taken in by setting its mark: the call gives -1 and writes
    // no slot.
    EXPECT_EQ(cache.SetGuildMark(33, "x", "y", emblem), -1);
    EXPECT_STREQ(g_GuildMarks[0].guildName, "");
    // The table outlives this cache object, so the marks are cleared here.
    cache.Reset();
}

TEST(GuildMarkCache, AGuildNameFindsItsSlotAndAnEmptyNameNone) {
    CGuildCache cache;
    cache.Reset();
    uint8_t emblem[32] = {};
    cache.AddGuildKey(11);
    cache.SetGuildMark(11, "Owls", "Ravens", emblem);
    EXPECT_EQ(FindGuildMarkByName("Ravens"), 0);
    EXPECT_EQ(FindGuildMarkByName("Crows"), -1);
    EXPECT_EQ(FindGuildMarkByName(""), -1) << "the free slots have no name either";
    EXPECT_EQ(FindGuildMarkByName(nullptr), -1);
    cache.Reset();
    EXPECT_EQ(FindGuildMarkByName("Ravens"), -1) << "a freed slot keeps no name";
    EXPECT_STREQ(g_GuildMarks[0].unionName, "");
}

TEST(GuildMarkCache, HeroIsTopRankOnlyAsGuildMaster) {
    const uint8_t saved = g_pHero->GuildStatus;
    // Only the exact value 0x80 counts. 255 also has that bit set, so a bit test in place of a
    // comparison would fail on the last case.
    for (const auto& [status, top] : {std::pair<int, bool>{0x80, true}, {0x40, false}, {0x20, false}, {255, false}}) {
        g_pHero->GuildStatus = static_cast<uint8_t>(status);
        EXPECT_EQ(g_GuildManager.IsHeroGuildTopRank(), top) << status;
    }
    g_pHero->GuildStatus = saved;
}
