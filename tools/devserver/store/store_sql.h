// The dev server's store underneath: its open database, prepared statements with bound values and
// transactions, shared by the files that keep one kind of row each.
#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "devserver/request_log.h"
#include "devserver/store/store.h"

namespace devstore {

// The open database; null while the store is closed.
sqlite3* Db();

// One prepared statement, finalized when it goes; every value is bound, never spliced into the text.
class Statement {
public:
    explicit Statement(const char* sql) {
        if (Db() && sqlite3_prepare_v2(Db(), sql, -1, &m_Stmt, nullptr) != SQLITE_OK) {
            LogEvent("store: %s", sqlite3_errmsg(Db()));
            m_Stmt = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(m_Stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return m_Stmt != nullptr; }
    Statement& Text(int i, const std::string& s) {
        if (m_Stmt) sqlite3_bind_text(m_Stmt, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Blob(int i, const void* bytes, size_t n) {
        if (m_Stmt) sqlite3_bind_blob(m_Stmt, i, bytes, static_cast<int>(n), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Int(int i, int64_t v) {
        if (m_Stmt) sqlite3_bind_int64(m_Stmt, i, v);
        return *this;
    }
    // True while a row comes.
    bool Row() { return m_Stmt && sqlite3_step(m_Stmt) == SQLITE_ROW; }
    // True when the statement ran to its end.
    bool Run() {
        if (!m_Stmt) return false;
        const int rc = sqlite3_step(m_Stmt);
        if (rc != SQLITE_DONE) LogEvent("store: %s", sqlite3_errmsg(Db()));
        return rc == SQLITE_DONE;
    }
    int64_t ColumnInt(int i) const { return sqlite3_column_int64(m_Stmt, i); }
    std::string ColumnText(int i) const {
        const unsigned char* t = sqlite3_column_text(m_Stmt, i);
        return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(m_Stmt, i)))
                 : std::string();
    }
    // The blob of the column when it holds exactly n bytes.
    bool ColumnBlob(int i, void* out, size_t n) const {
        const void* b = sqlite3_column_blob(m_Stmt, i);
        if (!b || static_cast<size_t>(sqlite3_column_bytes(m_Stmt, i)) != n) return false;
        std::memcpy(out, b, n);
        return true;
    }

private:
    sqlite3_stmt* m_Stmt = nullptr;
};

// The columns every table that holds an item keeps of it, in this order (seven), with their one writer
// and reader: the bag, the ground and the storage each keep the whole item.
#define DEV_ITEM_COLUMNS "type, level, durability, expires, excellent, sockets, skill"
Statement& BindItem(Statement& s, int first, const DevStoredItem& item);
void ReadItem(const Statement& s, int first, DevStoredItem* item);
// A new row of the items table, within the caller's transaction; an item given away keeps its row's key.
bool PutItemRow(const std::string& owner, const DevStoredItem& item);

inline bool Exec(const char* sql) {
    char* message = nullptr;
    const int rc = Db() ? sqlite3_exec(Db(), sql, nullptr, nullptr, &message) : SQLITE_MISUSE;
    if (rc != SQLITE_OK) LogEvent("store: %s", message ? message : "not open");
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

// One transaction around the work: committed when it returns true, rolled back otherwise.
template <typename Work>
bool InTransaction(Work work) {
    if (!Exec("BEGIN IMMEDIATE")) return false;
    if (work() && Exec("COMMIT")) return true;
    Exec("ROLLBACK");
    return false;
}

}  // namespace devstore
