// The character code's definitions of the world code's upward calls, for programs that do not link it.
#include "fakes/characters/world_calls.h"

#include <string>

#include "data/object_records.h"
#include "fakes/fake_calls.h"
#include "world/upcalls.h"

namespace fakes {

std::vector<BodyPass>& BodyPasses() {
    static std::vector<BodyPass> passes;
    return passes;
}

namespace {
const ResetHook s_Reset([] { BodyPasses().clear(); });
}  // namespace

}  // namespace fakes

// Records the change and, as the least action change does, sets the action and restarts the frame.
void SetAction(OBJECT* object, int action, bool keepPriorFrame) {
    fakes::Record("SetAction", std::to_string(action) + (keepPriorFrame ? " keep" : ""));
    object->CurrentAction = static_cast<uint16_t>(action);
    object->AnimationFrame = 0.0f;
}

void RenderPartBody(BmdModel*, OBJECT*, int modelNumber, float, int flags, float, int) {
    fakes::Record("RenderPartBody", std::to_string(modelNumber) + " flags " + std::to_string(flags));
    fakes::BodyPasses().push_back({modelNumber, flags});
}
