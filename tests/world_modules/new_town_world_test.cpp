// The new town's worlds 73 and 74 take their world objects from the fourth fortress world's object.
#include <gtest/gtest.h>

#include <string>

#include "data/object_records.h"
#include "data/world_number.h"
#include "world_modules/world_modules.h"

namespace {

TEST(NewTownWorld, TheTownsFortressPiecesAreSetUpByTheFortressAndHidden) {
    const int saved = g_MapManager.WorldActive;
    const struct {
        int world, type;
        bool handled;
        int hidden;
        float yaw;
    } cases[] = {{73, 129, true, -2, 5.0f},  {74, 130, true, -2, 5.0f}, {73, 132, true, -1, 5.0f},
                 {74, 10, true, -1, 725.0f}, {73, 0, false, -1, 725.0f}, {51, 129, false, -1, 725.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " type " + std::to_string(c.type));
        g_MapManager.WorldActive = c.world;
        OBJECT o{};
        o.Type = c.type;
        o.HiddenMesh = -1;
        o.Angle[2] = 725.0f;
        EXPECT_EQ(GMNewTown::SetupWorldObject(&o), c.handled);
        EXPECT_EQ(o.HiddenMesh, c.hidden);
        EXPECT_FLOAT_EQ(o.Angle[2], c.yaw);
    }
    g_MapManager.WorldActive = saved;
}

}  // namespace
