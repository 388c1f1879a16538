// The input method of the main window: conversion modes, the composition from SDL's text-editing
// events, and the composition window placed through SDL's text-input rectangle.
#include "platform/ime.h"

#include <SDL2/SDL.h>

#include "platform/codepage.h"
#include "platform/messages.h"

namespace platform {
namespace {
// Turns text-editing input into a start, update and end message, and keeps the state that handlers
// read back afterwards. The messages are queued, so a handler that asks for the composition gets
// the newest text, not the text at posting time. The flag and the string change together: the
// string is non-empty exactly while the flag is set.
uint32_t s_conversion = 0;
uint32_t s_sentence = 0;
std::u16string s_composition;
bool s_bComposing = false;
int s_iWindowX = 0;
int s_iWindowY = 0;
}  // namespace

void GetImeConversionStatus(uint32_t* conversion, uint32_t* sentence) {
    if (conversion) *conversion = s_conversion;
    if (sentence) *sentence = s_sentence;
}

void SetImeConversionStatus(uint32_t conversion, uint32_t sentence) {
    s_conversion = conversion;
    s_sentence = sentence;
}

std::u16string GetImeCompositionString() { return s_composition; }

bool IsImeComposing() { return s_bComposing; }

void OnImeTextEditing(const char* utf8) {
    std::u16string text;
    // Text that fails to convert is cleared and so ends the composition, just as null or "" does.
    if (utf8 && *utf8 && !MultiByteToUtf16(kCodePageUtf8, utf8, std::string::npos, text)) text.clear();
    if (text.empty()) {
        if (!s_bComposing) return;
        s_bComposing = false;
        s_composition.clear();
        PostMessage(MSG_IME_ENDCOMPOSITION, 0, 0);
        return;
    }
    if (!s_bComposing) {
        s_bComposing = true;
        PostMessage(MSG_IME_STARTCOMPOSITION, 0, 0);
    }
    s_composition = text;
    PostMessage(MSG_IME_COMPOSITION, 0, 0);
}

void OnImeTextCommitted() {
    // An empty edit may have ended the composition already; returning here avoids a second end
    // message.
    if (!s_bComposing) return;
    s_bComposing = false;
    s_composition.clear();
    PostMessage(MSG_IME_ENDCOMPOSITION, 0, 0);
}

void ResetImeComposition() {
    s_bComposing = false;
    s_composition.clear();
}

void SetImeCompositionWindow(int x, int y) {
    s_iWindowX = x;
    s_iWindowY = y;
    // The point is stored first, so it can be read back even before video is up.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_Rect r = {x, y, 1, 1};
    SDL_SetTextInputRect(&r);
}

void GetImeCompositionWindow(int* x, int* y) {
    if (x) *x = s_iWindowX;
    if (y) *y = s_iWindowY;
}

}  // namespace platform
