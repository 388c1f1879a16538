// Skills that strike several monsters, the states skills leave, the monk's targets and monsters' skills,
// as the dev server tells them.
#include <gtest/gtest.h>

#include <algorithm>

#include "devserver/world/area_skills.h"
#include "devserver/world/buffs.h"
#include "devserver/world/pets.h"
#include "devserver_two_heroes.h"

namespace {

std::vector<uint8_t> Hi(uint16_t v) { return {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)}; }

// The keys of a C1 0x1A frame.
std::vector<uint16_t> StruckKeys(const std::vector<uint8_t>& f) {
    std::vector<uint16_t> keys;
    for (size_t at = 10; at + 2 <= f.size(); at += 2) keys.push_back(static_cast<uint16_t>(f[at] << 8 | f[at + 1]));
    return keys;
}

struct AreaCase {
    const char* name;
    uint8_t skill, x, y;
    uint8_t aim;  // the squall's target tile: its steps from x, y, each plus 8 (0x88: x, y itself)
    uint16_t named;
    std::vector<uint16_t> struck;  // in the order the hit list names them
    bool namedAlone;               // the named target is struck though beyond the area
};

class DevServerCombatBandArea : public DevServerHero, public ::testing::WithParamInterface<AreaCase> {
protected:
    // The area casts of the table: the squall, its other aim, the summons, the tether and the spark orb.
    std::string ClassSkillRows() const override { return "0\t235\n0\t236\n0\t223\n0\t214\n0\t216\n"; }
};

TEST_P(DevServerCombatBandArea, TheCastIsToldThenTheMonstersNearItsTileAreStruckAndNamed) {
    const AreaCase& c = GetParam();
    std::vector<uint8_t> fields = {0, c.skill, c.x, c.y, 0x40, c.aim, 0};
    for (uint8_t b : Hi(c.named)) fields.push_back(b);
    fields.push_back(1);
    PacketReader r(fields.data(), fields.size());
    ASSERT_TRUE(OnAreaMagic(0, r));
    std::vector<uint8_t> cast = {0xC1, 10, 0x1E, 0, c.skill};
    for (uint8_t b : Hi(m_Key)) cast.push_back(b);
    cast.insert(cast.end(), {c.x, c.y, 0x40});
    ASSERT_EQ(SentOf(0x1E), std::vector<std::vector<uint8_t>>{cast});
    const auto lists = SentOf(0x1A);
    if (c.struck.empty()) {
        EXPECT_TRUE(lists.empty());
    } else {
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(std::vector<uint8_t>(lists[0].begin() + 3, lists[0].begin() + 10),
                  (std::vector<uint8_t>{Hi(m_Key)[0], Hi(m_Key)[1], 0, c.skill, 0, 0, static_cast<uint8_t>(c.struck.size())}));
        EXPECT_EQ(StruckKeys(lists[0]), c.struck);
    }
    // Each named monster took its blow before the list went out; the cast came first of all.
    size_t castAt = s_Sent.size(), listAt = s_Sent.size();
    std::vector<uint16_t> hitBefore;
    for (size_t i = 0; i < s_Sent.size(); ++i) {
        const std::vector<uint8_t>& f = s_Sent[i].bytes;
        if (s_Sent[i].slot != 0 || f[0] != 0xC1) continue;
        if (f[2] == 0x1E) castAt = i;
        if (f[2] == 0x1A) listAt = i;
        if ((f[2] == 0x11 || f[2] == 0x16) && i < listAt) {
            EXPECT_LT(castAt, i);
            hitBefore.push_back(Key(f));
        }
    }
    for (uint16_t key : c.struck)
        EXPECT_NE(std::find(hitBefore.begin(), hitBefore.end(), key), hitBefore.end()) << std::hex << key;
    EXPECT_EQ(Log().find("hits monster 0202") != std::string::npos, c.namedAlone || !c.struck.empty());
    EXPECT_EQ(Log().find("hits monster 0200") != std::string::npos, !c.struck.empty()) << "struck around";
}

INSTANTIATE_TEST_SUITE_P(
    Places, DevServerCombatBandArea,
    ::testing::Values(
        // Five monsters stand within two tiles of the hero's tile: the named one first, then by distance.
        AreaCase{"NamedFirst", 235, 125, 125, 0x88, kBiter, {kBiter, kWeak, kSmall, kBiterKilled, kDropper}, false},
        AreaCase{"NoneNamed", 235, 125, 125, 0x88, 0xFFFF, {kWeak, kSmall, kBiterKilled, kDropper, kBiter}, false},
        AreaCase{"NamedBeyondTheArea", 235, 135, 135, 0x88, kBiter, {}, true},
        AreaCase{"Nothing", 235, 135, 135, 0x88, 0xFFFF, {}, false},
        // The squall shot from six tiles off, aimed six tiles back at the hero's tile, falls there; another
        // area skill's aim byte moves nothing.
        AreaCase{"SquallAimedFromAfar", 235, 131, 131, 0x22, 0xFFFF, {kWeak, kSmall, kBiterKilled, kDropper, kBiter}, false},
        AreaCase{"SquallAimedAway", 235, 125, 125, 0xFF, 0xFFFF, {}, false},
        AreaCase{"OtherAimsNowhere", 236, 131, 131, 0x22, 0xFFFF, {}, false},
        // A summons calls its creature: it strikes around nobody, only a named target.
        AreaCase{"SummonsStrikeNoneAround", 223, 125, 125, 0x88, 0xFFFF, {}, false},
        AreaCase{"SummonsStrikeTheNamed", 223, 125, 125, 0x88, kBiter, {}, true},
        // The summoner's tether and spark orb at their target's tile strike it alone, whoever stands by.
        AreaCase{"TheTetherStrikesTheNamedAlone", 214, 125, 127, 0x88, kBiter, {}, true},
        AreaCase{"TheSparkOrbStrikesTheNamedAlone", 216, 125, 125, 0x88, kBiter, {}, true},
        AreaCase{"TheTetherAtNoOneStrikesNothing", 214, 125, 125, 0x88, 0xFFFF, {}, false}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

// Two heroes side by side among monsters that do not strike, and no summons.
class DevServerCombatBand : public DevServerTwoHeroes {
protected:
    void SetUp() override {
        ResetDevPets();
        ASSERT_NO_FATAL_FAILURE(DevServerTwoHeroes::SetUp());
        ASSERT_NO_FATAL_FAILURE(HoldBladeWithSkill("Trader"));  // for the blade's blow
        SetDevMonsterStrikes(false);
    }
    void TearDown() override {
        ResetDevPets();
        DevServerTwoHeroes::TearDown();
    }
    // The blade's blow, the skill states' casts and the monk's straight attack.
    std::string ClassSkillRows() const override { return "0\t19\n0\t53\n0\t261\n"; }
    // The C2 0x1F frames sent to the slot.
    static std::vector<std::vector<uint8_t>> SummonsShownTo(int slot) {
        std::vector<std::vector<uint8_t>> out;
        for (const SentFrame& f : s_Sent)
            if (f.slot == slot && f.bytes[0] == 0xC2 && f.bytes[3] == 0x1F) out.push_back(f.bytes);
        return out;
    }
};

TEST_F(DevServerCombatBand, ASummonAppearsWithItsOwnersNameAndGoesWhenANewerCallSendsItAway) {
    // Called where nothing is near to strike.
    SummonDevCreature(0, 224, 160, 161);
    const std::vector<uint8_t> shown = {0xC2, 0, 25, 0x1F, 1, 0x86, 0x00, 0, 153, 160, 161, 160, 161, 0x10,
                                        'F', 'i', 'g', 'h', 't', 'e', 'r', 0, 0, 0, 0};
    EXPECT_EQ(SummonsShownTo(0), std::vector<std::vector<uint8_t>>{shown});
    EXPECT_EQ(SummonsShownTo(1), std::vector<std::vector<uint8_t>>{shown}) << "Trader sees Fighter";
    for (int skill : {223, 225, 225}) SummonDevCreature(0, skill, 160, 161);
    EXPECT_TRUE(To(0, 0x14).empty());
    SummonDevCreature(0, 223, 160, 161);
    const std::vector<uint8_t> gone = {0xC1, 6, 0x14, 1, 0x06, 0x00};
    EXPECT_EQ(To(0, 0x14), std::vector<std::vector<uint8_t>>{gone});
    EXPECT_EQ(To(1, 0x14), std::vector<std::vector<uint8_t>>{gone});
    EXPECT_EQ(SummonsShownTo(0).back()[6], 0x04) << "each call its own key";
    // With nothing to strike they leave after their time, told the same way.
    s_Sent.clear();
    TickDevPets(100);
    TickDevPets(100 + DEV_SUMMON_IDLE_MS);
    EXPECT_EQ(To(0, 0x14).size(), 4u);
}

TEST_F(DevServerCombatBand, AStraightAttackIsToldToCasterAndViewersAndStrikes) {
    On(0, OnStraightAttack, {0x01, 0x05, 0, Hi(kBiter)[0], Hi(kBiter)[1]});
    std::vector<uint8_t> told = {0xC1, 9, 0x4A, 0x01, 0x05, Hi(m_Key)[0], Hi(m_Key)[1], 0x82, 0x02};
    EXPECT_EQ(To(0, 0x4A), std::vector<std::vector<uint8_t>>{told});
    EXPECT_EQ(To(1, 0x4A), std::vector<std::vector<uint8_t>>{told});
    EXPECT_NE(Log().find("skill 261 of slot 0 hits monster 0202"), std::string::npos);
}

TEST_F(DevServerCombatBand, TheMonkTargetsNameTheTargetFirstThenTheNearestAndPadTheRest) {
    On(0, OnMonkSkillTargets, {0x01, 0x07, Hi(kBiter)[0], Hi(kBiter)[1]});
    const std::vector<uint8_t> targets = {0xC1, 16, 0x4B, 0, 0x07, 0x01, 0x02, 0x02, 0x00, 0x02,
                                          0x01, 0x02, 0x05, 0x02, 0x06, 0x02};
    EXPECT_EQ(To(0, 0x4B), std::vector<std::vector<uint8_t>>{targets});
    EXPECT_TRUE(To(1, 0x4B).empty()) << "the answer is the asker's";
    // Far from every monster: the five places stand for none; a skill that asks none is refused.
    StandAt(131, 125);
    s_Sent.clear();
    On(0, OnMonkSkillTargets, {0x02, 0x2F, 0, 0});
    const std::vector<uint8_t> none = {0xC1, 16, 0x4B, 0, 0x2F, 0x02, 0x10, 0x27, 0x10, 0x27,
                                       0x10, 0x27, 0x10, 0x27, 0x10, 0x27};
    EXPECT_EQ(To(0, 0x4B), std::vector<std::vector<uint8_t>>{none});
    s_Sent.clear();
    On(0, OnMonkSkillTargets, {0x01, 0x05, 0, 0});
    EXPECT_TRUE(To(0, 0x4B).empty());
}

TEST_F(DevServerCombatBand, ASkillStateIsToldWhenPutAndEndsItsTimeAfterTheLastUse) {
    Tick(1000);
    On(1, OnMagic, {0, 53, Hi(m_Key)[0], Hi(m_Key)[1]});
    const std::vector<uint8_t> put = {0xC1, 7, 0x07, 1, Hi(m_Key)[0], Hi(m_Key)[1], 7};
    EXPECT_EQ(To(0, 0x07), std::vector<std::vector<uint8_t>>{put});
    EXPECT_EQ(To(1, 0x07), std::vector<std::vector<uint8_t>>{put});
    // A second use renews the time and tells nothing new; a skill without a state puts none.
    Tick(4000);
    On(1, OnMagic, {0, 53, Hi(m_Key)[0], Hi(m_Key)[1]});
    On(1, OnMagic, {0, 19, Hi(m_Key)[0], Hi(m_Key)[1]});
    EXPECT_EQ(To(0, 0x07).size(), 1u);
    Tick(1000 + DEV_SKILL_STATE_MS);
    EXPECT_TRUE(To(0, 0x1B).empty()) << "ended from the first use";
    Tick(4000 + DEV_SKILL_STATE_MS);
    const std::vector<uint8_t> ended = {0xC1, 6, 0x1B, 53, Hi(m_Key)[0], Hi(m_Key)[1]};
    EXPECT_EQ(To(0, 0x1B), std::vector<std::vector<uint8_t>>{ended});
    EXPECT_EQ(To(1, 0x1B), std::vector<std::vector<uint8_t>>{ended});
    Tick(20000 + DEV_SKILL_STATE_MS);
    EXPECT_EQ(To(0, 0x1B).size(), 1u) << "a state ends once";
}

TEST_F(DevServerCombatBand, ALevelUpIsShownToThoseWhoSeeTheHeroAndAKillWithoutOneShowsNothing) {
    Attack(kWeak);  // one short of the first level
    EXPECT_TRUE(To(1, 0x48).empty());
    Attack(kSmall);
    ASSERT_EQ(SentOf(0xF3, 0x05).size(), 1u);
    const std::vector<uint8_t> shown = {0xC1, 6, 0x48, Hi(m_Key)[0], Hi(m_Key)[1], 16};
    EXPECT_EQ(To(1, 0x48), std::vector<std::vector<uint8_t>>{shown});
    EXPECT_TRUE(To(0, 0x48).empty()) << "the hero's own light comes with its level";
}

TEST_F(DevServerCombatBand, ACastersStatesAreForgottenWhenItLeaves) {
    Tick(1000);
    On(1, OnMagic, {0, 53, Hi(m_Key)[0], Hi(m_Key)[1]});
    ASSERT_EQ(To(0, 0x07).size(), 1u);
    OnWorldConnectionClosed(1);
    OnDevConnectionClosed(1);
    Tick(1000 + DEV_SKILL_STATE_MS);
    EXPECT_TRUE(To(0, 0x1B).empty());
}

// The bow's and crossbow's shots as the dev server reads their request: the cast tile against the
// caster's, and the aimed bolt's aim and turned heading. The hero stands at 125,125.
struct ShotCase {
    const char* name;
    uint8_t skill, x, y, heading, aim, back;
    const char* logged;  // empty: nothing logged
};

class DevServerCombatBandShot : public DevServerHero, public ::testing::WithParamInterface<ShotCase> {
protected:
    // A bowman holding the weapon that carries the case's shot: a bow in the left hand, a crossbow in
    // the right.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerHero::SetUp());
        const uint8_t skill = GetParam().skill;
        if (skill != kVolley && skill != kBolt) return;
        DevStoredItem weapon{skill == kVolley ? 1 : 0, skill == kVolley ? kHuntingBow : kLightCrossbow, 0, 20};
        weapon.skill = true;
        ASSERT_TRUE(InsertDevItem("Fighter", weapon));
    }
    int HeroBaseClass() const override { return 2; }
    std::string ClassSkillRows() const override { return "2\t24\n2\t54\n2\t235\n"; }  // the shots and a squall
    static constexpr uint8_t kVolley = 24, kBolt = 54;
    static constexpr int kHuntingBow = 4 * 512 + 0, kLightCrossbow = 4 * 512 + 8;
};

TEST_P(DevServerCombatBandShot, TheRequestsTileAndAimAreChecked) {
    const ShotCase& c = GetParam();
    std::vector<uint8_t> fields = {0, c.skill, c.x, c.y, c.heading, c.aim, c.back, 0xFF, 0xFF, 0};
    PacketReader r(fields.data(), fields.size());
    ASSERT_TRUE(OnAreaMagic(0, r));
    const std::string log = Log();
    if (*c.logged) EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    else EXPECT_EQ(log.find("fight: shot"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Shots, DevServerCombatBandShot,
    ::testing::Values(
        ShotCase{"VolleyAtItsTile", 24, 125, 125, 0x40, 0, 0, "fight: shot 24 of slot 0 goes from its own tile, offsets 00 00"},
        ShotCase{"VolleyOffItsTile", 24, 126, 125, 0x40, 0, 0, "fight: shot 24 of slot 0 goes off its own tile"},
        // kWeak stands a tile east of the hero, kBiter two tiles north: (dx + 8) * 16 + (dy + 8).
        ShotCase{"BoltAtTheEastMonster", 54, 125, 125, 0x3F, 0x98, 0xBF,
                 "fight: shot 54 of slot 0 goes from its own tile, aimed +1,+0 at monster 0200, its heading turned by 128"},
        ShotCase{"BoltAtTheNorthMonster", 54, 125, 125, 0x10, 0x8A, 0x90,
                 "fight: shot 54 of slot 0 goes from its own tile, aimed +0,+2 at monster 0202, its heading turned by 128"},
        ShotCase{"BoltAtNothing", 54, 125, 125, 0x10, 0xCC, 0x10,
                 "fight: shot 54 of slot 0 goes from its own tile, aimed +4,+4 at no monster, its heading turned by 0"},
        ShotCase{"OtherSkillsAreNotShots", 235, 125, 125, 0x40, 0x98, 0, ""}),
    [](const ::testing::TestParamInfo<ShotCase>& i) { return std::string(i.param.name); });

class DevServerCombatBandHero : public DevServerHero {
protected:
    // The squall beside the molten strides, and the summoner's tile casts.
    std::string ClassSkillRows() const override {
        return "0\t235\n0\t264\n0\t560\n0\t561\n0\t214\n0\t216\n0\t462\n";
    }
};

// The monk's molten stride tells each monster it struck as its use on that monster; another area skill
// is told by the cast and the hit list alone.
TEST_F(DevServerCombatBandHero, TheMoltenStrideTellsEachMonsterItStruckAsAUseOnIt) {
    for (uint16_t skill : {uint16_t{235}, uint16_t{264}, uint16_t{560}, uint16_t{561}}) {
        s_Sent.clear();
        std::vector<uint8_t> fields = Hi(skill);
        fields.insert(fields.end(), {125, 125, 0x40, 0x88, 0, 0xFF, 0xFF, 1});
        PacketReader r(fields.data(), fields.size());
        ASSERT_TRUE(OnAreaMagic(0, r));
        const auto lists = SentOf(0x1A);
        ASSERT_EQ(lists.size(), 1u) << skill;
        std::vector<uint16_t> told;
        for (const auto& f : SentOf(0x19)) {
            ASSERT_EQ(f.size(), 9u);
            EXPECT_EQ(f[3] << 8 | f[4], skill);
            EXPECT_EQ(f[5] << 8 | f[6], m_Key) << "the caster";
            told.push_back(static_cast<uint16_t>((f[7] << 8 | f[8]) & 0x7FFF));
        }
        EXPECT_EQ(told, skill == 235 ? std::vector<uint16_t>() : StruckKeys(lists[0])) << skill;
    }
}

// The tether and the spark orb are told as a cast at the tile (which names no target) and then as a use
// on the target struck, before its blow, in this order to the caster (the level-1 hero's mana pays for
// three casts).
TEST_F(DevServerCombatBandHero, TheSummonersTileCastsTellTheirUseOnTheTargetAfterTheCast) {
    for (uint16_t skill : {uint16_t{214}, uint16_t{216}, uint16_t{462}}) {
        SCOPED_TRACE(skill);
        s_Sent.clear();
        std::vector<uint8_t> fields = Hi(skill);
        fields.insert(fields.end(), {125, 127, 0x40, 0, 0});
        for (uint8_t b : Hi(kBiter)) fields.push_back(b);
        fields.push_back(0);
        PacketReader r(fields.data(), fields.size());
        ASSERT_TRUE(OnAreaMagic(0, r));
        std::vector<int> order;  // 0x1E, 0x19 and the blow (0x11 or 0x16), as the caster got them
        for (const SentFrame& f : s_Sent) {
            if (f.slot != 0 || f.bytes[0] != 0xC1) continue;
            if (f.bytes[2] == 0x1E || f.bytes[2] == 0x19 || f.bytes[2] == 0x11 || f.bytes[2] == 0x16)
                order.push_back(f.bytes[2] == 0x16 ? 0x11 : f.bytes[2]);
        }
        order.erase(std::unique(order.begin(), order.end()), order.end());
        EXPECT_EQ(order, (std::vector<int>{0x1E, 0x19, 0x11}));
        const std::vector<uint8_t> use = {0xC1, 9, 0x19, Hi(skill)[0], Hi(skill)[1], Hi(m_Key)[0], Hi(m_Key)[1],
                                          static_cast<uint8_t>(0x80 | kBiter >> 8), static_cast<uint8_t>(kBiter)};
        EXPECT_EQ(SentOf(0x19), std::vector<std::vector<uint8_t>>{use});
        EXPECT_TRUE(SentOf(0x1A).empty()) << "no list of the struck";
    }
}

TEST_F(DevServerCombatBandHero, AMonsterWithASkillTellsItBeforeItsBlowsAndTheDeathNamesItAndBadRowsAreLeftOut) {
    Write(m_Folder.Path() + "/Data/Server/monster_casts.txt", "42\t40\n40\t78\n999\t3\n");
    ASSERT_TRUE(InitDevSpawns(m_Folder.Path(), Capture, 0));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    s_Sent.clear();
    Tick(2000);
    const std::vector<uint8_t> cast = {0xC1, 10, 0x69, 0, 40, 0, 0x02, 0x02, static_cast<uint8_t>(m_Key),
                                       static_cast<uint8_t>(0x80 | m_Key >> 8)};
    EXPECT_EQ(SentOf(0x69), std::vector<std::vector<uint8_t>>{cast}) << "only the biter has a skill";
    size_t castAt = 0, blowAt = 0;
    for (size_t i = 0; i < s_Sent.size(); ++i) {
        const std::vector<uint8_t>& f = s_Sent[i].bytes;
        if (s_Sent[i].slot != 0 || f[0] != 0xC1) continue;
        if (f[2] == 0x69) castAt = i + 1;
        if (f[2] == 0x11 && Key(f) == m_Key && !blowAt) blowAt = i + 1;
    }
    EXPECT_GT(blowAt, castAt);
    EXPECT_GT(castAt, 0u);
    // The blow that kills the hero names the skill it died of.
    for (uint32_t now = 3000; now < 30000 && SentOf(0x17).empty(); now += 1000) Tick(now);
    const auto deaths = SentOf(0x17);
    ASSERT_FALSE(deaths.empty());
    EXPECT_EQ(std::vector<uint8_t>(deaths[0].begin() + 3, deaths[0].end()),
              (std::vector<uint8_t>{Hi(m_Key)[0], Hi(m_Key)[1], 0, 40, 0x02, 0x02}));
    const std::string log = Log();
    EXPECT_NE(log.find("monster skill row 40 78"), std::string::npos);
    EXPECT_NE(log.find("monster skill row 999 3"), std::string::npos);
}

TEST_F(DevServerCombatBandHero, AMonsterWhoseBlowsAreSkillsUsedTellsEachAsAUseOnTheHero) {
    Write(m_Folder.Path() + "/Data/Server/monster_magic.txt", "42\t17\n");
    ASSERT_TRUE(InitDevSpawns(m_Folder.Path(), Capture, 0));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    s_Sent.clear();
    Tick(2000);
    const std::vector<uint8_t> use = {0xC1, 9, 0x19, 0, 17, 0x02, 0x02, static_cast<uint8_t>(0x80 | m_Key >> 8),
                                      static_cast<uint8_t>(m_Key)};
    EXPECT_EQ(SentOf(0x19), std::vector<std::vector<uint8_t>>{use});
    EXPECT_TRUE(SentOf(0x69).empty()) << "a use is no monster skill";
}

TEST_F(DevServerCombatBandHero, AMonsterTypeOfSeveralSkillRowsCastsThemInTurn) {
    Write(m_Folder.Path() + "/Data/Server/monster_casts.txt", "42\t40\n42\t59\n");
    ASSERT_TRUE(InitDevSpawns(m_Folder.Path(), Capture, 0));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    s_Sent.clear();
    for (uint32_t now = 2000; now < 30000 && SentOf(0x17).empty(); now += 1000) Tick(now);
    std::vector<int> skills;
    for (const auto& f : SentOf(0x69)) skills.push_back(f[3] << 8 | f[4]);
    ASSERT_GE(skills.size(), 2u);
    for (size_t i = 0; i < skills.size(); ++i) EXPECT_EQ(skills[i], i % 2 ? 59 : 40) << "blow " << i;
}

// A spell row is told as a skill use with the monster as the caster, in its turn after the attack rows;
// a spell past the skills a player's use names is left out.
TEST_F(DevServerCombatBandHero, AMonsterTypeOfSpellRowsCastsThemAsSkillUsesInTurnAfterItsAttacks) {
    Write(m_Folder.Path() + "/Data/Server/monster_casts.txt", "42\t40\n");
    Write(m_Folder.Path() + "/Data/Server/monster_magic.txt", "42\t55\n42\t650\n");
    ASSERT_TRUE(InitDevSpawns(m_Folder.Path(), Capture, 0));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    s_Sent.clear();
    for (uint32_t now = 2000; now < 30000 && SentOf(0x17).empty(); now += 1000) Tick(now);
    const std::vector<uint8_t> spell = {0xC1, 9, 0x19, 0, 55, 0x02, 0x02, static_cast<uint8_t>(0x80 | m_Key >> 8),
                                        static_cast<uint8_t>(m_Key)};
    std::vector<int> turns;  // the skill of each blow's cast, spells negative
    for (const SentFrame& f : s_Sent) {
        if (f.slot != 0 || f.bytes[0] != 0xC1) continue;
        if (f.bytes[2] == 0x69) turns.push_back(f.bytes[3] << 8 | f.bytes[4]);
        if (f.bytes[2] == 0x19) {
            EXPECT_EQ(f.bytes, spell);
            turns.push_back(-(f.bytes[3] << 8 | f.bytes[4]));
        }
    }
    ASSERT_GE(turns.size(), 2u);
    for (size_t i = 0; i < turns.size(); ++i) EXPECT_EQ(turns[i], i % 2 ? -55 : 40) << "blow " << i;
    EXPECT_NE(Log().find("monster spell row 42 650"), std::string::npos);
}

}  // namespace
