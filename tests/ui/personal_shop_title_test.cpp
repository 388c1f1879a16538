// The interface's shop-title question answered by the personal-shop title manager, and the short title.
#include <gtest/gtest.h>

#include "data/object_records.h"
#include "ui/classic/interface_drawing.h"
#include "ui/windows/personal_shop_titles.h"

#include <vector>

namespace {

TEST(PersonalShopTitle, VisibleOnlyForACharacterWhoseKeyHasATitle) {
    CHARACTER seller, passer;
    seller.Key = 321;
    passer.Key = 322;
    GetPersonalShopTitleMng()->SetTitle(321, "cheap potions");
    EXPECT_TRUE(IsPersonalShopTitleVisible(&seller));
    EXPECT_FALSE(IsPersonalShopTitleVisible(&passer));
    EXPECT_FALSE(IsPersonalShopTitleVisible(nullptr));
    GetPersonalShopTitleMng()->RemoveShopTitle(321);
    EXPECT_FALSE(IsPersonalShopTitleVisible(&seller));
}

TEST(PersonalShopTitle, AShortTitleIsCutBetweenCharactersAfterTwelveBytes) {
    const struct {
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
    std::string out = "untouched";
    EXPECT_FALSE(GetPersonalShopTitleMng()->GetShortShopTitleText(&seller, out));
    EXPECT_EQ(out, "untouched");
    GetPersonalShopTitleMng()->SetTitle(330, "swords and shields");
    EXPECT_TRUE(GetPersonalShopTitleMng()->GetShortShopTitleText(&seller, out));
    EXPECT_EQ(out, "swords and s..");
    GetPersonalShopTitleMng()->RemoveShopTitle(330);
}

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
        std::vector<ShopTitleBox> boxes = c.boxes;
        ArrangeShopTitleBoxes(boxes, 640, 480);
        ASSERT_EQ(boxes.size(), c.arranged.size()) << c.what;
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].x, c.arranged[i].x) << c.what << " " << i;
            EXPECT_EQ(boxes[i].y, c.arranged[i].y) << c.what << " " << i;
        }
    }
}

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

}  // namespace
