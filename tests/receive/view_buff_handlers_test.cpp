// Buffs coming and going on characters in view, characters shown for a while, and the small view messages.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <vector>

#include "assets/bmd_model.h"
#include "buff_table_fixture.h"
#include "characters/character_table.h"
#include "characters/character_visuals.h"
#include "characters/passes/equipment_parts.h"
#include "characters/rigged_model.h"
#include "data/class_rules.h"
#include "data/object_records.h"
#include "data/pet_info.h"
#include "data/world_number.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_pool.h"
#include "pets/dark_spirit_pet.h"
#include "receive/combat_handlers.h"
#include "receive/event_handlers.h"
#include "receive/hero_handlers.h"
#include "receive/pet_handlers.h"
#include "receive/viewport_handlers.h"
#include "frame_and_pools.h"

namespace {

using namespace handler_tests;

constexpr int kPlayerModel = 1129;

// The key goes high byte first and the buff takes a single byte, so numbers above 255 cannot be
// sent this way.
std::vector<uint8_t> SkillState(bool add, int key, int buff) {
    return C1({0x07, static_cast<uint8_t>(add ? 1 : 0), static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key),
               static_cast<uint8_t>(buff)});
}

struct TemporaryEntry {
    uint8_t kind;
    uint16_t typeOrClass;  // a player's class byte, or a monster's type
    uint16_t key;
    uint8_t x, y;
    std::vector<uint8_t> buffs;
};

// C2 68 with its entries in the 25 + n byte layout.
std::vector<uint8_t> TemporaryFrame(const std::vector<TemporaryEntry>& entries) {
    std::vector<uint8_t> f = {0xC2, 0, 0, 0x68, static_cast<uint8_t>(entries.size())};
    for (const TemporaryEntry& e : entries) {
        // A player's class is one byte followed by a zero, while any other kind sends its type as
        // two bytes, high byte first.
        const bool player = e.kind == 1;
        f.push_back(e.kind);
        f.push_back(static_cast<uint8_t>(player ? e.typeOrClass : e.typeOrClass >> 8));
        f.push_back(static_cast<uint8_t>(player ? 0 : e.typeOrClass));
        // The top bit is set on each key sent, so 0x301 goes out as 0x83 0x01. The tests look the
        // character up under 0x301, which means the handler has to strip the bit.
        f.push_back(static_cast<uint8_t>((e.key | 0x8000) >> 8));
        f.push_back(static_cast<uint8_t>(e.key));
        f.push_back(e.x);
        f.push_back(e.y);
        f.insert(f.end(), EQUIPMENT_BYTES, 0xFF);
        f.push_back(static_cast<uint8_t>(e.buffs.size()));
        f.insert(f.end(), e.buffs.begin(), e.buffs.end());
    }
    // The length is known only once the entries are in, so the two bytes left at zero are filled
    // last, high byte first.
    f[1] = static_cast<uint8_t>(f.size() >> 8);
    f[2] = static_cast<uint8_t>(f.size());
    return f;
}

class ViewBuffHandlers : public buffs::WithBuffTable {
protected:
    // 205 is the highest number in the table, and the skill state test relies on 206 being absent.
    ViewBuffHandlers() : WithBuffTable({3, 4, 7, 26, 28, 40, 205}) {}
    void SetUp() override {
        WithBuffTable::SetUp();
        m_SavedActions = g_ModelTable[kPlayerModel].ActionCount;
        g_ModelTable[kPlayerModel].ActionCount = 300;
        DeleteCharactersExcept(-1);
        g_pHero = nullptr;
        g_MapManager.WorldActive = 0;
        ClearPools();
    }
    // Besides the characters, the tests write the match state, the guild names and scores and the
    // requested pet, all of them globals, so each is put back to empty here. The base class goes
    // last, as it was set up first.
    void TearDown() override {
        DeleteCharactersExcept(-1);
        g_Characters[MAX_CHARACTERS].Reset();
        g_ModelTable[kPlayerModel].ActionCount = m_SavedActions;
        g_pHero = nullptr;
        g_MapManager.WorldActive = -1;
        ClearPools();
        g_bBattleSoccerActive = 0;
        g_iGuildWarScore[0] = g_iGuildWarScore[1] = 0;
        std::memset(g_BattleSoccerGuildNames, 0, sizeof(g_BattleSoccerGuildNames));
        ClearPetInfoCache();
        WithBuffTable::TearDown();
    }
    // For an unknown key the lookup gives an index that is not below MAX_CHARACTERS. Turning it
    // into null keeps a test from mistaking the slot behind the table for a character.
    static CHARACTER* Find(int key) {
        const int i = FindCharacterByKey(key);
        return i < MAX_CHARACTERS ? &g_Characters[i] : nullptr;
    }
    static CHARACTER* Player(int key, int x = 10, int y = 10) {
        return CreateCharacter(key, kPlayerModel, static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0.0f);
    }
    // The pool keeps records that are no longer live, so the type alone is not enough. The pointer
    // refers into the pool and means nothing after ClearPools.
    static const OBJECT* FirstEffect(int type) {
        for (const OBJECT& e : g_EffectPool)
            if (e.Live && e.Type == type) return &e;
        return nullptr;
    }

private:
    int m_SavedActions = 0;
};

TEST_F(ViewBuffHandlers, SkillStateAddsAndRemovesAndIgnoresNumbersOutsideTheTable) {
    CHARACTER* c = Player(0x201);
    ASSERT_NE(c, nullptr);
    const struct {
        bool add;
        int buff;
        bool after;
    } rows[] = {
        {true, 3, true}, {false, 3, false}, {true, 205, true}, {true, 206, false}, {true, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.buff);
        const std::vector<uint8_t> f = SkillState(row.add, 0x201, row.buff);
        ReceiveSkillState(f.data());
        EXPECT_EQ(c->Object.Buffs.IsBuffed(row.buff), row.after);
    }
    EXPECT_EQ(c->Object.Buffs.GetBuffCount(), 1);  // only 205 stands
}

TEST_F(ViewBuffHandlers, ReAddingABuffRefreshesBuff26OnlyOnTheListedModels) {
    CHARACTER* npc = Player(0x202);
    CHARACTER* other = Player(0x203, 12, 12);
    ASSERT_TRUE(npc && other);
    // Only this character gets a listed model type; the other keeps the player model and serves as
    // the contrast.
    npc->Object.Type = 1014;
    // Buff 40 is put on directly, so the first message already finds it there and counts as adding
    // it again.
    npc->Object.Buffs.RegisterBuff(40);
    other->Object.Buffs.RegisterBuff(40);
    const std::vector<uint8_t> again = SkillState(true, 0x202, 40);
    ReceiveSkillState(again.data());
    // Without buff 26 the refresh leaves it off again, with it the buff stays.
    EXPECT_FALSE(npc->Object.Buffs.IsBuffed(26));
    EXPECT_TRUE(npc->Object.Buffs.IsBuffed(40));
    npc->Object.Buffs.RegisterBuff(26);
    ReceiveSkillState(again.data());
    EXPECT_TRUE(npc->Object.Buffs.IsBuffed(26));
    const std::vector<uint8_t> otherAgain = SkillState(true, 0x203, 40);
    ReceiveSkillState(otherAgain.data());
    // A count of 1 means buff 40 alone, so the repeated message did not bring buff 26 to a model
    // outside the list.
    EXPECT_EQ(other->Object.Buffs.GetBuffCount(), 1);
}

TEST_F(ViewBuffHandlers, Buff28HidesTheMarkAndAShortFrameChangesNothing) {
    CHARACTER* c = Player(0x204);
    ASSERT_NE(c, nullptr);
    c->MarkKind = 2;
    const std::vector<uint8_t> add = SkillState(true, 0x204, 28);
    ReceiveSkillState(add.data());
    EXPECT_EQ(c->MarkKind, 5);
    std::vector<uint8_t> cut = SkillState(true, 0x204, 7);
    // The last byte is the buff number. The length byte is lowered with it, so the handler meets a
    // consistent frame that is too short.
    cut.pop_back();
    cut[1] = static_cast<uint8_t>(cut.size());
    ReceiveSkillState(cut.data());
    EXPECT_FALSE(c->Object.Buffs.IsBuffed(7));
    // The slot behind the table is checked too, because a write after a failed lookup would land
    // there and show on no character.
    EXPECT_FALSE(g_Characters[MAX_CHARACTERS].Object.Buffs.HasAnyBuff());
}

TEST_F(ViewBuffHandlers, InZivadIvodovOnlyTheHerosOwnBuffsAreApplied) {
    CHARACTER* hero = Player(0x205);
    CHARACTER* other = Player(0x206, 12, 12);
    ASSERT_TRUE(hero && other);
    g_pHero = hero;
    g_MapManager.WorldActive = 19;
    ApplyCharacterBuffState(4, &hero->Object, 0);
    ApplyCharacterBuffState(4, &other->Object, 0);
    EXPECT_TRUE(hero->Object.Buffs.IsBuffed(4));
    EXPECT_FALSE(other->Object.Buffs.IsBuffed(4));
    // The same call on the same character now works, which proves that world 19 was the reason for
    // the refusal.
    g_MapManager.WorldActive = 0;
    ApplyCharacterBuffState(4, &other->Object, 0);
    EXPECT_TRUE(other->Object.Buffs.IsBuffed(4));
}

TEST_F(ViewBuffHandlers, TemporaryEntriesAreTwentyFivePlusTheirBuffsAndLiveFor150Ticks) {
    const std::vector<uint8_t> f = TemporaryFrame({{1, 0x20, 0x301, 20, 21, {3, 4}},
                                                   {9, 0, 0x302, 22, 23, {5}},  // unknown kind, stepped over
                                                   {1, 0x00, 0x303, 24, 25, {}}});
    // The header is 5 bytes, and the entries are 25 plus 2, 1 and 0 buffs, 83 bytes in all. An
    // entry without buffs has 8 fixed bytes, so the equipment takes 17.
    ASSERT_EQ(f.size(), 5u + 27u + 26u + 25u);
    ReceiveTemporaryViewport(f.data());
    CHARACTER* a = Find(0x301);
    // The third entry can only be found if the unknown one was stepped over by its full 26 bytes,
    // its buff included.
    CHARACTER* c = Find(0x303);
    ASSERT_TRUE(a && c);
    EXPECT_EQ(Find(0x302), nullptr);
    EXPECT_STREQ(a->Name, "   ");
    // The entry was sent as kind 1, yet the character is kept as kind 128.
    EXPECT_EQ(a->Object.Kind, 128);
    EXPECT_EQ(a->Class, CCharacterManager::ClassFromServerByte(0x20));
    EXPECT_TRUE(a->Object.Buffs.IsBuffed(3));
    EXPECT_TRUE(a->Object.Buffs.IsBuffed(4));
    EXPECT_EQ(a->DeleteCountdown, 150);
    EXPECT_EQ(c->PositionX, 24);
    EXPECT_EQ(c->TargetY, 25);
    EXPECT_FALSE(c->Object.Buffs.HasAnyBuff());
}

TEST_F(ViewBuffHandlers, TemporaryEntriesPastTheFrameAreNotRead) {
    std::vector<uint8_t> f = TemporaryFrame({{1, 0, 0x311, 5, 5, {}}, {1, 0, 0x312, 6, 6, {1, 2, 3}}});
    // The count of 40 must not be trusted: the frame holds 5 + 25 + 28 = 58 bytes, and 56 after
    // the cut. The first entry is whole and is applied; the second is dropped entirely rather than
    // created with the one buff that is left.
    f[4] = 40;  // announces more than it holds
    f.resize(f.size() - 2);  // the second entry's buffs cut
    f[1] = static_cast<uint8_t>(f.size() >> 8);
    f[2] = static_cast<uint8_t>(f.size());
    ReceiveTemporaryViewport(f.data());
    EXPECT_NE(Find(0x311), nullptr);
    EXPECT_EQ(Find(0x312), nullptr);
}

TEST_F(ViewBuffHandlers, SkillCountSetsTheChargeOnlyForKind40) {
    CHARACTER* c = Player(0x207);
    ASSERT_NE(c, nullptr);
    // Kind 39 goes first, while the level is still 0, so a handler that ignores the kind would
    // show a 3 here.
    const std::vector<uint8_t> other = C1({0xBA, 0x02, 0x07, 39, 3});
    ReceiveSkillCount(other.data());
    EXPECT_EQ(c->Object.PowerLevel, 0);
    const std::vector<uint8_t> charge = C1({0xBA, 0x02, 0x07, 40, 3});
    ReceiveSkillCount(charge.data());
    EXPECT_EQ(c->Object.PowerLevel, 3);
}

// The charge level the skill count message sets is the one the charge actions show: level + 1 glows
// at every second bone of the body while action 72 runs.
class ChargeGlows : public ViewBuffHandlers {
protected:
    // The base prepares the table and the pools first. The glows are placed at bones, so a model
    // with a skeleton has to be loaded on top of that.
    void SetUp() override {
        ViewBuffHandlers::SetUp();
        chartest::LoadRiggedModel(kPlayerModel);
        ClearParticles();
    }
    void TearDown() override {
        ClearParticles();
        // The model is released before the base's TearDown runs, so the saved action count is
        // written last and stands.
        g_ModelTable[kPlayerModel].Release();
        ViewBuffHandlers::TearDown();
    }
    static int Glows() {
        int n = 0;
        for (const Particle& p : g_ParticlePool) n += p.Live && p.Type == 32002;
        return n;
    }
};

TEST_F(ChargeGlows, TheSkillCountsChargeLevelIsTheOneTheChargeActionShows) {
    CHARACTER* c = Player(0x20A);
    ASSERT_NE(c, nullptr);
    OBJECT& o = c->Object;
    // These are eleven bones, so the levels 2, 0 and 3 give 33, 11 and 44 glows. Going down to 0
    // in between shows that a message replaces the level instead of adding to it.
    const int bones = (chartest::kRiggedBones + 1) / 2;  // 0, 2, ... 20
    for (int level : {2, 0, 3}) {
        const std::vector<uint8_t> charge = C1({0xBA, 0x02, 0x0A, 40, static_cast<uint8_t>(level)});
        ReceiveSkillCount(charge.data());
        o.Visible = 1;
        o.CurrentAction = 72;
        // The pool is emptied just before the update, so the count holds the glows of this one
        // update only.
        ClearParticles();
        UpdateCharacterVisuals(c, &o);
        EXPECT_EQ(Glows(), bones * (level + 1)) << level;
    }
}

TEST_F(ViewBuffHandlers, BattleSoccerScoreStoresBothSidesAndItsEndStillMarksTheHerosTile) {
    CHARACTER* hero = Player(0x208, 30, 40);
    ASSERT_NE(hero, nullptr);
    g_pHero = hero;
    // With the two header bytes in front, the first name lies at 4 to 11 and its score at 12, the
    // second name at 13 to 20 and its score at 21.
    std::vector<uint8_t> body = {0xF3, 0x23};
    const char first[] = "Longname", second[] = "Short";
    // Eight letters fill the field and leave no room for a terminating zero, so the stored name
    // needs one of its own to compare equal. The shorter name is padded with zeros.
    body.insert(body.end(), first, first + 8);
    body.push_back(7);
    char padded[8] = {};
    std::memcpy(padded, second, sizeof(second) - 1);
    body.insert(body.end(), padded, padded + 8);
    body.push_back(2);
    std::vector<uint8_t> f = C1(body);
    ReceiveBattleSoccerScore(f.data());
    EXPECT_EQ(g_bBattleSoccerActive, 1);
    EXPECT_STREQ(g_BattleSoccerGuildNames[0], "Longname");
    EXPECT_STREQ(g_BattleSoccerGuildNames[1], "Short");
    EXPECT_EQ(g_iGuildWarScore[0], 7);
    EXPECT_EQ(g_iGuildWarScore[1], 2);
    // Offset 12 is the first side's score, and 255 there ends the match instead of counting as a
    // score.
    f[12] = 255;
    // Clearing the pools makes sure that the mark found below comes from the closing message.
    ClearPools();
    ReceiveBattleSoccerScore(f.data());
    EXPECT_EQ(g_bBattleSoccerActive, 0);
    const OBJECT* mark = FirstEffect(32212);
    ASSERT_NE(mark, nullptr);
    // A tile is 100 units wide and the mark sits at its centre: tile 30 gives 30 * 100 + 50 =
    // 3050, and tile 40 gives 4050.
    EXPECT_FLOAT_EQ(mark->Position[0], 3050.0f);
    EXPECT_FLOAT_EQ(mark->Position[1], 4050.0f);
}

TEST_F(ViewBuffHandlers, PetInfoBuildsTheRecordFromItsOffsets) {
    // An item in another window (code 0x22, slot 0x33): only the last answer takes the record.
    const std::vector<uint8_t> f = C1({0xA9, 1, 0x22, 0x33, 9, 0, 0x10, 0x27, 0, 0, 55});
    ClearPetInfoCache();
    ReceivePetInfo(f.data());
    EXPECT_EQ(g_RequestedPetInfo.type, 1);
    EXPECT_EQ(g_RequestedPetInfo.level, 9);
    // The four bytes 10 27 00 00 are read low byte first, 0x2710, which is 10000.
    EXPECT_EQ(g_RequestedPetInfo.experience, 10000);
    EXPECT_EQ(g_RequestedPetInfo.life, 55);
    // No bytes of the message carry this figure, so it has to be worked out while the record is
    // built.
    EXPECT_EQ(g_RequestedPetInfo.nextExperience, 20 * 1000 * 100);
    ClearPetInfoCache();
    std::vector<uint8_t> cut = f;
    cut.pop_back();
    cut[1] = static_cast<uint8_t>(cut.size());
    ReceivePetInfo(cut.data());
    // -1 is the type of an emptied record, so the frame without its life byte left nothing behind,
    // not even the fields that had arrived.
    EXPECT_EQ(g_RequestedPetInfo.type, -1);
}

TEST_F(ViewBuffHandlers, SwornEntriesSetTeamRankAndMarkAndStopAtTheFrame) {
    CHARACTER* a = Player(0x209);
    CHARACTER* b = Player(0x20A, 12, 12);
    ASSERT_TRUE(a && b);
    // Three entries are announced and two follow, so the frame ends at 6 + 2 * 16 = 38 bytes and
    // reading has to stop there.
    std::vector<uint8_t> f = {0xC2, 0, 0, 0xF8, 0x05, 3};
    // One key has its top bit set and the other has not; both must find their character, 0x8209 as
    // 0x209.
    for (const auto& [key, team, rank, mark] : std::vector<std::tuple<int, int, int, int>>{{0x8209, 2, 4, 1},
                                                                                         {0x020A, 3, 6, 0}}) {
        uint8_t entry[16] = {};
        entry[0] = static_cast<uint8_t>(team);
        entry[1] = static_cast<uint8_t>(key >> 8);
        entry[2] = static_cast<uint8_t>(key);
        entry[8] = static_cast<uint8_t>(rank);
        entry[12] = static_cast<uint8_t>(mark);
        f.insert(f.end(), entry, entry + 16);
    }
    f[1] = static_cast<uint8_t>(f.size() >> 8);
    f[2] = static_cast<uint8_t>(f.size());
    ReceiveViewportSwornInfo(f.data());
    EXPECT_EQ(a->SwornFaction, 2);
    EXPECT_EQ(a->SwornRank, 4);
    EXPECT_EQ(a->SwornMark, 1);
    EXPECT_EQ(b->SwornFaction, 3);
    EXPECT_EQ(b->SwornRank, 6);
    EXPECT_EQ(g_Characters[MAX_CHARACTERS].SwornFaction, 0);  // the third, announced entry is not there
}

}  // namespace
