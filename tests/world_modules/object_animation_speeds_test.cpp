// World objects whose module sets their own animation speed: the world's animation step plays them at it
// from the tick after the module's first, instead of at the speed every world object is made with.
#include <gtest/gtest.h>

#include "world_modules/module_world_fixture.h"

#include "data/object_records.h"
#include "data/world_number.h"
#include "world/world_object_behaviour.h"
#include "world/world_objects.h"

namespace {

class ModuleObjectSpeeds : public ModuleWorldTest {
protected:
    ModuleObjectSpeeds() : ModuleWorldTest(0, 5900) {}
};

TEST_F(ModuleObjectSpeeds, TheAnimationStepAdvancesByTheModulesSpeed) {
    const struct {
        int world, type;
        float speed;
    } cases[] = {
        {37, 44, 0.02f}, {37, 46, 0.01f}, {37, 70, 0.04f}, {40, 90, 0.04f},  // first Zedivez world
        {38, 10, 0.04f}, {38, 44, 0.02f},                                    // second Zedivez world
        {51, 56, 0.05f},                                                     // new town
        {33, 64, 0.05f}, {54, 64, 0.05f},                                    // Edrin worlds
        {37, 45, 0.16f},  // no speed of its own: the one it was made with
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << ", type " << c.type);
        g_MapManager.WorldActive = c.world;
        Rig(c.type, 5);
        OBJECT o;
        o.Type = c.type;
        o.Alpha = o.AlphaTarget = 1.0f;
        ObjectAnimationSpeed(&o) = 0.16f;  // as every world object is made
        MoveWorldObjectByType(&o);         // animated first, then the module's tick
        const float before = o.AnimationFrame;
        MoveWorldObjectByType(&o);
        EXPECT_NEAR(o.AnimationFrame - before, c.speed, 1e-5f);
    }
}

}  // namespace
