// The guilds of the characters in view: one mark request per new guild, the marks and union names,
// and the start and end of the hero's guild wars.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "assets/bmd_model.h"
#include "characters/character_render.h"
#include "characters/character_table.h"
#include "data/guild_mark_cache.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "fakes/fake_calls.h"
#include "net/request_wire.h"
#include "platform/window.h"
#include "receive/guild_handlers.h"
#include "receive/guild_war_marks.h"
#include "support/display.h"

namespace {

constexpr int kPlayerModel = 1129;

// One 12-byte entry: the guild number low byte first, the status, two fixed bytes 1 and 2, the
// character key high byte first and three zeros. The test reads the fixed bytes back as GuildKind
// and GuildRelationship.
struct GuildEntry {
    int32_t guild;
    uint8_t status;
    int key;
};

std::vector<uint8_t> GuildIds(const std::vector<GuildEntry>& entries) {
    std::vector<uint8_t> f = {0xC2, 0, 0, 0x65, static_cast<uint8_t>(entries.size())};
    for (const GuildEntry& e : entries) {
        for (int i = 0; i < 4; ++i) f.push_back(static_cast<uint8_t>(e.guild >> (8 * i)));
        f.insert(f.end(), {e.status, 1, 2, static_cast<uint8_t>(e.key >> 8), static_cast<uint8_t>(e.key), 0, 0, 0});
    }
    // The length is known only once the entries are in, and goes in high byte first.
    f[1] = static_cast<uint8_t>(f.size() >> 8);
    f[2] = static_cast<uint8_t>(f.size());
    return f;
}

class GuildMarkHandlers : public ::testing::Test {
protected:
    static void ClearCache() {
        // The cache and the slot table are emptied together, and each slot gets key -1, so a guild
        // number from an earlier test cannot be found again.
        g_GuildCache.Reset();
        for (GuildMarkSlot& slot : g_GuildMarks) slot = GuildMarkSlot{-1, {}, {}, {}};
    }
    void SetUp() override {
        ClearCache();
        DeleteCharactersExcept(-1);
        a = CreateCharacter(0x201, kPlayerModel, 5, 5, 0.0f);
        b = CreateCharacter(0x202, kPlayerModel, 6, 6, 0.0f);
        ASSERT_TRUE(a && b);
    }
    void TearDown() override {
        ClearGuildWarState();
        // The hero pointer is dropped before the characters are deleted, since the war tests point
        // it at one of them.
        g_pHero = nullptr;
        g_TextTable.RemoveText(526);
        g_TextTable.RemoveText(528);
        g_TextTable.RemoveText(480);
        g_TextTable.RemoveText(533);
        ClearCache();
        DeleteCharactersExcept(-1);
        g_Characters[MAX_CHARACTERS].Reset();
    }
    CHARACTER* a = nullptr;
    CHARACTER* b = nullptr;
};

TEST_F(GuildMarkHandlers, OneMarkRequestPerNewGuild) {
    SKIP_WITHOUT_DISPLAY();
    nettest::RequestWire wire;
    ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
    ASSERT_TRUE(wire.Open(97));
    const int known = g_GuildCache.AddGuildKey(77);
    // Key 0x8201 must reach the character made as 0x201, so its top bit is not part of the key.
    // The second character is listed twice, and the later entry wins: it ends in guild 77 with the
    // slot already known.
    const std::vector<uint8_t> f = GuildIds({{0x01020304, 0x80, 0x8201}, {0x01020304, 0x20, 0x202}, {77, 0, 0x202}});
    ReceiveGuildIDViewport(f.data());
    EXPECT_EQ(wire.Next(8), (std::vector<uint8_t>{0xC1, 8, 0x66, 0, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_TRUE(wire.Next(8, 300).empty());  // the second member finds the slot, the known guild asks nothing
    EXPECT_EQ(a->GuildStatus, 0x80);
    EXPECT_EQ(a->GuildIndex, g_GuildCache.FindGuildMark(0x01020304));
    EXPECT_EQ(b->GuildIndex, known);
    EXPECT_EQ(b->GuildKind, 1);
    EXPECT_EQ(b->GuildRelationship, 2);
    platform::DestroyMainWindow();
}

TEST_F(GuildMarkHandlers, MarkAnswerFillsOnlyAKnownSlotAndUnionNamesFollow) {
    const int slot = g_GuildCache.AddGuildKey(500);
    // Nine header bytes with guild 500 (F4 01 00 00) at offset 4, then 8 + 8 name bytes and 32
    // emblem bytes make the 57 declared in byte 1.
    std::vector<uint8_t> mark = {0xC1, 57, 0x66, 0, 0xF4, 0x01, 0, 0, 0};
    const char unionName[8] = {'U', 'n', 'i', 'o', 'n', 'N', 'a', 'm'};
    const char guildName[8] = {'G', 'u', 'i', 'l', 'd', 0, 0, 0};
    mark.insert(mark.end(), unionName, unionName + 8);
    mark.insert(mark.end(), guildName, guildName + 8);
    mark.insert(mark.end(), 32, 0x5A);
    ASSERT_EQ(mark.size(), 57u);
    ReceiveGuildMark(mark.data());
    EXPECT_STREQ(g_GuildMarks[slot].unionName, "UnionNam");
    EXPECT_STREQ(g_GuildMarks[slot].guildName, "Guild");
    // Each emblem byte unpacks into two cells, high half first: 0x5A gives 5 and then 10.
    EXPECT_EQ(g_GuildMarks[slot].emblem[0], 5);
    EXPECT_EQ(g_GuildMarks[slot].emblem[1], 10);
    // A cut mark is dropped.
    mark[1] = 40;
    mark[4] = 0xF5;
    const int other = g_GuildCache.AddGuildKey(501);
    ReceiveGuildMark(mark.data());
    EXPECT_STREQ(g_GuildMarks[other].guildName, "");

    std::vector<uint8_t> unions = {0xC2, 0, 0, 0x67, 1};
    uint8_t entry[20] = {};
    // The union entry has the character key high byte first (0x0201), the guild low byte first at
    // 4 (500), the relationship at 8 and eight name characters from 9 with no closing zero.
    entry[0] = 0x02;
    entry[1] = 0x01;
    entry[4] = 0xF4;
    entry[5] = 0x01;
    entry[8] = 9;
    std::memcpy(entry + 9, "Alliance", 8);
    unions.insert(unions.end(), entry, entry + 20);
    unions[2] = static_cast<uint8_t>(unions.size());
    ReceiveUnionViewport(unions.data());
    EXPECT_STREQ(g_GuildMarks[slot].unionName, "Alliance");
    EXPECT_EQ(a->GuildRelationship, 9);
}

TEST_F(GuildMarkHandlers, WarStartMarksTheEnemyAndItsEndForgetsIt) {
    g_TextTable.AddText(526, "War with %s");
    g_TextTable.AddText(528, "Won");
    g_TextTable.AddText(480, "Called off");
    g_pHero = a;
    const int enemy = g_GuildCache.AddGuildKey(900);
    const uint8_t emblem[32] = {};
    // The war message names the enemy only by text, so the slot needs the name "Rivals" before the
    // war begins; otherwise there would be nothing to match.
    g_GuildCache.SetGuildMark(900, "", "Rivals", emblem);
    b->GuildIndex = static_cast<int16_t>(enemy);
    // The name fills eight bytes, padded with zeros; the last two bytes are the kind of war, 0
    // here, and the side, 2.
    const uint8_t begin[] = {0xC1, 13, 0x62, 'R', 'i', 'v', 'a', 'l', 's', 0, 0, 0, 2};
    ReceiveGuildBeginWar(begin);
    EXPECT_EQ(g_bGuildWarActive, 1);
    EXPECT_EQ(g_byGuildWarSide, 2);
    EXPECT_EQ(g_iGuildWarEnemyIndex, enemy);
    EXPECT_EQ(b->GuildWarState, 2);
    EXPECT_EQ(fakes::Calls(), (std::vector<std::string>{"AddNoticeLine War with Rivals colour 1",
                                                         "RequestGuildWarRings 1", "SendHeroAction 228 148"}));
    const uint8_t calledOff[] = {0xC1, 4, 0x63, 6};
    ReceiveGuildEndWar(calledOff);
    EXPECT_EQ(g_bGuildWarActive, 0);
    EXPECT_EQ(b->GuildWarState, 0);
    EXPECT_EQ(fakes::Count("SendHeroAction"), 1);  // result 6: no gesture
    // This second end comes when the war is already over, and result 1 still makes the hero's
    // gesture, unlike result 6.
    const uint8_t won[] = {0xC1, 4, 0x63, 1};
    ReceiveGuildEndWar(won);
    EXPECT_EQ(fakes::Calls().back(), "SendHeroAction 207 141");
}

// The war message says which war dresses its sides: a battle-soccer war, the hero's guild by the side
// byte and the enemy guild in the other colour; the end of the war takes the capes off.
TEST_F(GuildMarkHandlers, ABattleSoccerWarDressesItsTwoGuildsInTheCapesOfTheSideByte) {
    g_TextTable.AddText(526, "War with %s");
    g_TextTable.AddText(533, "Match with %s");
    g_TextTable.AddText(480, "Called off");
    // The third character belongs to neither guild and must stay without a cape in every case,
    // which shows that the colours follow the guild and not mere presence in view.
    CHARACTER* bystander = CreateCharacter(0x203, kPlayerModel, 7, 7, 0.0f);
    ASSERT_NE(bystander, nullptr);
    g_pHero = a;
    const uint8_t emblem[32] = {};
    const struct {
        CHARACTER* who;
        int key;
        const char* guild;
    } guilds[] = {{a, 901, "Ours"}, {b, 900, "Rivals"}, {bystander, 902, "Others"}};
    for (const auto& g : guilds) {
        const int slot = g_GuildCache.AddGuildKey(g.key);
        g_GuildCache.SetGuildMark(g.key, "", g.guild, emblem);
        g.who->GuildIndex = static_cast<int16_t>(slot);
    }
    const float red[3] = {1.0f, 0.2f, 0.0f}, blue[3] = {0.0f, 0.2f, 1.0f};
    const struct {
        uint8_t soccer, side;
        const float* own;    // the hero's guild; null: no cape
        const float* enemy;
    } cases[] = {{1, 1, blue, red}, {1, 0, red, blue}, {0, 1, nullptr, nullptr}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "soccer " << int(k.soccer) << " side " << int(k.side));
        const uint8_t begin[] = {0xC1, 13, 0x62, 'R', 'i', 'v', 'a', 'l', 's', 0, 0, k.soccer, k.side};
        ReceiveGuildBeginWar(begin);
        // The order matches guilds above: the hero's guild, the enemy, then the bystander, for
        // whom null means no cape.
        const float* expected[] = {k.own, k.enemy, nullptr};
        for (int i = 0; i < 3; ++i) {
            bool cape = false;
            float colour[3] = {1.0f, 1.0f, 1.0f};
            ApplyTeamCapes(guilds[i].who, cape, colour);
            EXPECT_EQ(cape, expected[i] != nullptr) << guilds[i].guild;
            // The colour is compared only where a cape is expected; for the others there is no
            // colour to read.
            for (int c = 0; c < 3 && expected[i]; ++c) EXPECT_FLOAT_EQ(colour[c], expected[i][c]) << guilds[i].guild;
        }
        const uint8_t calledOff[] = {0xC1, 4, 0x63, 6};
        // Ending the war inside the loop checks that the capes come off, and keeps one case's
        // colours from carrying over into the next.
        ReceiveGuildEndWar(calledOff);
        for (const auto& g : guilds) {
            bool cape = false;
            float colour[3] = {1.0f, 1.0f, 1.0f};
            ApplyTeamCapes(g.who, cape, colour);
            EXPECT_FALSE(cape) << g.guild << " after the war";
        }
    }
}

}  // namespace
