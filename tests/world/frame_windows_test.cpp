// A short frame window of an action, met by the draws of an object however far the ticks between them step.
#include <gtest/gtest.h>

#include <vector>

#include "core/scene_state.h"
#include "data/object_records.h"
#include "world/frame_windows.h"

namespace {

// Feeds a FrameWindow made-up draws of zeroed objects and checks which of them count as meeting
// the window. For each draw a test sets the global tick, then the object's action and frame, and
// calls Met, whose answer depends on the earlier draws too. The fixture puts the tick count back
// afterwards, as it is shared by the whole process.
class FrameWindows : public ::testing::Test {
protected:
    void SetUp() override { m_SavedTick = g_iLogicTickCount; }
    void TearDown() override { g_iLogicTickCount = m_SavedTick; }
    int m_SavedTick = 0;
};

struct Draw {
    int tick, action;
    float frame;
    bool met;
};

TEST_F(FrameWindows, TheWindowIsMetInItOrOnceWhenTheTicksSteppedOverIt) {
    const struct {
        const char* what;
        std::vector<Draw> draws;
    } cases[] = {
        {"each draw inside the window", {{0, 0, 0.0f, false}, {1, 6, 0.1f, true}, {2, 6, 0.3f, true}, {3, 6, 0.5f, false}}},
        {"a slow frame steps from the other action past it", {{0, 0, 4.0f, false}, {3, 6, 0.6f, true}, {6, 6, 1.2f, false}}},
        {"a slow frame steps from before it past it", {{0, 6, 0.0f, false}, {3, 6, 0.6f, true}, {6, 6, 1.2f, false}}},
        {"drawn inside it, then past it: met once", {{0, 0, 0.0f, false}, {1, 6, 0.2f, true}, {4, 6, 0.8f, false}}},
        {"first drawn past it: nothing seen before", {{0, 6, 0.6f, false}, {1, 6, 0.8f, false}}},
        {"out of sight for seconds, then past it", {{0, 0, 0.0f, false}, {100, 6, 3.0f, false}}},
        {"another action's frames", {{0, 0, 0.0f, false}, {3, 5, 0.6f, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Action 6, frames 0.0 to 0.3, with 0.3 itself still inside. Made anew for each case, or
        // the last draw of one case would count as seen before in the next.
        FrameWindow window(6, 0.0f, 0.3f);
        OBJECT o{};
        for (const Draw& d : c.draws) {
            // Must come before Met, which is not passed a tick. A step from tick 0 to 3 that lands
            // on frame 0.6 still meets the window; a step of 100 ticks does not.
            g_iLogicTickCount = d.tick;
            o.CurrentAction = static_cast<uint16_t>(d.action);
            o.AnimationFrame = d.frame;
            EXPECT_EQ(window.Met(o), d.met) << "tick " << d.tick << ", frame " << d.frame;
        }
    }
}

TEST_F(FrameWindows, EachObjectKeepsItsOwnLastDraw) {
    FrameWindow window(6, 0.0f, 0.3f);
    OBJECT standing{}, falling{};
    g_iLogicTickCount = 0;
    standing.CurrentAction = 0;
    falling.CurrentAction = 6;
    falling.AnimationFrame = 0.6f;
    EXPECT_FALSE(window.Met(standing));
    EXPECT_FALSE(window.Met(falling));  // first seen falling: not the standing one's draw
    standing.CurrentAction = 6;
    standing.AnimationFrame = 0.6f;
    // Its own last draw was in action 0, so frame 0.6 has stepped over the window. Measured
    // against the falling object's draw at 0.6 it would not be met.
    EXPECT_TRUE(window.Met(standing));
}

}  // namespace
