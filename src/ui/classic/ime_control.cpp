// The text boxes' guard over the main window's input method.
#include "ui/classic/ime_control.h"

#include "platform/ime.h"

uint32_t g_dwSavedIMEConversion = 0;
uint32_t g_dwSavedIMESentence = 0;
int g_bIMEConversionForced = 0;
int g_bIMESentenceForced = 0;
int g_bIMEGuardReady = 0;

void SaveIMEConversion() {
    platform::GetImeConversionStatus(&g_dwSavedIMEConversion, &g_dwSavedIMESentence);
    platform::SetImeConversionStatus(0, 0);
}

void RestoreIMEConversion() { platform::SetImeConversionStatus(g_dwSavedIMEConversion, g_dwSavedIMESentence); }

void DisableIMEForInput(int flags) {
    if (g_bIMEGuardReady != 1 || (flags != 1 && flags != 2)) return;
    int& forced = flags == 1 ? g_bIMEConversionForced : g_bIMESentenceForced;
    uint32_t& saved = flags == 1 ? g_dwSavedIMEConversion : g_dwSavedIMESentence;
    // The notice of the guard's own switch comes back once: swallow it.
    if (forced == 1) {
        forced = 0;
        return;
    }
    uint32_t conversion = 0, sentence = 0;
    platform::GetImeConversionStatus(&conversion, &sentence);
    const uint32_t mode = flags == 1 ? conversion : sentence;
    if (mode == 0) return;
    saved = mode;
    forced = 1;
    platform::SetImeConversionStatus(0, 0);
}
