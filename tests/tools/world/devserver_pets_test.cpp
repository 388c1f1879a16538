// The dev server's pets and summons: the worn dark spirit strikes the monsters near its owner and its
// kills are the owner's, the pet commands and pet information requests are answered, and a summoner's
// creatures strike where they were called until their life is spent.
#include "tools/devserver_hero.h"

#include "devserver/world/pets.h"

namespace {

class DevServerPets : public DevServerHero {
protected:
    void SetUp() override {
        DevServerHero::SetUp();
        ResetDevPets();
    }
    void TearDown() override {
        ResetDevPets();
        DevServerHero::TearDown();
    }
    std::string ClassSkillRows() const override { return "0\t223\n"; }  // a summons
    static void Wear(int place, int type, int level, int durability) {
        ASSERT_TRUE(InsertDevItem("Fighter", DevStoredItem{place, type, level, durability}));
    }
    static void Command(uint8_t command, uint16_t key) {
        const uint8_t fields[4] = {0, command, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnPetCommand(0, r));
    }
    static void AskInfo(uint8_t petType, uint8_t window, uint8_t place) {
        const uint8_t fields[3] = {petType, window, place};
        PacketReader r(fields, sizeof(fields));
        ASSERT_TRUE(OnPetInfo(0, r));
    }
    // The targets of the spirit's attacks sent to slot 0, with the owner's key checked.
    std::vector<uint16_t> SpiritTargets() const {
        std::vector<uint16_t> out;
        for (const auto& f : SentOf(0xA8)) {
            EXPECT_EQ(f.size(), 9u);
            EXPECT_EQ(f[5] << 8 | f[6], m_Key) << "the owner's key";
            out.push_back(static_cast<uint16_t>(f[7] << 8 | f[8]));
        }
        return out;
    }
};

TEST_F(DevServerPets, TheWornSpiritStrikesTheNearestMonsterAndItsKillIsTheOwners) {
    Wear(1, DEV_SPIRIT_ITEM, 0, 255);
    TickDevPets(0);
    // kWeak and kSmall stand one tile off: the first of equals.
    EXPECT_EQ(SpiritTargets(), (std::vector<uint16_t>{kWeak}));
    const auto kills = SentOf(0x16);
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(Key(kills[0]), kWeak);
    int level = 0, points = 0;
    uint64_t experience = 0;
    ASSERT_TRUE(DevPlayerProgress(0, &level, &experience, &points));
    EXPECT_EQ(experience, 239u);
    s_Sent.clear();
    TickDevPets(DEV_SPIRIT_BLOW_MS - 1);
    EXPECT_TRUE(SentOf(0xA8).empty()) << "a blow before its time";
    TickDevPets(DEV_SPIRIT_BLOW_MS);
    EXPECT_EQ(SpiritTargets(), (std::vector<uint16_t>{kSmall}));
}

TEST_F(DevServerPets, NoSpiritStrikesWithoutItsItemInTheLeftHandOrWhenToldToKeepBy) {
    const struct {
        const char* what;
        int place, type;
        int command;  // -1: none given
    } cases[] = {{"nothing worn", -1, 0, -1},
                 {"the horse in the companion slot", 8, DEV_HORSE_ITEM, -1},
                 {"the spirit item in the bag", 12, DEV_SPIRIT_ITEM, -1},
                 {"the spirit told to keep by its owner", 1, DEV_SPIRIT_ITEM, 2}};
    uint32_t now = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const DevStoredItem& item : LoadDevItems("Fighter")) ASSERT_TRUE(DeleteDevItem("Fighter", item.place));
        if (c.place >= 0) Wear(c.place, c.type, 0, 255);
        ResetDevPets();
        if (c.command >= 0) Command(static_cast<uint8_t>(c.command), 0xFFFF);
        s_Sent.clear();
        TickDevPets(now += DEV_SPIRIT_BLOW_MS);
        EXPECT_TRUE(SentOf(0xA8).empty());
        EXPECT_TRUE(SentOf(0x16).empty());
    }
}

TEST_F(DevServerPets, CommandsAreAnsweredAndTheAttackCommandNamesTheTarget) {
    Wear(1, DEV_SPIRIT_ITEM, 0, 255);
    Command(3, kBiter);
    EXPECT_EQ(SentOf(0xA7), (std::vector<std::vector<uint8_t>>{{0xC1, 7, 0xA7, 0, 3, kBiter >> 8, kBiter & 0xFF}}));
    // kBiter stands two tiles off, farther than kWeak: the command holds. The first blow at it is a
    // dash, the next one a strike from where the spirit is.
    TickDevPets(0);
    TickDevPets(DEV_SPIRIT_BLOW_MS);
    EXPECT_EQ(SpiritTargets(), (std::vector<uint16_t>{kBiter, kBiter}));
    const auto attacks = SentOf(0xA8);
    EXPECT_EQ(attacks[0][4], 0);
    EXPECT_EQ(attacks[1][4], 1);
    // The reset after a start or a duel is answered as command 0 without a target; a command past 3 is refused.
    s_Sent.clear();
    Command(150, 0xFFFF);
    Command(7, 0xFFFF);
    EXPECT_EQ(SentOf(0xA7), (std::vector<std::vector<uint8_t>>{{0xC1, 7, 0xA7, 0, 0, 0xFF, 0xFF}}));
    TickDevPets(2 * DEV_SPIRIT_BLOW_MS);
    EXPECT_EQ(SpiritTargets(), (std::vector<uint16_t>{kWeak})) << "the nearest again";
}

TEST_F(DevServerPets, PetInformationTellsTheLevelAndLifeOfThePetItemAtTheSlot) {
    Wear(1, DEV_SPIRIT_ITEM, 3, 200);
    Wear(8, DEV_HORSE_ITEM, 7, 90);
    AskInfo(0, 0, 1);
    AskInfo(1, 0, 8);
    AskInfo(1, 0, 1);  // no horse in the left hand
    AskInfo(0, 4, 1);  // another window's slot: not kept here
    const auto answers = SentOf(0xA9);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], (std::vector<uint8_t>{0xC1, 13, 0xA9, 0, 0, 1, 3, 0, 0, 0, 0, 0, 200}));
    EXPECT_EQ(answers[1], (std::vector<uint8_t>{0xC1, 13, 0xA9, 1, 0, 8, 7, 0, 0, 0, 0, 0, 90}));
}

TEST_F(DevServerPets, ASummonStrikesNearWhereItWasCalledUntilItsLifeIsSpent) {
    // Called through the area magic request at 125,129: only kBiter (125,127) is within its reach.
    const uint8_t fields[10] = {0, 223, 125, 129, 0, 0, 0, 0xFF, 0xFF, 1};
    PacketReader r(fields, sizeof(fields));
    ASSERT_TRUE(OnAreaMagic(0, r));
    int life = 0;
    ASSERT_EQ(DevSummonCount(0, &life), 1);
    EXPECT_EQ(life, DevSummonLife(223));
    ASSERT_EQ(DevSummonLife(223), 3);
    uint32_t now = 1000;
    for (int blow = 1; blow <= 3; ++blow, now += DEV_SUMMON_BLOW_MS) {
        s_Sent.clear();
        TickDevPets(now);
        TickDevPets(now + DEV_SUMMON_BLOW_MS - 1);  // no second blow before its time
        const auto hits = SentOf(0x11);
        ASSERT_EQ(hits.size(), 1u) << "blow " << blow;
        EXPECT_EQ(Key(hits[0]), kBiter);
        EXPECT_EQ(DevSummonCount(0, &life), blow < 3 ? 1 : 0) << "blow " << blow;
    }
    EXPECT_NE(Log().find("the summon 223 of Fighter leaves"), std::string::npos);
    // The greater summons live longer; a fifth call sends the oldest of four away.
    EXPECT_LT(DevSummonLife(223), DevSummonLife(224));
    EXPECT_LT(DevSummonLife(224), DevSummonLife(225));
    EXPECT_EQ(DevSummonLife(222), 0);
    for (int skill : {223, 224, 225, 225, 224}) SummonDevCreature(0, skill, 125, 129);
    ASSERT_EQ(DevSummonCount(0, &life), DEV_MAX_SUMMONS);
    EXPECT_EQ(life, DevSummonLife(224));
}

TEST_F(DevServerPets, ASummonWithNothingToStrikeLeavesAfterItsTime) {
    SummonDevCreature(0, 225, 160, 160);
    SummonDevCreature(0, 224, 125, 129);
    TickDevPets(100);
    TickDevPets(100 + DEV_SUMMON_IDLE_MS - 1);
    ASSERT_EQ(DevSummonCount(0, nullptr), 2);
    TickDevPets(100 + DEV_SUMMON_IDLE_MS);
    int life = 0;
    EXPECT_EQ(DevSummonCount(0, &life), 1) << "the idle one should be gone";
    EXPECT_LT(life, DevSummonLife(224)) << "the one beside kBiter stays while it strikes";
}

}  // namespace
