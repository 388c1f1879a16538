// The windows as the item code's upward calls meet them in a program that does not link them.
#pragma once

namespace fakes {

// What GetNPCShopTaxRate answers (0 before each test).
extern int g_iNPCShopTaxRate;

}  // namespace fakes
