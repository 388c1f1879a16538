// The interface's shop-title question answered by the personal-shop title manager, and the short title.
#include <gtest/gtest.h>

#include "data/object_records.h"
#include "ui/windows/personal_shop_titles.h"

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

}  // namespace
