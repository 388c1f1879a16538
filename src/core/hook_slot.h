// Tables of functions that higher layers register with lower ones.
#pragma once

// A slot given no function keeps its default, so the callers never test for one.
template <typename F>
void SetHookSlot(F& slot, F given, F fallback) {
    slot = given ? given : fallback;
}
