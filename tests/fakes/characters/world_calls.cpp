// The character code's definitions of the world code's upward calls, for programs that do not link it.
#include "fakes/characters/world_calls.h"

#include <string>

#include "data/object_records.h"
#include "fakes/fake_calls.h"
#include "world/upcalls.h"

namespace fakes {

// Stands in for the character code's steering, model preparation and drawing, so no model is
// touched: a call leaves a text line in the shared log through Record. Body passes and prepared
// types are also kept as numbers, which a test can compare without parsing text. Both lists are
// function-local statics built on first use, so they exist whenever another static initialiser or
// the reset hook reaches for them.
std::vector<BodyPass>& BodyPasses() {
    static std::vector<BodyPass> passes;
    return passes;
}

std::vector<int>& PreparedObjects() {
    static std::vector<int> types;
    return types;
}
bool g_bObjectModelsPrepared = false;

namespace {
const ResetHook s_Reset([] {
    BodyPasses().clear();
    PreparedObjects().clear();
    g_bObjectModelsPrepared = false;
});
}  // namespace

}  // namespace fakes

// Records the change and, as the least action change does, sets the action and restarts the frame.
void SetAction(OBJECT* object, int action, bool keepPriorFrame) {
    // Action 3 with keepPriorFrame set logs "SetAction 3 keep"; the flag changes only this text,
    // since the frame goes back to 0 either way.
    fakes::Record("SetAction", std::to_string(action) + (keepPriorFrame ? " keep" : ""));
    // The log keeps the full int while the field holds 16 bits, so -1 is logged as -1 but stored
    // as 65535.
    object->CurrentAction = static_cast<uint16_t>(action);
    object->AnimationFrame = 0.0f;
}

void SteerFlockMember(OBJECT*, int selfIndex, OBJECT*, int count) {
    fakes::Record("SteerFlockMember", std::to_string(selfIndex) + " of " + std::to_string(count));
}

void RenderPartBody(BmdModel*, OBJECT*, int modelNumber, float, int flags, float, int) {
    fakes::Record("RenderPartBody", std::to_string(modelNumber) + " flags " + std::to_string(flags));
    fakes::BodyPasses().push_back({modelNumber, flags});
}

bool PrepareObjectModel(OBJECT* object, bool, int, int) {
    fakes::Record("PrepareObjectModel", std::to_string(object->Type));
    // The type is kept even when the answer below is false, so the list shows what was asked for,
    // not what was ready to draw.
    fakes::PreparedObjects().push_back(object->Type);
    return fakes::g_bObjectModelsPrepared;
}

void RenderObjectMeshes(OBJECT* object, bool, int, int) {
    fakes::Record("RenderObjectMeshes", std::to_string(object->Type));
}

void RenderPartObject(OBJECT* object, int model, CharacterPart*, const float[3], float, int levelBits, int, int, bool,
                      bool, bool, int, int flags) {
    fakes::Record("RenderPartObject", std::to_string(object->Type) + " model " + std::to_string(model) + " level " +
                                          std::to_string(levelBits) + " flags " + std::to_string(flags));
}
