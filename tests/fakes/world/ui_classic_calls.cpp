// The world code's definitions of the classic interface's upward calls (the photo viewer's follower),
// for programs that do not link it.
#include <string>

#include "data/object_records.h"
#include "fakes/fake_calls.h"
#include "ui/classic/upcalls.h"

// Fills the slot as a live follower of that model.
bool CreateFollower(int model, const float[3], OBJECT* owner, OBJECT* slot, int) {
    fakes::Record("CreateFollower", std::to_string(model));
    const bool wasLive = slot->Live != 0;
    slot->Live = 1;
    slot->Type = model;
    slot->Owner = owner;
    slot->Scale = 1.0f;
    return wasLive;
}

bool MoveFollower(OBJECT*, bool) {
    fakes::Record("MoveFollower");
    return true;
}
// Records the height it is drawn at.
bool RenderFollower(OBJECT* follower, bool) {
    fakes::Record("RenderFollower", std::to_string(static_cast<int>(follower->Position[2])));
    return true;
}
