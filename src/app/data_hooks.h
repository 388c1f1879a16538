// The functions of the higher folders that data code calls back, registered once at start-up.
#pragma once

// Windows and logs, the buff effects' removal and the hero's attack permission.
void RegisterDataHooks();
