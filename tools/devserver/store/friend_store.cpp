// The dev server's stored friends and letters: their rows, each change one transaction.
#include "devserver/store/friend_store.h"

#include "devserver/store/store_sql.h"

using devstore::InTransaction;
using devstore::Statement;

namespace {

// Tells a write that touched its row from one that ran without error but matched or inserted
// nothing; it reads the latest write, so it must directly follow Run.
bool ChangedOne() { return sqlite3_changes(devstore::Db()) == 1; }

// The query must take the name as its only parameter, ?1, and give the wanted name in its first
// column.
std::vector<std::string> Names(const char* sql, const std::string& name) {
    std::vector<std::string> out;
    Statement q(sql);
    q.Text(1, name);
    while (q.Row()) out.push_back(q.ColumnText(0));
    return out;
}

}  // namespace

std::vector<std::string> LoadDevFriends(const std::string& owner) {
    // The join returns the name as the characters table spells it and leaves out a friend who has
    // no row there.
    return Names("SELECT c.name FROM friends f JOIN characters c ON c.name = f.friend WHERE f.owner = ?1 ORDER BY f.rowid",
                 owner);
}

std::vector<std::string> LoadDevFriendsOf(const std::string& name) {
    // The same rows read from the other end: a friendship is stored one way, so being someone's
    // friend does not put that owner in one's own list.
    return Names("SELECT c.name FROM friends f JOIN characters c ON c.name = f.owner WHERE f.friend = ?1 ORDER BY f.rowid",
                 name);
}

bool AddDevFriend(const std::string& owner, const std::string& name) {
    return InTransaction([&] {
        // A pair already stored is skipped without an error, so Run succeeds and only the count of
        // 0 makes the result false.
        Statement put("INSERT OR IGNORE INTO friends (owner, friend) VALUES (?1, ?2)");
        return put.Text(1, owner).Text(2, name).Run() && ChangedOne();
    });
}

bool RemoveDevFriend(const std::string& owner, const std::string& name) {
    return InTransaction([&] {
        Statement drop("DELETE FROM friends WHERE owner = ?1 AND friend = ?2");
        return drop.Text(1, owner).Text(2, name).Run() && ChangedOne();
    });
}

std::vector<DevLetter> LoadDevLetters(const std::string& recipient) {
    std::vector<DevLetter> out;
    // Sorted by rowid, not id, because ids are reused: with 1, 2 and 3 kept and 2 deleted, the
    // next letter gets id 2 but still comes last.
    Statement q(
        "SELECT id, sender, subject, text, sender_class, sender_equipment, view, action, sent_at, read FROM letters"
        " WHERE recipient = ?1 ORDER BY rowid");
    q.Text(1, recipient);
    while (q.Row()) {
        DevLetter l;
        l.id = q.ColumnInt(0);
        l.sender = q.ColumnText(1);
        l.subject = q.ColumnText(2);
        const std::string text = q.ColumnText(3);
        l.text.assign(text.begin(), text.end());
        l.senderClass = static_cast<uint8_t>(q.ColumnInt(4));
        q.ColumnBlob(5, l.senderEquipment, sizeof l.senderEquipment);
        l.view = static_cast<uint8_t>(q.ColumnInt(6));
        l.action = static_cast<uint8_t>(q.ColumnInt(7));
        l.sentAt = q.ColumnInt(8);
        l.read = q.ColumnInt(9) != 0;
        out.push_back(l);
    }
    return out;
}

int64_t InsertDevLetter(const std::string& recipient, const DevLetter& l) {
    int64_t id = 0;
    // The search for a number and the insert share one transaction, so the number found is still
    // free when the row goes in.
    const bool ok = InTransaction([&] {
        // The lowest number free in the recipient's box, which holds the client's box size at most: numbers
        // never run out however many letters came and went.
        Statement box("SELECT id FROM letters WHERE recipient = ?1 ORDER BY id");
        box.Text(1, recipient);
        int kept = 0;
        id = 1;
        while (box.Row()) {
            ++kept;
            // Works only on ids in rising order: with 1, 2 and 4 kept, id moves to 2, then 3, and
            // 4 no longer matches, so 3 is given. An empty box gives 1.
            if (box.ColumnInt(0) == id) ++id;
        }
        if (kept >= DEV_LETTER_BOX_SIZE) return false;
        // The parameters are bound by number, not by position, so ?10 can stand second. The
        // letter's own id and read fields are not used: a new letter starts unread under the
        // number found here.
        Statement put(
            "INSERT INTO letters (recipient, id, sender, subject, text, sender_class, sender_equipment, view, action,"
            " sent_at, read) VALUES (?1, ?10, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, 0)");
        put.Text(1, recipient).Text(2, l.sender).Text(3, l.subject);
        put.Text(4, std::string(l.text.begin(), l.text.end())).Int(5, l.senderClass);
        put.Blob(6, l.senderEquipment, sizeof l.senderEquipment).Int(7, l.view).Int(8, l.action).Int(9, l.sentAt);
        return put.Int(10, id).Run();
    });
    // By now id may hold a number even though the box was full or the insert failed, so the
    // transaction's result decides; 0 is free to mean failure as numbers start at 1.
    return ok ? id : 0;
}

bool MarkDevLetterRead(const std::string& recipient, int64_t id) {
    return InTransaction([&] {
        // SQLite counts a matched row even when its value stays the same, so marking a letter that
        // is already read returns true again.
        Statement set("UPDATE letters SET read = 1 WHERE recipient = ?1 AND id = ?2");
        return set.Text(1, recipient).Int(2, id).Run() && ChangedOne();
    });
}

bool DeleteDevLetter(const std::string& recipient, int64_t id) {
    return InTransaction([&] {
        // An id is unique only within one recipient's box, so both columns are needed to hit a
        // single letter. The freed number becomes available to InsertDevLetter.
        Statement drop("DELETE FROM letters WHERE recipient = ?1 AND id = ?2");
        return drop.Text(1, recipient).Int(2, id).Run() && ChangedOne();
    });
}
