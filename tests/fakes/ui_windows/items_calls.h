// The windows as the item code's upward calls meet them in a program that does not link them.
#pragma once

namespace fakes {

// What GetNPCShopTaxRate answers (0 before each test).
extern int g_iNPCShopTaxRate;
// What IsNPCRepairShop answers (false before each test).
extern bool g_bNPCRepairShop;

}  // namespace fakes
