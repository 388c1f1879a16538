// The calls the platform layer makes up into the program above it, grouped by the folder that defines each.
#pragma once

// --- app/
// Writes a message box's caption and text to the client's log (every box, shown or not).
void LogMessageBox(const char* caption, const char* text);
