// Monsters and summoned creatures in view: entry lengths, the frame's bounds, heading, the siege gate, arrival and names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "characters/character_table.h"
#include "characters/path_finder.h"
#include "data/object_records.h"
#include "data/small_tables.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "effects/effect_pool.h"
#include "receive/viewport_handlers.h"
#include "world/terrain_grids.h"

namespace {

// Builds monster and summon viewport frames byte by byte, hands them to the receive handlers and
// checks the characters that appear in the global table. Entries differ in length with their
// buffs, so several tests are about finding the next entry and stopping at the frame's end. The
// others follow one entry into its effects: heading, arrival action, walking, gate tiles on the
// terrain and the composed name. World number, terrain, NPC names and characters are globals that
// the fixture resets before each test.
struct MonsterEntry {
    uint16_t key;
    bool appear;
    int type;
    uint8_t x, y, targetX, targetY;
    uint8_t direction;
    std::vector<uint8_t> buffs;
    uint8_t flags = 0;  // the monster flag and the 3-bit value of byte 2
};

// Writes the total size, high byte first, into bytes 1 and 2. It has to run last, and again after
// any change of length.
void FinishFrame(std::vector<uint8_t>& f) {
    f[1] = static_cast<uint8_t>(f.size() >> 8);
    f[2] = static_cast<uint8_t>(f.size());
}

// C2 13 with the entries in the 10 + n byte layout.
std::vector<uint8_t> MonsterFrame(const std::vector<MonsterEntry>& entries) {
    std::vector<uint8_t> f = {0xC2, 0, 0, 0x13, static_cast<uint8_t>(entries.size())};
    for (const MonsterEntry& e : entries) {
        // The top bit of the key marks an arrival: key 0x220 with appear set is sent as 82 20.
        const uint16_t key = static_cast<uint16_t>(e.key | (e.appear ? 0x8000 : 0));
        f.push_back(static_cast<uint8_t>(key >> 8));
        f.push_back(static_cast<uint8_t>(key));
        // Byte 2 shares its low two bits with the type: 300 is 0x12C, so they hold 1 and the next
        // byte holds 0x2C. Types up to 1023 fit.
        f.push_back(static_cast<uint8_t>(e.flags | ((e.type >> 8) & 3)));
        f.push_back(static_cast<uint8_t>(e.type));
        // The direction travels in the high nibble, so 3 is sent as 0x30.
        f.insert(f.end(), {e.x, e.y, e.targetX, e.targetY, static_cast<uint8_t>(e.direction << 4)});
        f.push_back(static_cast<uint8_t>(e.buffs.size()));
        f.insert(f.end(), e.buffs.begin(), e.buffs.end());
    }
    FinishFrame(f);
    return f;
}

// C2 1F with one summon entry of 20 + n bytes.
std::vector<uint8_t> SummonFrame(uint16_t key, bool appear, int type, uint8_t x, uint8_t y, uint8_t pkAndDirection,
                                 const char* owner) {
    std::vector<uint8_t> f = {0xC2, 0, 0, 0x1F, 1};
    const uint16_t k = static_cast<uint16_t>(key | (appear ? 0x8000 : 0));
    // Unlike a monster entry, the type takes two whole bytes. The position is repeated as the
    // target, so the summon has nowhere to walk.
    f.insert(f.end(), {static_cast<uint8_t>(k >> 8), static_cast<uint8_t>(k), static_cast<uint8_t>(type >> 8),
                       static_cast<uint8_t>(type), x, y, x, y, pkAndDirection});
    char name[10] = {};
    // The name field is ten bytes. A ten-letter owner fills it and leaves no terminator, so the
    // receiver has to stop by length.
    std::memcpy(name, owner, strnlen(owner, sizeof name));
    f.insert(f.end(), name, name + 10);
    // The buff count, 0, closes the 20 bytes: 9 of header fields, 10 of name and 1 here.
    f.push_back(0);
    FinishFrame(f);
    return f;
}

class MonsterViewport : public ::testing::Test {
protected:
    void SetUp() override {
        // An action can be set only if the model has it, and the test models have none loaded. The
        // tests below find 641 on type 44 and 1100 on type 469.
        for (int model : {610, 641, 232, 1100}) g_ModelTable[model].ActionCount = 20;
        DeleteCharactersExcept(-1);
        g_MapManager.WorldActive = 0;
        std::memset(g_NpcNames, 0, sizeof g_NpcNames);
        g_NpcNameCount = 0;
        // Terrain starts without attributes, so tiles blocked in the gate test are blocked by the
        // handler, and walkers find their way free.
        for (int i = 0; i < TERRAIN_CELLS; ++i) g_TerrainAttribute[i] = 0;
        InitPathFinder();
    }
    void TearDown() override {
        DeleteCharactersExcept(-1);
        // The table has one record past MAX_CHARACTERS, which is reset separately.
        g_Characters[MAX_CHARACTERS].Reset();
        for (int model : {610, 641, 232, 1100}) g_ModelTable[model].ActionCount = 0;
        g_MapManager.WorldActive = -1;
        std::memset(g_NpcNames, 0, sizeof g_NpcNames);
        g_NpcNameCount = 0;
        g_TextTable.RemoveText(485);
    }
    static CHARACTER* Find(int key) {
        const int i = FindCharacterByKey(key);
        // FindCharacterByKey answers with an index of MAX_CHARACTERS when no one has the key; here
        // that becomes null.
        return i < MAX_CHARACTERS ? &g_Characters[i] : nullptr;
    }
    static void AddNpcName(int type, const char* name) {
        NpcNameEntry& e = g_NpcNames[g_NpcNameCount++];
        e.type = static_cast<uint16_t>(type);
        // Copying one byte less than the field leaves the last byte at the 0 SetUp wrote, so the
        // name is always terminated.
        std::strncpy(e.name, name, sizeof e.name - 1);
    }
};

}  // namespace

TEST_F(MonsterViewport, TwoBuffEntryIsTwelveBytesAndTheNextFollowsIt) {
    const std::vector<uint8_t> f =
        MonsterFrame({{0x201, false, 6, 10, 11, 10, 11, 3, {2, 7}, 0x80 | 0x50}, {0x202, false, 300, 40, 41, 40, 41, 5, {}}});
    // The first entry's two buffs make it 12 bytes. A reader stepping by a fixed 10 would take the
    // second entry's key from those buffs.
    ASSERT_EQ(f.size(), 5u + 12u + 10u);
    ReceiveCreateMonsterViewport(f.data());
    CHARACTER* a = Find(0x201);
    CHARACTER* b = Find(0x202);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->MonsterType, 6);
    EXPECT_TRUE(a->Object.Buffs.IsBuffed(2));
    EXPECT_TRUE(a->Object.Buffs.IsBuffed(7));
    // Byte 2 was 0xD0: its top bit gives the flag 128, and the three bits below, 0x50 shifted down
    // by four, give 5.
    EXPECT_EQ(a->MonsterFlag, 128);
    EXPECT_EQ(a->Object.EntryBits, 5);
    // Headings go in steps of 45 degrees from direction 1: direction 3 gives 90 and direction 5
    // gives 180.
    EXPECT_FLOAT_EQ(a->Object.Angle[2], 90.0f);
    EXPECT_EQ(b->MonsterType, 300);  // bits 8 and 9 of the type from byte 2
    EXPECT_EQ(b->MonsterFlag, 0);
    EXPECT_EQ(b->PositionX, 40);
    EXPECT_EQ(b->TargetY, 41);
    EXPECT_FLOAT_EQ(b->Object.Angle[2], 180.0f);
}

TEST_F(MonsterViewport, CountsAreBoundedByTheFrame) {
    std::vector<uint8_t> f = MonsterFrame({{0x203, false, 1, 5, 5, 5, 5, 1, {}}, {0x204, false, 1, 6, 6, 6, 6, 1, {1, 2, 3}}});
    f[4] = 200;                // announces more entries than it holds
    // The full frame has 5 + 10 + 13 = 28 bytes. Cut to 26, it leaves the second entry one of its
    // three buffs, and the entry has to be dropped whole.
    f.resize(f.size() - 2);    // and the second entry's buffs reach past the end
    FinishFrame(f);
    ReceiveCreateMonsterViewport(f.data());
    EXPECT_NE(Find(0x203), nullptr);
    EXPECT_EQ(Find(0x204), nullptr);
    // Counting the live records shows that the other announced entries created nobody either.
    int live = 0;
    for (int i = 0; i < MAX_CHARACTERS; ++i) live += g_Characters[i].Object.Live;
    EXPECT_EQ(live, 1);
    const std::vector<uint8_t> empty = {0xC2, 0, 4, 0x13};  // no count at all
    // Even the count lies past this frame's end; the call must leave the monster from before as it
    // was.
    ReceiveCreateMonsterViewport(empty.data());
    EXPECT_EQ(Find(0x203)->MonsterType, 1);
}

TEST_F(MonsterViewport, CastleGateInSiegeWorldBlocksItsTilesUnlessBuff13) {
    g_MapManager.WorldActive = 30;
    // The middle gate of the first wall: its four tiles are the row below it, from one tile left.
    const std::vector<uint8_t> closed = MonsterFrame({{0x210, false, 277, 93, 114, 93, 114, 1, {}}});
    ReceiveCreateMonsterViewport(closed.data());
    CHARACTER* gate = Find(0x210);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->Object.CurrentAction, 0);
    for (int x = 92; x <= 95; ++x) EXPECT_TRUE(g_TerrainAttribute[115 * TERRAIN_SIZE + x] & TW_NOMOVE) << x;

    const std::vector<uint8_t> open = MonsterFrame({{0x210, false, 277, 93, 114, 93, 114, 1, {13}}});
    // The same key arrives again, and the pointer from the first frame sees the new action, so the
    // existing record is updated in place.
    ReceiveCreateMonsterViewport(open.data());
    EXPECT_EQ(gate->Object.CurrentAction, 1);
    for (int x = 92; x <= 95; ++x) EXPECT_FALSE(g_TerrainAttribute[115 * TERRAIN_SIZE + x] & TW_NOMOVE) << x;

    // Outside the siege world the same gate leaves the tiles alone.
    g_MapManager.WorldActive = 31;
    ReceiveCreateMonsterViewport(MonsterFrame({{0x211, false, 277, 67, 114, 67, 114, 1, {}}}).data());
    EXPECT_FALSE(g_TerrainAttribute[115 * TERRAIN_SIZE + 67] & TW_NOMOVE);
}

TEST_F(MonsterViewport, AppearingDragonShowsAtOnceInItsArrivalAction) {
    // Type 44 with the arrival flag gets action 1 and full alpha at once, as in its row of the
    // arrival tests.
    ReceiveCreateMonsterViewport(MonsterFrame({{0x220, true, 44, 30, 30, 35, 30, 1, {}}}).data());
    CHARACTER* dragon = Find(0x220);
    ASSERT_NE(dragon, nullptr);
    EXPECT_EQ(dragon->Object.Type, 641);
    EXPECT_FLOAT_EQ(dragon->Object.Alpha, 1.0f);
    EXPECT_EQ(dragon->Object.CurrentAction, 1);
    EXPECT_EQ(dragon->Moving, 1);  // and sets out for its target tile

    // Without the flag: the same walk, and no arrival action.
    ReceiveCreateMonsterViewport(MonsterFrame({{0x221, false, 44, 40, 40, 43, 40, 1, {}}}).data());
    CHARACTER* walker = Find(0x221);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->Moving, 1);
    EXPECT_GT(walker->Path.StepCount, 1);
    EXPECT_EQ(walker->Object.CurrentAction, 0);
}

TEST_F(MonsterViewport, MonstersOfOthersStandStillInWorlds65To68) {
    g_MapManager.WorldActive = 66;
    // This is the walker's entry from the test above under another key, so the world alone keeps
    // it standing.
    ReceiveCreateMonsterViewport(MonsterFrame({{0x230, false, 44, 40, 40, 43, 40, 1, {}}}).data());
    EXPECT_EQ(Find(0x230)->Moving, 0);
    EXPECT_EQ(Find(0x230)->Path.StepCount, 0);
}

TEST_F(MonsterViewport, SomeNpcModelsFaceAFixedAngle) {
    // Direction 4 would give 135 degrees by the usual steps; this model ignores it and faces 90.
    ReceiveCreateMonsterViewport(MonsterFrame({{0x240, false, 469, 10, 10, 10, 10, 4, {}}}).data());
    EXPECT_EQ(Find(0x240)->Object.Type, 1100);
    EXPECT_FLOAT_EQ(Find(0x240)->Object.Angle[2], 90.0f);
}

TEST_F(MonsterViewport, SummonsAreNamedByTheFactoryOrByMonsterTextAndOwner) {
    // A name with %s takes the owner's name in its place. One without, like Giant, is followed by
    // text 485 and the owner.
    AddNpcName(153, "%s's Spirit");
    AddNpcName(60, "Giant");
    g_TextTable.AddText(485, " of ");
    // 0x12 holds direction 1 in the high nibble, hence angle 0, and PK level 2 in the low one.
    ReceiveCreateSummonViewport(SummonFrame(0x250, false, 153, 10, 10, 0x12, "Alfa").data());
    CHARACTER* spirit = Find(0x250);
    ASSERT_NE(spirit, nullptr);
    EXPECT_STREQ(spirit->Name, "Alfa's Spirit");
    EXPECT_EQ(spirit->Level, 2);
    EXPECT_EQ(spirit->Object.Kind, 1);
    EXPECT_EQ(spirit->PKLevel, 2);
    EXPECT_FLOAT_EQ(spirit->Object.Angle[2], 0.0f);

    // 0x36 is direction 3, hence 90 degrees, and PK level 6. This owner fills all ten bytes of the
    // name field.
    ReceiveCreateSummonViewport(SummonFrame(0x251, false, 60, 12, 12, 0x36, "TenLetters").data());
    CHARACTER* giant = Find(0x251);
    ASSERT_NE(giant, nullptr);
    EXPECT_STREQ(giant->Name, "Giant of TenLetters");
    EXPECT_STREQ(giant->OwnerName, "TenLetters");
    EXPECT_EQ(giant->PKLevel, 6);
    EXPECT_EQ(giant->Level, 1);  // a PK level of 6 or more
    EXPECT_FLOAT_EQ(giant->Object.Angle[2], 90.0f);

    // An owner holding format directives is copied as text.
    ReceiveCreateSummonViewport(SummonFrame(0x252, true, 153, 14, 14, 0x10, "%n%s%x").data());
    EXPECT_STREQ(Find(0x252)->Name, "%n%s%x's Spirit");
    EXPECT_FLOAT_EQ(Find(0x252)->Object.AnimationFrame, 0.0f);

    // A name with its owner's past the record's field is cut there.
    AddNpcName(61, "Great Horned Marsh Strider");
    ReceiveCreateSummonViewport(SummonFrame(0x253, false, 61, 16, 16, 0x10, "TenLetters").data());
    ASSERT_NE(Find(0x253), nullptr);
    // The monster's name has 26 characters and " of " adds 4, so only one letter of the owner
    // fits: the result is cut at 31 characters plus the terminator.
    EXPECT_STREQ(Find(0x253)->Name, "Great Horned Marsh Strider of T");
}

