// Ini files in place of the private-profile calls: a tolerant reader and an atomic writer.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A parsed ini text. Section and key names match without regard to case. Lines that do not parse
// (or a file that is not text at all) are dropped and the document is marked damaged, so the next
// save writes a clean file.
class IniDocument {
public:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };

    // false when the file does not exist or cannot be read (the document is then empty).
    bool Load(const std::string& path);
    void Parse(const std::string& text);
    std::string Serialize() const;
    bool Save(const std::string& path) const;

    bool IsDamaged() const { return m_bDamaged; }
    bool HasSection(const std::string& section) const;
    void AddSection(const std::string& section);
    void RemoveSection(const std::string& section);
    const std::string* Find(const std::string& section, const std::string& key) const;
    void Set(const std::string& section, const std::string& key, const std::string& value);
    bool Remove(const std::string& section, const std::string& key);
    const std::vector<Section>& Sections() const { return m_Sections; }

private:
    Section* FindSection(const std::string& section);
    const Section* FindSection(const std::string& section) const;

    std::vector<Section> m_Sections;
    bool m_bDamaged = false;
};

// The value's leading decimal integer (optional sign); the default when the file, section or key is
// missing or the value holds no digits. A damaged file is rewritten without its damaged lines.
int GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* fileName);
// The value as it stands (the default when the file, section or key is missing), cut to fit size - 1
// characters and terminated; its length.
size_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* out, size_t size,
                               const char* fileName);
// Sets the value (a null value removes the key, a null key the section) and writes the file
// atomically. False when the file cannot be written.
bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* fileName);

}  // namespace platform
