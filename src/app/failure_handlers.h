// The handlers that turn every fatal run-time failure into a fault the crash reporter records.
#pragma once

// Terminate and allocation failure end in ForceCrash.
void SetCrashHandlers();
// The abort signal ends in ForceCrash.
void SetAbortHandler();
// Writes to address 0; nothing returns from it.
[[noreturn]] void ForceCrash();
