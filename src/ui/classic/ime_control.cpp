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
    if (g_bIMEGuardReady != 1) return;
    uint32_t conversion = 0, sentence = 0;
    if (flags == 1) {
        if (g_bIMEConversionForced == 1) {
            g_bIMEConversionForced = 0;
            return;
        }
        platform::GetImeConversionStatus(&conversion, &sentence);
        if (conversion != 0) {
            g_dwSavedIMEConversion = conversion;
            g_bIMEConversionForced = 1;
            platform::SetImeConversionStatus(0, 0);
        }
    } else if (flags == 2) {
        if (g_bIMESentenceForced == 1) {
            g_bIMESentenceForced = 0;
            return;
        }
        platform::GetImeConversionStatus(&conversion, &sentence);
        if (sentence != 0) {
            g_dwSavedIMESentence = sentence;
            g_bIMESentenceForced = 1;
            platform::SetImeConversionStatus(0, 0);
        }
    }
}
