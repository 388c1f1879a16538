// Players in view, their equipment changes and actions, and the relocation and world-state messages
// that need no world loaded.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "fakes/fake_calls.h"
#include "characters/character_table.h"
#include "characters/path_finder.h"
#include "core/math_3d.h"
#include "characters/passes/equipment_parts.h"
#include "core/scene_state.h"
#include "data/class_rules.h"
#include "data/object_records.h"
#include "data/portal_positions.h"
#include "data/world_number.h"
#include "effects/effect_queries.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/world/weather.h"
#include "net/game_session.h"
#include "net/map_server_change.h"
#include "receive/chat_handlers.h"
#include "receive/combat_handlers.h"
#include "receive/viewport_handlers.h"
#include "receive/world_handlers.h"
#include "net/net_test_support.h"
#include "net/request_wire.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "support/display.h"
#include "support/map_name_pictures.h"
#include "support/said_boxes.h"
#include "support/started_window_system.h"
#include "world/terrain_grids.h"
#include "world_behaviours/world_hooks.h"
#include "data/text_table.h"
#include "characters/events/holiday_events.h"
#include "effects/effect_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "ui/login/ui_map_name.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "receive/guild_handlers.h"
#include "ui/windows/social/guild_info_window.h"
#include "data/hero_attributes.h"
#include "data/master_level.h"

namespace {

// Index of the player's entry in g_ModelTable, whose ActionCount the fixture sets. Item model
// types start elsewhere: the equipment tests expect item type + 1137.
constexpr int kPlayerModel = 1129;

// One player of a C2 12 frame in plain values; PlayerFrame packs it. The direction counts from 1
// in steps of 45 degrees, so 1 gives angle 0, 3 gives 90 and 5 gives 180.
struct PlayerEntry {
    uint16_t key;
    bool appear;
    uint8_t x, y;
    uint8_t classByte;
    const char* name;
    uint8_t targetX, targetY;
    uint8_t direction;
    std::vector<uint8_t> buffs;
};

// C2 12 with the entries in the 36 + n byte layout.
std::vector<uint8_t> PlayerFrame(const std::vector<PlayerEntry>& entries) {
    // The two length bytes stay 0 until all entries are in, because buffs make the size variable.
    // The fifth byte is the entry count.
    std::vector<uint8_t> f = {0xC2, 0, 0, 0x12, static_cast<uint8_t>(entries.size())};
    for (const PlayerEntry& e : entries) {
        // Bit 15 of the key carries the appear flag, so key 0x110 with appear set travels as 0x81
        // 0x10. Keys therefore have to stay below 0x8000.
        const uint16_t key = static_cast<uint16_t>(e.key | (e.appear ? 0x8000 : 0));
        f.push_back(static_cast<uint8_t>(key >> 8));
        f.push_back(static_cast<uint8_t>(key));
        f.push_back(e.x);
        f.push_back(e.y);
        f.push_back(e.classByte);
        f.insert(f.end(), EQUIPMENT_BYTES, 0xFF);
        // The name field is ten bytes padded with zeros. strnlen caps the copy at ten, and a name
        // of exactly ten letters goes out without a terminator.
        char name[10] = {};
        std::memcpy(name, e.name, strnlen(e.name, sizeof name));
        f.insert(f.end(), name, name + 10);
        f.push_back(e.targetX);
        f.push_back(e.targetY);
        // Direction in the high nibble, player-kill level in the low one. The level is fixed at 2,
        // which the first test reads back as PKLevel.
        f.push_back(static_cast<uint8_t>(e.direction << 4 | 2));
        f.push_back(static_cast<uint8_t>(e.buffs.size()));
        f.insert(f.end(), e.buffs.begin(), e.buffs.end());
    }
    // The length is big-endian and counts the header: two entries, one with three buffs, make 80
    // bytes, written as 0x00 0x50.
    f[1] = static_cast<uint8_t>(f.size() >> 8);
    f[2] = static_cast<uint8_t>(f.size());
    return f;
}

// One player shown as a monster, for a C2 45 frame. It differs from PlayerEntry in the two-byte
// monster type and in having no direction, which TransformFrame fixes for all entries.
struct TransformEntry {
    uint16_t key;
    bool appear;
    uint8_t x, y;
    uint16_t type;
    const char* name;
    uint8_t targetX, targetY;
    uint8_t classByte;
    std::vector<uint8_t> buffs;
};

// C2 45 with the entries in the 38 + n byte layout.
std::vector<uint8_t> TransformFrame(const std::vector<TransformEntry>& entries) {
    std::vector<uint8_t> f = {0xC2, 0, 0, 0x45, static_cast<uint8_t>(entries.size())};
    for (const TransformEntry& e : entries) {
        const uint16_t key = static_cast<uint16_t>(e.key | (e.appear ? 0x8000 : 0));
        // The monster type follows the tile, high byte first. The class byte, which comes right
        // after the tile in a C2 12 entry, moves behind the direction byte here.
        f.insert(f.end(), {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), e.x, e.y,
                           static_cast<uint8_t>(e.type >> 8), static_cast<uint8_t>(e.type)});
        char name[10] = {};
        std::memcpy(name, e.name, strnlen(e.name, sizeof name));
        f.insert(f.end(), name, name + 10);
        // The fixed byte is 0x34: direction 3, which the handler turns into 90 degrees, and
        // player-kill level 4.
        f.insert(f.end(), {e.targetX, e.targetY, static_cast<uint8_t>(3 << 4 | 4), e.classByte});
        f.insert(f.end(), EQUIPMENT_BYTES, 0xFF);
        // The buff count is the last fixed byte of the entry, so an entry takes 38 bytes plus one
        // for each buff, and a reader must add the count to find the next entry.
        f.push_back(static_cast<uint8_t>(e.buffs.size()));
        f.insert(f.end(), e.buffs.begin(), e.buffs.end());
    }
    f[1] = static_cast<uint8_t>(f.size() >> 8);
    f[2] = static_cast<uint8_t>(f.size());
    return f;
}

// Gives each test an empty character table, no hero and world 0, and puts the globals it touched
// back afterwards. Handlers work on global state, so whatever a test changes beyond this it has to
// restore itself.
class ViewportHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        // 300 lies above the highest action the tests expect, 255. With a count of 0, which
        // TearDown leaves behind, the expected actions would not exist for the model.
        g_ModelTable[kPlayerModel].ActionCount = 300;  // SetAction only asks whether the action exists
        // -1 is no key the tests use, so no character is spared and the table starts empty.
        DeleteCharactersExcept(-1);
        g_pHero = nullptr;
        g_MapManager.WorldActive = 0;
        // Several tests overwrite g_HeroKey to make one of their characters the hero, and TearDown
        // puts this value back.
        m_SavedHeroKey = g_HeroKey;
    }
    void TearDown() override {
        // A hero key left on a test's walker would make its moves the hero's in the next test.
        g_HeroKey = m_SavedHeroKey;
        DeleteCharactersExcept(-1);
        // The record behind the last table slot is the spare that messages with unknown keys write
        // to. It is reset on its own so that one test's action or weapon does not show up in
        // another.
        g_Characters[MAX_CHARACTERS].Reset();
        g_ModelTable[kPlayerModel].ActionCount = 0;
        g_pHero = nullptr;
        g_MapManager.WorldActive = -1;
    }
    // FindCharacterByKey answers an unknown key with MAX_CHARACTERS, which is the index of the
    // spare record. Turning that into nullptr keeps a check for a removed player from reading the
    // spare as if it were found.
    static CHARACTER* Find(int key) {
        const int i = FindCharacterByKey(key);
        return i < MAX_CHARACTERS ? &g_Characters[i] : nullptr;
    }
    uint16_t m_SavedHeroKey = 0;
};

TEST_F(ViewportHandlers, BuffsLengthenTheEntryAndTheNextOneStartsBehindThem) {
    // The first entry has three buffs and the second none, so a reader stepping by a fixed 36
    // bytes would start the second entry three bytes early and get its key, name and tile wrong.
    const std::vector<uint8_t> f = PlayerFrame({{0x101, false, 10, 11, 0x20, "Alder", 10, 11, 1, {3, 4, 5}},
                                                {0x102, false, 40, 41, 0x00, "Birch", 40, 41, 5, {}}});
    ASSERT_EQ(f.size(), 5u + 39u + 36u);
    ReceiveCreatePlayerViewport(f.data(), static_cast<int>(f.size()));
    CHARACTER* a = Find(0x101);
    CHARACTER* b = Find(0x102);
    ASSERT_TRUE(a && b);
    EXPECT_STREQ(a->Name, "Alder");
    EXPECT_STREQ(b->Name, "Birch");
    EXPECT_EQ(b->PositionX, 40);
    EXPECT_EQ(b->PositionY, 41);
    EXPECT_FLOAT_EQ(b->Object.Angle[2], 180.0f);  // direction 5
    // The low nibble of the direction byte, fixed at 2 by PlayerFrame.
    EXPECT_EQ(b->PKLevel, 2);
    EXPECT_EQ(b->Object.Kind, 1);
    EXPECT_EQ(a->Class, CCharacterManager::ClassFromServerByte(0x20));
}

TEST_F(ViewportHandlers, EntriesPastTheFrameEndAndTheMakersNameAreSkipped) {
    // The first name has one letter more than the one the transform test uses and is skipped as
    // well, so the comparison is not of the whole name. The skipped entry still has to be stepped
    // over for Cedar to be found.
    std::vector<uint8_t> f = PlayerFrame({{0x103, false, 5, 5, 0, "halvornX", 5, 5, 1, {}},
                                          {0x104, false, 6, 6, 0, "Cedar", 6, 6, 1, {}},
                                          {0x105, false, 7, 7, 0, "Dogwood", 7, 7, 1, {1, 2}}});
    // The count byte says nine although three entries follow, so the handler has to stop at the
    // end of the frame and not at the count.
    f[4] = 9;                   // announces more than it holds
    // The third entry announces two buffs and now holds one. It is dropped whole: no player is
    // made from its intact first 36 bytes.
    f.resize(f.size() - 1);     // the last entry's buffs cut
    // The header length is brought in line with the shortened buffer, so the cut entry is what is
    // under test and not a length that disagrees with the data.
    f[1] = static_cast<uint8_t>(f.size() >> 8);
    f[2] = static_cast<uint8_t>(f.size());
    ReceiveCreatePlayerViewport(f.data(), static_cast<int>(f.size()));
    EXPECT_EQ(Find(0x103), nullptr);
    EXPECT_NE(Find(0x104), nullptr);
    EXPECT_EQ(Find(0x105), nullptr);
}

TEST_F(ViewportHandlers, AppearingPlayerArrivesAtItsTileCentreUnseen) {
    // Class byte state 1: the teleport arrival; the appear flag places it at the tile centre.
    const std::vector<uint8_t> f = PlayerFrame({{0x110, true, 30, 31, 0x01, "Elm", 33, 34, 1, {}}});
    ReceiveCreatePlayerViewport(f.data(), static_cast<int>(f.size()));
    CHARACTER* c = Find(0x110);
    ASSERT_NE(c, nullptr);
    // Action 151 comes from the low part of the class byte, state 1; the appear flag alone does
    // not carry it.
    EXPECT_EQ(c->Object.CurrentAction, 151);
    EXPECT_FLOAT_EQ(c->Object.Alpha, 0.0f);
    // A tile is 100 units wide, so the centre of tile 30 is 30 * 100 + 50 = 3050.
    EXPECT_FLOAT_EQ(c->Object.Position[0], 3050.0f);
    EXPECT_FLOAT_EQ(c->Object.Position[1], 3150.0f);
    // The target tile 33, 34 differs from the tile it stands on, yet it does not set off: the
    // target is stored and the arrival comes first.
    EXPECT_EQ(c->Moving, 0);
    EXPECT_EQ(c->TargetX, 33);
}

TEST_F(ViewportHandlers, StatesStartTheirActionsByClassCode) {
    // The low bits of the class byte are the state and the high bits the class. 0x42 and 0xA3 get
    // 235 and 240, the same actions that class codes 2 and 5 get in ActionCodesByClassCode. -1
    // marks a state that starts none of these actions.
    const struct {
        uint8_t classByte;
        int action;
    } cases[] = {
        {0x02, 233}, {0x42, 235}, {0x03, 239}, {0xA3, 240}, {0x04, 237}, {0x44, 238}, {0x05, -1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(int(k.classByte));
        // The same key is used in each round, so the player is re-created over the one before. The
        // stateless row comes last, right after 238, and would fail if the earlier action were
        // carried over.
        const std::vector<uint8_t> f = PlayerFrame({{0x120, false, 9, 9, k.classByte, "Fir", 9, 9, 1, {}}});
        ReceiveCreatePlayerViewport(f.data(), static_cast<int>(f.size()));
        CHARACTER* c = Find(0x120);
        ASSERT_NE(c, nullptr);
        if (k.action >= 0) EXPECT_EQ(c->Object.CurrentAction, k.action);
        else EXPECT_TRUE(c->Object.CurrentAction < 233 || c->Object.CurrentAction > 240);
    }
}

// The same key arriving again rebuilds the character, and this checks which fields survive. The
// guild fields and the kill count survive for both players, ControlFlags for the hero alone; a
// transform frame differs and keeps ControlFlags for others too.
TEST_F(ViewportHandlers, RecreatedPlayersKeepGuildAndOnlyTheHeroKeepsAuthority) {
    CHARACTER* hero = CreateCharacter(0x130, kPlayerModel, 1, 1, 0);
    // The hero is told apart by this pointer here; the test leaves g_HeroKey alone.
    g_pHero = hero;
    CHARACTER* other = CreateCharacter(0x131, kPlayerModel, 2, 2, 0);
    // Both get identical values, so a difference after the frame can come only from one of them
    // being the hero.
    for (CHARACTER* c : {hero, other}) {
        c->ControlFlags = 5;
        c->GuildIndex = 7;
        c->GuildStatus = 0x80;
        c->GuildKind = 2;
        c->GuildRelationship = 4;
        c->KillCount = 3;
    }
    const std::vector<uint8_t> f = PlayerFrame({{0x130, false, 1, 1, 0, "Hero", 1, 1, 1, {}},
                                                {0x131, false, 2, 2, 0, "Gorse", 2, 2, 1, {}}});
    ReceiveCreatePlayerViewport(f.data(), static_cast<int>(f.size()));
    // The old pointers are still read after the frame, which works because a re-created player
    // takes its former record in the table.
    EXPECT_EQ(hero->ControlFlags, 5);
    EXPECT_EQ(other->ControlFlags, 0);
    for (CHARACTER* c : {hero, other}) {
        EXPECT_EQ(c->GuildIndex, 7);
        EXPECT_EQ(c->GuildStatus, 0x80);
        EXPECT_EQ(c->GuildKind, 2);
        EXPECT_EQ(c->GuildRelationship, 4);
        EXPECT_EQ(c->KillCount, 3);
    }
}

TEST_F(ViewportHandlers, DeleteMessageRemovesThePlayersAndAnUnknownKeyOnlyTheSpare) {
    CreateCharacter(0x140, kPlayerModel, 1, 1, 0);
    CreateCharacter(0x141, kPlayerModel, 2, 2, 0);
    // Two keys follow the count. 0x8140 has bit 15 set, which is ignored, so it removes 0x140;
    // 0x7F00 belongs to nobody and must leave 0x141 in place.
    const uint8_t f[] = {0xC1, 8, 0x14, 2, 0x81, 0x40, 0x7F, 0x00};
    ReceiveDeleteCharacterViewport(f);
    EXPECT_EQ(Find(0x140), nullptr);
    EXPECT_NE(Find(0x141), nullptr);
}

// Builds a C1 25 frame of 17 bytes. The item type is spread over three arguments: the low eight
// bits in index, bit 8 as 0x80 of byte3, and the group times 512 on top. Bytes left at 0 are not
// used by these tests.
std::vector<uint8_t> EquipmentFrame(uint16_t key, uint8_t index, uint8_t slotAndLevel, uint8_t byte3,
                                    uint8_t ancient, uint8_t group) {
    std::vector<uint8_t> f(17, 0);
    f[0] = 0xC1;
    f[1] = 17;
    f[2] = 0x25;
    f[3] = static_cast<uint8_t>(key >> 8);
    f[4] = static_cast<uint8_t>(key);
    f[5] = index;
    // High nibble the slot, low nibble a level code that is not the level itself: code 1 means
    // level 3 and code 7 means level 15.
    f[6] = slotAndLevel;
    f[8] = byte3;
    f[9] = ancient;
    f[10] = static_cast<uint8_t>(group << 4);
    return f;
}

TEST_F(ViewportHandlers, EquipmentChangesTheSlotsPart) {
    CHARACTER* c = CreateCharacter(0x150, kPlayerModel, 5, 5, 0);
    c->Class = 3;
    const int skin = CCharacterManager::GetSkinIndex(3);
    // Type 8191 (group 15, index 511) empties slot 3: the class's default armour.
    c->BodyPart[2].Type = 1234;
    // Index 0xFF with 0x80 in byte 3 is 511, and 15 * 512 + 511 = 8191. Part 2 held 1234 before,
    // so a handler that did nothing would be noticed.
    ReceiveChangeEquipment(EquipmentFrame(0x150, 0xFF, 0x30, 0x80, 0, 15).data());
    // Armour slot 3 lands in BodyPart[2] and slot 6 below in BodyPart[5]: the part index is the
    // slot less one. Emptying a slot gives the bare look of the class's skin, not a part without a
    // model.
    EXPECT_EQ(c->BodyPart[2].Type, MODEL_DEFAULT_ARMOUR + skin);
    // Pins the constant itself to 9379, since the line before would pass with whatever value it
    // had.
    EXPECT_EQ(MODEL_DEFAULT_ARMOUR + skin, 9379 + skin);
    // Boots (slot 6) of group 11, index 4, level code 7, excellent bits 5, ancient 9.
    ReceiveChangeEquipment(EquipmentFrame(0x150, 4, 0x67, 0x05, 9, 11).data());
    // 11 * 512 + 4 = 5636 is the item type, and adding 1137 gives model 6773.
    EXPECT_EQ(c->BodyPart[5].Type, 11 * 512 + 4 + 1137);
    EXPECT_EQ(c->BodyPart[5].Level, 15);
    EXPECT_EQ(c->BodyPart[5].Option1, 5);
    EXPECT_EQ(c->BodyPart[5].ExtOption, 9);
    // Right hand with bit 8 of the index from byte 3.
    ReceiveChangeEquipment(EquipmentFrame(0x150, 0x02, 0x01, 0x80, 0, 0).data());
    // Slot 0 is the right hand. Index 0x02 plus bit 8 gives 0x102 = 258, so the model is 1395.
    EXPECT_EQ(c->Weapon[0].Type, 0x102 + 1137);
    EXPECT_EQ(c->Weapon[0].Level, 3);
    // Slot 9 changes no part.
    CHARACTER before = *c;
    // 0x95 is slot 9 with level code 5. The copy taken just before holds the parts as the earlier
    // messages left them, so the comparison shows that none of the four checked parts moved.
    ReceiveChangeEquipment(EquipmentFrame(0x150, 1, 0x95, 0, 0, 1).data());
    EXPECT_EQ(c->Weapon[0].Type, before.Weapon[0].Type);
    EXPECT_EQ(c->BodyPart[5].Type, before.BodyPart[5].Type);
    EXPECT_EQ(c->Wing.Type, before.Wing.Type);
    EXPECT_EQ(c->Helper.Type, before.Helper.Type);
}

// A new left-hand item ends the book's ribbons and glow and the creatures of the summoner's old one;
// the effects of others and the curse marks stay.
TEST_F(ViewportHandlers, ALeftHandChangeEndsTheSummonersEquipmentEffects) {
    CHARACTER* c = CreateCharacter(0x151, kPlayerModel, 5, 5, 0);
    CHARACTER* other = CreateCharacter(0x152, kPlayerModel, 6, 6, 0);
    // Each kept row differs from the removed ones in one respect: 434/1 in its subtype, the second
    // 433/0 in its owner, 431/0 in its type. Together they show that all three have to match
    // before an effect is ended.
    const struct {
        int type, subType;
        bool own, removed;
    } effects[] = {{432, 3, true, true},  {433, 0, true, true},   {434, 0, true, true}, {435, 0, true, true},
                   {434, 1, true, false}, {433, 0, false, false}, {431, 0, true, false}};
    for (int i = 0; i < static_cast<int>(sizeof(effects) / sizeof(effects[0])); ++i) {
        // The pool records are filled by hand. NoteEffectOwner is given nothing but the record, so
        // it has to run after Owner is set.
        OBJECT& e = g_EffectPool[i];
        e.Live = 1;
        e.Type = effects[i].type;
        e.Skin = effects[i].subType;
        e.Owner = effects[i].own ? &c->Object : &other->Object;
        NoteEffectOwner(&e);
    }
    // The same pattern for ribbons: 322/14 on the summoner goes, another subtype or another target
    // stays.
    const struct {
        int type, subType;
        bool own, removed;
    } ribbons[] = {{322, 14, true, true}, {322, 13, true, false}, {322, 14, false, false}};
    for (int i = 0; i < 3; ++i) {
        RibbonTrail& r = g_RibbonPool[i];
        r.Live = 1;
        r.Type = ribbons[i].type;
        r.SubType = ribbons[i].subType;
        r.Target = ribbons[i].own ? &c->Object : &other->Object;
        NoteRibbonTarget(&r);
    }
    // 0x10 is slot 1, the left hand, with level code 0; the item is group 5, index 4.
    ReceiveChangeEquipment(EquipmentFrame(0x151, 4, 0x10, 0, 0, 5).data());
    for (int i = 0; i < static_cast<int>(sizeof(effects) / sizeof(effects[0])); ++i)
        EXPECT_EQ(g_EffectPool[i].Live == 0, effects[i].removed) << effects[i].type << "/" << effects[i].subType;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g_RibbonPool[i].Live == 0, ribbons[i].removed) << i;
    // The pools are global and the fixture does not empty them. Without this the records would
    // stay live and point at characters that TearDown deletes.
    for (int i = 0; i < 8; ++i) g_EffectPool[i].Live = 0;
    for (int i = 0; i < 3; ++i) g_RibbonPool[i].Live = 0;
}

// A nine-byte C1 18 frame with the direction before the action code; the last two bytes are left
// at 0.
std::vector<uint8_t> ActionFrame(uint16_t key, uint8_t direction, uint8_t code) {
    return {0xC1, 9, 0x18, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), direction, code, 0, 0};
}

TEST_F(ViewportHandlers, ActionCodesByClassCode) {
    // restart: the gesture restarts the object's gesture counter; every other code leaves it.
    const struct {
        // The class decides for codes 128 and 129: 129 gives 240 for class 5 and 239 for class 0.
        // Codes 100 and 200 pass through as the action itself, while 126 maps to 5. Here cls is
        // the client's class code, not the server's class byte.
        uint8_t cls;
        uint8_t code;
        int action;
        bool restart;
    } cases[] = {
        {5, 129, 240, false}, {0, 129, 239, false}, {2, 128, 235, false}, {1, 145, 215, false},
        {0, 146, 217, false}, {0, 155, 226, false}, {0, 100, 100, false}, {0, 126, 5, false},
        {0, 18, 186, false},  {0, 156, 241, true},  {0, 157, 242, true},  {0, 158, 243, true},
        {0, 160, 243, true},  {0, 161, 244, true},  {0, 163, 244, true},  {0, 164, 254, false},
        {0, 165, 255, false}, {0, 200, 200, false},
    };
    CHARACTER* c = CreateCharacter(0x160, kPlayerModel, 5, 5, 0);
    for (const auto& k : cases) {
        SCOPED_TRACE(int(k.code));
        c->Class = k.cls;
        // Action 0 is not expected in any row, so a code that set nothing would fail. The 77 in
        // the counter likewise tells a restart, which gives 0, from a counter left alone.
        c->Object.CurrentAction = 0;
        c->Object.StepCounter = 77;
        ReceiveAction(ActionFrame(0x160, 3, k.code).data(), 9);
        EXPECT_EQ(c->Object.CurrentAction, k.action);
        EXPECT_FLOAT_EQ(c->Object.Angle[2], 90.0f);
        EXPECT_EQ(c->Object.StepCounter, k.restart ? 0 : 77);
    }
}

TEST_F(ViewportHandlers, ActionStopsAWalkerAtItsTargetTile) {
    CHARACTER* c = CreateCharacter(0x161, kPlayerModel, 5, 5, 0);
    c->Moving = 1;
    c->TargetX = 9;
    c->TargetY = 12;
    // A position that belongs to neither tile. The stop has to move the walker to the centre of
    // its target, 9 * 100 + 50 = 950, and not to tile 5, where its record was created, nor leave
    // it halfway.
    c->Object.Position[0] = 777;
    ReceiveAction(ActionFrame(0x161, 1, 100).data(), 9);
    EXPECT_EQ(c->Moving, 0);
    EXPECT_FLOAT_EQ(c->Object.Position[0], 950.0f);
    EXPECT_FLOAT_EQ(c->Object.Position[1], 1250.0f);
}

// The direction sits in the high nibble. The low nibble is filled with ones on purpose, so a
// reader that forgets to shift it out gets a wrong EndDirection.
std::vector<uint8_t> MoveFrame(int key, int x, int y, int direction) {
    return {0xC1, 0x08, 0xD4, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), static_cast<uint8_t>(x),
            static_cast<uint8_t>(y), static_cast<uint8_t>(direction << 4 | 0x0F)};
}

TEST_F(ViewportHandlers, OthersWalkToTheirNewTileTheHeroOnlyTakesItWhileStanding) {
    // With all attributes at 0 no tile blocks the way, so whether a path from 10, 10 to 14, 10 is
    // found does not depend on a grid filled by another test.
    for (uint16_t& a : g_TerrainAttribute) a = 0;
    InitPathFinder();
    CHARACTER* walker = CreateCharacter(0x170, kPlayerModel, 10, 10, 0);
    ReceiveMoveCharacter(MoveFrame(0x170, 14, 10, 3).data());
    EXPECT_EQ(walker->TargetX, 14);
    EXPECT_EQ(walker->TargetY, 10);
    EXPECT_EQ(walker->EndDirection, 3);
    EXPECT_EQ(walker->Moving, 1);
    EXPECT_EQ(walker->PositionX, 10);  // the path takes it there tick by tick

    // No path (the tile is its own) stops it; a dying character ignores the message; an arriving one
    // takes the target but looks for no path.
    ReceiveMoveCharacter(MoveFrame(0x170, 10, 10, 5).data());
    EXPECT_EQ(walker->Moving, 0);
    // The target stays 10 from the message before; had the dying walker obeyed, it would be 20.
    walker->Dying = 1;
    ReceiveMoveCharacter(MoveFrame(0x170, 20, 20, 1).data());
    EXPECT_EQ(walker->TargetX, 10);
    walker->Dying = 0;
    // A character with an AppearFlag is still arriving. Moving is 0 already from the stop above,
    // so a path that was looked for and found would show as 1.
    walker->AppearFlag = 5;
    ReceiveMoveCharacter(MoveFrame(0x170, 14, 10, 1).data());
    EXPECT_EQ(walker->TargetX, 14);
    EXPECT_EQ(walker->Moving, 0);
    walker->AppearFlag = 0;

    // Model 662 glides: its tile at once, its heading toward the tile, a push glide.
    CHARACTER* glider = CreateCharacter(0x171, 662, 30, 30, 0);
    // The glider starts at the centre of tile 30, 30, and its heading is reckoned from this exact
    // position and not from its tile number.
    glider->Object.Position[0] = 3050.0f;
    glider->Object.Position[1] = 3050.0f;
    ReceiveMoveCharacter(MoveFrame(0x171, 35, 30, 1).data());
    EXPECT_EQ(glider->PositionX, 35);
    EXPECT_EQ(glider->PushCounter, 1);
    EXPECT_EQ(glider->Moving, 0);
    // The heading aims at the tile's corner, 35 * 100 = 3500 and 30 * 100 = 3000, not at its
    // centre. Direction 1 in the message does not decide the angle.
    EXPECT_FLOAT_EQ(glider->Object.Angle[2], CalcAngle(3050.0f, 3050.0f, 3500.0f, 3000.0f));

    // The hero: the server's tile only while standing, never a path.
    const uint16_t savedKey = g_HeroKey;
    CHARACTER* hero = CreateCharacter(0x172, kPlayerModel, 50, 50, 0);
    // For movement the hero is recognised by this key; g_pHero stays null throughout this test.
    g_HeroKey = 0x172;
    ReceiveMoveCharacter(MoveFrame(0x172, 52, 51, 2).data());
    EXPECT_EQ(hero->PositionX, 52);
    EXPECT_EQ(hero->PositionY, 51);
    EXPECT_EQ(hero->Moving, 0);
    // A walking hero is ahead of the server's word, so the message for tile 60, 60 leaves it on
    // 52, 51. Accepting it would pull the hero back in the middle of a step.
    hero->Moving = 1;
    ReceiveMoveCharacter(MoveFrame(0x172, 60, 60, 2).data());
    EXPECT_EQ(hero->PositionX, 52);
    g_HeroKey = savedKey;

    // A frame too short for its fields changes nothing.
    const uint8_t shortFrame[] = {0xC1, 0x06, 0xD4, 0x01, 0x70, 0x20};
    ReceiveMoveCharacter(shortFrame);
    EXPECT_EQ(walker->TargetX, 14);
}

// The jump and turn gestures put a holiday figure beside the player, doing the same; a new one replaces
// the old, the keys roll over, and an unknown key makes none.
TEST_F(ViewportHandlers, HolidayGesturesPutAFigureBesideThePlayer) {
    // The figures take their names from these two entries: 2247 for skin 196 and 2246 for skin
    // 197.
    g_TextTable.AddText(2246, "Tree");
    g_TextTable.AddText(2247, "Snowman");
    CHARACTER* c = CreateCharacter(0x163, kPlayerModel, 5, 6, 0);
    c->Object.Position[2] = 120.0f;
    // Placed at the end of the key range so the next figure rolls over: the first one gets 32708,
    // the second 32709.
    CXmasEvent::GetInstance()->m_iNextFigureKey = 32757;
    const struct {
        int code, key, skin, action;
        const char* name;
    } cases[] = {{159, 32708, 196, 243, "Snowman"}, {163, 32709, 197, 244, "Tree"}};
    // 0 means no figure has been made yet, so the check that the old one is gone starts with the
    // second gesture.
    int previous = 0;
    for (const auto& g : cases) {
        SCOPED_TRACE(g.code);
        ReceiveAction(ActionFrame(0x163, 1, static_cast<uint8_t>(g.code)).data(), 9);
        ASSERT_EQ(c->FigureKey, g.key);
        const int index = FindCharacterByKey(g.key);
        ASSERT_NE(index, MAX_CHARACTERS);
        const CHARACTER& f = g_Characters[index];
        EXPECT_EQ(f.Object.Skin, g.skin);
        EXPECT_FLOAT_EQ(f.Object.Scale, 0.3f);
        // The figure belongs to the player's object and takes over its height, 120, and its
        // action: 243 for code 159, 244 for code 163.
        EXPECT_EQ(f.Object.Owner, &c->Object);
        EXPECT_EQ(f.Object.CurrentAction, g.action);
        EXPECT_FLOAT_EQ(f.Object.Position[2], 120.0f);
        EXPECT_STREQ(f.Name, g.name);
        if (previous) { EXPECT_EQ(FindCharacterByKey(previous), MAX_CHARACTERS); }  // replaced
        previous = g.key;
    }
    // Counts the live records of the table alone; the loop ends before the spare one. Code 158
    // from unknown key 0x7777 acts on the spare, and the total must not grow by a figure made for
    // it.
    int live = 0;
    for (int i = 0; i < MAX_CHARACTERS; ++i) live += g_Characters[i].Object.Live;
    ReceiveAction(ActionFrame(0x7777, 1, 158).data(), 9);
    int after = 0;
    for (int i = 0; i < MAX_CHARACTERS; ++i) after += g_Characters[i].Object.Live;
    EXPECT_EQ(after, live);
}

TEST_F(ViewportHandlers, UnknownKeyTouchesOnlyTheSpareRecord) {
    CHARACTER* c = CreateCharacter(0x162, kPlayerModel, 5, 5, 0);
    c->Object.CurrentAction = 1;
    c->Weapon[0].Type = 77;
    // The spare record needs the player model as its type, because an action is accepted only if
    // the model has it. Its action starts at 0, so the 100 below must come from this message.
    g_Characters[MAX_CHARACTERS].Object.CurrentAction = 0;
    g_Characters[MAX_CHARACTERS].Object.Type = kPlayerModel;
    ReceiveAction(ActionFrame(0x7777, 1, 100).data(), 9);
    ReceiveChangeEquipment(EquipmentFrame(0x7777, 2, 0x01, 0, 0, 0).data());
    // A message for an unknown key is not dropped but carried out on the spare record. Handlers
    // can therefore write without testing for a missing character, as long as that extra slot
    // exists behind the table.
    EXPECT_EQ(g_Characters[MAX_CHARACTERS].Object.CurrentAction, 100);
    EXPECT_EQ(g_Characters[MAX_CHARACTERS].Weapon[0].Type, 2 + 1137);
    EXPECT_EQ(c->Object.CurrentAction, 1);
    EXPECT_EQ(c->Weapon[0].Type, 77);
}

TEST(WorldStateHandlers, WeatherKindOneSetsTheTargetFromTheLevel) {
    const struct {
        // High nibble the kind, low nibble the level, and for kind 1 the target is six times the
        // level: 0x13 gives 18 and 0x1F gives 90. 0x25 is kind 2 and leaves the 18 of the row
        // before, so the order of the rows matters.
        uint8_t byte;
        int target;
    } cases[] = {{0x13, 18}, {0x25, 18}, {0x00, 0}, {0x1F, 90}};
    for (const auto& k : cases) {
        const uint8_t f[] = {0xC1, 4, 0x0F, k.byte};
        ReceiveWeather(f);
        EXPECT_EQ(g_AmbientDensityTarget, k.target) << int(k.byte);
    }
    g_AmbientDensityTarget = 0;
}

TEST(WorldStateHandlers, AttributeRectanglesAndTilesByClearFlag) {
    // The grid is stored row by row, 256 tiles wide, so tile 11, 12 is at 12 * 256 + 11 = 3083.
    auto at = [](int x, int y) { return g_TerrainAttribute[y * 256 + x]; };
    std::memset(g_TerrainAttribute, 0, sizeof(g_TerrainAttribute));
    // Form 0, clear flag 2 adds; a reversed rectangle marks nothing; the count is cut to the frame.
    const uint8_t add[] = {0xC1, 15, 0x46, 0, 0x04, 2, 9, 10, 10, 11, 12, 200, 200, 100, 100};
    ReceiveSetAttribute(add);
    EXPECT_EQ(at(10, 10) & 4, 4);
    EXPECT_EQ(at(11, 12) & 4, 4);
    EXPECT_EQ(at(12, 12) & 4, 0);
    EXPECT_EQ(at(150, 150), 0);
    // In form 0 flag 1 clears. Equal corners cover the single tile 10, 10, and its neighbour 11,
    // 10 keeps the bit.
    const uint8_t clearRect[] = {0xC1, 11, 0x46, 0, 0x04, 1, 1, 10, 10, 10, 10};
    ReceiveSetAttribute(clearRect);
    EXPECT_EQ(at(10, 10) & 4, 0);
    EXPECT_EQ(at(11, 10) & 4, 4);
    // Form 1: clear flag 2 clears, 0 adds.
    const uint8_t sub[] = {0xC1, 9, 0x46, 1, 0x04, 2, 1, 11, 12};
    ReceiveSetAttribute(sub);
    EXPECT_EQ(at(11, 12) & 4, 0);
    // Tile 255, 255 is index 65535, the last of the grid.
    const uint8_t set[] = {0xC1, 9, 0x46, 1, 0x08, 0, 1, 255, 255};
    ReceiveSetAttribute(set);
    EXPECT_EQ(at(255, 255) & 8, 8);
    std::memset(g_TerrainAttribute, 0, sizeof(g_TerrainAttribute));
}

TEST(WorldStateHandlers, DialogCommandPastTheTableShowsNothing) {
    nettest::TestLog log("server_command.log");
    // Command 5 with dialog number 250. The handler has to check the number against the table
    // before it reads, and it leaves a line in the log when it drops one.
    const uint8_t f[] = {0xC1, 7, 0xF3, 0x40, 5, 250, 0};
    ReceiveServerCommand(f);  // reading dialog 250 would run past the 200 texts
    EXPECT_NE(log.Text().find("dialog 250 dropped"), std::string::npos);
}

TEST(WorldStateHandlers, Commands60And61ForgetTheReviveAndThePortalPosition) {
    // Command 60 forgets the revive position, 61 the portal position, and 62 stands for commands
    // that touch neither.
    const struct {
        uint8_t command;
        bool reviveKept, portalKept;
    } cases[] = {{60, false, true}, {61, true, false}, {62, true, true}};
    g_MapManager.WorldActive = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.command));
        // Both positions are saved afresh in each round, so a row sees the effect of its own
        // command and not what an earlier one forgot.
        g_PortalMgr.SavePortalPosition();
        g_PortalMgr.SaveRevivePosition();
        const uint8_t f[] = {0xC1, 7, 0xF3, 0x40, c.command, 0, 0};
        ReceiveServerCommand(f);
        EXPECT_EQ(g_PortalMgr.IsRevivePositionSaved(), c.reviveKept);
        EXPECT_EQ(g_PortalMgr.IsPortalPositionSaved(), c.portalKept);
    }
    g_PortalMgr.Reset();
    g_MapManager.WorldActive = -1;
}

TEST(WorldStateHandlers, NoticesReachTheNoticeLinesCutAtTheFrame) {
    // The kind is the fourth byte and the text begins at the fourteenth, behind a 13-byte header.
    // The length is filled in once the text is appended.
    std::vector<uint8_t> f = {0xC1, 0, 0x0D, 0, 1, 0, 1, 0, 0, 0, 0, 0, 10};
    const std::string text = "Gates close at dusk";
    f.insert(f.end(), text.begin(), text.end());  // no terminator: the frame's end cuts it
    f[1] = static_cast<uint8_t>(f.size());
    ReceiveNotice(f.data());
    f[3] = 7;  // a kind without a meaning shows nothing
    ReceiveNotice(f.data());
    // One entry for two calls: kind 0 gives a line in colour 0, and the second call, with kind 7,
    // adds nothing.
    EXPECT_EQ(fakes::Calls(), std::vector<std::string>{"AddNoticeLine " + text + " colour 0"});
}

// The text-table line around a kind-2 notice takes the notice for its first %s only: a table entry with
// more specifiers reads nothing more and writes nothing.
TEST(WorldStateHandlers, ANoticeFillsItsTableTextWithoutReadingPastItsArgument) {
    // A copy is needed because the entry is overwritten on the next line, and the table is shared
    // with the other tests.
    const std::string saved = g_TextTable.Get(483);
    // Passed to a printf-like function with one argument, the second %s would read an argument
    // that is not there and %n would write through one. The expected line is Storm%s%n: the first
    // %s is replaced and the rest is shown as plain text.
    g_TextTable.AddText(483, "%s%s%n");
    std::vector<uint8_t> f = {0xC1, 0, 0x0D, 2, 1, 0, 1, 0, 0, 0, 0, 0, 10};
    const std::string text = "Storm";
    f.insert(f.end(), text.begin(), text.end());
    f[1] = static_cast<uint8_t>(f.size());
    ReceiveNotice(f.data());
    g_TextTable.AddText(483, saved.c_str());
    EXPECT_EQ(fakes::Calls(), std::vector<std::string>{"AddNoticeLine Storm%s%n colour 1"});
}

// Players shown as monsters: the entry's layout, the fields kept across a re-creation (authority
// always), the tile they stand on, their arrival, and the helper bound to the hero after the frame.
TEST_F(ViewportHandlers, TransformedPlayersStandOnTheirTilesAndKeepTheirFields) {
    g_pHero = CreateCharacter(0x300, kPlayerModel, 1, 1, 0);
    CHARACTER* old = CreateCharacter(0x301, kPlayerModel, 2, 2, 0);
    // 0x301 is not the hero and still has 0x20 afterwards, where the player viewport would clear
    // it for anyone but the hero.
    old->ControlFlags = 0x20;
    old->GuildIndex = 9;
    old->GuildStatus = 128;
    // The first two entries name a target away from their tile, 14, 15 and 25, 26, to show that it
    // is not used. The first also has three buffs, so the entries behind it are found only if its
    // length is added up correctly.
    const std::vector<uint8_t> f =
        TransformFrame({{0x301, false, 10, 11, 6, "Fenwick", 14, 15, 0x20, {3, 4, 5}},
                        {0x302, true, 20, 21, 7, "Gorse", 25, 26, 0x00, {}},
                        {0x303, false, 30, 31, 6, "halvorn", 30, 31, 0x00, {}},
                        {0x304, false, 40, 41, 6, "Heath", 40, 41, 0x00, {}}});
    ASSERT_EQ(f.size(), 5u + 41u + 38u * 3);
    ReceiveCreateTransformViewport(f.data());
    // Lists the players that must exist; the skipped 0x303 is checked by itself below. The scale
    // is asked for the one entry with monster type 7, which gets 0.8.
    const struct {
        int key;
        const char* name;
        uint8_t x, y;
        bool appear;
        float scale;  // 0: not asked
    } cases[] = {{0x301, "Fenwick", 10, 11, false, 0.0f}, {0x302, "Gorse", 20, 21, true, 0.8f},
                 {0x304, "Heath", 40, 41, false, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CHARACTER* t = Find(c.key);
        ASSERT_NE(t, nullptr);
        EXPECT_STREQ(t->Name, c.name);
        EXPECT_EQ(t->Transformed, 1);
        EXPECT_EQ(t->LookFromEquipment, 1);  // its photo dresses from its items
        EXPECT_EQ(t->Object.Kind, 1);
        EXPECT_EQ(t->PKLevel, 4);
        EXPECT_FLOAT_EQ(t->Object.Angle[2], 90.0f);  // direction 3
        EXPECT_EQ(t->PositionX, c.x);
        EXPECT_EQ(t->PositionY, c.y);
        EXPECT_EQ(t->TargetX, c.x);  // its target is its own tile
        EXPECT_EQ(t->TargetY, c.y);
        if (c.scale > 0) { EXPECT_FLOAT_EQ(t->Object.Scale, c.scale); }
        if (c.appear) {
            EXPECT_FLOAT_EQ(t->Object.Alpha, 0.0f);
            EXPECT_FLOAT_EQ(t->Object.Position[0], (c.x + 0.5f) * 100.0f);
            EXPECT_FLOAT_EQ(t->Object.Position[1], (c.y + 0.5f) * 100.0f);
        }
    }
    EXPECT_EQ(Find(0x303), nullptr);
    CHARACTER* kept = Find(0x301);
    EXPECT_EQ(kept->Class, CCharacterManager::ClassFromServerByte(0x20));
    EXPECT_EQ(kept->ControlFlags, 0x20);
    EXPECT_EQ(kept->GuildIndex, 9);
    EXPECT_EQ(kept->GuildStatus, 128);
    // A player without an earlier record under its key starts with no guild, which is -1 and not
    // 0.
    EXPECT_EQ(Find(0x304)->GuildIndex, -1);
    char bound[48];
    // The recorded call holds the hero's address, so a helper bound to one of the frame's players
    // would not match. One call is expected for the frame although three players were made.
    std::snprintf(bound, sizeof(bound), "BindHelperToHero %p", static_cast<void*>(g_pHero));
    EXPECT_EQ(fakes::Calls(), std::vector<std::string>{bound});
    // The player viewport binds the helper again too.
    ReceiveCreatePlayerViewport(PlayerFrame({{0x305, false, 5, 5, 0, "Ivy", 5, 5, 1, {}}}).data(), 5 + 36);
    // Recorded calls add up within a test, so the second frame shows as a second entry.
    EXPECT_EQ(fakes::Calls(), (std::vector<std::string>{bound, bound}));
}

// In the castle-siege world the siege buffs of an entry give the player its side's mark.
TEST_F(ViewportHandlers, SiegeBuffsMarkTheSideOnlyInTheSiegeWorld) {
    // In world 30 buffs 14 to 17 give marks 12, 6, 7 and 8. Buffs 13 and 18 test the two ends of
    // that range, and the last row shows that buff 15 gives no mark in another world.
    const struct {
        int world;
        uint8_t buff;
        uint8_t mark;
    } cases[] = {{30, 14, 12}, {30, 15, 6}, {30, 16, 7}, {30, 17, 8}, {30, 13, 0}, {30, 18, 0}, {0, 15, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world * 100 + c.buff);
        g_MapManager.WorldActive = c.world;
        // Clears the players of the round before, so that a mark cannot be carried over to a
        // re-created player and make a row pass or fail for the wrong reason.
        DeleteCharactersExcept(-1);
        ReceiveCreatePlayerViewport(PlayerFrame({{0x310, false, 5, 5, 0, "Juniper", 5, 5, 1, {c.buff}}}).data(),
                                    5 + 37);
        ASSERT_NE(Find(0x310), nullptr);
        EXPECT_EQ(Find(0x310)->MarkKind, c.mark);
        // The same buff sent in a transform frame has to give the same mark.
        ReceiveCreateTransformViewport(
            TransformFrame({{0x311, false, 6, 6, 6, "Kale", 6, 6, 0, {c.buff}}}).data());
        ASSERT_NE(Find(0x311), nullptr);
        EXPECT_EQ(Find(0x311)->MarkKind, c.mark);
    }
}

TEST_F(ViewportHandlers, LeavingTheGuildForgetsTheMemberList) {
    CHARACTER* c = CreateCharacter(0x320, kPlayerModel, 5, 5, 0);
    c->GuildIndex = 3;
    c->GuildKind = 2;
    c->GuildRelationship = 4;
    // Some known count to be forgotten. Afterwards it is -1, which is distinct from a list with no
    // members.
    g_GuildMemberCount = 12;
    const uint8_t f[] = {0xC1, 5, 0x5D, 0x83, 0x20};  // bit 15 of the key is ignored
    ReceiveDeleteGuildViewport(f);
    EXPECT_EQ(c->GuildIndex, -1);
    EXPECT_EQ(c->GuildStatus, 255);
    EXPECT_EQ(c->GuildKind, 0);
    EXPECT_EQ(c->GuildRelationship, 0);
    EXPECT_EQ(g_GuildMemberCount, -1);
}

// Uses the fixture unchanged; the derived class only gives the relocation tests a suite name of
// their own.
class Relocation : public ViewportHandlers {};

TEST_F(Relocation, GateMoveInTheSameWorldEmptiesTheViewAndTellsTheServer) {
    SKIP_WITHOUT_DISPLAY();
    nettest::RequestWire wire;
    ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
    ASSERT_TRUE(wire.Open(85));
    // Key and pointer are set together, naming the same character as the hero.
    g_HeroKey = 0x170;
    g_pHero = CreateCharacter(0x170, kPlayerModel, 5, 5, 0);
    CreateCharacter(0x171, kPlayerModel, 6, 6, 0);
    // Gate 0: a move within the world whatever its world byte says; nothing is asked, the others stay.
    const MapNamePictureFolder pictures{0};
    CUIMapName banner;
    // The global points at a local banner from here on, so it is set back to null before the test
    // leaves the scope.
    g_pUIMapName = &banner;
    // Byte 4 is the gate, byte 6 the world, then the tile and the direction. World 7 differs from
    // the current world 0 and is ignored because the gate is 0.
    const uint8_t within[] = {0xC1, 10, 0x1C, 0, 0, 0, 7, 20, 21, 7};
    EXPECT_TRUE(ReceiveTeleport(within, false));
    EXPECT_FALSE(banner.IsShowing());  // no gate, no banner
    EXPECT_EQ(g_pHero->PositionX, 20);
    // 21 * 100 + 50 = 2150 is the tile's centre, and direction 7 gives (7 - 1) * 45 = 270 degrees.
    EXPECT_FLOAT_EQ(g_pHero->Object.Position[1], 2150.0f);
    EXPECT_FLOAT_EQ(g_pHero->Object.Angle[2], 270.0f);
    EXPECT_EQ(g_pHero->Object.CurrentAction != 0, true);
    EXPECT_NE(Find(0x171), nullptr);
    EXPECT_EQ(g_MapManager.WorldActive, 0);
    EXPECT_TRUE(wire.Quiet());
    // Gate 3 in the same world: the view is emptied and C1 F3 12 goes out; no world is loaded.
    const uint8_t gate[] = {0xC1, 10, 0x1C, 0, 3, 0, 0, 30, 31, 1};
    EXPECT_TRUE(ReceiveTeleport(gate, false));
    // A real gate clears the others even without a change of world, while the hero's record stays
    // where it was, so g_pHero remains valid.
    EXPECT_EQ(Find(0x171), nullptr);
    EXPECT_EQ(Find(0x170), g_pHero);
    EXPECT_FLOAT_EQ(g_pHero->Object.Alpha, 0.0f);
    EXPECT_EQ(g_WarpWaitTicks, 30);
    EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 4, 0xF3, 0x12}));
    EXPECT_EQ(g_MapManager.WorldActive, 0);
    EXPECT_TRUE(banner.IsShowing());
    EXPECT_EQ(banner.GetShownWorld(), 0);
    g_pUIMapName = nullptr;
    platform::DestroyMainWindow();
}

// A gate into a world the client has no data for is refused with a box naming the missing terrain file:
// the hero, its view and its world stay, the server is not told of an arrival and the client plays on.
TEST_F(Relocation, AGateIntoAWorldWithoutDataIsRefusedAndTheHeroStays) {
    SKIP_WITHOUT_DISPLAY();
    nettest::RequestWire wire;
    ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
    ASSERT_TRUE(wire.Open(86));
    // Message boxes need the window system running before the teleport, because the refusal is
    // shown in one.
    test_support::StartedWindowSystem windows;
    ASSERT_TRUE(windows.Start());
    // Emptied first, so the search for a destroy message at the end sees only what came after this
    // point.
    platform::ResetMessageQueue();
    g_HeroKey = 0x172;
    g_pHero = CreateCharacter(0x172, kPlayerModel, 5, 5, 0);
    CreateCharacter(0x173, kPlayerModel, 6, 6, 0);
    // Set as if the player had asked for the teleport; the refusal has to clear it, although no
    // arrival follows.
    g_bTeleportPending = 1;
    const int world = 200;  // no folder of the run folder holds it
    // The folder number is asked from the map manager, since it need not equal the world number,
    // and both parts of the expected file name use it.
    const int folder = CMapManager::GetFolderNumber(world);
    const std::string file =
        "Data\\World" + std::to_string(folder) + "\\EncTerrain" + std::to_string(folder) + ".map file not found.";
    const uint8_t gate[] = {0xC1, 10, 0x1C, 0, 5, 0, world, 30, 31, 1};
    test_support::SaidBoxes said;
    said.Start();
    // The result is true for a refused move as well, so it does not tell whether the hero arrived.
    EXPECT_TRUE(ReceiveTeleport(gate, false));
    said.Stop();
    EXPECT_TRUE(said.Texts().empty()) << "no box of the client's end";
    EXPECT_EQ(g_MapManager.WorldActive, 0);
    EXPECT_EQ(g_pHero->PositionX, 5);
    EXPECT_EQ(g_pHero->PositionY, 5);
    EXPECT_NE(Find(0x173), nullptr);
    EXPECT_EQ(g_bTeleportPending, 0);
    EXPECT_TRUE(wire.Quiet());
    auto* box =
        dynamic_cast<VORN3B::CNewUICommonMessageBox*>(VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox());
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetLines().size(), 1u);
    EXPECT_EQ(box->GetLines()[0]->text, file);
    platform::Message m;
    // Drains the whole queue and remembers whether a destroy message was among the rest.
    bool destroyed = false;
    while (platform::PeekMessage(&m, true)) destroyed = destroyed || m.message == platform::MSG_DESTROY;
    EXPECT_FALSE(destroyed) << "the client plays on";
    platform::ResetMessageQueue();
    VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
    platform::DestroyMainWindow();
}

// Only a move out of worlds 45 to 50 ends the event there; the carrier stays.
TEST_F(Relocation, LeavingTheEventWorldsResetsTheEventOnly) {
    g_HeroKey = 0x175;
    g_pHero = CreateCharacter(0x175, kPlayerModel, 5, 5, 0);
    CursedTemple& temple = *CursedTemple::GetInstance();
    // The event is reset when the current world lies in 45 to 50 and the named one outside. 45 to
    // 50 and 48 to 48 stay inside, 44 to 0 was never in, and 50 to 51 and 47 to 44 leave at either
    // end.
    const struct {
        int from;
        uint8_t to;
        bool reset;
    } cases[] = {{45, 0, true}, {50, 51, true}, {47, 44, true}, {45, 50, false}, {48, 48, false}, {44, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from * 100 + c.to);
        // Each field gets a value other than 0, so a reset that forgets one of them is seen. The
        // object is shared, so this also wipes what the previous row left.
        temple.m_iState = 3;
        temple.m_byEventFlag = 1;
        temple.m_wAlliedScore = 4;
        temple.m_wCultScore = 5;
        temple.m_bAlliedScored = temple.m_bCultScored = 1;
        temple.m_byPendingState = 1;
        temple.m_fPendingTime = 900.0f;
        g_MapManager.WorldActive = c.from;
        // Gate 0 moves within the world: nothing is loaded, whatever the world byte names.
        const uint8_t move[] = {0xC1, 10, 0x1C, 0, 0, 0, c.to, 20, 21, 1};
        EXPECT_TRUE(ReceiveTeleport(move, false));
        const int left = c.reset ? 0 : 1;
        EXPECT_EQ(temple.m_iState, c.reset ? 0 : 3);
        EXPECT_EQ(temple.m_byEventFlag, left);
        EXPECT_EQ(temple.m_wAlliedScore, c.reset ? 0 : 4);
        EXPECT_EQ(temple.m_wCultScore, c.reset ? 0 : 5);
        EXPECT_EQ(temple.m_bAlliedScored, left);
        EXPECT_EQ(temple.m_bCultScored, left);
        EXPECT_EQ(temple.m_byPendingState, left);
        EXPECT_FLOAT_EQ(temple.m_fPendingTime, c.reset ? 0.0f : 900.0f);
    }
    // The event object outlives the test, and rows that keep the state would otherwise pass it on.
    temple.Reset();
    g_MapManager.WorldActive = 0;
}

TEST_F(Relocation, RevivalInTheSameWorldRebuildsTheHeroAndKeepsItsGuild) {
    g_HeroKey = 0x180;
    CHARACTER* hero = CreateCharacter(0x180, kPlayerModel, 5, 5, 0);
    g_pHero = hero;
    hero->GuildIndex = 4;
    hero->PKLevel = 6;
    hero->MarkKind = 7;
    hero->GuildStatus = 0x80;
    hero->GuildKind = 2;
    hero->GuildRelationship = 1;
    hero->GuildWarState = 0;  // stale: the revival marks the hero's own guild again
    CreateCharacter(0x181, kPlayerModel, 6, 6, 0);
    // A C1 F3 04 frame of 44 bytes: tile in bytes 4 and 5, world in 6, direction in 7. The rest
    // stays 0 here.
    std::vector<uint8_t> f(44, 0);
    f[0] = 0xC1;
    f[1] = 44;
    f[2] = 0xF3;
    f[3] = 0x04;
    f[4] = 70;
    f[5] = 80;
    f[6] = 0;  // the current world
    f[7] = 2;
    const MapNamePictureFolder pictures{0};
    CUIMapName banner;
    g_pUIMapName = &banner;
    ReceiveRevival(f.data());
    g_pUIMapName = nullptr;
    EXPECT_EQ(banner.GetShownWorld(), 0);
    // The rebuilt hero is put in the first record and g_pHero follows it there. Pointers taken
    // before the revival should not be used after it.
    EXPECT_EQ(g_pHero, &g_Characters[0]);
    EXPECT_EQ(g_pHero->Key, 0x180);
    EXPECT_EQ(g_pHero->GuildIndex, 4);
    EXPECT_EQ(g_pHero->PKLevel, 6);
    EXPECT_EQ(g_pHero->MarkKind, 7);
    EXPECT_EQ(g_pHero->GuildStatus, 0x80);
    EXPECT_EQ(g_pHero->GuildKind, 2);
    EXPECT_EQ(g_pHero->GuildRelationship, 1);
    EXPECT_EQ(g_pHero->GuildWarState, 1);
    EXPECT_EQ(g_pHero->SafeZone, 1);
    // Direction 2 gives 45 degrees, and tile 70 gives 70 * 100 + 50 = 7050.
    EXPECT_FLOAT_EQ(g_pHero->Object.Angle[2], 45.0f);
    EXPECT_FLOAT_EQ(g_pHero->Object.Position[0], 7050.0f);
    // Others are cleared from the view even though the world is the same.
    EXPECT_EQ(Find(0x181), nullptr);
}

TEST_F(Relocation, RevivalOfAThirdClassHeroAtTheCapTakesTheMasterExperience) {
    g_HeroKey = 0x190;
    g_pHero = CreateCharacter(0x190, kPlayerModel, 5, 5, 0);
    HeroAttributes attributes;
    std::memset(&attributes, 0, sizeof(attributes));
    // A zeroed type would name item 0, so each slot is set to -1 to hold nothing.
    for (ITEM& item : attributes.equipment) item.type = -1;
    g_HeroAttributes = &attributes;
    std::vector<uint8_t> f(44, 0);
    f[0] = 0xC1;
    f[1] = 44;
    f[2] = 0xF3;
    f[3] = 0x04;
    // High half 3 and low half 7: a value cut to 32 bits comes out as 7 and can be told from the
    // full one.
    const uint64_t experience = 0x0000000300000007ull;
    // Written high byte first into bytes 16 to 23, so the 3 lands in byte 19 and the 7 in byte 23.
    for (int i = 0; i < 8; ++i) f[16 + i] = static_cast<uint8_t>(experience >> (56 - 8 * i));
    // Only 0x10 in the class code together with level 400 sends the value to the master experience
    // and leaves the hero's at 99. At level 399, or with 0x08 instead, the hero gets the low half,
    // 7, and the master experience becomes 0.
    const struct {
        uint8_t classCode;
        uint16_t level;
        int64_t master;
        int32_t heroExperience;
    } cases[] = {{0x10 | 2, 400, 0x0000000300000007ll, 99}, {0x10 | 2, 399, 0, 7}, {0x08 | 2, 400, 0, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.classCode) * 1000 + c.level);
        attributes.classCode = c.classCode;
        attributes.level = c.level;
        // 99 and 55 occur in no message, so they show whether each of the two counters was written
        // or left alone.
        attributes.experience = 99;
        g_i64MasterExperience = 55;
        ReceiveRevival(f.data());
        EXPECT_EQ(g_i64MasterExperience, c.master);
        EXPECT_EQ(attributes.experience, c.heroExperience);
    }
    // The attributes are a local of this test, so the global pointer is cleared before they go out
    // of scope.
    g_HeroAttributes = nullptr;
    g_i64MasterExperience = 0;
}

}  // namespace
