// The helper engine on a manual clock: the start check, the tick gate and its safe-zone stop, target
// rotation, repair thresholds, pick-ups, and the server's start and stop answer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "../net/request_wire.h"
#include "assets/sound_effects.h"
#include "core/mouse_state.h"
#include "data/hero_attributes.h"
#include "data/items/item_table.h"
#include "data/object_records.h"
#include "data/party_list.h"
#include "data/skill_table.h"
#include "helper/new_ui_helper.h"
#include "hero/hero_control.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "receive/pet_handlers.h"
#include "support/test_files.h"
#include "support/test_wave.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/framework/msgbox_mng.h"
#include "world/ground_items.h"
#include "world/terrain_grids.h"

namespace {

using nettest::EncryptedSize;

constexpr int kHero = 0;

// Gives each test a helper of its own over a hero at tile 100, 100, with private attribute and
// item tables behind the global pointers. Tests move the manual clock and read what the helper
// sends from the wire.
class HelperEngine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(wire.Open(110));
        // Time stands still unless a test advances it, so the limits can be checked to the
        // millisecond.
        platform::UseManualClock(500000);
        m_SavedAttributes = g_HeroAttributes;
        m_SavedItemInfo = g_ItemInfo;
        m_SavedPickup = g_PickupRequest;
        m_Attributes.reset(new HeroAttributes());
        InitHeroAttributes(m_Attributes.get());
        g_HeroAttributes = m_Attributes.get();
        g_HeroAttributes->level = 100;
        g_HeroAttributes->life = g_HeroAttributes->maxLife = 100;
        // Type -1 marks an empty slot, so the repair step finds nothing until a test puts an item
        // on.
        for (ITEM& e : g_HeroAttributes->equipment) e.type = -1;
        // The trailing parentheses zero the whole table; a test fills in only the entries it uses.
        m_ItemInfo.reset(new ItemInfo[MAX_ITEM_TYPES]());
        g_ItemInfo = m_ItemInfo.get();
        g_PickupRequest = -1;
        Place(hero(), 100, 100);
        hero()->Object.Live = 1;
        hero()->SafeZone = 0;  // a world an earlier test entered may have left the hero in its town
        ClearGroundItems();  // nothing on the ground but what a test drops, as a world's load leaves it
        helper.reset(new CNewUIHelper(hero()));
        // Potions and the walk back are off so that a tick sends only what the test is about.
        helper->m_bAutoPotion = 0;
        helper->m_bReturnToStart = 0;
    }
    // The character and ground records are shared by all tests, so they are cleared here. The
    // global pointers must go back before the fixture's own tables are destroyed, or they would
    // point at freed memory.
    void TearDown() override {
        for (CHARACTER& c : g_Characters) {
            c.Object.Live = 0;
            c.Object.Kind = 0;
            c.SafeZone = 0;
        }
        for (GROUND_ITEM& g : g_GroundItems) g.Object.Live = 0;
        g_TerrainAttribute[100 * TERRAIN_SIZE + 101] = 0;
        g_PickupRequest = m_SavedPickup;
        g_ItemInfo = m_SavedItemInfo;
        g_HeroAttributes = m_SavedAttributes;
        VORN3B::CNewUIMessageBoxMng::GetInstance()->Release();
        platform::ResetClockHooks();
    }
    static CHARACTER* hero() { return &g_Characters[kHero]; }
    // Sets the tile and the matching world position together. A tile is 100 units wide and the
    // position is its centre, so tile 100 gives 10050.
    static void Place(CHARACTER* c, int x, int y) {
        c->PositionX = x;
        c->PositionY = y;
        c->Object.Position[0] = x * 100.0f + 50.0f;
        c->Object.Position[1] = y * 100.0f + 50.0f;
    }
    // Puts a live monster, kind 2, into the given record. The index matters to callers, because it
    // decides between targets at equal distance and is what a selection stores.
    static CHARACTER* Monster(int index, int x, int y) {
        CHARACTER* m = &g_Characters[index];
        Place(m, x, y);
        m->Object.Live = 1;
        m->Object.Kind = 2;
        m->Object.CurrentAction = m->Object.PriorAction = 0;
        m->Dying = 0;
        m->DeleteCountdown = -128;  // not due for deletion, as every record in view stands
        m->TargetIndex = -1;
        return m;
    }
    // Runs the tick after the gate opened.
    void Tick(uint32_t ms = 200) {
        platform::ManualClockAdvance(ms);
        helper->Update();
    }
    nettest::RequestWire wire;
    std::unique_ptr<CNewUIHelper> helper;
    std::unique_ptr<HeroAttributes> m_Attributes;
    std::unique_ptr<ItemInfo[]> m_ItemInfo;
    HeroAttributes* m_SavedAttributes = nullptr;
    ItemInfo* m_SavedItemInfo = nullptr;
    int32_t m_SavedPickup = -1;
};

TEST_F(HelperEngine, StartCheckAsksForLevelEightyAndASkill) {
    struct Case {
        int level;
        int basicSkill;
        uint8_t classCode;
        bool starts;
    };
    // The rows stand on both sides of level 80, then drop the skill: class 0 is refused without
    // one, while class 2 may start with none.
    const Case cases[] = {
        {1, 19, 0, false}, {79, 19, 0, false}, {80, 19, 0, true}, {80, -1, 0, false}, {80, -1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        g_HeroAttributes->level = static_cast<uint16_t>(c.level);
        g_HeroAttributes->classCode = c.classCode;
        helper->m_iBasicSkill = c.basicSkill;
        EXPECT_EQ(helper->CanStart(), c.starts);
    }
    // The last row left a hero who may start, so the refusal here comes from the safe zone alone.
    hero()->SafeZone = 1;
    EXPECT_FALSE(helper->CanStart());
}

TEST_F(HelperEngine, SafeZoneSendsOneStopPerTwoHundredMilliseconds) {
    helper->Start();
    ASSERT_TRUE(helper->IsRunning());
    hero()->SafeZone = 1;
    const std::vector<uint8_t> stop = {0xC1, 0x05, 0xBF, 0x51, 0x01};
    Tick();
    EXPECT_EQ(wire.Next(5), stop);
    // 100 and 99 make 199 milliseconds since the last stop, one short of the gate. The next
    // millisecond opens it, which also shows that an update at a closed gate does not restart the
    // wait.
    Tick(100);
    Tick(99);
    EXPECT_TRUE(wire.Quiet());
    Tick(1);
    EXPECT_EQ(wire.Next(5), stop);
    EXPECT_TRUE(helper->IsRunning());  // only the server's answer stops it
}

TEST_F(HelperEngine, TargetIsDroppedAfterThreeSecondsForOneChoice) {
    CHARACTER* m = Monster(5, 102, 100);
    EXPECT_EQ(helper->ChooseTarget(), 1);
    EXPECT_EQ(helper->GetTarget(), m);
    // At exactly 3000 milliseconds the target is still held; one more millisecond drops it. The
    // choice that drops it returns 0 although the monster still stands there, and the following
    // choice takes it again.
    platform::ManualClockAdvance(3000);
    EXPECT_EQ(helper->ChooseTarget(), 1);
    EXPECT_EQ(helper->GetTarget(), m);
    platform::ManualClockAdvance(1);
    EXPECT_EQ(helper->ChooseTarget(), 0);
    EXPECT_EQ(helper->GetTarget(), nullptr);
    EXPECT_EQ(helper->ChooseTarget(), 1);
    EXPECT_EQ(helper->GetTarget(), m);
}

TEST_F(HelperEngine, AMonsterCountsUntilItsDeathTimerRuns) {
    CHARACTER* m = Monster(3, 102, 100);
    EXPECT_EQ(helper->ChooseTarget(), 1);
    EXPECT_EQ(helper->GetTarget(), m);
    m->Dying = 1;  // struck down: it falls over the next frames
    EXPECT_EQ(helper->ChooseTarget(), 0);
    EXPECT_EQ(helper->GetTarget(), nullptr);
}

TEST_F(HelperEngine, EqualDistanceTakesTheLowerIndexUnlessTheOtherIsTheTarget) {
    // Both stand three tiles from the hero, one on each side, so only the index or the present
    // target can decide.
    CHARACTER* low = Monster(5, 103, 100);
    CHARACTER* high = Monster(6, 97, 100);
    Monster(7, 100, 100 + 7);  // outside the hunting range of 6
    EXPECT_EQ(helper->ChooseTarget(), 2);
    EXPECT_EQ(helper->GetTarget(), low);
    // With the lower one gone for a single choice, the higher becomes the target. It stays the
    // target when the lower returns, so the helper does not swing between equals.
    low->Object.Live = 0;
    helper->ChooseTarget();
    low->Object.Live = 1;
    EXPECT_EQ(helper->GetTarget(), high);
    helper->ChooseTarget();
    EXPECT_EQ(helper->GetTarget(), high);
}

TEST_F(HelperEngine, RepairBelowSeventyPercentOfMaximumDurability) {
    // A maximum of 100 makes the durabilities below read as percentages: 69 is repaired and 70 is
    // not.
    g_ItemInfo[1].durability = 100;
    helper->m_bAutoRepair = 1;
    helper->Start();
    struct Case {
        int level;
        uint8_t durability;
        bool repairs;
    };
    // The last row is worn far below the limit, yet level 49 keeps it from being repaired.
    const Case cases[] = {{50, 69, true}, {50, 70, false}, {49, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.durability));
        g_HeroAttributes->level = static_cast<uint16_t>(c.level);
        ITEM& item = g_HeroAttributes->equipment[3];
        item.type = 1;
        item.levelOption = 0;
        item.durability = c.durability;
        Tick();
        if (c.repairs) {
            // The wire is asked for the encrypted length but gives the plain frame. Its fourth
            // byte is the equipment slot, 3.
            EXPECT_EQ(wire.Next(EncryptedSize(5)), (std::vector<uint8_t>{0xC1, 0x05, 0x34, 0x03, 0x01}));
        }
        EXPECT_TRUE(wire.Quiet());
    }
}

TEST_F(HelperEngine, PicksUpMoneyInRangeButNeverOnASafeTile) {
    helper->Start();
    GROUND_ITEM& money = g_GroundItems[321];
    money.Item.type = ITEM_TYPE_MONEY;
    money.Object.Live = money.Object.Visible = 1;
    money.Object.Position[0] = 101 * 100.0f + 50.0f;
    money.Object.Position[1] = 100 * 100.0f + 50.0f;
    // The grid is indexed by y times the row size plus x, so this is tile 101, 100, where the
    // money lies. The value 1 makes it a safe tile.
    g_TerrainAttribute[100 * TERRAIN_SIZE + 101] = 1;
    EXPECT_FALSE(helper->ChoosePickUpItem());
    g_TerrainAttribute[100 * TERRAIN_SIZE + 101] = 0;
    Tick();
    // The ground index goes out high byte first: 321 is 0x0141, hence 0x01 and 0x41.
    EXPECT_EQ(wire.Next(EncryptedSize(5)), (std::vector<uint8_t>{0xC1, 0x05, 0x22, 0x01, 0x41}));
    EXPECT_EQ(g_PickupRequest, 321);
    EXPECT_EQ(hero()->PendingAction, 1);
    // The next choice passes over the item it just tried.
    EXPECT_FALSE(helper->ChoosePickUpItem());
}

TEST_F(HelperEngine, AnInvitationIsAcceptedOnlyFromAGuildmateInViewWhileRunningAndAllowed) {
    ASSERT_TRUE(testwave::StartWithSlots(testing::TempDir() + "helper_party.wav", {25}));
    CHARACTER* asker = &g_Characters[9];
    // The two bytes of this key differ, so the answer's last two bytes, 0x12 and 0x34, also prove
    // their order.
    asker->Key = 0x1234;
    hero()->Key = 0x11;
    const int16_t savedGuild = hero()->GuildIndex;
    const int32_t savedRequest = g_iPartyRequestKey;
    hero()->GuildIndex = 3;
    g_iPartyRequestKey = 0x1234;
    // The first row meets every condition and is accepted. Each other row changes just one flag,
    // so each refusal has a single cause.
    const struct {
        bool running, noAutoAnswer, autoAccept, sameGuild, inView, accepts;
    } cases[] = {
        {true, false, true, true, true, true},    {false, false, true, true, true, false},
        {true, true, true, true, true, false},    {true, false, false, true, true, false},
        {true, false, true, false, true, false},  {true, false, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.running << c.noAutoAnswer << c.autoAccept << c.sameGuild << c.inView);
        if (c.running) helper->Start();
        else helper->Stop();
        helper->m_bPartyNoAutoAnswer = c.noAutoAnswer;
        helper->m_bPartyAutoAccept = c.autoAccept;
        asker->GuildIndex = c.sameGuild ? 3 : 4;
        asker->Object.Live = c.inView;
        EXPECT_EQ(helper->AcceptPartyRequest(0x1234), c.accepts);
        // Sound 25 goes with the acceptance: it must play when the request is accepted and stay
        // silent when it is not.
        EXPECT_EQ(testwave::Heard(25), c.accepts);
        if (c.accepts) {
            EXPECT_EQ(wire.Next(EncryptedSize(6)), (std::vector<uint8_t>{0xC1, 0x06, 0x41, 0x01, 0x12, 0x34}));
        }
        EXPECT_TRUE(wire.Quiet());
        // Without this the sound of an accepted case could still be playing when the next case
        // checks for silence.
        StopAllSoundEffects();
    }
    asker->GuildIndex = 0;
    hero()->GuildIndex = savedGuild;
    g_iPartyRequestKey = savedRequest;
    ShutdownDirectSound();
}

TEST_F(HelperEngine, ServerAnswerStartsAndStops) {
    // The handler is given only the frame, so it reaches the helper through this global.
    g_pHelper = helper.get();
    // Builds the 13-byte answer with the flag at byte 4 and the kind at byte 12. A flag other than
    // 0 leaves the helper as it is; with flag 0, kind 0 starts it and kind 1 stops it.
    auto answer = [](uint8_t flag, uint8_t kind) {
        std::vector<uint8_t> frame = {0xC1, 13, 0xBF, 0x51, flag, 0, 0, 0, 7, 0, 0, 0, kind};
        ReceiveHelperStartResult(frame.data());
    };
    answer(1, 0);
    EXPECT_FALSE(helper->IsRunning());
    answer(0, 0);
    EXPECT_TRUE(helper->IsRunning());
    answer(0, 1);
    EXPECT_FALSE(helper->IsRunning());
    // Cleared here because the fixture destroys this helper and its TearDown does not touch the
    // global.
    g_pHelper = nullptr;
}

// The potion step over the real bag: the game scene's windows made from the sample run folder.
class HelperPotion : public HelperEngine {
protected:
    // The base comes first, so the bag's windows are made and filled with the test's item table
    // already in place.
    void SetUp() override {
        HelperEngine::SetUp();
        ASSERT_TRUE(m_RunFolder.Enter(VASK_BINARY_DIR "/run"));
        ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
        Bag()->SetExpansionPageCount(0);
        Bag()->RemoveAllItems();
        m_iSavedDelay = g_PotionUseDelay;
        g_PotionUseDelay = 0;
        helper->m_bAutoPotion = 1;
    }
    // Undoes SetUp in reverse: the bag is emptied while its window exists, and the base restores
    // the item table last.
    void TearDown() override {
        Bag()->RemoveAllItems();
        CNewUISystem::GetInstance()->ReleaseMainSceneWindows();
        g_PotionUseDelay = m_iSavedDelay;
        HelperEngine::TearDown();
    }
    static CNewUIMyInventory* Bag() { return CNewUISystem::GetInstance()->GetNewUIMyInventory(); }
    // Inserts an item by the bytes the bag reads. The type is split: the low eight bits in byte 0,
    // bit 8 as the top bit of byte 3, the rest in the high half of byte 5. For 7169, which is 14
    // times 512 plus 1, these are 0x01, 0 and 0xE0.
    static void Put(int slot, int type) {
        // The table starts zeroed, so the item needs a size before it goes in; one cell keeps it
        // clear of its neighbours.
        g_ItemInfo[type].width = g_ItemInfo[type].height = 1;
        std::vector<uint8_t> b(12, 0);
        b[0] = static_cast<uint8_t>(type & 0xFF);
        b[2] = 1;
        b[3] = (type & 0x100) ? 0x80 : 0;
        b[5] = static_cast<uint8_t>((type >> 9) << 4);
        b[6] = 0xFF;
        ASSERT_TRUE(Bag()->InsertItem(slot, b.data()));
    }
    test_support::WorkingFolder m_RunFolder;
    int32_t m_iSavedDelay = 0;
};

TEST_F(HelperPotion, DrinksTheLastPotionOfTheFirstKindBelowThePercentageNotAtIt) {
    // The bag is searched from its right-hand column: the potion in column 2 before the one in column 1.
    Put(1, 7169);
    Put(10, 7169);
    // This lies further right than both others but is of another kind, so it would be drunk first
    // if position counted before kind.
    Put(20, 7170);
    helper->m_byPotionPercent = 50;
    // Maximum life is 100, so 50 is exactly the set percentage and nothing is drunk; 49 is the
    // first value below it.
    g_HeroAttributes->life = 50;
    Tick();
    EXPECT_TRUE(wire.Quiet());
    g_HeroAttributes->life = 49;
    Tick();
    const std::vector<uint8_t> use = wire.Next(EncryptedSize(6));
    ASSERT_EQ(use.size(), 6u);
    // The request counts the bag's slots from 12, so bag slot 10 goes out as 22. The last byte is
    // left out of the comparison.
    EXPECT_EQ(std::vector<uint8_t>(use.begin(), use.begin() + 5), (std::vector<uint8_t>{0xC1, 0x06, 0x26, 10 + 12, 0}));
    // Half a second passes before the next one, whatever the delay of the answer.
    g_PotionUseDelay = 0;
    // 200 milliseconds are enough for the tick gate but not for the potion wait; the 300 after
    // them complete the half second.
    Tick(200);
    EXPECT_TRUE(wire.Quiet());
    Tick(300);
    EXPECT_EQ(wire.Next(EncryptedSize(6)).size(), 6u);
}

// A drunk draught sounds its own sound, a drunk apple another; other potions and a refused use sound none.
TEST_F(HelperPotion, ADrunkPotionSoundsItsKindsSound) {
    ASSERT_EQ(InitDirectSound(nullptr), 0);
    LoadSoundEffect(32, "Data\\Sound\\pDrink.wav");
    LoadSoundEffect(33, "Data\\Sound\\pEatApple.wav");
    // Were a sound not loaded, the checks for silence below would pass without proving anything.
    ASSERT_NE(GetSoundEffectBuffer(32), 0);
    ASSERT_NE(GetSoundEffectBuffer(33), 0);
    struct Case {
        int type;
        bool drink, apple;  // sounds 32 and 33
    };
    helper->m_byPotionPercent = 50;
    g_HeroAttributes->life = 10;
    for (const Case& c : {Case{7168, false, true}, Case{7169, true, false}, Case{7171, true, false},
                          Case{7206, false, false}}) {
        SCOPED_TRACE(c.type);
        Bag()->RemoveAllItems();
        Put(0, c.type);
        StopAllSoundEffects();
        // The delay is cleared and the clock moved past the half second, so neither can hold back
        // this case's potion.
        g_PotionUseDelay = 0;
        Tick(600);
        ASSERT_EQ(wire.Next(EncryptedSize(6)).size(), 6u);
        EXPECT_EQ(platform::IsSoundBufferPlaying(GetSoundEffectBuffer(32)), c.drink);
        EXPECT_EQ(platform::IsSoundBufferPlaying(GetSoundEffectBuffer(33)), c.apple);
    }
    // A use the delay holds back sends nothing and sounds nothing.
    StopAllSoundEffects();
    g_PotionUseDelay = 5;
    Tick(600);
    EXPECT_TRUE(wire.Quiet());
    EXPECT_FALSE(platform::IsSoundBufferPlaying(GetSoundEffectBuffer(33)));
    StopAllSoundEffects();
    ShutdownDirectSound();
}

// A skill that costs more mana than the hero has is aimed only while a mana potion is in the bag.
TEST_F(HelperPotion, ASkillBeyondTheManaIsAimedOnlyWithAManaPotionAndNeverBeyondTheAbility) {
    // A zeroed skill table stands in for the global one, so skill 19 costs and reaches only what
    // is set here.
    std::vector<SkillInfo> skills(MAX_SKILLS);
    SkillInfo* saved = g_SkillInfo;
    g_SkillInfo = skills.data();
    skills[19].manaCost = 50;
    skills[19].distance = 3;
    g_HeroAttributes->skills[0] = 19;
    g_HeroAttributes->skillCount = 1;
    g_HeroAttributes->mana = 10;
    g_HeroAttributes->ability = 100;
    CHARACTER* m = Monster(5, 101, 100);
    m->Key = 0x55;
    hero()->Key = 0x11;
    g_bMouseRightPressed = false;
    EXPECT_FALSE(helper->UseSkill(19, m, true));
    EXPECT_FALSE(g_bMouseRightPressed);
    // Mana is still 10 against a cost of 50; the potion in the bag is all that changes the answer.
    Put(30, 7172);
    EXPECT_TRUE(helper->UseSkill(19, m, true));
    EXPECT_TRUE(g_bMouseRightPressed);
    // Aiming selects the monster by its record index and presses the right button; the hero's own
    // skill code does the casting.
    EXPECT_EQ(g_SelectedCharacter, 5);
    // One more than the hero's ability of 100. The mana potion is still in the bag and does not
    // help.
    skills[19].abilityCost = 101;
    g_bMouseRightPressed = false;
    EXPECT_FALSE(helper->UseSkill(19, m, true));
    EXPECT_FALSE(g_bMouseRightPressed);
    g_bMouseRightPressed = false;
    // The table is local to this test, so the global pointer must leave it before the test ends.
    g_SkillInfo = saved;
}

}  // namespace
