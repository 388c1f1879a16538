// The system's default language as a Windows-style language id, from the locale environment.
#pragma once
#include <cstdint>

namespace platform {

constexpr uint16_t LANGUAGE_ENGLISH_US = 0x409;
constexpr uint16_t LANGUAGE_RUSSIAN = 0x419;

// From LC_ALL, LC_MESSAGES or LANG, the first one set: "ru_RU…" gives 0x419; anything else 0x409.
uint16_t GetSystemDefaultLanguageId();

}  // namespace platform
