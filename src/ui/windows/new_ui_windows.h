// The windows of the window system: made and deleted here, for the system that holds them.
#pragma once

// Registers the makers with CNewUISystem (start-up, before the first window is asked for).
void RegisterNewUIWindows();
