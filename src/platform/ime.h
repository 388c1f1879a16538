// The input method of the main window: its conversion status, the composition under way (fed by the
// window system's text-editing events) and where the composition window shows.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Notices of the input method (wParam of MSG_IME_NOTIFY).
constexpr uintptr_t IMN_SETCONVERSIONMODE = 6;
constexpr uintptr_t IMN_SETSENTENCEMODE = 7;
constexpr uintptr_t IMN_SETOPENSTATUS = 8;

// The conversion mode of native (non-Latin) input.
constexpr uint32_t IME_CONVERSION_NATIVE = 1;

// The window's current conversion and sentence modes (0 is plain input). The window system reports
// no mode of its own, so these are the modes the client last set.
void GetImeConversionStatus(uint32_t* conversion, uint32_t* sentence);
void SetImeConversionStatus(uint32_t conversion, uint32_t sentence);

// The composition as the input method shows it now (UTF-16); empty while nothing is composed.
std::u16string GetImeCompositionString();
bool IsImeComposing();
// The window layer's text-editing event (UTF-8): a non-empty text starts or updates the composition
// (MSG_IME_STARTCOMPOSITION once, then MSG_IME_COMPOSITION), an empty one ends it
// (MSG_IME_ENDCOMPOSITION). The committed text arrives as typed characters afterwards.
void OnImeTextEditing(const char* utf8);
// Typed text arrived: a composition under way has ended with it.
void OnImeTextCommitted();
// Forgets the composition without a message (a new window, tests).
void ResetImeComposition();

// The point in client pixels where the input method shows its composition and candidates.
void SetImeCompositionWindow(int x, int y);
void GetImeCompositionWindow(int* x, int* y);

}  // namespace platform
