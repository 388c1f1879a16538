// The size of a speech balloon, its text colour by colour type, and the input method's composition
// window and conversion modes.
#pragma once

struct CHARACTER;
struct SpeechBalloon;

// 1: the text boxes handle the input method themselves, and the two IME helpers do nothing.
extern int g_bUseTextInputBoxes;

// The marks of the game's staff: buff 28 or an authority byte of 0x20 or 0x08.
bool IsBalloonStaff(const CHARACTER* owner);
// Width and height in interface units from the measured name, lines, labels and shop title.
void MeasureSpeechBalloon(SpeechBalloon* balloon);
// The text renderer's colour by colour type (only its low 8 bits count); types past 5 are red.
void SetBalloonTextColor(int type);
// The composition window at a point of the 640 x 480 interface, in client pixels.
void SetImeCompositionWindow(float x, float y);
// Reads and saves the conversion modes (mask 1 and 2), switched off with setToZero; true when one was on.
bool QueryImeConversion(bool setToZero, int saveMask);
// Sets the modes back to the saved ones, or off with toZero.
void RestoreImeConversion(bool toZero);
