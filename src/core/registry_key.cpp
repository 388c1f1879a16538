// Names one settings key and reads and writes 32-bit values under it.
#include "core/registry_key.h"

#include <cstring>

namespace korrim {

void CRegistryKey::SetKey(platform::RegistryRoot root, const char* subKeyPath) {
    m_Root = root;
    m_SubKey = subKeyPath ? subKeyPath : "";
}

bool CRegistryKey::ReadDword(const char* valueName, uint32_t* out) const {
    if (!platform::RegistryCreateKey(m_Root, m_SubKey.c_str())) return false;
    uint8_t raw[4];
    uint32_t size = 4;
    if (!platform::RegistryQueryValue(m_Root, m_SubKey.c_str(), valueName, raw, &size, nullptr)) return false;
    // a shorter value of another type is read as raw bytes into the 4-byte field
    if (out) std::memcpy(out, raw, size);
    return true;
}

bool CRegistryKey::WriteDword(const char* valueName, uint32_t value) const {
    if (!platform::RegistryCreateKey(m_Root, m_SubKey.c_str())) return false;
    const uint8_t raw[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    platform::RegistrySetValue(m_Root, m_SubKey.c_str(), valueName, platform::kRegTypeDword, raw, 4);
    return true;
}

}  // namespace korrim
