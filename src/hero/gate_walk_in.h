// The warp-gate walk-in of hero control: the entry rules of the gate under the hero and its request.
#pragma once

// Once per logic tick: asks the server to move the hero through the first walk-in gate of the current
// world whose tiles hold it and whose rules it passes; one request per walk-in, spaced 3000 ms.
void CheckGateWalkIn();
