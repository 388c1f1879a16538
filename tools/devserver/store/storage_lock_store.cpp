// The dev server's stored warehouse locks, each change one transaction.
#include "devserver/store/storage_lock_store.h"

#include "devserver/store/store_sql.h"

using devstore::InTransaction;
using devstore::Statement;

// Keeps at most one lock row per account, which goes with the account through the cascade. The PIN
// and the password are stored only as salts and hashes; loading hands these out, and comparing
// what a player typed is left to the caller, as is counting wrong PINs. A new row starts with
// none, from the column's default.
const char* const kDevStorageLockSchema =
    "CREATE TABLE storage_locks ("
    " account TEXT PRIMARY KEY REFERENCES accounts(name) ON DELETE CASCADE,"
    " pin_salt BLOB NOT NULL, pin_hash BLOB NOT NULL,"
    " password_salt BLOB NOT NULL, password_hash BLOB NOT NULL,"
    " wrong_pins INTEGER NOT NULL DEFAULT 0 CHECK (wrong_pins >= 0));";

namespace {

// Has to follow its Run directly. An account without a lock matches no row, and this is what turns
// that into false.
bool ChangedOne() { return sqlite3_changes(devstore::Db()) == 1; }

}  // namespace

bool LoadDevStorageLock(const std::string& account, DevStorageLock* lock) {
    Statement q("SELECT pin_salt, pin_hash, password_salt, password_hash, wrong_pins FROM storage_locks WHERE account = ?1");
    q.Text(1, account);
    if (!q.Row()) return false;
    const bool whole = q.ColumnBlob(0, lock->pin.salt, sizeof lock->pin.salt) &&
                       q.ColumnBlob(1, lock->pin.hash, sizeof lock->pin.hash) &&
                       q.ColumnBlob(2, lock->password.salt, sizeof lock->password.salt) &&
                       q.ColumnBlob(3, lock->password.hash, sizeof lock->password.hash);
    // A damaged row still locks: a secret nobody types opens it.
    if (!whole) lock->pin = lock->password = MakeDummyDevSecret();
    // Taken from a damaged row too, so the count of wrong PINs carries on.
    lock->wrongPins = static_cast<int>(q.ColumnInt(4));
    return true;
}

bool PutDevStorageLock(const std::string& account, const std::string& pin, const std::string& password) {
    // Hashed before the transaction opens, so it is not held through two slow key derivations.
    // Each secret gets its own salt, so an equal PIN and password still differ in store.
    const DevStoredSecret p = HashDevSecret(pin), w = HashDevSecret(password);
    return InTransaction([&] {
        // The SELECT yields one row only when the account exists and has no lock; otherwise
        // nothing is inserted and ChangedOne reports false.
        Statement put(
            "INSERT INTO storage_locks (account, pin_salt, pin_hash, password_salt, password_hash)"
            " SELECT name, ?2, ?3, ?4, ?5 FROM accounts WHERE name = ?1"
            " AND NOT EXISTS (SELECT 1 FROM storage_locks WHERE account = ?1)");
        return put.Text(1, account).Blob(2, p.salt, sizeof p.salt).Blob(3, p.hash, sizeof p.hash)
                   .Blob(4, w.salt, sizeof w.salt).Blob(5, w.hash, sizeof w.hash).Run() && ChangedOne();
    });
}

bool RemoveDevStorageLock(const std::string& account) {
    return InTransaction([&] {
        Statement drop("DELETE FROM storage_locks WHERE account = ?1");
        return drop.Text(1, account).Run() && ChangedOne();
    });
}

bool SetDevStorageWrongPins(const std::string& account, int wrongPins) {
    return InTransaction([&] {
        // Sets the count outright instead of adding to it, so 0 clears it; the table's CHECK
        // refuses a negative one.
        Statement put("UPDATE storage_locks SET wrong_pins = ?2 WHERE account = ?1");
        return put.Text(1, account).Int(2, wrongPins).Run() && ChangedOne();
    });
}
