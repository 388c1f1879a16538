// The calls the world behaviours make up into the folders above them, grouped by the folder that defines each.
#pragma once

// --- app/ (the Doppelganger frame's windows do not stand on the world behaviours, so the program asks them)
// True while the Doppelganger frame reports its event running (false without the frame).
bool IsDoppelGangerEventRunning();
