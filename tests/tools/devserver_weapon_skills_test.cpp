// A weapon's skill is in the hero's list only while a hand holds a weapon that carries it: the skill
// code casts it from the hand item, so without one the list would offer a skill nothing can cast.
#include <gtest/gtest.h>

#include "devserver/store/store_sql.h"
#include "devserver/world/class_skills.h"
#include "devserver_hero.h"

namespace {

using namespace devserver_hero;

constexpr int kBroadBlade = 0 * 512 + 3;  // carries skill 19 in the sample's item table
constexpr int kBagCell = 12;              // the wire slot of the bag's first cell

class DevServerWeaponSkills : public DevServerHero {
protected:
    void SetUp() override {
        DevServerHero::SetUp();
        if (HasFatalFailure()) return;
        // The hero's base class 0, which wears the blade: the blade's 19, then skill 60, which no item
        // carries.
        Write(m_Folder.Path() + "/Data/Server/class_skills.txt", "0\t19\n0\t60\n");
        InitDevClassSkills(m_Folder.Path());
    }
    void TearDown() override {
        DevServerHero::TearDown();
        InitDevClassSkills("");
    }
    // The hero holding the blade at the wire slot (with its skill option or not), entering anew.
    void EnterHolding(int place, bool skill) {
        OnWorldConnectionClosed(0);
        OnDevConnectionClosed(0);
        DevStoredItem blade;
        blade.place = place;
        blade.type = kBroadBlade;
        blade.durability = 30;
        blade.skill = skill;
        ASSERT_TRUE(InsertDevItem("Fighter", blade));
        s_Sent.clear();
        Reconnect();
    }
    // The skills of the last list sent to the hero, in slot order.
    static std::vector<int> ListedSkills() {
        const std::vector<std::vector<uint8_t>> lists = SentOf(0xF3, 0x11);
        if (lists.empty()) return {};
        const std::vector<uint8_t>& f = lists.back();
        std::vector<int> skills;
        for (size_t at = 6; at + 4 <= f.size(); at += 4) skills.push_back(f[at + 1] | f[at + 2] << 8);
        return skills;
    }
};

TEST_F(DevServerWeaponSkills, AWeaponsSkillIsListedOnlyWhileAHandHoldsTheWeaponWithIt) {
    struct Case {
        int place;
        bool skill;
        std::vector<int> listed;
        const char* what;
    };
    const Case cases[] = {
        {0, true, {19, 60}, "the blade with its skill in the right hand"},
        {0, false, {60}, "the blade without its skill option"},
        {kBagCell, true, {60}, "the blade in the bag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        devstore::Statement clear("DELETE FROM items WHERE owner = 'Fighter'");
        ASSERT_TRUE(clear.Run());
        EnterHolding(c.place, c.skill);
        EXPECT_EQ(ListedSkills(), c.listed);
    }
}

TEST_F(DevServerWeaponSkills, TheListIsSentAgainWhenTheWeaponGoesIntoAHandAndOutOfIt) {
    EnterHolding(kBagCell, true);
    ASSERT_EQ(ListedSkills(), (std::vector<int>{60}));
    s_Sent.clear();
    Move(0, kBagCell, 0, 0);
    EXPECT_EQ(ListedSkills(), (std::vector<int>{19, 60})) << Log();
    s_Sent.clear();
    Move(0, 0, 0, kBagCell);
    EXPECT_EQ(ListedSkills(), (std::vector<int>{60}));
}

}  // namespace
