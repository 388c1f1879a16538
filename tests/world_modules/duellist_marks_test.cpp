// Which duellist the renderer marks: the two by key and name while a duel runs, never a summon or a
// namesake with another key, nobody once the duel ends.
#include <gtest/gtest.h>

#include <cstring>

#include "characters/upcalls.h"
#include "data/object_records.h"
#include "world_behaviours/duel_manager.h"

namespace {

CHARACTER Named(int key, const char* name, int cls = 1) {
    CHARACTER c{};
    c.Key = key;
    c.Class = cls;
    std::strncpy(c.Name, name, sizeof c.Name - 1);
    return c;
}

TEST(DuellistMarks, OnlyTheTwoDuellistsWhileTheDuelRuns) {
    g_DuelMgr.Reset();
    g_DuelMgr.EnableDuel(1);
    g_DuelMgr.SetDuelPlayer(0, 0x0102, "Aldo");
    g_DuelMgr.SetDuelPlayer(1, 0x0304, "Bryn");
    CHARACTER own = Named(0x0102, "Aldo"), opponent = Named(0x0304, "Bryn"), namesake = Named(0x0505, "Bryn");
    CHARACTER summon = Named(0x0606, "Wolf", 0);
    std::strncpy(summon.OwnerName, "Bryn", sizeof summon.OwnerName - 1);
    EXPECT_EQ(GetDuelistIndex(&own), 0);
    EXPECT_EQ(GetDuelistIndex(&opponent), 1);
    EXPECT_EQ(GetDuelistIndex(&namesake), -1);
    EXPECT_EQ(GetDuelistIndex(&summon), -1);
    EXPECT_EQ(GetDuelistIndex(nullptr), -1);
    g_DuelMgr.EnableDuel(0);
    EXPECT_EQ(GetDuelistIndex(&opponent), -1);
    g_DuelMgr.Reset();
}

}  // namespace
