// The saved IME conversion status and the restricted boxes' switch-off.
#include "ui/classic/ime_control.h"

#include "platform/ime.h"

int32_t g_iIMERestriction = 1;

namespace {
uint32_t s_savedConversion = 0;
uint32_t s_savedSentence = 0;
}  // namespace

void SaveIMEConversion() {
    platform::GetImeConversionStatus(&s_savedConversion, &s_savedSentence);
    platform::SetImeConversionStatus(0, s_savedSentence);
}

void RestoreIMEConversion() { platform::SetImeConversionStatus(s_savedConversion, s_savedSentence); }

void DisableIMEForInput(int mode) {
    if (g_iIMERestriction == 0) return;
    uint32_t conversion = 0, sentence = 0;
    platform::GetImeConversionStatus(&conversion, &sentence);
    if (mode == 1) {
        s_savedConversion = conversion;
        conversion = 0;
    } else if (mode == 2) {
        s_savedSentence = sentence;
        sentence = 0;
    } else {
        return;
    }
    platform::SetImeConversionStatus(conversion, sentence);
}

void GetSavedIMEConversion(uint32_t* conversion, uint32_t* sentence) {
    if (conversion) *conversion = s_savedConversion;
    if (sentence) *sentence = s_savedSentence;
}
