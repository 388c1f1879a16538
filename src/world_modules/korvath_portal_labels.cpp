// The names over the Korvath entrance portals.
#include "world_modules/korvath_portal_labels.h"

#include <cstring>
#include <deque>

#include "characters/upcalls.h"
#include "core/camera.h"
#include "platform/gl_api.h"
#include "world_modules/upcalls.h"

namespace {

// Keeps the waiting labels in one file-wide queue, first in, first out. Queueing appends without
// looking for duplicates and drawing empties the queue, so a name that should stay on screen has
// to be queued again before each draw.
constexpr float kLabelLift = 370.0f;

struct PortalLabel {
    char text[PORTAL_LABEL_SIZE];
    float position[3];
};

std::deque<PortalLabel> s_Labels;

}  // namespace

namespace KorvathWorld {

void QueuePortalLabel(const char* text, const float position[3]) {
    PortalLabel label{};
    // The label starts zeroed and the copy stops one byte short, so the last byte stays a
    // terminator; a null text gives an empty label.
    if (text) std::strncpy(label.text, text, PORTAL_LABEL_SIZE - 1);
    for (int i = 0; i < 3; ++i) label.position[i] = position[i];
    s_Labels.push_back(label);
}

void RenderPortalLabels() {
    gl.Color3f(1.0f, 1.0f, 1.0f);
    while (!s_Labels.empty()) {
        const PortalLabel& label = s_Labels.front();
        const vec3_t above = {label.position[0], label.position[1], label.position[2] + kLabelLift};
        int x = 0, y = 0;
        ProjectPosition(above, &x, &y);
        if (x >= 0 && y >= 0) PrintPortalLabel(x, y, label.text);
        // Popped last, because label refers to the front element.
        s_Labels.pop_front();
    }
}

int CountQueuedPortalLabels() { return static_cast<int>(s_Labels.size()); }

}  // namespace KorvathWorld
