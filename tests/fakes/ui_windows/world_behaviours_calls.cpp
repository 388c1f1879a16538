// The windows' definitions of the director's calls, for programs that do not link them.
#include <string>

#include "fakes/fake_calls.h"
#include "world_behaviours/upcalls.h"

void ReturnPickedInventoryItem() { fakes::Record("ReturnPickedInventoryItem"); }
void FeedEventTimerPanel(int window, int seconds, int count, int total) {
    fakes::Record("FeedEventTimerPanel", std::to_string(window) + " " + std::to_string(seconds) + " " +
                                             std::to_string(count) + "/" + std::to_string(total));
}
void HideEventTimerPanel(int window) { fakes::Record("HideEventTimerPanel", std::to_string(window)); }
