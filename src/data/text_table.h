// The text table: every visible text of the client by number, and its loader of Text.bmd.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

constexpr uint16_t TEXT_FILE_MAGIC = 0x5447;
constexpr uint32_t TEXT_COUNTRY_MASK_STARTUP = 0x80000001;  // "USA"/"CAN" and "FRN"

class CTextTable {
public:
    CTextTable() = default;
    ~CTextTable();

    const std::string& Get(int number) const;
    const char* GetText(int number) const;
    bool AddText(int number, const char* text);
    bool RemoveText(int number);
    void Clear();
    size_t Count() const { return m_Texts.size(); }
    const std::map<int, std::string>& Entries() const { return m_Texts; }

    bool Load(const char* fileName, uint32_t countryMask);
    // Loads from bytes already in memory; the file loader's body.
    // read and count, when given: the texts read and the count the file announced.
    bool LoadFromBytes(const uint8_t* data, size_t size, uint32_t countryMask, int* read = nullptr,
                       int* count = nullptr);

    static void DescrambleText(uint8_t* bytes, int length);
    static bool IsCountryText(int number, uint32_t countryMask);
    static int GetCountryCode(const char* countryName);

private:
    std::map<int, std::string> m_Texts;
    std::string m_Default;
};

extern CTextTable g_TextTable;

// The client's text by number, the shorthand every window and handler uses.
inline const char* Text(int number) { return g_TextTable.GetText(number); }
