// The per-user settings store in place of the registry: $XDG_CONFIG_HOME/vask/registry.ini.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Root keys; only the current user's exists.
enum RegistryRoot : int { kRegistryRootNone = 0, kRegistryRootCurrentUser = 1 };

// Value types, numbered as the settings always stored them.
constexpr uint32_t kRegTypeString = 1;
constexpr uint32_t kRegTypeBinary = 3;
constexpr uint32_t kRegTypeDword = 4;

// The store's file; empty when neither XDG_CONFIG_HOME nor HOME gives a place for it.
std::string RegistryFilePath();

// Opens the key, creating it when missing. False when the root is not a store we have or the file
// cannot be written. A damaged file loses its damaged lines and is rewritten.
bool RegistryCreateKey(RegistryRoot root, const char* subKey);
// Reads a value's raw bytes into out (capacity *size). On success *size is the stored length and
// *type its type. False when the key or value is missing or the stored value is longer than *size;
// out is then untouched.
bool RegistryQueryValue(RegistryRoot root, const char* subKey, const char* name, void* out, uint32_t* size,
                        uint32_t* type);
// Stores a value (creating the key), written to the file atomically.
bool RegistrySetValue(RegistryRoot root, const char* subKey, const char* name, uint32_t type, const void* data,
                      uint32_t size);

}  // namespace platform
