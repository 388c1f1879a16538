// The dev server's stored cash-shop state: cash by account, and the storage rows, each change one transaction.
#include "devserver/store/cash_shop_store.h"

#include "devserver/store/store_sql.h"

using devstore::InTransaction;
using devstore::Statement;

// SQLite gives the accounts already in the table the default cash too, and would refuse to add a
// NOT NULL column without one. An insert leaves id out: as the INTEGER PRIMARY KEY it is assigned
// one above the largest in the table, so sorting by id gives the order of purchase.
const char* const kDevCashShopSchema =
    "ALTER TABLE accounts ADD COLUMN cash INTEGER NOT NULL DEFAULT 5000 CHECK (cash >= 0);"
    "CREATE TABLE cash_shop_rows ("
    " id INTEGER PRIMARY KEY,"
    " account TEXT NOT NULL REFERENCES accounts(name) ON DELETE CASCADE,"
    " kind TEXT NOT NULL CHECK (kind IN ('S', 'G')),"
    " package INTEGER NOT NULL, product INTEGER NOT NULL, option INTEGER NOT NULL,"
    " item_type INTEGER NOT NULL CHECK (item_type BETWEEN -1 AND 8191),"
    " sender TEXT NOT NULL CHECK (length(sender) <= 10),"
    " message TEXT NOT NULL CHECK (length(message) <= 199));";

namespace {

// Counts the rows of the last finished write on the connection, so it has to be asked right after
// Run, before another write. A WHERE that matches nothing is no SQL error; only this count shows
// it.
bool ChangedOne() { return sqlite3_changes(devstore::Db()) == 1; }

}  // namespace

int64_t LoadDevCash(const std::string& account) {
    Statement q("SELECT cash FROM accounts WHERE name = ?1");
    q.Text(1, account);
    // The table's CHECK keeps cash at 0 or more, so -1 cannot be mistaken for a balance.
    return q.Row() ? q.ColumnInt(0) : -1;
}

std::vector<DevCashShopRow> LoadDevCashShopRows(const std::string& account, char kind) {
    std::vector<DevCashShopRow> rows;
    Statement q(
        "SELECT id, package, product, option, item_type, sender, message FROM cash_shop_rows"
        " WHERE account = ?1 AND kind = ?2 ORDER BY id");
    q.Text(1, account).Text(2, std::string(1, kind));
    while (q.Row()) {
        DevCashShopRow r;
        r.id = q.ColumnInt(0);
        r.kind = kind;
        r.package = static_cast<int>(q.ColumnInt(1));
        r.product = static_cast<int>(q.ColumnInt(2));
        r.option = static_cast<int>(q.ColumnInt(3));
        r.itemType = static_cast<int>(q.ColumnInt(4));
        r.sender = q.ColumnText(5);
        r.message = q.ColumnText(6);
        rows.push_back(r);
    }
    return rows;
}

bool BuyDevCashShopRow(const std::string& payer, int64_t price, const std::string& receiver, const DevCashShopRow& row) {
    // A negative price would pass the cash test below and add to the payer's cash.
    if (price < 0) return false;
    return InTransaction([&] {
        // Test and payment are one statement: 500 cash pays a price of 500 and leaves 0, while 499
        // matches no row and ends the purchase.
        Statement pay("UPDATE accounts SET cash = cash - ?2 WHERE name = ?1 AND cash >= ?2");
        if (!pay.Text(1, payer).Int(2, price).Run() || !ChangedOne()) return false;
        // Selecting from accounts makes an unknown receiver insert no row instead of failing; the
        // count then turns that into false, which takes the payment back as well.
        Statement put(
            "INSERT INTO cash_shop_rows (account, kind, package, product, option, item_type, sender, message)"
            " SELECT name, ?2, ?3, ?4, ?5, ?6, ?7, ?8 FROM accounts WHERE name = ?1");
        put.Text(1, receiver).Text(2, std::string(1, row.kind)).Int(3, row.package).Int(4, row.product);
        put.Int(5, row.option).Int(6, row.itemType).Text(7, row.sender).Text(8, row.message);
        return put.Run() && ChangedOne();
    });
}

bool UseDevCashShopRow(const std::string& account, int64_t id, const std::string& name, const DevStoredItem& item) {
    return InTransaction([&] {
        // The account in the condition keeps a hero from using another account's row by its id.
        // The row goes first, and if the item then finds no place, the false result brings it
        // back.
        Statement take("DELETE FROM cash_shop_rows WHERE id = ?1 AND account = ?2");
        if (!take.Int(1, id).Text(2, account).Run() || !ChangedOne()) return false;
        return devstore::PutItemRow(name, item);
    });
}

std::string LoadDevAccountOf(const std::string& name) {
    Statement q("SELECT account FROM characters WHERE name = ?1");
    q.Text(1, name);
    return q.Row() ? q.ColumnText(0) : std::string();
}
