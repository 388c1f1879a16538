// The level gauges of the castle's siege objects (model 696): queued by the character update, drawn
// once by the interface overlay and emptied.
#include <deque>

#include "assets/monster_models.h"
#include "characters/upcalls.h"
#include "core/camera.h"
#include "data/object_records.h"
#include "world_modules/screen_overlays.h"
#include "world_modules/upcalls.h"

namespace CastleSiegeWorld {
namespace {

// Collects a gauge for each siege object below level 5 and draws them all later in one go.
// QueueLevelGauge copies the position and level, so drawing needs no object any more;
// RenderLevelGauges projects each point to the screen and empties the queue as it goes. Without
// that second call the queue would keep growing.
constexpr int kFullLevel = 5;
constexpr float kGaugeWidth = 50.0f, kGaugeHeight = 2.0f, kRaise = 100.0f;

struct LevelGauge {
    float position[3];
    int level;
};

std::deque<LevelGauge>& Queue() {
    static std::deque<LevelGauge> s_queue;
    return s_queue;
}

}  // namespace

void QueueLevelGauge(OBJECT* object) {
    if (!object || object->Type != MODEL_SIEGE_OBJECT || object->EntryBits >= kFullLevel) return;
    // The gauge floats 100 above the top of the bounding box, so it follows the object's height.
    LevelGauge g{{object->Position[0], object->Position[1], object->Position[2] + object->BoundingBoxMax[2] + kRaise},
                 object->EntryBits};
    Queue().push_back(g);
}

void RenderLevelGauges() {
    std::deque<LevelGauge>& queue = Queue();
    while (!queue.empty()) {
        LevelGauge g = queue.front();
        queue.pop_front();
        int x = 0, y = 0;
        ProjectPosition(g.position, &x, &y);
        // The width is cut to whole units: level 2 gives 2 / 5 * 50 = 20, level 0 an empty bar.
        const float fill = static_cast<float>(static_cast<int>(static_cast<float>(g.level) / kFullLevel * kGaugeWidth));
        // Half the bar's width is taken off x to centre it on the projected point.
        RenderGaugeBar(static_cast<float>(x) - 25.0f, static_cast<float>(y) + 12.0f, kGaugeWidth, kGaugeHeight, fill,
                       false, true);
    }
}

}  // namespace CastleSiegeWorld
