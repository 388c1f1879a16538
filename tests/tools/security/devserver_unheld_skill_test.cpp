// A skill the hero does not have is refused by every skill request, before its mana is taken and
// before it strikes: neither a skill of another class nor a weapon's skill without the weapon in hand.
#include <string>

#include "../devserver_hero.h"
#include "devserver/store/store_sql.h"
#include "devserver/world/skill_charges.h"

namespace {

using namespace devserver_hero;

constexpr uint16_t kListed = 1;      // the hero's class skill, carried by no item
constexpr uint16_t kBladeSkill = 19;  // the broad blade's, in the class's list too
constexpr uint16_t kUnlisted = 60;   // in no list of the hero's class
constexpr int kBagCell = 12;

using Request = bool (*)(int, PacketReader&);

struct RequestCase {
    const char* name;
    Request request;
};

class UnheldSkill : public DevServerHero, public ::testing::WithParamInterface<RequestCase> {
protected:
    std::string ClassSkillRows() const override { return "0\t1\n0\t19\n"; }
    // The request's fields for the skill at the biter two tiles north of the hero.
    static std::vector<uint8_t> Fields(Request request, uint16_t skill) {
        const uint8_t hi = static_cast<uint8_t>(skill >> 8), lo = static_cast<uint8_t>(skill);
        const uint8_t keyHi = kBiter >> 8, keyLo = kBiter & 0xFF;
        if (request == OnMagic) return {hi, lo, keyHi, keyLo};
        if (request == OnStraightAttack) return {hi, lo, 0, keyHi, keyLo};
        return {hi, lo, 125, 125, 0x40, 0x88, 0, keyHi, keyLo, 1};
    }
    static uint32_t Mana() {
        DevProgress p;
        EXPECT_TRUE(DevPlayerProgressNow(0, &p));
        return p.mana;
    }
};

TEST_P(UnheldSkill, IsRefusedUnpaidAndStrikesNothingWhileAHeldOneCasts) {
    struct Case {
        const char* what;
        uint16_t skill;
        int bladePlace;  // -1: no blade
        bool bladeSkill;
        int masterLevel;  // the level the hero learned the skill to in the master tree
        bool casts;
    };
    const Case cases[] = {
        {"a skill of no list of the class", kUnlisted, -1, false, 0, false},
        {"the charge's start without the charged skill", DEV_CHARGE_START_SKILL, -1, false, 0, false},
        {"the blade's skill with the blade in the bag", kBladeSkill, kBagCell, true, 0, false},
        {"the blade's skill with a blade in hand without its skill option", kBladeSkill, 0, false, 0, false},
        {"the blade's skill with the blade in hand", kBladeSkill, 0, true, 0, true},
        {"the class's skill", kListed, -1, false, 0, true},
        {"a skill of no list, learned in the master tree", kUnlisted, -1, false, 1, true},
        {"a skill of no list, left at level 0 of the master tree", kUnlisted, -1, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devstore::Statement clear("DELETE FROM items WHERE owner = 'Fighter'");
        ASSERT_TRUE(clear.Run());
        devstore::Statement unlearn("DELETE FROM master_skills WHERE name = 'Fighter'");
        ASSERT_TRUE(unlearn.Run());
        if (c.masterLevel > 0) {
            devstore::Statement learn("INSERT INTO master_skills (name, skill, level) VALUES ('Fighter', ?1, ?2)");
            ASSERT_TRUE(learn.Int(1, c.skill).Int(2, c.masterLevel).Run());
        }
        if (c.bladePlace >= 0) {
            DevStoredItem blade{c.bladePlace, kBlade, 0, 20};
            blade.skill = c.bladeSkill;
            ASSERT_TRUE(InsertDevItem("Fighter", blade));
        }
        const uint32_t before = Mana();
        const size_t logged = Log().size();
        s_Sent.clear();
        std::vector<uint8_t> fields = Fields(GetParam().request, c.skill);
        PacketReader r(fields.data(), fields.size());
        ASSERT_TRUE(GetParam().request(0, r));
        const std::string refused = "fight: skill " + std::to_string(c.skill) + " of slot 0 refused: the hero does not have it";
        const std::string log = Log().substr(logged);
        if (c.casts) {
            // Its kills may raise the hero's level, which fills the mana again: the paid mana is told first.
            const auto paid = SentOf(0x27);
            ASSERT_FALSE(paid.empty()) << "the mana paid told";
            EXPECT_EQ(static_cast<uint32_t>(paid[0][4] << 8 | paid[0][5]), before - DEV_SKILL_MANA);
            EXPECT_FALSE(SentOf(0x11).empty()) << "the skill strikes";
            EXPECT_EQ(log.find(refused), std::string::npos) << log;
        } else {
            EXPECT_EQ(Mana(), before);
            EXPECT_TRUE(s_Sent.empty()) << "a refused skill is answered nothing, " << s_Sent.size() << " frames";
            EXPECT_NE(log.find(refused), std::string::npos) << log;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, UnheldSkill,
                         ::testing::Values(RequestCase{"Magic", OnMagic}, RequestCase{"StraightAttack", OnStraightAttack},
                                           RequestCase{"AreaMagic", OnAreaMagic}),
                         [](const ::testing::TestParamInfo<RequestCase>& i) { return std::string(i.param.name); });

}  // namespace
