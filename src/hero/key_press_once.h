// One answer per key press, for keys that toggle something.
#pragma once

// Per virtual key: 1 from the query that reported its press until the first query that sees it up.
extern int g_KeyPressState[256];

// True once per press of the virtual key: the first query that finds it down (pressed or held in this
// logic tick's key states) after it was seen up.
bool IsKeyPressedOnce(int virtualKey);
// The key counts as already reported: its press that is going on now reports nothing more.
void MarkKeyPressedOnce(int virtualKey);
// The edge test behind it, from whether the key is down now.
bool StepKeyPressedOnce(int virtualKey, bool down);
