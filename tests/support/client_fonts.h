// The client's fonts deleted at the end of a test that made them, which the client itself does only at exit.
#pragma once

#include "app/gl_setup.h"
#include "ui/windows/shops/my_shop_inventory.h"

namespace test_support {

// The shop's title entry lives as long as the process and keeps the font it was last given: made again
// without one, as the process start leaves it, it keeps none of the deleted fonts.
inline void DeleteTestClientFonts() {
    DeleteClientFonts();
    GetNewUIMyShopInventory()->GetTitleBox().Init(nullptr, 200, 14, 25, 0);
}

}  // namespace test_support
