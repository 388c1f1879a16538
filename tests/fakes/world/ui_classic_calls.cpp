// The world code's definitions of the classic interface's upward calls (the photo viewer's follower),
// for programs that do not link it.
#include "fakes/fake_calls.h"
#include "ui/classic/upcalls.h"

bool MoveFollower(OBJECT*, bool) {
    fakes::Record("MoveFollower");
    return true;
}
bool RenderFollower(OBJECT*, bool) {
    fakes::Record("RenderFollower");
    return true;
}
