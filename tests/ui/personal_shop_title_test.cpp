// The interface's shop-title question answered by the personal-shop title manager, and the short title.
#include <gtest/gtest.h>

#include "data/object_records.h"
#include "ui/classic/interface_drawing.h"
#include "ui/windows/shops/personal_shop_titles.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The manager reached here is shared by the whole process, so the title is taken out again at the
// end. The kind must be 1 for a title to be accepted, which is why both characters get it: the
// passer shows nothing for want of a title, not because of its kind.
TEST(PersonalShopTitle, VisibleOnlyForTheCharacterWithATitle) {
    CHARACTER seller, passer;
    seller.Key = 321;
    seller.Object.Kind = passer.Object.Kind = 1;
    passer.Key = 322;
    ASSERT_TRUE(GetPersonalShopTitleMng()->AddShopTitle(321, &seller, "cheap potions"));
    EXPECT_TRUE(IsPersonalShopTitleVisible(&seller));
    EXPECT_FALSE(IsPersonalShopTitleVisible(&passer));
    EXPECT_FALSE(IsPersonalShopTitleVisible(nullptr));
    GetPersonalShopTitleMng()->RemoveShopTitle(321);
    EXPECT_FALSE(IsPersonalShopTitleVisible(&seller));
}

// A title of up to 14 bytes stays whole. A longer one keeps 12 bytes, moved forward to the end of
// a character the cut would split, and gains two dots. With "ab" and five 3-byte signs (17 bytes),
// byte 12 lies inside the fourth sign, so 14 bytes are kept and the result has 16.
TEST(PersonalShopTitle, AShortTitleIsCutBetweenCharactersAfterTwelveBytes) {
    const struct {
        // The accented letters and signs are spelled as UTF-8 bytes. A hex escape runs on through
        // any following hex digit, so a letter from a to f placed right after one would be
        // swallowed by it; the "g" and "l" used here end it.
        const char *title, *shortened;
    } cases[] = {
        {"cheap potions!", "cheap potions!"},                     // 14 bytes, whole
        {"cheap potions!!", "cheap potion.."},                    // cut at 12
        {"armour \xC3\xA9l\xC3\xA9gante", "armour \xC3\xA9l\xC3\xA9.."},  // the last letter whole
        {"blades \xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", "blades \xE2\x82\xAC\xE2\x82\xAC.."},  // 3-byte signs
        {"\xE6\x9D\xB1\xE6\x9D\xB1\xE6\x9D\xB1\xE6\x9D\xB1\xE6\x9D\xB1", "\xE6\x9D\xB1\xE6\x9D\xB1\xE6\x9D\xB1\xE6\x9D\xB1.."},
        {"ab\xE6\x9D\xB1\xE6\x9D\xB1\xE6\x9D\xB1\xE6\x9D\xB1\xE6\x9D\xB1", "ab\xE6\x9D\xB1\xE6\x9D\xB1\xE6\x9D\xB1\xE6\x9D\xB1.."},  // byte 12 falls inside the fourth sign
    };
    for (const auto& c : cases) EXPECT_EQ(ShortenShopTitle(c.title), c.shortened) << c.title;
    CHARACTER seller;
    seller.Key = 330;
    seller.Object.Kind = 1;
    // The starting text shows that asking for a character without a title returns false and leaves
    // the caller's string as it was.
    std::string out = "untouched";
    EXPECT_FALSE(GetPersonalShopTitleMng()->GetShortShopTitleText(&seller, out));
    EXPECT_EQ(out, "untouched");
    GetPersonalShopTitleMng()->AddShopTitle(330, &seller, "swords and shields");
    EXPECT_TRUE(GetPersonalShopTitleMng()->GetShortShopTitleText(&seller, out));
    EXPECT_EQ(out, "swords and s..");
    GetPersonalShopTitleMng()->RemoveShopTitle(330);
}

// When two boxes meet, the first in the list moves vertically and the second keeps its place. A
// first box at y 100 against one at 120 goes to 120 - 30 = 90; starting at 130 it goes to 120 + 30
// = 150. At the right edge a box 50 wide stops at 640 - 50 - 4 = 586, while at the bottom one 30
// high stops at 480 - 30 = 450 with no gap.
TEST(PersonalShopTitle, BalloonsThatMeetMoveApartAndStayOnTheScreen) {
    const struct {
        const char* what;
        std::vector<ShopTitleBox> boxes, arranged;
    } cases[] = {
        {"apart: untouched", {{10, 100, 50, 30}, {200, 100, 50, 30}}, {{10, 100, 50, 30}, {200, 100, 50, 30}}},
        {"the first, higher, goes above the second", {{10, 100, 50, 30}, {30, 120, 50, 30}},
         {{10, 90, 50, 30}, {30, 120, 50, 30}}},
        {"the first, lower, goes below the second", {{10, 130, 50, 30}, {30, 120, 50, 30}},
         {{10, 150, 50, 30}, {30, 120, 50, 30}}},
        {"the right edge keeps 4 units", {{620, 100, 50, 30}}, {{586, 100, 50, 30}}},
        {"the left and top edges", {{-5, -9, 50, 30}}, {{0, 0, 50, 30}}},
        {"the bottom edge is touched", {{10, 470, 50, 30}}, {{10, 450, 50, 30}}},
    };
    for (const auto& c : cases) {
        // The boxes are arranged in place, so each case works on a copy of its constant row.
        std::vector<ShopTitleBox> boxes = c.boxes;
        ArrangeShopTitleBoxes(boxes, 640, 480);
        ASSERT_EQ(boxes.size(), c.arranged.size()) << c.what;
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].x, c.arranged[i].x) << c.what << " " << i;
            EXPECT_EQ(boxes[i].y, c.arranged[i].y) << c.what << " " << i;
        }
    }
}

// Levels 4, 5 and 6 give text and label one common colour, while level 0 has a separate colour for
// each. The half-transparent back is the same at all four levels. The blinking argument is left
// out here, which gives the steady colours.
TEST(PersonalShopTitle, TheColoursFollowTheOwnersPkLevel) {
    const struct {
        int pk;
        uint32_t text, label;
    } cases[] = {
        {0, MakeColorRGBA(230, 230, 0, 255), MakeColorRGBA(250, 150, 0, 255)},
        {4, MakeColorRGBA(230, 180, 0, 255), MakeColorRGBA(230, 180, 0, 255)},
        {5, MakeColorRGBA(230, 110, 0, 255), MakeColorRGBA(230, 110, 0, 255)},
        {6, MakeColorRGBA(240, 20, 0, 255), MakeColorRGBA(240, 20, 0, 255)},
    };
    for (const auto& c : cases) {
        uint32_t text = 0, back = 0, label = 0;
        GetShopTitleColors(c.pk, &text, &back, &label);
        EXPECT_EQ(text, c.text) << c.pk;
        EXPECT_EQ(label, c.label) << c.pk;
        EXPECT_EQ(back, MakeColorRGBA(108, 57, 41, 128)) << c.pk;
    }
}

// The two halves joined give the title back unchanged: the space at the break stays at the end of
// the first half, and a title kept whole leaves the second half empty. In the accented title the
// break comes after byte 11, five 2-byte letters and the space, so no letter is split.
TEST(PersonalShopTitle, TheBalloonHasTheOwnersRowAndARowForEachHalfOfTheTitle) {
    const struct {
        const char* title;
        const char *first, *second;
    } splits[] = {
        {"fine blades and shields", "fine blades and ", "shields"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 ", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},  // cut between characters
        {"cheap swords", "cheap swords", ""},  // as short as a one-line speech: whole
        {"", "", ""},
    };
    for (const auto& c : splits) {
        CPersonalShopTitle title;
        title.SetText("Ilsa", c.title);
        EXPECT_EQ(title.firstLine, c.first) << c.title;
        EXPECT_EQ(title.secondLine, c.second) << c.title;
        EXPECT_EQ(title.title, c.title);
    }
    // The width is the largest of the owner's row, here 40 + 30 = 70, and the two title lines; a
    // second line of 90 therefore widens the box to 90. The height is 15 for the owner's row and
    // 15 more for each title line present, so two lines give 45 and no title gives 15.
    const struct {
        const char* what;
        int first, second;
        bool hasFirst, hasSecond;
        int width, height;
    } sizes[] = {
        {"two lines, the owner's row wider", 30, 20, true, true, 70, 45},
        {"two lines, the second wider", 30, 90, true, true, 90, 45},
        {"one line wider than the owner's row", 80, 0, true, false, 80, 30},
        {"no title", 0, 0, false, false, 70, 15},
    };
    for (const auto& c : sizes) {
        const ShopTitleBox box = ShopTitleBoxSize(40, 30, c.first, c.second, c.hasFirst, c.hasSecond, 15);
        EXPECT_EQ(box.width, c.width) << c.what;
        EXPECT_EQ(box.height, c.height) << c.what;
    }
}

TEST(PersonalShopTitle, ATitleIsKeptForAPlayerUnderTheKeyItCameWithAndAnotherKeyIsIgnored) {
    // A manager of the test's own keeps these titles away from the shared one, so nothing has to
    // be removed for other tests.
    CPersonalShopTitleMng titles;
    CHARACTER seller, guard;
    seller.Key = 0x0123;
    seller.Object.Kind = 1;
    std::strcpy(seller.Name, "Ilsa");
    guard.Key = 0x0124;
    guard.Object.Kind = 4;
    // A title needs an owner, and the owner must be a player: a null record and one of kind 4 are
    // both refused with false.
    EXPECT_FALSE(titles.AddShopTitle(0x0123, nullptr, "none"));
    EXPECT_FALSE(titles.AddShopTitle(0x0124, &guard, "guards sell nothing"));
    EXPECT_FALSE(titles.IsShopTitleVisible(&guard));
    // The key's top bit is not part of it.
    EXPECT_TRUE(titles.AddShopTitle(0x8123, &seller, "Cheap"));
    EXPECT_EQ(titles.FindByKey(0x0123), &seller);
    EXPECT_EQ(titles.FindByKey(0x0124), nullptr);
    EXPECT_TRUE(titles.IsTitleShown(&seller));
    std::string text;
    EXPECT_TRUE(titles.AddShopTitle(0x0123, &seller, "Pots"));
    titles.GetShopTitleText(&seller, text);
    EXPECT_EQ(text, "Pots") << "the same key sets the texts again";
    // The title is the record's: one that now holds another key keeps it until the tick's check.
    seller.Key = 0x0150;
    EXPECT_TRUE(titles.IsShopTitleVisible(&seller));
    EXPECT_EQ(titles.FindByKey(0x0123), &seller);
    seller.Key = 0x0123;
    // The call returns true although the new key and text are ignored, so the result does not tell
    // a caller that the text was taken. Changing a title takes the key it was first added under.
    EXPECT_TRUE(titles.AddShopTitle(0x0199, &seller, "Other"));
    titles.GetShopTitleText(&seller, text);
    EXPECT_EQ(text, "Pots") << "another key for the same owner changes nothing";
    titles.RemoveShopTitle(&seller);
    EXPECT_FALSE(titles.IsShopTitleVisible(&seller));
}

// A title is kept for the record it came for: another record that holds the same key (a record not yet
// cleared, or one the player comes back into) shows none, and the records' order rules the key search.
TEST(PersonalShopTitle, ATitleBelongsToItsRecordAndNotToAnotherHoldingTheSameKey) {
    CPersonalShopTitleMng titles;
    // The two records are neighbours in the shared table, with the one that has no title first. A
    // search that stopped at the first record holding key 0x0222 would find the wrong one, so the
    // lookup below must still give the second.
    constexpr int kFirst = 370;
    CHARACTER& earlier = g_Characters[kFirst];
    CHARACTER& seller = g_Characters[kFirst + 1];
    for (CHARACTER* c : {&earlier, &seller}) {
        c->Reset();
        c->Key = 0x0222;
        c->Object.Kind = 1;
        c->Object.Live = 1;
    }
    ASSERT_TRUE(titles.AddShopTitle(0x0222, &seller, "Lamps"));
    EXPECT_TRUE(titles.IsShopTitleVisible(&seller));
    EXPECT_FALSE(titles.IsShopTitleVisible(&earlier));
    EXPECT_FALSE(titles.IsTitleShown(&earlier));
    std::string text = "none";
    EXPECT_FALSE(titles.GetShopTitleText(&earlier, text));
    EXPECT_EQ(titles.GetTitleBoxColor(&earlier), 0u);
    EXPECT_EQ(titles.FindByKey(0x0222), &seller);
    titles.StepBlink(&earlier, true);
    EXPECT_FALSE(titles.IsTitleBlinking(&seller)) << "pointing at the other record";
    // Removing by record touches that record's own title alone, even though the other record holds
    // the same key; removing by key, further down, does reach the seller's title.
    titles.RemoveShopTitle(&earlier);
    EXPECT_TRUE(titles.IsShopTitleVisible(&seller));
    titles.RemoveShopTitle(0x0222);  // as the leave-view message does
    EXPECT_FALSE(titles.IsShopTitleVisible(&seller));
    EXPECT_FALSE(titles.HasTitle(0x0222));
    // The character table outlives the test, so both records are cleared for whoever uses them
    // next.
    for (CHARACTER* c : {&earlier, &seller}) c->Reset();
}

// Each row after the first breaks one condition and leaves the others intact. The third and fourth
// records keep their keys, 0x0301 + 2 and 0x0301 + 3, so their titles can fall only through the
// kind or the live flag.
TEST(PersonalShopTitle, ATitleWhoseOwnerNowHoldsAnotherKeyOrIsNoPlayerOrIsGoneIsDroppedInATick) {
    CPersonalShopTitleMng titles;
    const struct {
        const char* what;
        int newKey, newKind, live;
        bool kept;
    } cases[] = {
        {"unchanged", 0x0301, 1, 1, true},
        {"the record now holds another key", 0x0399, 1, 1, false},
        {"the record is now a monster", 0x0303, 2, 1, false},
        {"the record is no longer live", 0x0304, 1, 0, false},
    };
    constexpr int kFirst = 380;
    for (int i = 0; i < 4; ++i) {
        CHARACTER& c = g_Characters[kFirst + i];
        c.Reset();
        c.Key = static_cast<decltype(c.Key)>(0x0301 + i);
        c.Object.Kind = 1;
        c.Object.Live = 1;
        ASSERT_TRUE(titles.AddShopTitle(c.Key, &c, "shop"));
    }
    for (int i = 0; i < 4; ++i) {
        CHARACTER& c = g_Characters[kFirst + i];
        c.Key = static_cast<decltype(c.Key)>(cases[i].newKey);
        c.Object.Kind = static_cast<uint8_t>(cases[i].newKind);
        c.Object.Live = static_cast<uint8_t>(cases[i].live);
    }
    titles.CheckKeys();
    // The question uses the key each title was added under, not the record's present one; for the
    // second record that is 0x0302, although it now holds 0x0399.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(titles.HasTitle(0x0301 + i), cases[i].kept) << cases[i].what;
    for (int i = 0; i < 4; ++i) g_Characters[kFirst + i].Reset();
}

TEST(PersonalShopTitle, ThePointedTitleBlinksThreeFramesOfEightOnlyUnderThePurchaseCommand) {
    CPersonalShopTitleMng titles;
    CHARACTER pointed, other;
    pointed.Key = 11;
    other.Key = 12;
    pointed.Object.Kind = other.Object.Kind = 1;
    titles.AddShopTitle(11, &pointed, "pointed");
    titles.AddShopTitle(12, &other, "other");
    int pointedFrames = 0, otherFrames = 0;
    // Sixteen frames are two rounds of eight, so three blinking frames in each make six. The count
    // does not fix which frames of a round they are.
    for (int frame = 0; frame < 16; ++frame) {
        titles.StepBlink(&pointed, true);
        pointedFrames += titles.IsTitleBlinking(&pointed);
        otherFrames += titles.IsTitleBlinking(&other);
    }
    EXPECT_EQ(pointedFrames, 6);
    EXPECT_EQ(otherFrames, 0);
    // Eight passes cover a full round, so a blink that went on after the command changed or the
    // pointer left would show up in one of them.
    for (int frame = 0; frame < 8; ++frame) {
        titles.StepBlink(&pointed, false);
        EXPECT_FALSE(titles.IsTitleBlinking(&pointed)) << "another command, frame " << frame;
        titles.StepBlink(nullptr, true);
        EXPECT_FALSE(titles.IsTitleBlinking(&pointed)) << "nobody pointed at, frame " << frame;
    }
}

// Blinking at level 0 swaps the colours of back and label while each keeps its own alpha: the
// orange goes to the back at 128, the brown to the label at 255. At level 5 text and label stay as
// they are when steady, and only the back changes.
TEST(PersonalShopTitle, ABlinkingTitleAndTheSpeechBalloonsRowTakeTheirColours) {
    const struct {
        int pk;
        uint32_t text, back, label;
    } blinking[] = {
        {0, MakeColorRGBA(230, 230, 255, 255), MakeColorRGBA(250, 150, 0, 128), MakeColorRGBA(108, 57, 41, 255)},
        {5, MakeColorRGBA(230, 110, 0, 255), MakeColorRGBA(182, 122, 82, 128), MakeColorRGBA(230, 110, 0, 255)},
    };
    for (const auto& c : blinking) {
        uint32_t text = 0, back = 0, label = 0;
        GetShopTitleColors(c.pk, &text, &back, &label, true);
        EXPECT_EQ(text, c.text) << c.pk;
        EXPECT_EQ(back, c.back) << c.pk;
        EXPECT_EQ(label, c.label) << c.pk;
    }
    // The names shift between the two interfaces: the manager's back colour is what
    // GetShopTitleColors gives as the label, and its box colour is what that function gives as the
    // back. Relations 2 and 8 turn text and back to the red of level 6, even at levels 0 and 3.
    const struct {
        const char* what;
        int pk, relation;
        uint32_t text, back, box;
    } balloons[] = {
        {"plain", 0, 0, MakeColorRGBA(230, 230, 0, 255), MakeColorRGBA(250, 150, 0, 255), MakeColorRGBA(108, 57, 41, 128)},
        {"a rival guild", 0, 2, MakeColorRGBA(240, 20, 0, 255), MakeColorRGBA(240, 20, 0, 255), MakeColorRGBA(108, 57, 41, 128)},
        {"a rival union", 3, 8, MakeColorRGBA(240, 20, 0, 255), MakeColorRGBA(240, 20, 0, 255), MakeColorRGBA(108, 57, 41, 128)},
        {"an outlaw", 4, 0, MakeColorRGBA(230, 180, 0, 255), MakeColorRGBA(230, 180, 0, 255), MakeColorRGBA(108, 57, 41, 128)},
    };
    CPersonalShopTitleMng titles;
    CHARACTER owner, nobody;
    owner.Key = 21;
    nobody.Key = 22;
    owner.Object.Kind = nobody.Object.Kind = 1;
    titles.AddShopTitle(21, &owner, "shop");
    // The title is added once, before the loop. The colours are worked out from the owner's level
    // and relation when asked for, so a change in the record shows without adding the title again.
    for (const auto& c : balloons) {
        owner.PKLevel = static_cast<uint8_t>(c.pk);
        owner.GuildRelationship = static_cast<uint8_t>(c.relation);
        EXPECT_EQ(titles.GetTitleTextColor(&owner), c.text) << c.what;
        EXPECT_EQ(titles.GetTitleBackColor(&owner), c.back) << c.what;
        EXPECT_EQ(titles.GetTitleBoxColor(&owner), c.box) << c.what;
    }
    EXPECT_EQ(titles.GetTitleBoxColor(&nobody), 0u) << "no title";
}

}  // namespace
