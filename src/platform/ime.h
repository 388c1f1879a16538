// The input method's conversion status of the main window, kept by the platform layer.
#pragma once
#include <cstdint>

namespace platform {

// The window's current conversion and sentence modes (0 is plain input).
void GetImeConversionStatus(uint32_t* conversion, uint32_t* sentence);
void SetImeConversionStatus(uint32_t conversion, uint32_t sentence);

}  // namespace platform
