// The input method's conversion status: SDL composes text itself, so the modes live here.
#include "platform/ime.h"

namespace platform {
namespace {
uint32_t s_conversion = 0;
uint32_t s_sentence = 0;
}  // namespace

void GetImeConversionStatus(uint32_t* conversion, uint32_t* sentence) {
    if (conversion) *conversion = s_conversion;
    if (sentence) *sentence = s_sentence;
}

void SetImeConversionStatus(uint32_t conversion, uint32_t sentence) {
    s_conversion = conversion;
    s_sentence = sentence;
}

}  // namespace platform
