// The object a ribbon or particle follows, let go once its slot is freed.
#pragma once
#include "data/object_records.h"

// The followed object while its slot is live; one whose slot was freed is let go (the pointer becomes
// null, as for nothing followed), so nothing follows whatever takes the slot next.
inline OBJECT* LiveFollowed(OBJECT*& followed) {
    if (followed && !followed->Live) followed = nullptr;
    return followed;
}
