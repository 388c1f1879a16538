// The text boxes' control of the input method: the saved conversion status and the restriction flag.
#pragma once
#include <cstdint>

// 0 while start-up or a scene changes the IME status; DisableIMEForInput acts only while it is 1.
extern int32_t g_iIMERestriction;

// Saves the main window's conversion status and switches conversion off.
void SaveIMEConversion();
// Puts the saved status back.
void RestoreIMEConversion();
// 1: remembers and switches off the conversion mode; 2: the sentence mode.
void DisableIMEForInput(int mode);
// The saved status (for the boxes that restore it).
void GetSavedIMEConversion(uint32_t* conversion, uint32_t* sentence);
