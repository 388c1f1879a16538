// The friend and letter lists: the text order with its prefix rule, the sort modes, the 10-character
// names, the letter neighbours and the text cache.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/classic/friend_list.h"
#include "ui/classic/letter_list.h"

namespace {

// Tests the ordering and lookup rules of the friend list and the letter list, without any drawing.
// Both lists are reached through global accessors and keep their rows and sort mode between tests,
// so they are emptied and set back to mode 0 before and after each one. Tests add entries, sort or
// edit them, and read the resulting order back through Names() and Letters(). Positions returned
// by the lists count from 1, with 0 for not found.
class FriendListTest : public ::testing::Test {
protected:
    // The client empties both lists at log-out.
    void SetUp() override { Empty(); }
    void TearDown() override { Empty(); }
    static void Empty() {
        GetFriendList()->RemoveAll();
        GetFriendList()->Sort(0);
        GetLetterList()->RemoveAll();
        GetLetterList()->Sort(0);
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const GUILDLIST_TEXT& f : GetFriendList()->GetFriends()) out.push_back(f.Name);
        return out;
    }
    static std::vector<int> Letters() {
        std::vector<int> out;
        for (const LETTERLIST_TEXT& l : GetLetterList()->GetLetters()) out.push_back(l.LetterIndex);
        return out;
    }
};

TEST_F(FriendListTest, TextsCompareAsSignedBytesAndAPrefixIsEqual) {
    struct Case {
        const char *a, *b;
        bool greater;
    };
    // The comparison stops at the end of the shorter text, so "a" and "ab" are equal in both
    // directions and an empty text equals everything. Equality therefore does not carry over: "ab"
    // and "ac" both equal "a" but differ from each other. As a signed byte 0xE0 is -32, which puts
    // it below "x" at 120.
    const Case cases[] = {
        {"b", "a", true},   {"a", "b", false},   {"a", "ab", false}, {"ab", "a", false},
        {"abd", "abc", true}, {"", "z", false},  {"x", "\xE0", true},  // 0xE0 is negative as a signed byte
        {"\xE0", "x", false}, {"same", "same", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CompareTextGreater(c.a, c.b), c.greater) << c.a << " / " << c.b;
}

TEST_F(FriendListTest, NameModeSortsDescendingAndServerModeGroupsByServer) {
    CFriendList* list = GetFriendList();
    list->AddFriend("ann", 0, 1);
    list->AddFriend("cid", 0, 0);
    list->AddFriend("ben", 0, 1);
    list->AddFriend("dot", 0, 3);
    list->Sort(0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"dot", "cid", "ben", "ann"}));
    list->Sort(1);
    ASSERT_EQ(Names().size(), 4u);
    // Higher server numbers come first: 3 for "dot", then the two friends on 1, then 0 for "cid".
    // Only the ends are checked, since the order inside a group is not part of this test.
    EXPECT_EQ(Names()[0], "dot");
    EXPECT_EQ(Names()[3], "cid");
    EXPECT_EQ(list->GetSortMode(), 1);
    // -1 sorts by the stored mode; an unknown mode is stored and orders nothing.
    list->AddFriend("eve", 0, 9);
    list->Sort(-1);
    EXPECT_EQ(Names()[0], "eve");
    list->AddFriend("all", 0, 200);
    list->Sort(7);
    // New friends are appended, so "all" staying last shows that mode 7 moved nothing; grouping by
    // server would have had to place its 200.
    EXPECT_EQ(Names().back(), "all");
    EXPECT_EQ(list->GetSortMode(), 7);
}

TEST_F(FriendListTest, NamesMatchOverTenCharactersAndTheFirstEqualOneGoes) {
    CFriendList* list = GetFriendList();
    list->AddFriend("abcdefghijKLM", 0, 1);  // kept as its first 10 characters
    list->AddFriend("abcdefghij", 0, 2);
    list->AddFriend("zed", 0, 5);
    EXPECT_EQ(Names()[0], "abcdefghij");
    // The name is cut to 10 characters before matching, so it fits both stored duplicates, and
    // only the first of them is changed.
    list->SetFriendState("abcdefghijXYZ", 0, 7);
    EXPECT_EQ(list->GetFriends()[0].Server, 7);
    EXPECT_EQ(list->GetFriends()[1].Server, 2);
    // Starts with three stale rows to show that filling replaces the contents: the size stays 3
    // instead of growing to 6. The result is the position of the named friend, 3 for "zed".
    std::deque<GUILDLIST_TEXT> rows(3);
    EXPECT_EQ(list->FillListBox(&rows, "zed"), 3);
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(list->FillListBox(&rows, nullptr), 0);
    EXPECT_EQ(list->FillListBox(&rows, "nobody"), 0);
    list->RemoveFriend("abcdefghij");
    ASSERT_EQ(Names().size(), 2u);
    EXPECT_EQ(list->GetFriends()[0].Server, 2);  // the second duplicate stays
    list->SetAllStates(0, 252);
    for (const GUILDLIST_TEXT& f : list->GetFriends()) EXPECT_EQ(f.Server, 252);
    list->RemoveFriend("nobody");
    EXPECT_EQ(Names().size(), 2u);
}

TEST_F(FriendListTest, LetterModesOrderByReadSenderDateAndTimeAndSubject) {
    CLetterList* list = GetLetterList();
    list->AddLetter(1, "ann", "b-subject", "2023-01-10", "09:00", 0);
    list->AddLetter(2, "cid", "a-subject", "2023-01-02", "12:00", 1);
    list->AddLetter(3, "ben", "c-subject", "2023-01-02", "08:00", 0);
    struct Case {
        int mode;
        std::vector<int> order;
    };
    // Mode 1 sorts senders downwards (cid, ben, ann) and mode 3 subjects downwards (c, b, a). Mode
    // 2 runs upwards from the oldest: letters 2 and 3 share a date, so 08:00 puts 3 before 2, and
    // the later date puts 1 last.
    const Case cases[] = {{1, {2, 3, 1}}, {2, {3, 2, 1}}, {3, {3, 1, 2}}};
    for (const Case& c : cases) {
        list->Sort(c.mode);
        EXPECT_EQ(Letters(), c.order) << "mode " << c.mode;
    }
    list->Sort(0);
    EXPECT_EQ(Letters()[0], 2);  // the read one first
    EXPECT_TRUE(list->HasUnread());
}

TEST_F(FriendListTest, ALetterIndexIsListedOnceAndItsNeighboursFollowDisplayOrder) {
    CLetterList* list = GetLetterList();
    list->AddLetter(10, "ann", "first", "2023-01-01", "01:00", 1);
    list->AddLetter(10, "bob", "second", "2024-01-01", "02:00", 0);
    list->AddLetter(20, "cid", std::string(40, 's').c_str(), "2023-01-01", "01:00", 1);
    list->AddLetter(30, "dot", "x", "2023-01-01", "01:00", 1);
    ASSERT_NE(list->GetLetter(10), nullptr);
    EXPECT_STREQ(list->GetLetter(10)->Sender, "ann");
    EXPECT_EQ(std::string(list->GetLetter(20)->Subject), std::string(32, 's'));
    // The repeated letter 10 was unread, so finding no unread letter also shows that the second
    // copy was dropped rather than merged into the first.
    EXPECT_FALSE(list->HasUnread());
    struct Case {
        int index, next, prev, position;
    };
    // Columns are the letter asked for, the next one, the previous one and the position. A
    // neighbour of 0 means the end of the list, and the unlisted index 99 gives 0 for all three.
    const Case cases[] = {{10, 20, 0, 1}, {20, 30, 10, 2}, {30, 0, 20, 3}, {99, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(list->GetNextLetterIndex(c.index), c.next) << c.index;
        EXPECT_EQ(list->GetPrevLetterIndex(c.index), c.prev) << c.index;
        EXPECT_EQ(list->GetLetterPosition(c.index), c.position) << c.index;
    }
    // The marks are set on the letters before filling, and the rows must carry them over.
    list->SetAllChecked(1);
    std::deque<LETTERLIST_TEXT> rows;
    EXPECT_EQ(list->FillListBox(&rows, 30), 3);
    for (const LETTERLIST_TEXT& row : rows) EXPECT_EQ(row.Marked, 1);
}

TEST_F(FriendListTest, TheFirstCachedTextStaysAndRemovingALetterKeepsIt) {
    CLetterList* list = GetLetterList();
    list->AddLetter(5, "ann", "s", "d", "t", 0);
    const uint8_t first[3] = {1, 2, 3}, second[2] = {9, 9};
    list->CacheLetterText(5, first, sizeof first);
    list->CacheLetterText(5, second, sizeof second);
    ASSERT_NE(list->GetCachedLetterText(5), nullptr);
    EXPECT_EQ((*list->GetCachedLetterText(5))[0], 1);
    // Three bytes were cached, so index 3 is a zero byte added after the data; the text can be
    // read as a terminated string.
    EXPECT_EQ((*list->GetCachedLetterText(5))[3], 0);
    list->RemoveLetter(5);
    EXPECT_EQ(list->GetLetter(5), nullptr);
    EXPECT_NE(list->GetCachedLetterText(5), nullptr);
    list->RemoveCachedLetterText(5);
    EXPECT_EQ(list->GetCachedLetterText(5), nullptr);
    list->CacheLetterText(6, first, sizeof first);
    // Letter 6 was never added to the list, only its text was cached, and RemoveAll() must still
    // drop it. Removing a single letter, as above, leaves its text in the cache.
    list->RemoveAll();
    EXPECT_EQ(list->GetCachedLetterText(6), nullptr);
}

}  // namespace
