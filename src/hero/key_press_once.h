// One answer per key press, for keys that toggle something.
#pragma once

// True once per press of the virtual key: when it is down now and was up at the previous call.
bool IsKeyPressedOnce(int virtualKey);
// The edge test behind it, from whether the key is down now.
bool StepKeyPressedOnce(int virtualKey, bool down);
