// Window timers kept in a small table and posted by the message pump on the game thread.
#include "platform/timers.h"

#include <cstddef>
#include <vector>

#include "platform/clock.h"
#include "platform/messages.h"

namespace platform {
namespace {

struct WindowTimer {
    uint32_t id;
    uint32_t period;
    uint32_t due;
};

std::vector<WindowTimer> s_Timers;

// Wrap-safe "now has reached due".
bool Reached(uint32_t now, uint32_t due) { return static_cast<int32_t>(now - due) >= 0; }

}  // namespace

void SetTimer(uint32_t id, uint32_t periodMs) {
    uint32_t now = GetTickCount();
    for (WindowTimer& t : s_Timers) {
        if (t.id == id) {
            t.period = periodMs;
            t.due = now + periodMs;
            return;
        }
    }
    s_Timers.push_back({id, periodMs, now + periodMs});
}

void KillTimer(uint32_t id) {
    for (size_t i = 0; i < s_Timers.size(); ++i) {
        if (s_Timers[i].id == id) {
            s_Timers.erase(s_Timers.begin() + static_cast<long>(i));
            return;
        }
    }
}

bool IsTimerSet(uint32_t id) {
    for (const WindowTimer& t : s_Timers)
        if (t.id == id) return true;
    return false;
}

void KillAllTimers() { s_Timers.clear(); }

void PostDueTimers() {
    uint32_t now = GetTickCount();
    for (WindowTimer& t : s_Timers) {
        if (!Reached(now, t.due)) continue;
        PostMessage(MSG_TIMER, t.id, 0);
        // A late pump gets one message, not a burst: the next period counts from now.
        t.due = now + (t.period ? t.period : 1);
    }
}

int NextTimerDueIn() {
    if (s_Timers.empty()) return -1;
    uint32_t now = GetTickCount();
    int best = -1;
    for (const WindowTimer& t : s_Timers) {
        int left = Reached(now, t.due) ? 0 : static_cast<int>(t.due - now);
        if (best < 0 || left < best) best = left;
    }
    return best;
}

}  // namespace platform
