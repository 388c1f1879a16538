// The dev server's stored relations between guilds: union rows by their leader, rivalries both ways.
#include "devserver/store/guild_relation_store.h"

#include "devserver/store/store_sql.h"

using devstore::InTransaction;
using devstore::Statement;

namespace {

// Keeps a union as rows that each name a guild and its leader, the leader's row naming itself, and
// a rivalry as two mirrored rows. Joining and leaving each run in one transaction and clear a
// leader's leftover row through DropLoneLeader. Such a row can still remain when a deleted guild's
// row cascades away, so the reads count a union only from two rows up. Changed() sees only the
// latest write on the shared connection, so it has to follow its Run directly.
bool Changed() { return sqlite3_changes(devstore::Db()) >= 1; }

// A union whose only row left is its leader's is no union.
bool DropLoneLeader(int64_t leader) {
    Statement drop(
        "DELETE FROM guild_unions WHERE guild = ?1 AND leader = ?1 AND"
        " (SELECT count(*) FROM guild_unions WHERE leader = ?1) = 1");
    return drop.Int(1, leader).Run();
}

}  // namespace

int64_t LoadDevUnionLeader(int64_t guild) {
    Statement q(
        "SELECT u.leader FROM guild_unions u WHERE u.guild = ?1 AND"
        " (SELECT count(*) FROM guild_unions o WHERE o.leader = u.leader) > 1");
    return q.Int(1, guild).Row() ? q.ColumnInt(0) : 0;
}

int CountDevUnion(int64_t leader) {
    Statement q("SELECT count(*) FROM guild_unions WHERE leader = ?1");
    return q.Int(1, leader).Row() ? static_cast<int>(q.ColumnInt(0)) : 0;
}

std::vector<int64_t> LoadDevUnionGuilds(int64_t leader) {
    std::vector<int64_t> out;
    if (CountDevUnion(leader) < 2) return out;
    // The comparison is 1 for the leader's own row and 0 for the others, so DESC puts the leader
    // first.
    Statement q("SELECT guild FROM guild_unions WHERE leader = ?1 ORDER BY guild = ?1 DESC, guild");
    q.Int(1, leader);
    while (q.Row()) out.push_back(q.ColumnInt(0));
    return out;
}

bool JoinDevUnion(int64_t guild, int64_t leader) {
    if (guild == leader) return false;
    return InTransaction([&] {
        Statement lead("INSERT OR IGNORE INTO guild_unions (guild, leader) VALUES (?1, ?1)");
        Statement join("INSERT INTO guild_unions (guild, leader) VALUES (?1, ?2)");
        Statement led("SELECT 1 FROM guild_unions WHERE guild = ?1 AND leader = ?1");
        // The order matters: a leftover row of the joining guild would block the plain insert,
        // while a row in a real union stays and makes it fail. If 5 already stands under 3, the
        // ignored insert leaves (5, 3), the check for (5, 5) finds nothing, and 7 cannot join 5.
        return DropLoneLeader(guild) && lead.Int(1, leader).Run() && led.Int(1, leader).Row() &&
               join.Int(1, guild).Int(2, leader).Run();
    });
}

bool LeaveDevUnion(int64_t guild) {
    const int64_t leader = LoadDevUnionLeader(guild);
    if (!leader || leader == guild) return false;
    return InTransaction([&] {
        Statement drop("DELETE FROM guild_unions WHERE guild = ?1");
        // The member's row goes first: with rows (5, 5) and (7, 5), only after 7 is gone does the
        // count fall to 1 and the leader's row go too.
        return drop.Int(1, guild).Run() && Changed() && DropLoneLeader(leader);
    });
}

bool AreDevGuildRivals(int64_t a, int64_t b) {
    Statement q("SELECT 1 FROM guild_rivals WHERE guild = ?1 AND rival = ?2");
    return q.Int(1, a).Int(2, b).Row();
}

bool SetDevGuildRivals(int64_t a, int64_t b, bool rivals) {
    if (a == b || AreDevGuildRivals(a, b) == rivals) return false;
    return InTransaction([&] {
        const char* sql = rivals ? "INSERT INTO guild_rivals (guild, rival) VALUES (?1, ?2)"
                                 : "DELETE FROM guild_rivals WHERE guild = ?1 AND rival = ?2";
        Statement one(sql), other(sql);
        // Both directions are written because AreDevGuildRivals looks up only one.
        return one.Int(1, a).Int(2, b).Run() && other.Int(1, b).Int(2, a).Run();
    });
}
