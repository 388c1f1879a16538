// Names one settings key and reads and writes 32-bit values under it.
#pragma once
#include <cstdint>
#include <string>

#include "platform/registry.h"

namespace korrim {

class CRegistryKey {
public:
    CRegistryKey() = default;

    void SetKey(platform::RegistryRoot root, const char* subKeyPath);
    // False (out untouched) when the key cannot be opened or the value is missing or longer than
    // 4 bytes; the key is created either way.
    bool ReadDword(const char* valueName, uint32_t* out) const;
    // True once the key opened, whether or not the store took the value.
    bool WriteDword(const char* valueName, uint32_t value) const;

private:
    platform::RegistryRoot m_Root = platform::kRegistryRootNone;
    std::string m_SubKey;
};

}  // namespace korrim
