// The message loop's watch over the client's wait for a server answer on the road into the world.
#pragma once

// Once a pass: gives up a wait that has lasted its time, and in the world a server silent that long;
// while the reconnection keeper runs, its own time-outs rule and no wait is kept.
void WatchServerAnswer();
