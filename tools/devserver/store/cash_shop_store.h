// The dev server's stored cash-shop state: each account's cash and the rows of its shop storage (bought
// items and received gifts), each change one transaction.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/store/store.h"

// The tables of the shop, made with a new store or added to an older one; every account starts with 5000 cash.
extern const char* const kDevCashShopSchema;


// One row of an account's shop storage: a bought package or product, or a gift from another character.
struct DevCashShopRow {
    int64_t id = 0;
    char kind = 'S';  // 'S' storage, 'G' a received gift
    int package = 0;
    int product = 0;  // the product key the row shows
    int option = 0;   // the product's variant, 0 for a whole package
    int itemType = -1;  // the item a use gives, -1 none
    std::string sender, message;  // a gift's
};

// The account's cash; -1 for no such account.
int64_t LoadDevCash(const std::string& account);
// The account's rows of the kind, oldest first.
std::vector<DevCashShopRow> LoadDevCashShopRows(const std::string& account, char kind);
// The payer's cash less the price and the row added to the receiver's storage, in one transaction; false,
// nothing changed, when the payer holds less than the price or either account is gone.
bool BuyDevCashShopRow(const std::string& payer, int64_t price, const std::string& receiver, const DevCashShopRow& row);
// The account's row goes and its item comes into the character's bag at the place, in one transaction;
// false, nothing changed, when the row is not the account's or the place is taken.
bool UseDevCashShopRow(const std::string& account, int64_t id, const std::string& name, const DevStoredItem& item);
// The account that holds the character of the name, in any letter case; empty for none.
std::string LoadDevAccountOf(const std::string& name);
