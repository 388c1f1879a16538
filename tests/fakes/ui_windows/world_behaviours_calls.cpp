// The windows' definitions of the world behaviours' calls, for programs that do not link them.
#include <string>

#include "fakes/fake_calls.h"
#include "world_behaviours/upcalls.h"

// Turns each call from the world behaviours into one recorded text and keeps no state of its own,
// so a test checks these windows purely through the recorded calls. Commands without arguments
// record just their name; the others pack their arguments into a fixed layout that expectations
// must match exactly.
void ReturnPickedInventoryItem() { fakes::Record("ReturnPickedInventoryItem"); }
void FeedEventTimerPanel(int window, int seconds, int count, int total) {
    // Window 2 with 90 seconds and 3 of 10 is recorded as "2 90 3/10".
    fakes::Record("FeedEventTimerPanel", std::to_string(window) + " " + std::to_string(seconds) + " " +
                                             std::to_string(count) + "/" + std::to_string(total));
}
void HideEventTimerPanel(int window) { fakes::Record("HideEventTimerPanel", std::to_string(window)); }
void OpenCastleResultBox(bool chaosCastle) { fakes::Record("OpenCastleResultBox", chaosCastle ? "chaos" : "blood"); }
void DrawMatchResultLine(int x, int y, const char* text, const uint8_t colour[4], bool bold) {
    // Only the first three colour bytes are recorded, so a difference in the fourth goes
    // unnoticed. A bold line reads like "10,20 Win 255.0.0 bold"; text must not be null.
    fakes::Record("DrawMatchResultLine", std::to_string(x) + "," + std::to_string(y) + " " + text + " " +
                                             std::to_string(colour[0]) + "." + std::to_string(colour[1]) + "." +
                                             std::to_string(colour[2]) + (bold ? " bold" : ""));
}
void OpenDevilSquareRankBox() { fakes::Record("OpenDevilSquareRankBox"); }
void DrawMatchResultText(int x, int y, const char* text, const uint8_t colour[4], int boxWidth, int alignment) {
    // Uses the same start as DrawMatchResultLine, then box width and alignment, as in "10,20 Win
    // 255.0.0 200/1".
    fakes::Record("DrawMatchResultText", std::to_string(x) + "," + std::to_string(y) + " " + text + " " +
                                             std::to_string(colour[0]) + "." + std::to_string(colour[1]) + "." +
                                             std::to_string(colour[2]) + " " + std::to_string(boxWidth) + "/" +
                                             std::to_string(alignment));
}
