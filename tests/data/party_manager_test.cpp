// Party manager: linking member entries to characters in view, the hero's own entry and whole-name matching.
#include <gtest/gtest.h>

#include <cstring>

#include "data/object_records.h"
#include "data/party_list.h"
#include "data/party_manager.h"

namespace {

// Exercises the party manager against the global character array and party list. The fixture
// empties both and names the hero; Member then fills party entries and InView places characters
// the search can link to. SearchPartyMembers writes its result into each entry's characterIndex,
// while the membership checks compare names only. As all of this state is global, every test
// starts from the reset in SetUp.
class PartyManager : public ::testing::Test {
protected:
    void SetUp() override {
        for (CHARACTER& c : g_Characters) c.Reset();
        std::memset(g_PartyList, 0, sizeof g_PartyList);
        g_iPartyCount = 0;
        // The name is set after the resets, which would wipe it if g_pHero points into the array.
        std::strcpy(g_pHero->Name, "Hero");
    }
    void TearDown() override {
        for (CHARACTER& c : g_Characters) c.Reset();
        g_iPartyCount = 0;
    }
    static void Member(int i, const char* name, int index) {
        std::strcpy(g_PartyList[i].name, name);
        g_PartyList[i].characterIndex = index;
        // The count only grows, so rewriting entry 1 after entry 4 leaves it at 5.
        if (g_iPartyCount < i + 1) g_iPartyCount = i + 1;
    }
    // Sets up a character that the search accepts; a test then spoils one condition, such as Alpha
    // or Dying, to see the link refused.
    static void InView(int index, const char* name) {
        CHARACTER& c = g_Characters[index];
        std::strcpy(c.Name, name);
        c.Object.Live = 1;
        c.Object.Visible = 1;
        c.Object.Kind = 1;
        c.Object.Type = 1129;
        c.Object.Alpha = 1.0f;
    }
};

}  // namespace

TEST_F(PartyManager, SearchLinksMembersInViewAndMarksTheRest) {
    InView(7, "Alice");
    InView(9, "Bob");
    g_Characters[9].Dying = 3;  // dying characters are not linked
    InView(12, "Carol");
    g_Characters[12].Object.Alpha = 0.0f;
    // -2 asks the search to look for the member. It becomes -3 for the hero's own entry, the array
    // index for a match and -1 when nobody suitable is found.
    Member(0, "Hero", -2);
    Member(1, "Alice", -2);
    Member(2, "Bob", -2);
    Member(3, "Carol", -2);
    Member(4, "Dave", -2);
    CPartyManager::GetInstance()->SearchPartyMembers();
    EXPECT_EQ(g_PartyList[0].characterIndex, -3);
    EXPECT_EQ(g_PartyList[1].characterIndex, 7);
    EXPECT_EQ(g_PartyList[2].characterIndex, -1);
    EXPECT_EQ(g_PartyList[3].characterIndex, -1);
    EXPECT_EQ(g_PartyList[4].characterIndex, -1);
    // Entries not waiting to be looked for keep their link; a negative one is marked again.
    Member(1, "Alice", 30);
    // Dave now stands in view at 40, yet his entry starts at -1 rather than -2, so he is not
    // looked for.
    Member(4, "Dave", -1);
    InView(40, "Dave");
    CPartyManager::GetInstance()->SearchPartyMembers();
    EXPECT_EQ(g_PartyList[1].characterIndex, 30);
    EXPECT_EQ(g_PartyList[4].characterIndex, -1);
}

TEST_F(PartyManager, MembershipNeedsTheWholeName) {
    Member(0, "Alice", -1);
    // The near misses are a prefix, a longer name, an empty name and a different case.
    const struct {
        const char* name;
        bool member;
    } cases[] = {{"Alice", true}, {"Ali", false}, {"Alicen", false}, {"", false}, {"alice", false}};
    for (const auto& c : cases) {
        std::strcpy(g_Characters[3].Name, c.name);
        EXPECT_EQ(CPartyManager::GetInstance()->IsPartyMemberIndex(3), c.member) << c.name;
    }
    EXPECT_FALSE(CPartyManager::GetInstance()->IsPartyMemberIndex(-1));
    EXPECT_FALSE(CPartyManager::GetInstance()->IsPartyMemberIndex(401));
    // Only the first g_iPartyCount entries count.
    g_iPartyCount = 0;
    std::strcpy(g_Characters[3].Name, "Alice");
    EXPECT_FALSE(CPartyManager::GetInstance()->IsPartyMember(&g_Characters[3]));
}

TEST_F(PartyManager, TheSpareRecordIsNoCharacterByIndex) {
    // The spare record 400 takes writes that find no record; it may hold a member's name.
    Member(0, "Alice", -1);
    std::strcpy(g_Characters[MAX_CHARACTERS].Name, "Alice");
    // Both records carry the member's name, so only the index bound can explain the different
    // answers.
    std::strcpy(g_Characters[MAX_CHARACTERS - 1].Name, "Alice");
    EXPECT_TRUE(CPartyManager::GetInstance()->IsPartyMemberIndex(MAX_CHARACTERS - 1));
    EXPECT_FALSE(CPartyManager::GetInstance()->IsPartyMemberIndex(MAX_CHARACTERS));
}
