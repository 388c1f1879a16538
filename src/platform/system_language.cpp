// The system's default language as a Windows-style language id, from the locale environment.
#include "platform/system_language.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace platform {

uint16_t GetSystemDefaultLanguageId() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        return std::strncmp(value, "ru_RU", 5) == 0 ? LANGUAGE_RUSSIAN : LANGUAGE_ENGLISH_US;
    }
    return LANGUAGE_ENGLISH_US;
}

}  // namespace platform
