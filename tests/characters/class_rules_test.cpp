// Class rules: the server's class byte, steps, skins and names, bow hands and ammunition, the hero's
// wings and the skill damage ranges with their set bonuses.
#include <gtest/gtest.h>

#include <string>

#include "data/class_rules.h"
#include "data/data_fixture.h"
#include "data/object_records.h"
#include "data/rules_fixture.h"
#include "data/set_files.h"
#include "data/skill_table.h"
#include "data/text_table.h"

namespace {

constexpr uint8_t kSecond = 0x08, kThird = 0x10;

TEST(ClassRules, ServerClassBytesMoveTheirBits) {
    const struct {
        uint8_t server, client;
    } cases[] = {
        {0x00, 0x00}, {0x20, 0x01}, {0xE0, 0x07}, {0x10, kSecond}, {0x08, kThird}, {0x58, 0x02 | kSecond | kThird},
        {0x07, 0x00},  // bits 0..2 carry nothing
        {0xFF, 0x07 | kSecond | kThird},
    };
    for (const auto& c : cases)
        EXPECT_EQ(g_CharacterManager.ClassFromServerByte(c.server), c.client) << int(c.server);
    // Every server byte gives a client byte of bits 0..4 and a class step inside the name table.
    for (int s = 0; s < 256; ++s) {
        const uint8_t client = CCharacterManager::ClassFromServerByte(static_cast<uint8_t>(s));
        EXPECT_EQ(client & 0xE0, 0) << s;
        EXPECT_EQ(CCharacterManager::GetBaseClass(client), s >> 5) << s;
        const int step = CCharacterManager::GetClassStep(client);
        EXPECT_TRUE(step >= 0 && step <= 17) << s;
    }
}

TEST(ClassRules, StepsGradesAndSkinsByBaseClassAndFlags) {
    const struct {
        int base;
        int steps[4];  // plain, second, third, both flags
        int skins[4];
    } cases[] = {
        {0, {0, 7, 11, 11}, {0, 7, 7, 14}},   {1, {1, 8, 12, 12}, {1, 8, 8, 15}},
        {2, {2, 9, 13, 13}, {2, 9, 9, 16}},   {3, {3, 3, 14, 14}, {3, 3, 17, 17}},
        {4, {4, 4, 15, 15}, {4, 4, 18, 18}},  {5, {5, 10, 16, 16}, {5, 12, 12, 19}},
        {6, {6, 6, 17, 17}, {6, 6, 20, 20}},  {7, {0, 0, 0, 0}, {7, 7, 21, 21}},
    };
    const uint8_t flags[4] = {0, kSecond, kThird, kSecond | kThird};
    const int grades[4] = {1, 2, 3, 3};
    for (const auto& c : cases)
        for (int f = 0; f < 4; ++f) {
            const uint8_t b = static_cast<uint8_t>(c.base | flags[f]);
            EXPECT_EQ(CCharacterManager::GetClassStep(b), c.steps[f]) << c.base << " " << f;
            EXPECT_EQ(CCharacterManager::GetSkinIndex(b), c.skins[f]) << c.base << " " << f;
            EXPECT_EQ(CCharacterManager::GetClassGrade(b), grades[f]);
            EXPECT_EQ(CCharacterManager::IsClassGroup25(b), c.base == 2 || c.base == 5 ? 1 : 0);
        }
    EXPECT_EQ(CCharacterManager::IsThirdClassByte(0x110), 1);  // the low byte only
    EXPECT_EQ(CCharacterManager::IsThirdClassByte(0x100), 0);
}

TEST(ClassRules, ClassNamesComeFromTheSampleTextTable) {
    const std::string text = std::string(VASK_BINARY_DIR) + "/run/Data/Local/Text.bmd";
    ASSERT_TRUE(g_TextTable.Load(text.c_str(), TEXT_COUNTRY_MASK_STARTUP)) << text;
    const struct {
        uint8_t classByte;
        const char* name;
    } cases[] = {
        {0x00, "Runecaller"},              // step 0, text 20
        {0x07 | kThird, "Runecaller"},     // base class 7 has step 0 whatever its flags
        {0x00 | kThird, "Rune Archon"},    // step 11 takes text 1669
        {0x01 | kThird, "Iron Sovereign"}, // step 12 takes text 1668
        {0x05, "Veilbinder"},              // step 5, text 1687
        {0x06 | kThird, "Stormbrawler"},   // step 17, text 3151
        {0x03 | kSecond, "Spellblade"},    // base class 3 keeps its plain step with the second flag
    };
    for (const auto& c : cases) EXPECT_STREQ(CCharacterManager::GetClassName(c.classByte), c.name) << int(c.classByte);
    // The text the name table falls back on is in the sample too; no class byte reaches it.
    EXPECT_STREQ(g_TextTable.GetText(2305), "Unknown class");
    g_TextTable.Clear();
    EXPECT_STREQ(CCharacterManager::GetClassName(0x00), "");
}

TEST(ClassRules, BowHandOfACharacterAsksTheLeftHandFirst) {
    const struct {
        int left, right, want;
    } cases[] = {
        {3185, -1, 1},    // group 4 index 0 in the left hand
        {3185, 3193, 1},  // bow left and crossbow right: the left hand wins
        {3192, 3193, 2},  // crossbow ammunition on the left is no bow
        {3192, 3200, 0},  // bow ammunition on the right is no crossbow
        {3696, -1, 1},    {3697, 3697, 0}, {-1, 3696, 2}, {-1, 3192, 0},
    };
    for (const auto& c : cases) {
        CHARACTER ch;
        ch.Weapon[1].Type = static_cast<int16_t>(c.left);
        ch.Weapon[0].Type = static_cast<int16_t>(c.right);
        EXPECT_EQ(CCharacterManager::GetBowHand(&ch), c.want) << c.left << " " << c.right;
    }
    EXPECT_EQ(CCharacterManager::GetBowHand(nullptr), 0);
}

TEST(ClassRules, BowKinds) {
    const struct {
        int type, kind;
    } cases[] = {{2048, 1}, {2054, 1}, {2055, 0}, {2056, 2}, {2062, 2}, {2063, 0}, {2064, 2}, {2065, 1},
                 {2066, 2}, {2067, 2}, {2068, 1}, {2072, 1}, {2073, 0}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(CCharacterManager::GetBowKind(c.type), c.kind) << c.type;
}

class HeroClassRules : public RulesTest {
protected:
    void Hold(int right, int left) {
        Hero().equipment[0].type = static_cast<int16_t>(right);
        Hero().equipment[1].type = static_cast<int16_t>(left);
    }
};

TEST_F(HeroClassRules, HeroBowAndAmmunitionHands) {
    const struct {
        int right, left, bowHand, ammoHand;
    } cases[] = {
        {2063, 2048, 1, 1},  // bow left, arrows right
        {-1, 2048, 1, 0},    // bow without arrows: the crossbow test is not made
        {2056, 2048, 1, 0},  // bow left, crossbow right: no arrows for the bow
        {2056, 2055, 2, 2},  // crossbow right, bolts left
        {2056, -1, 2, 0},    {2063, 2055, 0, 0}, {-1, -1, 0, 0},
        {2559, 2055, 2, 2},  {2560, 2055, 0, 0},
    };
    for (const auto& c : cases) {
        Hold(c.right, c.left);
        EXPECT_EQ(CCharacterManager::GetHeroBowHand(), c.bowHand) << c.right << " " << c.left;
        EXPECT_EQ(CCharacterManager::GetHeroAmmoHand(), c.ammoHand) << c.right << " " << c.left;
    }
}

TEST_F(HeroClassRules, HeroWings) {
    const struct {
        int type;
        bool wings;
    } cases[] = {{6144, true}, {6150, true}, {6151, false}, {6180, true}, {6187, true}, {6188, false},
                 {6686, true}, {6274, true}, {6278, true}, {6279, true}, {6193, true}, {6194, true},
                 {6195, false}, {6356, true}, {6362, true}, {6363, false}, {-1, false}};
    for (const auto& c : cases) {
        Hero().equipment[7].type = static_cast<int16_t>(c.type);
        EXPECT_EQ(CCharacterManager::IsHeroWearingWings(), c.wings) << c.type;
    }
}

class SkillDamageRange : public HeroClassRules {
protected:
    void SetUp() override {
        HeroClassRules::SetUp();
        m_Skills.assign(MAX_SKILLS, SkillInfo{});
        m_SavedSkills = g_SkillInfo;
        g_SkillInfo = m_Skills.data();
        g_SkillInfo[10].damage = 21;
        g_SkillInfo[10].setOptionKind = 1;  // special set option 30
        g_SkillInfo[223].damage = 40;
        Hero().magicDamageMin = 100;
        Hero().magicDamageMax = 150;
        Hero().secondMagicDamageMin = 60;
        Hero().secondMagicDamageMax = 90;
    }
    void TearDown() override {
        WearSet(false);
        g_SkillInfo = m_SavedSkills;
        HeroClassRules::TearDown();
    }
    // Three parts of a set whose steps give option 7 (percent, 20), 19 (flat, 4) and the special 30 (6).
    void WearSet(bool on) {
        using namespace fixture;
        CSItemOption* so = CSItemOption::GetInstance();
        const int types[3] = {7 * 512 + 1, 8 * 512 + 1, 9 * 512 + 1};
        Bytes setTypes = SetTypeFile(on ? std::map<int, std::pair<int, int>>{{types[0], {1, 0}}, {types[1], {1, 0}},
                                                                             {types[2], {1, 0}}}
                                        : std::map<int, std::pair<int, int>>{});
        ASSERT_TRUE(so->LoadSetTypeFromBytes(setTypes.data(), setTypes.size()));
        Bytes options = SetOptionFile(on ? std::vector<SetSpec>{{1, "Test", {{7, 19}, {30, 255}}, {20, 4, 6, 0}, 9, {},
                                                                 {1, 1, 1, 1, 1, 1, 1}}}
                                         : std::vector<SetSpec>{});
        so->LoadSetOptionFromBytes(options.data(), options.size());
        for (int i = 0; i < 3; ++i) {
            Kind(types[i]);
            Hero().equipment[2 + i] = on ? Make(types[i], 0, 0, 1) : ITEM{};
            if (!on) Hero().equipment[2 + i].type = -1;
        }
        so->CheckItemSetOptions();
    }
    std::vector<SkillInfo> m_Skills;
    SkillInfo* m_SavedSkills = nullptr;
};

TEST_F(SkillDamageRange, HeroRangeAddsTheSkillDamageAndTheSetBonuses) {
    int low = -1, high = -1;
    CCharacterManager::GetHeroSkillDamageRange(10, &low, &high);
    EXPECT_EQ(low, 121);   // 100 + 21
    EXPECT_EQ(high, 181);  // 150 + 21 + 10
    CCharacterManager::GetSkillBaseDamageRange(10, &low, &high);
    EXPECT_EQ(low, 21);
    EXPECT_EQ(high, 31);

    WearSet(true);
    CSItemOption::GetInstance()->ClearAppliedFlags();
    CCharacterManager::GetHeroSkillDamageRange(10, &low, &high);
    EXPECT_EQ(low, 145 + 10);   // 121 x 1.2 truncated, then 6 + 4
    EXPECT_EQ(high, 217 + 10);  // 181 x 1.2 = 217.2
    CCharacterManager::GetSkillBaseDamageRange(10, &low, &high);
    EXPECT_EQ(low, 31);
    EXPECT_EQ(high, 41);
    // Skills 223 and 224 show the magic pair alone, without skill damage or set bonus.
    CSItemOption::GetInstance()->ClearAppliedFlags();
    CCharacterManager::GetHeroSkillDamageRange(223, &low, &high);
    EXPECT_EQ(low, 100);
    EXPECT_EQ(high, 150);
}

TEST_F(SkillDamageRange, Class5RangeUsesTheSecondPairAndOnlyForBaseClass5) {
    int low = -1, high = -1;
    CCharacterManager::GetClass5SkillDamageRange(223, &low, &high);
    EXPECT_EQ(low, -1);  // base class 0: nothing written
    SetHeroClass(5 | kThird);
    CCharacterManager::GetClass5SkillDamageRange(223, &low, &high);
    EXPECT_EQ(low, 100);   // 60 + 40
    EXPECT_EQ(high, 150);  // 90 + 40 + 20
    CCharacterManager::GetClass5SkillDamageRange(10, &low, &high);
    EXPECT_EQ(low, 60);
    EXPECT_EQ(high, 90);
    // A skill number outside the skill table counts no damage.
    CCharacterManager::GetSkillBaseDamageRange(MAX_SKILLS + 5, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 0);
}

}  // namespace
