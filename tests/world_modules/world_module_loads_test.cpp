// The load hooks of the per-world modules: the castle-siege world's gate request, monster look and
// gate objects; the second Zedivez world's entrance NPC model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/monster_models.h"
#include "data/world_number.h"
#include "net/request_wire.h"
#include "platform/gl_api.h"
#include "platform/paths.h"
#include "world_modules/world_modules.h"
#include "world/world_objects.h"

namespace {

// Both tests share this list, and it holds the files in the order they were read, so each run
// clears it first. Otherwise names from an earlier run would count as reads of the next.
std::vector<std::string> g_Reads;
void Record(const char* name, bool, void*) { g_Reads.push_back(name); }

int CountType(int type) {
    int n = 0;
    for (const OBJECT_BLOCK& b : g_ObjectBlocks)
        for (const OBJECT* o = b.Head; o; o = o->Next) n += o->Live && o->Type == type;
    return n;
}

TEST(WorldModuleLoads, CastleSiegeLoadsItsGateLookAndObjectsOnlyInItsWorld) {
    platform::LoadNullGlApi();
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(63));
    for (int world : {29, 30}) {
        // Objects live in global blocks, so what an earlier run or test left behind would be added
        // to the count of type 687.
        DeleteAllWorldObjects();
        g_Reads.clear();
        g_MapManager.WorldActive = world;
        // The observer is set just around the call under test, so the list holds only what
        // LoadWorld itself reads.
        platform::SetFileReadObserver(Record);
        CastleSiegeWorld::LoadWorld();
        platform::SetFileReadObserver(nullptr);
        const bool siege = world == 30;
        EXPECT_EQ(CountType(687), siege ? 5 : 0) << world;
        bool monster = false;
        for (const std::string& r : g_Reads) monster = monster || r == "Data\\Monster\\Monster78.bmd";
        EXPECT_EQ(monster, siege) << world;
        // Next takes the four expected bytes off the wire. The Quiet check below then shows that
        // nothing follows them in world 30 and that world 29 sends nothing at all.
        if (siege) { EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0xB9, 0x02})); }
        EXPECT_TRUE(wire.Quiet()) << world;
    }
    DeleteAllWorldObjects();
    DeleteMonsterModels();
}

TEST(WorldModuleLoads, EntranceNpcModelOfTheSecondZedivezWorld) {
    platform::LoadNullGlApi();
    g_Reads.clear();
    platform::SetFileReadObserver(Record);
    Zedivez2ndWorld::LoadEntranceNpcModel();
    platform::SetFileReadObserver(nullptr);
    ASSERT_FALSE(g_Reads.empty());
    // Only the first read is pinned; files read after the model are left open.
    EXPECT_EQ(g_Reads[0], "Data\\Npc\\c_mon.bmd");
}

}  // namespace
