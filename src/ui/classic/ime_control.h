// The text boxes' guard over the main window's input method: saving and restoring its modes, and
// switching them off for the boxes that take digits or letters only.
#pragma once
#include <cstdint>

// The modes saved by SaveIMEConversion (and by the chat boxes' set-up).
extern uint32_t g_dwSavedIMEConversion;
extern uint32_t g_dwSavedIMESentence;
// Set when the guard itself switched a mode off, so the notice that change causes is swallowed.
extern int g_bIMEConversionForced;
extern int g_bIMESentenceForced;
// 0 while start-up or a scene saves the modes; the guard acts only while it is 1.
extern int g_bIMEGuardReady;

// Saves the conversion and sentence modes and switches both off.
void SaveIMEConversion();
// Sets the saved modes again.
void RestoreIMEConversion();
// 1: the conversion mode, 2: the sentence mode is saved and switched off when it is on.
void DisableIMEForInput(int flags);
