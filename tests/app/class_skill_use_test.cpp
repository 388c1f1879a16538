// The skill use of class codes 2 and 6 and of the skills of every class, read back off the wire, and
// the right button in the game tick casting the skill of the moment.
#include "skill_cast_fixture.h"

#include "characters/effects/teleport_ranged_attacks.h"
#include "hero/skills/any_class_skill_use.h"
#include "hero/skills/class2_skill_use.h"
#include "hero/skills/class2_weapon_skill.h"
#include "hero/skills/class6_skill_use.h"
#include "effects/effect_pool.h"
#include "effects/skill_effect_mgr.h"
#include "ui/framework/item_msgbox.h"
#include "world/upcalls.h"

namespace {

using namespace cast_test;
using AnyClassSkillTest = SkillCastTest;

// The hero's tile centre is 12050, 13050. In the first row the offsets are 3 and -2, so b6 is (3 +
// 8) << 4 | (-2 + 8) = 0xB6 and b7 holds the same nibbles swapped, 0x6B. In the second row b6
// holds x to 7 and gives 0xF8, but b7 takes the full 10 + 8 = 0x12, whose upper bit runs into the
// y nibble: 0x80 with 0x12 is 0x92.
TEST_F(AnyClassSkillTest, SkillSixtySevenCarriesThePointAsTwoOffsetBytes) {
    const struct {
        const char* what;
        float targetX, targetY;
        uint8_t b6, b7;
    } cases[] = {
        {"three tiles in x, two back in y", 12350.0f, 12850.0f, 0xB6, 0x6B},
        {"ten tiles in x: b6 held to 7, b7 spills", 13050.0f, 13050.0f, 0xF8, 0x92},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Place(Hero(), 120, 130);
        Hero().SkillTargetPosition[0] = c.targetX, Hero().SkillTargetPosition[1] = c.targetY;
        g_TargetX = static_cast<int>(c.targetX / 100), g_TargetY = static_cast<int>(c.targetY / 100);
        Hero().Moving = 1;
        // The range is in tiles. The second row lies exactly 10 tiles away and is still cast, so
        // the limit itself is within reach.
        UseAnyClassSkill(&Hero(), 67, 10.0f);
        const Frame f = NextRequest();
        // Stops the test on a short or missing frame, since the checks below index into it.
        ASSERT_EQ(f.size(), 13u);
        EXPECT_EQ(Frame(f.begin(), f.begin() + 7), (Frame{0xC1, 13, 0x1E, 0, 67, 120, 130}));
        const float heading = Hero().Object.Angle[2];
        // This skill scales its heading by 256 and not by 255 as some others do; the expected byte
        // is worked out from the angle the cast left on the hero.
        EXPECT_EQ(f[7], static_cast<uint8_t>(static_cast<int>(heading / 360.0f * 256.0f)));
        EXPECT_EQ(f[8], c.b6);
        EXPECT_EQ(f[9], c.b7);
        EXPECT_EQ(Frame(f.begin() + 10, f.end()), (Frame{0xFF, 0xFF, 0}));
        EXPECT_EQ(Hero().Moving, 0);
        EXPECT_EQ(Hero().Object.CurrentAction, 67);
    }
    // The point is still the one ten tiles away from the last row, so a range of 2 must refuse it.
    // The flag and the action are set to values a cast would change.
    Hero().Moving = 1;
    Hero().Object.CurrentAction = 1;
    UseAnyClassSkill(&Hero(), 67, 2.0f);
    EXPECT_TRUE(wire.Quiet()) << "beyond the range nothing happens";
    EXPECT_EQ(Hero().Moving, 1);
    EXPECT_EQ(Hero().Object.CurrentAction, 1);
}

// Mount 7830 changes the action of 68 from 139 to 97, but only outside the safe zone; inside it 68
// and 69 play as on foot. The request is the same in every row, whatever the action.
TEST_F(AnyClassSkillTest, TheCastingActionFollowsTheMountOutsideTheSafeZone) {
    const struct {
        const char* what;
        int helper;
        uint8_t safeZone;
        int skill, action;
    } cases[] = {
        {"on foot, 68", -1, 0, 68, 139},  {"on foot, 69", -1, 0, 69, 67},  {"7830 outside, 68", 7830, 0, 68, 97},
        {"7830 inside, 68", 7830, 1, 68, 139}, {"7830 inside, 69", 7830, 1, 69, 67}, {"7797", 7797, 0, 71, 86},
        {"7795", 7795, 0, 72, 68},        {"7796", 7796, 0, 70, 69},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ManualClockAdvance(1000);
        Hero().Helper.Type = static_cast<int16_t>(c.helper);
        Hero().SafeZone = c.safeZone;
        UseAnyClassSkill(&Hero(), c.skill, 3.0f);
        EXPECT_EQ(Hero().Object.CurrentAction, c.action);
        EXPECT_EQ(Requests(), (std::vector<Frame>{Magic(c.skill, 0x0777)})) << "on the hero's own key";
    }
}

// Kind 2 is a monster and 1 a player. Only the kind changes between the two uses, so it alone
// decides whether the request goes out.
TEST_F(AnyClassSkillTest, SkillSeventyGoesOnlyToPlayers) {
    Target(101, 100, 0x0456).Object.Kind = 2;
    g_SelectedCharacter = 3;
    UseAnyClassSkill(&Hero(), 70, 3.0f);
    EXPECT_TRUE(wire.Quiet());
    EXPECT_EQ(Hero().Object.CurrentAction, 67) << "the action plays all the same";
    g_Characters[3].Object.Kind = 1;
    UseAnyClassSkill(&Hero(), 70, 3.0f);
    EXPECT_EQ(Requests(), (std::vector<Frame>{Magic(70, 0x0456)}));
}

using Class2SkillUseTest = SkillCastTest;

// The two skills scale differently. 235 uses 255: 270 degrees gives 191, and the back heading of
// 450 degrees gives 318, cut by the byte to 62. 52 uses 256, so 90 degrees gives 64, and it leaves
// the offset and back bytes at 0.
TEST_F(Class2SkillUseTest, BowShotsCarryTheirHeadingBytes) {
    Hero().Class = 2;
    HoldBow(true);
    const struct {
        const char* what;
        int skill, targetX;
        Frame frame;
    } cases[] = {
        // Target three tiles towards -x: heading 270, b6 = (-3 + 8) << 4 | 8.
        {"235 at 270 degrees", 235, 97, {0xC1, 13, 0x1E, 0, 235, 100, 100, 191, 0x58, 62, 0xFF, 0xFF, 0}},
        {"52 at 90 degrees", 52, 103, {0xC1, 13, 0x1E, 0, 52, 100, 100, 64, 0, 0, 0xFF, 0xFF, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Target(c.targetX, 100, 0x0456);
        g_SelectedCharacter = 3;
        // With nothing queued on entry the frame carries the key 0xFFFF, even though a character
        // is selected.
        g_QueuedSkillTarget = -1;
        Learn(5, c.skill);
        UseClass2Skill(&Hero(), c.skill, 3.0f);
        EXPECT_EQ(Requests(), std::vector<Frame>{c.frame});
        EXPECT_EQ(g_LastSkill, c.skill);
        // The cooldown belongs to the slot, not to the skill, so the next row's skill in slot 5
        // would inherit it.
        m_Attributes->coolDowns[5] = 0;
    }
}

// Every live effect of the type, in either pool, by place.
std::vector<std::vector<float>> EffectsOfType(int type) {
    std::vector<std::vector<float>> at;
    // Only the place is recorded, and effects at the same place are each kept, so a comparison
    // checks their number as well.
    auto add = [&](const OBJECT& o) {
        if (o.Live && o.Type == type) at.push_back({o.Position[0], o.Position[1], o.Position[2]});
    };
    for (const OBJECT& o : g_EffectPool) add(o);
    // Slots are visited whether used or not; the Live test in the lambda drops the empty ones.
    // These effects come after those of the first pool in the result.
    for (int i = 0; i < MAX_SKILL_EFFECTS; ++i) add(*g_SkillEffectMgr.GetEffect(i));
    return at;
}

// With heading 0 the hero faces -y, so a negative y offset lies in front of him: 402 opens 120
// units ahead and 145 up, and 32291 of skill 234 opens 220 ahead and 130 up. The pairs and the
// three of 9511 share one place each.
TEST_F(Class2SkillUseTest, TheArrowStormAndTheCallOpenWithTheirEffectsInTheHerosFrame) {
    // The pools are global, so effects left from elsewhere would be counted here; they are emptied
    // again at the end for the same reason.
    ClearEffectPools();
    Hero().Class = 2;
    HoldBow(true);
    // The target straight along -y: heading 0, so the hero's frame is the world's.
    Target(100, 97, 0x0456);
    g_SelectedCharacter = 3;
    Learn(5, 235);
    const float x = 10050.0f, y = 10050.0f;
    UseClass2Skill(&Hero(), 235, 3.0f);
    EXPECT_FLOAT_EQ(Hero().Object.Angle[2], 0.0f);
    using Places = std::vector<std::vector<float>>;
    EXPECT_EQ(EffectsOfType(9513), (Places{{x, y + 20.0f, 0.0f}, {x, y + 20.0f, 0.0f}}));
    EXPECT_EQ(EffectsOfType(9511), (Places{{x, y, 0.0f}, {x, y, 0.0f}, {x, y, 0.0f}}));
    EXPECT_EQ(EffectsOfType(9512), (Places{{x, y + 20.0f, 0.0f}, {x, y + 20.0f, 0.0f}}));
    EXPECT_EQ(EffectsOfType(402), (Places{{x, y - 120.0f, 145.0f}}));
    // All these effects belong to a single shot on the wire.
    EXPECT_EQ(Requests().size(), 1u);
    // A slot of its own keeps 234 clear of the cooldown that 235 may have left on slot 5.
    Learn(6, 234);
    UseClass2Skill(&Hero(), 234, 3.0f);
    EXPECT_EQ(EffectsOfType(32291), (Places{{x, y - 220.0f, 130.0f}}));
    EXPECT_EQ(Hero().Object.CurrentAction, 246);
    ClearEffectPools();
}

// In a world that forbids the skill neither the action nor the request may appear; an action
// played without its request would be a failure too.
TEST_F(Class2SkillUseTest, SelfSkillsKeepToTheirWorlds) {
    Hero().Class = 2;
    Learn(1, 30);
    const struct {
        int world;
        bool sends;
    } cases[] = {{0, true}, {10, false}, {18, false}};  // 18 is a Zivad Ivodov world
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        platform::ManualClockAdvance(1000);
        g_MapManager.WorldActive = c.world;
        Hero().Object.CurrentAction = 1;
        UseClass2Skill(&Hero(), 30, 3.0f);
        EXPECT_EQ(Hero().Object.CurrentAction != 1, c.sends);
        EXPECT_EQ(Requests(), c.sends ? std::vector<Frame>{Magic(30, 0x0777)} : std::vector<Frame>{});
    }
}

// The hero is at 100, 100 and the player two tiles away, within the reach of 3. The cast goes out
// on the player's key and also leaves the skill and its target queued.
TEST_F(Class2SkillUseTest, ASupportSkillOnAPlayerInSightIsCastOnIt) {
    Hero().Class = 2;
    Learn(2, 26);
    Target(102, 100, 0x0456).Object.Kind = 1;
    g_SelectedCharacter = 3;
    UseClass2Skill(&Hero(), 26, 3.0f);
    EXPECT_EQ(Requests(), (std::vector<Frame>{Magic(26, 0x0456)}));
    // This flag says that g_QueuedSkill holds a slot number, so the 2 below is the slot given to
    // Learn and not the skill 26.
    EXPECT_EQ(g_QueuedSkillIsSlot, 1);
    EXPECT_EQ(g_QueuedSkill, 2);
    EXPECT_EQ(g_QueuedSkillTarget, 3);
    // A monster gets none of it: the skill goes on the hero itself.
    platform::ManualClockAdvance(1000);
    g_Characters[3].Object.Kind = 2;
    UseClass2Skill(&Hero(), 26, 3.0f);
    EXPECT_EQ(Requests(), (std::vector<Frame>{Magic(26, 0x0777)}));
}

// A monster stands selected in reach all the while, yet each request carries the hero's own key
// 0x0777. Buff 6 stops 77 and buff 143 stops 441 before the moving flag is touched. 205 and 209 do
// send and stop the hero, but play no action.
TEST_F(Class2SkillUseTest, TheSelfRequestsAskOnTheHeroAndKeepTheirBuffsAndMounts) {
    Hero().Class = 2;
    Target(102, 100, 0x0456).Object.Kind = 2;
    // Serves both as the action set before each use and as the one expected where none is played.
    constexpr int kUnchanged = 1;
    const struct {
        const char* what;
        int skill, buff, mount;
        bool sends;
        int action, moving;
    } cases[] = {
        {"53 casts", 53, 0, 7830, true, 97, 0},
        {"77 on foot swings", 77, 0, -1, true, 228, 0},
        {"441 on a mount casts", 441, 0, 7830, true, 97, 0},
        {"77 under buff 6: nothing", 77, 6, -1, false, kUnchanged, 1},
        {"441 under buff 143: nothing", 441, 143, -1, false, kUnchanged, 1},
        {"205 without an action", 205, 0, -1, true, kUnchanged, 0},
        {"209 without an action", 209, 0, -1, true, kUnchanged, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ManualClockAdvance(1000);
        Learn(4, c.skill);
        m_Attributes->coolDowns[4] = 0;
        g_SelectedCharacter = 3;
        Hero().Helper.Type = static_cast<int16_t>(c.mount);
        // Buffs stay on the hero from row to row, so they are cleared before the row's own is
        // registered; 0 registers none.
        Hero().Object.Buffs.ClearBuffs();
        if (c.buff) Hero().Object.Buffs.RegisterBuff(c.buff);
        Hero().Object.CurrentAction = kUnchanged;
        Hero().Moving = 1;
        UseClass2Skill(&Hero(), c.skill, 3.0f);
        EXPECT_EQ(Requests(), c.sends ? std::vector<Frame>{Magic(c.skill, 0x0777)} : std::vector<Frame>{});
        EXPECT_EQ(Hero().Object.CurrentAction, c.action);
        EXPECT_EQ(Hero().Moving, c.moving);
    }
    // Takes off the last row's mount and buff, as both would alter the skills cast after this.
    Hero().Helper.Type = -1;
    Hero().Object.Buffs.ClearBuffs();
}

// With a reach of 3, a target at 110 is too far and one at 102 is near enough. 26 and 78 walk to a
// far player, with the cast left pending. In the other rows the skill is only queued: nothing is
// sent and the hero stays where he is, even with the target in reach.
TEST_F(Class2SkillUseTest, BeyondReachOnlyAPlayerIsWalkedToAndTheApproachSkillsOnlyQueue) {
    Hero().Class = 2;
    const struct {
        const char* what;
        int skill;
        uint8_t kind;  // 1 a player, 2 a monster
        int x;
        bool walks;
    } cases[] = {
        {"26 to a player beyond reach", 26, 1, 110, true},
        {"78 to a player beyond reach", 78, 1, 110, true},
        {"518 to a monster beyond reach", 518, 2, 110, false},
        {"520 at a player in reach", 520, 1, 102, false},
        {"78 at a player in reach", 78, 1, 102, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Learn(4, c.skill);
        m_Attributes->coolDowns[4] = 0;
        Target(c.x, 100, 0x0456).Object.Kind = c.kind;
        g_SelectedCharacter = 3;
        // Cleared so that the 3 expected below must come from this use and not from the row
        // before.
        g_QueuedSkillTarget = -1;
        Hero().Moving = 0;
        Hero().PendingAction = 0;
        Hero().Object.CurrentAction = 1;
        UseClass2Skill(&Hero(), c.skill, 3.0f);
        EXPECT_TRUE(Requests().empty());
        // The queue is filled in each row, walk or not, and it names slot 4 rather than the skill.
        EXPECT_EQ(g_QueuedSkillIsSlot, 1);
        EXPECT_EQ(g_QueuedSkill, 4);
        EXPECT_EQ(g_QueuedSkillTarget, 3);
        EXPECT_EQ(Hero().Moving, c.walks ? 1 : 0);
        EXPECT_EQ(Hero().PendingAction, c.walks ? 5 : 0) << "the queued skill is cast when the walk ends";
        // Walking may change the action, so it is compared only where the hero stays put.
        if (!c.walks) { EXPECT_EQ(Hero().Object.CurrentAction, 1); }
        // Drops the route of a row that walked, so the next one starts without a path.
        Hero().Path = CharacterPath{};
    }
    Hero().Moving = 0;
    Hero().PendingAction = 0;
}

// The killer and the monster may be attacked, so they are queued as target 3; the plain player is
// not, and the queue reads -1. In reach, the skill target is written either way, with 3 or -1.
// Beyond reach it keeps its old value, and the held attack either goes on with a walk or is ended
// with -1.
TEST_F(Class2SkillUseTest, SkillSeventySixAimsOnlyAtACharacterTheHeroMayAttack) {
    Hero().Class = 2;
    Learn(2, 76);
    const struct {
        const char* what;
        uint8_t kind;  // 2 a monster, 1 a player
        uint8_t pkLevel;  // 6: a killer the hero may hit
        int x;
        int queued, skillTarget, held;
        bool sends, walks;
    } cases[] = {
        {"a killer in reach", 1, 6, 102, 3, 3, 2, true, false},
        {"a player in reach: nothing but the skill target", 1, 0, 102, -1, -1, 2, false, false},
        {"a player beyond reach: the repetition ends", 1, 0, 110, -1, 7, -1, false, false},
        {"a monster beyond reach: the walk", 2, 0, 110, 3, 7, 2, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_Attributes->coolDowns[2] = 0;
        // The next serial drawn is then 1, the last byte of the expected frame.
        g_MagicSerial = 0;
        CHARACTER& t = Target(c.x, 100, 0x0456);
        t.Object.Kind = c.kind;
        t.PKLevel = c.pkLevel;
        g_SelectedCharacter = 3;
        // 7 matches no character used here, so finding it afterwards shows that the use left the
        // field alone.
        Hero().SkillTargetIndex = 7;
        Hero().Moving = 0;
        Hero().PendingAction = 0;
        // A repetition is running before each use; -1 afterwards means that the use ended it.
        g_HeldAttackMode = 2;
        UseClass2Skill(&Hero(), 76, 3.0f);
        // The rows do not reset this themselves, so the -1 of the second row, after the 3 of the
        // first, is written by the use.
        EXPECT_EQ(g_QueuedSkillTarget, c.queued);
        EXPECT_EQ(Hero().SkillTargetIndex, c.skillTarget);
        EXPECT_EQ(g_HeldAttackMode, c.held);
        // Two cells east of the hero: the cell byte is (2 + 8) | 8 << 4.
        const Frame shot = {0xC1, 13, 0x1E, 0, 76, 100, 100, HeadingByte(Hero().Object.Angle[2], 256.0f),
                            0, 0x8A, 0x04, 0x56, 1};
        EXPECT_EQ(Requests(), c.sends ? std::vector<Frame>{shot} : std::vector<Frame>{});
        EXPECT_EQ(Hero().Moving, c.walks ? 1 : 0);
        // Unlike the approach of 26 and 78, which leaves 5 here, this walk sets only the moving
        // flag.
        EXPECT_EQ(Hero().PendingAction, 0) << "the walk of 76 waits for no pending action";
        Hero().Path = CharacterPath{};
    }
    Hero().Moving = 0;
}

// Whether a key is sent depends on the queue before the use, but which key depends on the
// selection. With 5 queued the frame names the selected character 3; with -1 it carries 0xFFFF
// although that same character is selected. Heading 0 gives a back byte of 180 / 360 * 255 = 127,
// and the offset 0, -3 gives 0x85.
TEST_F(Class2SkillUseTest, TheArrowStormNamesTheTargetQueuedNowAndStaysHomeForTheMakersWord) {
    ClearEffectPools();
    Hero().Class = 2;
    HoldBow(true);
    CHARACTER& killer = Target(100, 97, 0x0456);
    // Kind 1 with level 6 makes a player the hero may attack; without that the selection could not
    // be queued.
    killer.Object.Kind = 1;
    killer.PKLevel = 6;
    g_SelectedCharacter = 3;
    Learn(5, 235);
    const struct {
        const char* what;
        const char* name;
        int queuedOnEntry;
        std::vector<Frame> sent;
    } cases[] = {
        // Character 5 is nobody: the key is that of the selection the queue step has just named.
        {"an earlier target queued", "Brannoc", 5, {{0xC1, 13, 0x1E, 0, 235, 100, 100, 0, 0x85, 127, 0x04, 0x56, 0}}},
        {"nothing queued", "Brannoc", -1, {{0xC1, 13, 0x1E, 0, 235, 100, 100, 0, 0x85, 127, 0xFF, 0xFF, 0}}},
        {"the maker's word", "xhalvorn", 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The effects are counted per row, so those of the row before have to go first.
        ClearEffectPools();
        std::strcpy(Hero().Name, c.name);
        m_Attributes->coolDowns[5] = 0;
        g_QueuedSkillTarget = c.queuedOnEntry;
        Hero().Object.CurrentAction = 1;
        Hero().Moving = 1;
        UseClass2Skill(&Hero(), 235, 3.0f);
        EXPECT_EQ(Requests(), c.sent);
        // The name holds back only the request. The action, the stop and the effects are the same
        // as for a shot that is sent.
        EXPECT_NE(Hero().Object.CurrentAction, 1) << "the bow action plays all the same";
        EXPECT_EQ(Hero().Moving, 0);
        EXPECT_EQ(EffectsOfType(402).size(), 1u);
        EXPECT_EQ(EffectsOfType(9511).size(), 3u);
    }
    ClearEffectPools();
}

// A weapon skill that lacks mana is refused, and the call asks to drink a potion instead. The
// second call comes while that item use is still unanswered: it is refused as well, but must not
// ask again.
TEST_F(Class2SkillUseTest, TheWeaponDrinksWhileManaIsShortWithOneItemUseOutstanding) {
    Hero().Class = 2;
    Learn(3, 24);
    ITEM bow{};
    bow.type = 2048;
    bow.specialCount = 1;
    bow.specialId[0] = 24;
    m_Skills[24].manaCost = 50;
    m_Attributes->mana = 50;  // equal is not enough here
    // The type is packed as group and index: the upper nibble of byte 5 is the group 14 and byte 0
    // the index 6, and 14 * 512 + 6 is 7174.
    uint8_t potion[12] = {};
    potion[0] = 6, potion[2] = 1, potion[5] = 14 << 4, potion[6] = 0xFF;  // item 14/6 (type 7174)
    ASSERT_TRUE(CNewUISystem::GetInstance()->GetNewUIMyInventory()->InsertItem(0, potion));
    const uint8_t savedOption = g_byUseItemOption;
    // Starts with no item use outstanding; otherwise even the first call would have to wait. The
    // old value is put back at the end.
    g_byUseItemOption = 0;
    EXPECT_FALSE(UseClass2WeaponSkill(&Hero(), &bow));
    EXPECT_FALSE(UseClass2WeaponSkill(&Hero(), &bow));
    const std::vector<Frame> sent = Requests();
    ASSERT_EQ(sent.size(), 1u) << "the second waits for the server's answer";
    // The potion was inserted at inventory cell 0 but goes out as 12, so the wire numbering starts
    // 12 higher than the inventory's own.
    EXPECT_EQ(sent[0], (Frame{0xC1, 6, 0x26, 12, 0, 0}));
    EXPECT_EQ(g_PotionUseDelay, 10);
    g_byUseItemOption = savedOption;
}

// The weapon's own skills: the bytes each kind sends, 24 standing for 414 and 418, and the refusals.
TEST_F(Class2SkillUseTest, TheWeaponsSkillsSendTheirKindsBytesOrRefuse) {
    Hero().Class = 2;
    m_Attributes->classCode = 2;
    // The shot of 24, 414 and 418 differs only in the skill number: 414 is 0x019E, sent as 0x01
    // and 0x9E. The heading uses the 256 scale, 90 / 360 * 256 = 64, and the offset and back bytes
    // stay 0.
    const auto volley = [](int skill) {
        return Frame{0xC1, 13, 0x1E, static_cast<uint8_t>(skill >> 8), static_cast<uint8_t>(skill), 100, 100,
                     64, 0, 0, 0xFF, 0xFF, 0};
    };
    // 54 uses the 255 scale and fills in the offset and the back heading, so its bytes change with
    // the target.
    const auto aimed = [](uint8_t heading, uint8_t offset, uint8_t back) {
        return Frame{0xC1, 13, 0x1E, 0, 54, 100, 100, heading, offset, back, 0xFF, 0xFF, 0};
    };
    // The selected skill is the one the hero has learnt, and the listed ones are those the weapon
    // carries. An entry of 24 also lets a selected 414 or 418 through, under its own number. Each
    // matching entry fires, so listing 24 twice gives two shots from one call.
    const struct {
        const char* what;
        int selected;
        std::vector<int> listed;
        int targetX, targetY;
        uint32_t range;
        int agCost, ag;
        bool coolingDown, arrows;
        bool used;
        std::vector<Frame> sent;
    } cases[] = {
        {"24", 24, {24}, 103, 100, 3, 0, 0, false, true, true, {volley(24)}},
        {"414 through 24", 414, {24}, 103, 100, 3, 0, 0, false, true, true, {volley(414)}},
        {"418 through 24", 418, {24}, 103, 100, 3, 0, 0, false, true, true, {volley(418)}},
        {"24 stays 24 beside 414", 24, {414, 24}, 103, 100, 3, 0, 0, false, true, true, {volley(24)}},
        {"the loop goes on after a use", 24, {24, 24}, 103, 100, 3, 0, 0, false, true, true,
         {volley(24), volley(24)}},
        // Heading 90: 90 / 360 * 255 and 270 / 360 * 255; the offset (3 + 8) << 4 | 8.
        {"54 east", 54, {54}, 103, 100, 3, 0, 0, false, true, true, {aimed(63, 0xB8, 191)}},
        {"54 held to 7 tiles", 54, {54}, 111, 100, 20, 0, 0, false, true, true, {aimed(63, 0xF8, 191)}},
        {"54 north", 54, {54}, 100, 97, 3, 0, 0, false, true, true, {aimed(0, 0x85, 127)}},
        {"not listed", 24, {54, 414}, 103, 100, 3, 0, 0, false, true, false, {}},
        {"AG one short", 24, {24}, 103, 100, 3, 30, 29, false, true, false, {}},
        {"AG just enough", 24, {24}, 103, 100, 3, 30, 30, false, true, true, {volley(24)}},
        {"cooling down", 24, {24}, 103, 100, 3, 0, 0, true, true, false, {}},
        {"no arrows", 24, {24, 24}, 103, 100, 3, 0, 0, false, false, false, {}},
        {"beyond range", 24, {24}, 103, 100, 2, 0, 0, false, true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HoldBow(c.arrows);
        Learn(3, c.selected);
        const int skill = c.selected == 24 || c.selected == 414 || c.selected == 418 ? c.selected : 54;
        // The target is 3 tiles away in most rows: a range of 3 still reaches it and 2 does not.
        // The row at 11 tiles needs a range of 20, and its offset is then held to 7.
        m_Skills[skill].distance = c.range;
        m_Skills[skill].abilityCost = static_cast<uint16_t>(c.agCost);
        m_Skills[skill].coolDown = c.coolingDown ? 5 : 0;
        m_Attributes->coolDowns[3] = c.coolingDown ? 2 : 0;
        m_Attributes->ability = static_cast<uint16_t>(c.ag);
        // The special entries are changed on a copy, so the bow the hero wears keeps its own.
        ITEM bow = m_Attributes->equipment[1];
        bow.specialCount = static_cast<uint8_t>(c.listed.size());
        for (size_t i = 0; i < c.listed.size(); ++i) bow.specialId[i] = static_cast<uint16_t>(c.listed[i]);
        g_TargetX = c.targetX, g_TargetY = c.targetY;
        Hero().SkillTargetPosition[0] = c.targetX * 100.0f + 50.0f;
        Hero().SkillTargetPosition[1] = c.targetY * 100.0f + 50.0f;
        g_QueuedSkillTarget = -1;
        // No row aims along 45 degrees, so a turn towards the target would show.
        Hero().Object.Angle[2] = 45.0f;
        Hero().Object.CurrentAction = 1;
        EXPECT_EQ(UseClass2WeaponSkill(&Hero(), &bow), c.used);
        EXPECT_EQ(Requests(), c.sent);
        EXPECT_EQ(Hero().Object.CurrentAction != 1, !c.sent.empty()) << "the attack plays with each shot";
        if (c.sent.empty()) { EXPECT_FLOAT_EQ(Hero().Object.Angle[2], 45.0f) << "no turn without a shot"; }
        // The skill table outlives the row; without this a cost, cooldown or range set here would
        // carry over to the next row using the same skill.
        m_Skills[skill] = SkillInfo{};
        m_Skills[skill].distance = 3;
    }
}

// The right hand is asked first; its use ends the step, so the left hand's two entries never fire.
TEST_F(Class2SkillUseTest, TheRightHandsWeaponIsAskedFirst) {
    Hero().Class = 2;
    m_Attributes->classCode = 2;
    HoldBow(true);
    Learn(3, 24);
    Target(103, 100, 0x0456).Object.Kind = 2;
    g_SelectedCharacter = 3;
    // One entry in the right hand against two in the left lets the number of shots tell the hands
    // apart: one shot means that only the right hand fired, two would mean the left, and three
    // both.
    m_Attributes->equipment[0].specialCount = 1;
    m_Attributes->equipment[0].specialId[0] = 24;
    m_Attributes->equipment[1].specialCount = 2;
    m_Attributes->equipment[1].specialId[0] = 24;
    m_Attributes->equipment[1].specialId[1] = 24;
    // The button is held for exactly one tick and released at once, so no later tick repeats the
    // skill.
    g_bMouseRightPressed = true;
    ControlHero();
    g_bMouseRightPressed = false;
    std::vector<Frame> shots;
    // A whole game tick may send other requests too, so only the 0x1E frames are counted.
    for (const Frame& f : Requests())
        if (f[2] == 0x1E) shots.push_back(f);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(Frame(shots[0].begin(), shots[0].begin() + 7), (Frame{0xC1, 13, 0x1E, 0, 24, 100, 100}));
}

using Class6SkillUseTest = SkillCastTest;

// With a range of 3, 102 is near and 110 is far. 260 has to be in range and outside a safe zone to
// be cast, but the safe zone does not stop the walk towards a far target. 263 ignores the
// distance, and 300 neither casts nor walks.
TEST_F(Class6SkillUseTest, TheGroupsCastWalkOrWait) {
    Hero().Class = 6;
    m_Attributes->equipment[0].type = 32;
    const struct {
        const char* what;
        int skill, targetX;
        uint8_t safeZone;
        bool casts, walks;
    } cases[] = {
        {"260 in range", 260, 102, 0, true, false},
        {"260 out of range walks with the skill queued", 260, 110, 0, false, true},
        {"260 in range inside a safe zone is not cast", 260, 102, 1, false, false},
        {"260 out of range inside a safe zone walks", 260, 110, 1, false, true},
        {"263 is cast at once", 263, 110, 0, true, false},
        {"a skill of no group only pays", 300, 102, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ManualClockAdvance(1000);
        Target(c.targetX, 100, 0x0456).Object.Kind = 2;
        g_SelectedCharacter = 3;
        Hero().SafeZone = c.safeZone;
        Hero().Moving = 0;
        Hero().PendingAction = 0;
        Learn(6, c.skill);
        m_Attributes->coolDowns[6] = 0;
        UseClass6Skill(&Hero(), c.skill, 3.0f);
        EXPECT_EQ(!Requests().empty(), c.casts);
        // A walk counts only if the skill is left pending with it; 5 is the pending action that
        // casts it on arrival.
        EXPECT_EQ(Hero().Moving != 0 && Hero().PendingAction == 5, c.walks);
        // The target is queued in every row, also where nothing is cast.
        EXPECT_EQ(g_QueuedSkillTarget, 3);
        EXPECT_EQ(Hero().TargetIndex, c.skill == 260 ? 3 : Hero().TargetIndex);
    }
}

// The target is 10 tiles away against a reach of 3, so nothing is sent in either row. The monster
// is queued and walked to while the held attack goes on; the player may not be attacked, so the
// repetition is ended with -1.
TEST_F(Class6SkillUseTest, SkillSeventySixBeyondReachWalksOnlyForAQueuedTarget) {
    Hero().Class = 6;
    Learn(7, 76);
    const struct {
        const char* what;
        uint8_t kind;  // 2, a monster, may be attacked; 1, a player, not without a rule
        bool walks;
        int held;
    } cases[] = {
        {"no attackable target: the repetition ends", 1, false, -1},
        {"a queued target: only the walking flag", 2, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Target(110, 100, 0x0456).Object.Kind = c.kind;
        g_SelectedCharacter = 3;
        m_Attributes->coolDowns[7] = 0;
        Hero().Moving = 0;
        Hero().PendingAction = 0;
        g_HeldAttackMode = 2;
        UseClass6Skill(&Hero(), 76, 3.0f);
        EXPECT_EQ(Hero().Moving, c.walks ? 1 : 0);
        EXPECT_EQ(Hero().PendingAction, 0) << "no pending action for the point";
        EXPECT_EQ(g_HeldAttackMode, c.held);
        EXPECT_TRUE(wire.Quiet());
    }
}

// Goes through ControlHero instead of calling the skill directly, to show that the button reaches
// the learnt skill 263 and gives the same two frames, in the same order, as the cast itself.
TEST_F(Class6SkillUseTest, TheRightButtonInTheGameTickCastsTheSkillOfTheMoment) {
    Hero().Class = 6;
    Learn(2, 263);
    Target(102, 100, 0x0456).Object.Kind = 2;
    g_SelectedCharacter = 3;
    g_bMouseRightPressed = true;
    ControlHero();
    g_bMouseRightPressed = false;
    std::vector<Frame> skill;
    // Keeps only the target list and strike frames, since the tick may send others besides.
    for (const Frame& f : Requests())
        if (f[2] == 0x4B || f[2] == 0x4A) skill.push_back(f);
    EXPECT_EQ(skill, (std::vector<Frame>{{0xC1, 7, 0x4B, 0x01, 0x07, 0x04, 0x56},
                                         {0xC1, 8, 0x4A, 0x01, 0x07, 0x00, 0x04, 0x56}}));
    EXPECT_EQ(Hero().Object.CurrentAction, 250);
}

}  // namespace
