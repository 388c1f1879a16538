// The dark spirit: the commands of skill slots 150 to 153 on the wire, the reset command sent once,
// its shoulder in safe zones, the server's attack while the owner is held, and the pet information
// answers for the hero's worn pets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/upcalls.h"
#include "data/pet_info.h"
#include "data/world_number.h"
#include "assets/bmd_model.h"
#include "effects/effect_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "fakes/fake_calls.h"
#include "fakes/hero/characters_calls.h"
#include "fakes/hero/data_calls.h"
#include "fakes/items/data_calls.h"
#include "data/items/tooltip_lines.h"
#include "support/scoped_texts.h"
#include "net/request_wire.h"
#include "pets/dark_spirit_pet.h"
#include "pets/pet_fixture.h"

namespace {

using Frame = std::vector<uint8_t>;

// Each test gets a loopback link whose peer reads back what the client sends, and character 0 as
// the hero with a newly made spirit. The tests then drive the spirit through its commands, moves,
// attacks and rendering, and judge it by its state, the global pools, the fakes' call counts or
// the frames on the wire. Characters, pools and the pet information cache are global, so what a
// test changes there has to be put back.
class DarkSpiritTest : public pettest::PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs without a link
        // to read from.
        ASSERT_TRUE(wire.Open(167));
        savedHero = g_pHero;
        g_pHero = &g_Characters[0];
        g_Characters[0].Pet = new CSPetDarkSpirit(&g_Characters[0]);
        ClearPetInfoCache();
    }
    void TearDown() override {
        DeletePetDarkSpirit(&g_Characters[0]);
        ClearPetInfoCache();
        g_pHero = savedHero;
        PetFixture::TearDown();
    }
    // The cast is unchecked: it holds only while character 0 has a spirit, so a test that deletes
    // it makes another before calling this.
    CSPetDarkSpirit* Spirit() { return static_cast<CSPetDarkSpirit*>(g_Characters[0].Pet); }
    // As a member it outlives TearDown, so the link is still up while the spirit is deleted; its
    // destructor then points g_pSocketClient back and blanks the keys.
    nettest::RequestWire wire;
    CHARACTER* savedHero = nullptr;
};

TEST_F(DarkSpiritTest, CommandSlotsSendTheirCommandWhileTheRightButtonIsDown) {
    CHARACTER& hero = g_Characters[0];
    EXPECT_FALSE(SendPetCommand(&hero, 151)) << "right button up";
    fakes::g_bRightButtonPushed = true;
    EXPECT_FALSE(SendPetCommand(&hero, 149));
    EXPECT_FALSE(SendPetCommand(&g_Characters[1], 150)) << "no spirit";
    // Checked before the first accepted command, so that the seven bytes read next can only come
    // from that command.
    EXPECT_TRUE(wire.Quiet());
    EXPECT_EQ(fakes::Count("CancelSkillTrigger"), 0);

    ASSERT_TRUE(SendPetCommand(&hero, 151));
    // The fifth byte is the slot less 150, here 151 - 150 = 1, and the last two are FF FF when the
    // command has no target.
    EXPECT_EQ(wire.Next(7), (Frame{0xC1, 7, 0xA7, 0, 1, 0xFF, 0xFF}));
    // The attack command aims at the selected monster by its key.
    CHARACTER& foe = g_Characters[1];
    // The two key bytes differ so that their order shows: 0x0A0B goes out high byte first, as 0A
    // 0B.
    foe.Key = 0x0A0B;
    foe.Object.Kind = 2;
    fakes::g_iSelectedCharacter = 1;
    fakes::g_bMayAttack = true;
    ASSERT_TRUE(SendPetCommand(&hero, 153));
    EXPECT_EQ(wire.Next(7), (Frame{0xC1, 7, 0xA7, 0, 3, 0x0A, 0x0B}));
    // With nothing selected nothing goes, yet the button is taken all the same.
    fakes::g_iSelectedCharacter = -1;
    EXPECT_TRUE(SendPetCommand(&hero, 153));
    EXPECT_TRUE(wire.Quiet());
    // Slot 151, slot 153 with a target and slot 153 without one make three: the cancel goes with
    // the button being taken, not with a frame being sent.
    EXPECT_EQ(fakes::Count("CancelSkillTrigger"), 3);
}

TEST_F(DarkSpiritTest, TheFirstMoveSendsTheResetOnceAndSafeZonesCallTheSpiritToTheShoulder) {
    CHARACTER& hero = g_Characters[0];
    Spirit()->MovePet();
    Spirit()->MovePet();
    EXPECT_EQ(wire.Next(7), (Frame{0xC1, 7, 0xA7, 0, 150, 0xFF, 0xFF}));
    // Next takes only seven bytes, so a second reset command from the second move would still be
    // waiting here.
    EXPECT_TRUE(wire.Quiet());
    EXPECT_EQ(fakes::Count("MarkPetResetCommandSent"), 1);
    hero.SafeZone = 1;
    Spirit()->MovePet();
    EXPECT_EQ(Spirit()->GetState(), CSPetDarkSpirit::kReturn);
    hero.SafeZone = 0;
    Spirit()->MovePet();
    const int state = Spirit()->GetState();
    // Either state will do; what counts is that one move outside the safe zone ends kReturn.
    EXPECT_TRUE(state == CSPetDarkSpirit::kGlide || state == CSPetDarkSpirit::kFly) << state;
}

TEST_F(DarkSpiritTest, WhileTheOwnerIsHeldAnAttackOnlyChangesTheTarget) {
    CHARACTER& foe = g_Characters[1];
    foe.Key = 0x0102;
    // Buff 61 is what holds the owner here. The same SetAttack call is made with it and without
    // it, so the buff alone decides between kGlide and kDash.
    g_Characters[0].Object.Buffs.RegisterBuff(61);
    Spirit()->SetAttack(0x0102, 0);
    EXPECT_EQ(Spirit()->Target(), &foe);
    EXPECT_EQ(Spirit()->GetState(), CSPetDarkSpirit::kGlide);
    g_Characters[0].Object.Buffs.UnregisterBuff(61);
    Spirit()->SetAttack(0x0102, 0);
    EXPECT_EQ(Spirit()->GetState(), CSPetDarkSpirit::kDash);
}

TEST_F(DarkSpiritTest, ADashingSpiritLeavesTenStreaksOfThePetsOwnKind) {
    // The pool is shared by all tests, and a trail left from an earlier one would be counted as a
    // streak.
    for (RibbonTrail& r : g_RibbonPool) r = RibbonTrail{};
    CHARACTER& foe = g_Characters[1];
    foe.Key = 0x0102;
    foe.Object.Live = 1;
    Spirit()->SetAttack(0x0102, 0);
    ASSERT_EQ(Spirit()->GetState(), CSPetDarkSpirit::kDash);
    Spirit()->RenderPet(0);
    int streaks = 0, others = 0;
    for (const RibbonTrail& r : g_RibbonPool) {
        // Trails of this type with another subtype are counted apart, so a streak of the wrong
        // kind shows up instead of being passed over.
        if (!r.Live || r.Type != 32002) continue;
        (r.SubType == 1 ? streaks : others) += 1;
    }
    for (RibbonTrail& r : g_RibbonPool) r = RibbonTrail{};
    EXPECT_EQ(streaks, 10);
    EXPECT_EQ(others, 0);
}

// The dash's streak leaves from bone 6 of the spirit, 50 along the bone, on the odd counts past 3 while
// the spirit is more than 100 above its owner.
TEST_F(DarkSpiritTest, TheDashsStreakLeavesFromTheSpiritsBoneSix) {
    // Its destructor restores the bone count even when an ASSERT leaves the test early.
    struct KeptBones {
        int saved = g_ModelTable[MODEL_DARK_SPIRIT_PET].BoneCount;
        ~KeptBones() { g_ModelTable[MODEL_DARK_SPIRIT_PET].BoneCount = saved; }
    } kept;
    g_ModelTable[MODEL_DARK_SPIRIT_PET].BoneCount = 8;
    // SetUp's spirit was made before the bone count became 8, so it is replaced before bones 0 to
    // 7 are written.
    DeletePetDarkSpirit(&g_Characters[0]);
    g_Characters[0].Pet = new CSPetDarkSpirit(&g_Characters[0]);
    CHARACTER& foe = g_Characters[1];
    foe.Key = 0x0102;
    Spirit()->SetAttack(0x0102, 0);
    ASSERT_EQ(Spirit()->GetState(), CSPetDarkSpirit::kDash);
    OBJECT& o = Spirit()->Character()->Object;
    o.Scale = 0.5f;
    // Bone 6 unturned, 10, 20, 30 from the model's origin; every other bone far off.
    for (int b = 0; b < 8; ++b)
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) o.BoneTransform[b][r][c] = r == c ? 1.0f : c == 3 ? 900.0f : 0.0f;
    o.BoneTransform[6][0][3] = 10.0f, o.BoneTransform[6][1][3] = 20.0f, o.BoneTransform[6][2][3] = 30.0f;
    // Heights are absolute, so they equal the gap to the owner only while the owner stands at
    // height 0. Count 5 at 101 just passes; 4 is even, 3 is not past 3, and 7 fails only because
    // 100 is not more than 100.
    const struct {
        uint8_t counter;
        float height;
        bool streak;
    } cases[] = {{5, 101.0f, true}, {4, 300.0f, false}, {3, 300.0f, false}, {7, 100.0f, false}, {9, 250.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.counter) << " at " << c.height);
        for (OBJECT& e : g_EffectPool) e.Reset();
        o.UserByte5 = c.counter;
        o.Position[0] = 12000.0f, o.Position[1] = 11000.0f, o.Position[2] = c.height;
        Spirit()->RenderPet(0);
        std::vector<std::vector<float>> at;
        for (const OBJECT& e : g_EffectPool)
            if (e.Live && e.Type == 326) {
                at.push_back({e.Position[0], e.Position[1], e.Position[2]});
                EXPECT_EQ(e.Owner, &o);
            }
        using Places = std::vector<std::vector<float>>;
        // Bone 6 at 10, 20, 30 moved 50 along its x axis gives 60, 20, 30; the scale of 0.5 makes
        // that 30, 10, 15, which is added to the spirit's position. Comparing whole lists also
        // catches a second streak.
        const Places expected = c.streak ? Places{{12030.0f, 11010.0f, c.height + 15.0f}} : Places{};
        EXPECT_EQ(at, expected);
    }
    for (OBJECT& e : g_EffectPool) e.Reset();
}

// A spirit strayed far behind or far below for 91 ticks, counted whether or not in a row, comes back
// 250 over its owner.
TEST_F(DarkSpiritTest, AStraySpiritIsRecalledAtItsNinetyFirstStrayTick) {
    const OBJECT& owner = g_Characters[0].Object;
    const struct {
        const char* what;
        float dx, dz;
    } strays[] = {{"far behind", 5000.0f, 250.0f}, {"far below", 0.0f, -400.0f}};
    for (const auto& c : strays) {
        SCOPED_TRACE(c.what);
        // A new spirit for each row, so that its count of stray ticks starts at zero.
        DeletePetDarkSpirit(&g_Characters[0]);
        g_Characters[0].Pet = new CSPetDarkSpirit(&g_Characters[0]);
        OBJECT& o = Spirit()->Character()->Object;
        // Places the spirit relative to its owner, moves it once and tells whether it was
        // recalled. None of the offsets used is itself the recall point, so true can only come
        // from the move.
        const auto tick = [&](float dx, float dz) {
            o.Position[0] = owner.Position[0] + dx, o.Position[1] = owner.Position[1];
            o.Position[2] = owner.Position[2] + dz;
            Spirit()->MovePet();
            return o.Position[0] == owner.Position[0] && o.Position[1] == owner.Position[1] &&
                   o.Position[2] == owner.Position[2] + 250.0f;
        };
        for (int n = 1; n <= 50; ++n) ASSERT_FALSE(tick(c.dx, c.dz)) << n;
        EXPECT_FALSE(tick(100.0f, 250.0f)) << "a tick near the owner counts nothing";
        // The near tick neither adds to the count nor clears it: 50 + 40 = 90 stray ticks so far,
        // and the next one recalls.
        for (int n = 51; n <= 90; ++n) ASSERT_FALSE(tick(c.dx, c.dz)) << n;
        EXPECT_TRUE(tick(c.dx, c.dz));
        EXPECT_FALSE(tick(c.dx, c.dz)) << "the count starts again";
    }
}

TEST_F(DarkSpiritTest, CommandSlotsOfASpiritMasterHaveTheirOwnTooltip) {
    test_support::ScopedTexts texts;
    texts.Set(1221, "Guard");
    texts.Set(1225, "Stays by its master");
    // Each refusal has a single cause: class 1 fails on slot 152, which class 4 is given below,
    // and class 4 fails on 154, one past the last command slot.
    g_Characters[0].Class = 1;
    EXPECT_FALSE(BuildPetCommandTooltip(40, 300, 152));
    g_Characters[0].Class = 4;
    EXPECT_FALSE(BuildPetCommandTooltip(40, 300, 154));
    EXPECT_TRUE(fakes::g_TooltipBoxes.empty());
    fakes::g_iTooltipLineHeight = 10;
    ASSERT_TRUE(BuildPetCommandTooltip(40, 300, 152));
    ASSERT_EQ(fakes::g_TooltipBoxLines.size(), 1u);
    std::vector<std::string> lines;
    // Each line becomes its colour and its text, with a lone newline written as a dash, so "0 -"
    // is a blank line in colour 0.
    for (const fakes::TooltipLine& l : fakes::g_TooltipBoxLines[0])
        lines.push_back(std::to_string(l.colour) + " " + (l.text == "\n" ? "-" : l.text));
    EXPECT_EQ(lines, (std::vector<std::string>{"0 -", "1 Guard", "0 -", "0 -", "0 Stays by its master", "0 -"}));
    // Drawn above the point by its height and 8 more.
    EXPECT_EQ(fakes::g_TooltipBoxes[0].y, 300 - TooltipBlockHeight() - 8);
    // The check above would also hold for a block height of zero; this one needs a real height.
    EXPECT_LT(fakes::g_TooltipBoxes[0].y, 300 - 8);
}

TEST_F(DarkSpiritTest, AnswersForTheWornPetsGoToTheHerosRecords) {
    PetInfoRecord horse = {1, 500, 0, 3, 40, 0, 0, 0, 0};
    const struct {
        const char* what;
        uint8_t window, slot;
        int type;
        bool spirit;     // the hero has a spirit object
        bool heroRecord;  // the hero's record of the type takes it
        bool lastAnswer;  // g_RequestedPetInfo takes it
        // Horse answers count as worn in slot 8 and spirit answers in slot 1, with window 0, 0xFE
        // or 0xFF. Only the horse's 0xFE and 0xFF set the burst byte, to 1 and 2; the spirit's
        // 0xFE leaves it at 0.
        uint8_t burst;    // the hero's burst byte after it
    } cases[] = {
        {"worn horse", 0, 8, 1, true, true, true, 0},
        {"worn horse with the small burst", 0xFE, 8, 1, true, true, true, 1},
        {"worn horse with the large burst", 0xFF, 8, 1, true, true, true, 2},
        {"horse in another window", 0x22, 8, 1, true, false, true, 0},
        {"horse item in another slot", 0, 3, 1, true, false, true, 0},
        {"worn spirit", 0xFE, 1, 0, true, true, true, 0},
        {"worn spirit without its object", 0, 1, 0, false, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CHARACTER& hero = g_Characters[0];
        // Both records, the cache and the burst byte are cleared for each row, since the -1 and 0
        // expectations would otherwise see the previous row's answer.
        hero.ClearPetInfo(0);
        hero.ClearPetInfo(1);
        ClearPetInfoCache();
        hero.Object.BurstFlag = 0;
        if (!c.spirit) DeletePetDarkSpirit(&hero);
        else if (!hero.Pet) hero.Pet = new CSPetDarkSpirit(&hero);
        PetInfoRecord answer = horse;
        answer.type = c.type;
        StorePetInfo(c.window, c.slot, answer);
        EXPECT_EQ(hero.PetItemInfo[c.type].type, c.heroRecord ? c.type : -1);
        // The product is 89600, a value the answer does not carry, so it must be worked out when
        // the record is stored.
        if (c.heroRecord) { EXPECT_EQ(hero.PetItemInfo[c.type].nextExperience, 4 * 4 * 4 * 14 * 100); }
        // In the last row the two differ: without a spirit object the hero's record still takes
        // the answer, but g_RequestedPetInfo does not.
        EXPECT_EQ(g_RequestedPetInfo.type, c.lastAnswer ? c.type : -1);
        EXPECT_EQ(hero.Object.BurstFlag, c.burst);
    }
    g_Characters[0].Object.BurstFlag = 0;
}

// Only the equipping path stays out of the Zivad Ivodov worlds: a join or a revival there remakes it.
TEST_F(DarkSpiritTest, InAZivadIvodovWorldOnlyTheRemakeGivesASpirit) {
    CHARACTER& owner = g_Characters[3];
    const int saved = g_MapManager.WorldActive;
    const struct {
        int world;
        bool created, remade;
    } cases[] = {{0, true, true}, {18, false, true}, {53, false, true}};
    for (const auto& k : cases) {
        g_MapManager.WorldActive = k.world;
        CreatePetDarkSpirit(&owner);
        EXPECT_EQ(owner.Pet != nullptr, k.created) << "world " << k.world;
        // Deleted first, so that a spirit found after the remake can only come from the remake.
        DeletePetDarkSpirit(&owner);
        RemakePetDarkSpirit(&owner);
        EXPECT_EQ(owner.Pet != nullptr, k.remade) << "world " << k.world;
        // An old spirit goes when a Zivad Ivodov world refuses the new one.
        CreatePetDarkSpirit(&owner);
        // The owner still has the remade spirit when this create runs, so a null Pet in worlds 18
        // and 53 shows that the old one was removed.
        EXPECT_EQ(owner.Pet != nullptr, k.created) << "world " << k.world;
        DeletePetDarkSpirit(&owner);
    }
    // The loop uses only EXPECT checks, which do not return, so this line is reached even after a
    // failure and later tests get their world back.
    g_MapManager.WorldActive = saved;
}

}  // namespace
