// The dev server's stored relations between guilds: the unions they form and their rivalries.
#pragma once
#include <cstdint>
#include <vector>

// The leading guild of the union the guild is in, 0 when it is in none (a union needs two guilds).
int64_t LoadDevUnionLeader(int64_t guild);
// The guilds of the union the leading guild leads, itself among them.
int CountDevUnion(int64_t leader);
// The guilds of the union the leading guild leads, the leader first, then the oldest guild first;
// empty when it leads none.
std::vector<int64_t> LoadDevUnionGuilds(int64_t leader);
// The guild joins the union of the leader (made with it when the leader leads none yet); false when the
// guild is in a union already.
bool JoinDevUnion(int64_t guild, int64_t leader);
// The guild leaves its union; the union goes with its last member but the leader. False when it was in none.
bool LeaveDevUnion(int64_t guild);
bool AreDevGuildRivals(int64_t a, int64_t b);
// The rivalry of the two is set or ended; false when it was so already.
bool SetDevGuildRivals(int64_t a, int64_t b, bool rivals);
