// The buff set of an object: registration, queries in ascending order and the replacement groups.
#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "data/buff_fixture.h"
#include "data/buffs/buff.h"

namespace {

// Exercises the buff set on its own, then its link to the descriptions. The helper reads a set out
// by position, which gives ascending numbers whatever the order of registration, so the tests can
// compare whole vectors. The first two tests need no loaded data; the name lookup needs the system
// made first, because names and categories come from the descriptions.
std::vector<int> Contents(const Buff& b) {
    std::vector<int> out;
    for (int i = 0; i < b.GetBuffCount(); ++i) out.push_back(b.GetBuffAt(i));
    return out;
}

TEST(BuffSetTest, RegisterIsASetAndQueriesFollowAscendingOrder) {
    Buff b;
    EXPECT_FALSE(b.HasAnyBuff());
    EXPECT_FALSE(b.UnregisterBuff(3));  // empty set
    // 0 is the answer for nothing found, here for a position outside the set and below for a list
    // without a match.
    EXPECT_EQ(b.GetBuffAt(0), 0);
    EXPECT_EQ(b.FindFirstBuffed({1, 2}), 0);
    b.RegisterBuff(50);
    b.RegisterBuff(7);
    b.RegisterBuff(7);
    EXPECT_EQ(Contents(b), (std::vector<int>{7, 50}));
    EXPECT_EQ(b.GetBuffAt(-1), 0);
    EXPECT_EQ(b.GetBuffAt(2), 0);
    EXPECT_TRUE(b.IsBuffed(7));
    EXPECT_TRUE(b.UnregisterBuff(7));
    EXPECT_FALSE(b.IsBuffed(7));
    EXPECT_FALSE(b.UnregisterBuff(7));
    b.RegisterBuff(9);
    b.RegisterBuff(3);
    EXPECT_EQ(b.FindFirstBuffed({5, 3, 9}), 3);  // list order, not set order
    EXPECT_EQ(b.FindFirstBuffed({9, 3}), 9);
    // 77 is not in the set and is passed over without stopping the removal.
    b.UnregisterBuffs({3, 9, 77});
    EXPECT_EQ(Contents(b), (std::vector<int>{50}));
    b.ClearBuffs();
    EXPECT_FALSE(b.HasAnyBuff());
}

TEST(BuffSetTest, ReplacingGroups) {
    struct Case {
        std::vector<int> before;
        int registered;
        std::vector<int> after;
    } cases[] = {
        {{14, 30}, 16, {16, 30}},
        {{}, 87, {87}},                        // 87 has no group of its own
        {{87, 88, 41}, 40, {40}},              // but goes with 40's
        {{89, 90, 50}, 44, {44, 50}},
        {{29, 31, 40}, 119, {40, 119}},
        {{21, 27, 20}, 23, {20, 23}},
        {{50, 54, 55}, 52, {52, 55}},
        {{14, 15}, 101, {14, 15, 101}},
        {{12, 13}, 60, {12, 13, 60}},          // no group
        {{16}, 16, {16}},                      // itself: erased and inserted again
    };
    for (const Case& c : cases) {
        Buff b;
        // Plain registration replaces nothing, so 87, 88 and 41 can stand together until 40 clears
        // them.
        for (int n : c.before) b.RegisterBuff(n);
        b.RegisterBuffReplacingGroup(c.registered);
        EXPECT_EQ(Contents(b), c.after) << c.registered;
    }
    std::list<int32_t> group;
    GetBuffReplacingGroup(30, group);
    // The group holds the asked buff itself, 30 here, next to the ones it replaces.
    EXPECT_EQ(group, (std::list<int32_t>{119, 29, 30, 31}));
    GetBuffReplacingGroup(1, group);  // appends nothing
    EXPECT_EQ(group.size(), 4u);
}

class BuffNameTest : public buffs::BuffTest {};

TEST_F(BuffNameTest, FindBuffNameByItemTakesTheFirstBuffOfTheCategory) {
    MakeSystem();
    Buff b;
    char name[50] = "untouched";
    EXPECT_FALSE(b.FindBuffNameByItem(4, name));
    b.RegisterBuff(37);
    b.RegisterBuff(36);
    b.RegisterBuff(35);
    // Both 36 and 37 have category 4; the set's ascending order decides, although 37 was
    // registered first.
    EXPECT_TRUE(b.FindBuffNameByItem(4, name));
    EXPECT_STREQ(name, "Power");  // 36 comes before 37
    EXPECT_TRUE(b.FindBuffNameByItem(3, name));
    EXPECT_STREQ(name, "Vigour");
    EXPECT_FALSE(b.FindBuffNameByItem(-1, name));
    EXPECT_FALSE(b.FindBuffNameByItem(8, name));
    b.RegisterBuff(250);  // unknown: the empty description has category 0
    EXPECT_TRUE(b.FindBuffNameByItem(0, name));
    EXPECT_STREQ(name, "");
}

}  // namespace
