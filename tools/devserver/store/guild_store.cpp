// The dev server's stored guilds: their rows and the members' list entries kept in step with them.
#include "devserver/store/guild_store.h"

#include "devserver/store/store_sql.h"

using devstore::InTransaction;
using devstore::Statement;

namespace {

// Stores guilds and their members, with each member's status held twice: in guild_members and in
// the character's own row, which the character list reads. Changes to membership write both inside
// one transaction, so a failure of either undoes the other. SetListStatus and PutMember open no
// transaction themselves and count on their caller's. The guild loaders share ReadGuild, which
// ties them to one column order.
bool SetListStatus(const std::string& character, uint8_t status) {
    Statement set("UPDATE characters SET guild = ?2 WHERE name = ?1");
    return set.Text(1, character).Int(2, status).Run() && sqlite3_changes(devstore::Db()) == 1;
}

// The name is the primary key of guild_members, so a character already in a guild fails at the
// insert, before its list status is touched.
bool PutMember(int64_t id, const std::string& character, uint8_t status) {
    Statement put("INSERT INTO guild_members (name, guild, status) VALUES (?1, ?2, ?3)");
    return put.Text(1, character).Int(2, id).Int(3, status).Run() && SetListStatus(character, status);
}

// Expects id, name, mark and score as columns 0 to 3. The mark is read last and decides the
// result, so the other fields may be overwritten even on false.
bool ReadGuild(Statement& q, DevGuild* guild) {
    guild->id = q.ColumnInt(0);
    guild->name = q.ColumnText(1);
    guild->score = static_cast<int32_t>(q.ColumnInt(3));
    return q.ColumnBlob(2, guild->mark, DEV_GUILD_MARK_BYTES);
}

}  // namespace

bool LoadDevGuildOf(const std::string& character, DevGuild* guild, uint8_t* status) {
    Statement q(
        "SELECT g.id, g.name, g.mark, g.score, m.status FROM guild_members m JOIN guilds g ON g.id = m.guild"
        " WHERE m.name = ?1");
    if (!q.Text(1, character).Row() || !ReadGuild(q, guild)) return false;
    *status = static_cast<uint8_t>(q.ColumnInt(4));
    return true;
}

bool LoadDevGuild(int64_t id, DevGuild* guild) {
    Statement q("SELECT id, name, mark, score FROM guilds WHERE id = ?1");
    return q.Int(1, id).Row() && ReadGuild(q, guild);
}

std::vector<DevGuildMember> LoadDevGuildMembers(int64_t id) {
    std::vector<DevGuildMember> out;
    // Only the master's row compares equal and sorts first; an assistant gets no precedence. A
    // status change updates the row in place, so the member keeps its rowid and its turn.
    Statement q("SELECT name, status FROM guild_members WHERE guild = ?1 ORDER BY status = ?2 DESC, rowid");
    q.Int(1, id).Int(2, DEV_GUILD_MASTER);
    while (q.Row()) out.push_back({q.ColumnText(0), static_cast<uint8_t>(q.ColumnInt(1))});
    return out;
}

bool IsDevGuildNameTaken(const std::string& name) {
    // The name column is NOCASE, so a name differing only in ASCII letter case counts as taken.
    Statement q("SELECT 1 FROM guilds WHERE name = ?1");
    return q.Text(1, name).Row();
}

bool LoadDevGuildNamed(const std::string& name, DevGuild* guild) {
    Statement q("SELECT id, name, mark, score FROM guilds WHERE name = ?1");
    return q.Text(1, name).Row() && ReadGuild(q, guild);
}

std::string LoadDevGuildNotice(int64_t id) {
    Statement q("SELECT notice FROM guilds WHERE id = ?1");
    return q.Int(1, id).Row() ? q.ColumnText(0) : std::string();
}

bool SaveDevGuildNotice(int64_t id, const std::string& notice) {
    Statement set("UPDATE guilds SET notice = ?2 WHERE id = ?1");
    // An UPDATE counts the rows it matches, so saving the same notice again still succeeds; 0
    // means there is no such guild.
    return set.Int(1, id).Text(2, notice).Run() && sqlite3_changes(devstore::Db()) == 1;
}

bool AddDevGuildScore(int64_t id, int points) {
    // The sum is made inside the statement, so no score read earlier can overwrite a newer one.
    Statement add("UPDATE guilds SET score = score + ?2 WHERE id = ?1");
    return add.Int(1, id).Int(2, points).Run() && sqlite3_changes(devstore::Db()) == 1;
}

int64_t CreateDevGuild(const std::string& name, const uint8_t mark[DEV_GUILD_MARK_BYTES], const std::string& master) {
    int64_t id = 0;
    const bool ok = InTransaction([&] {
        // A fresh id past every one given before, not SQLite's next rowid, which a disbanded last guild's frees.
        Statement next("UPDATE guild_ids SET last = max(last, (SELECT coalesce(max(id), 0) FROM guilds)) + 1");
        // The counter is a single row; without it nothing is updated and the guild is refused.
        // With last at 5 and the highest guild left at 3, the new id is 6.
        if (!next.Run() || sqlite3_changes(devstore::Db()) != 1) return false;
        Statement put("INSERT INTO guilds (id, name, mark) SELECT last, ?1, ?2 FROM guild_ids");
        if (!put.Text(1, name).Blob(2, mark, DEV_GUILD_MARK_BYTES).Run()) return false;
        // Read before PutMember, whose own insert would replace the last rowid.
        id = sqlite3_last_insert_rowid(devstore::Db());
        return PutMember(id, master, DEV_GUILD_MASTER);
    });
    // The id is already set when PutMember fails, for instance on a master who is in a guild, so
    // the transaction's result decides.
    return ok ? id : 0;
}

bool AddDevGuildMember(int64_t id, const std::string& character, uint8_t status) {
    return InTransaction([&] { return PutMember(id, character, status); });
}

bool RemoveDevGuildMember(const std::string& character) {
    return InTransaction([&] {
        Statement drop("DELETE FROM guild_members WHERE name = ?1");
        // The change count must be read before SetListStatus runs an update of its own.
        return drop.Text(1, character).Run() && sqlite3_changes(devstore::Db()) == 1 &&
               SetListStatus(character, DEV_NO_GUILD);
    });
}

bool SetDevGuildMemberStatus(const std::string& character, uint8_t status) {
    return InTransaction([&] {
        Statement set("UPDATE guild_members SET status = ?2 WHERE name = ?1");
        return set.Text(1, character).Int(2, status).Run() && sqlite3_changes(devstore::Db()) == 1 &&
               SetListStatus(character, status);
    });
}

bool DeleteDevGuild(int64_t id) {
    return InTransaction([&] {
        // The characters are freed first: deleting the guild cascades to guild_members, and this
        // subquery would then find nobody to free.
        Statement free("UPDATE characters SET guild = ?2 WHERE name IN (SELECT name FROM guild_members WHERE guild = ?1)");
        Statement drop("DELETE FROM guilds WHERE id = ?1");
        // SQLite leaves cascaded deletes out of the count, so it is 1 however many members the
        // guild had. The first update may match no one without failing.
        return free.Int(1, id).Int(2, DEV_NO_GUILD).Run() && drop.Int(1, id).Run() &&
               sqlite3_changes(devstore::Db()) == 1;
    });
}
