// The interface's shop-title question answered by the personal-shop title manager.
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

}  // namespace
