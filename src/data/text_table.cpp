// The text table: texts by number, the country filter and the loader of Text.bmd.
#include "data/text_table.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/table_file.h"
#include "core/packet_reader.h"
#include "platform/paths.h"

// Loads numbered texts from a scrambled file into one shared map and hands them out by number.
// Load reads the file and LoadFromBytes walks its records, keeping the common texts and those
// whose number carries a country code picked by the mask. Only kept texts are descrambled and
// stored. Lookups never fail: an unknown number gives an empty text.
CTextTable g_TextTable;

struct CountryGroup {
    uint32_t maskBit;
    const char* names[2];
    int number;
};

// A mask may pick several groups: 0x3 takes the codes 130 and 450.
static const CountryGroup kCountryGroups[] = {
    {0x1, {"USA", "CAN"}, 130},      {0x2, {"JPN", nullptr}, 450},  {0x4, {"TPE", nullptr}, 471},
    {0x8, {"PHI", nullptr}, 480},    {0x10, {"CHN", nullptr}, 690}, {0x20, {"BRA", nullptr}, 789},
    {0x40, {"KOR", nullptr}, 880},   {0x80, {"THA", nullptr}, 885}, {0x100, {"VIE", nullptr}, 893},
    {0x80000000u, {"FRN", nullptr}, 995},
};

CTextTable::~CTextTable() { Clear(); }

const std::string& CTextTable::Get(int number) const {
    auto it = m_Texts.find(number);
    return it == m_Texts.end() ? m_Default : it->second;
}

// The pointer stays good while its entry exists; adding other texts does not move it, RemoveText
// and Clear end it.
const char* CTextTable::GetText(int number) const { return Get(number).c_str(); }

// The first text under a number wins; a later duplicate is refused, not overwritten.
bool CTextTable::AddText(int number, const char* text) {
    if (m_Texts.count(number)) return false;
    m_Texts.emplace(number, std::string(text ? text : ""));
    return true;
}

bool CTextTable::RemoveText(int number) { return m_Texts.erase(number) != 0; }

void CTextTable::Clear() { m_Texts.clear(); }

void CTextTable::DescrambleText(uint8_t* bytes, int length) { Xor3ByteKey(bytes, length); }

// The country code is the third to fifth digit of the number padded with zeros to nine: 1300005
// becomes "001300005" and gives 130.
static int CountryNumberOfText(int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", number);
    char padded[10];
    size_t len = std::strlen(digits);
    if (len >= 9) {
        std::memcpy(padded, digits, 9);
    } else {
        std::memset(padded, '0', 9 - len);
        std::memcpy(padded + 9 - len, digits, len);
    }
    padded[9] = 0;
    char code[4] = {padded[2], padded[3], padded[4], 0};
    return static_cast<int>(std::strtol(code, nullptr, 10));
}

bool CTextTable::IsCountryText(int number, uint32_t countryMask) {
    int code = CountryNumberOfText(number);
    for (const CountryGroup& g : kCountryGroups)
        if ((countryMask & g.maskBit) && g.number == code) return true;
    return false;
}

int CTextTable::GetCountryCode(const char* countryName) {
    if (!countryName) return 0;
    for (const CountryGroup& g : kCountryGroups)
        for (const char* n : g.names)
            if (n && std::strcmp(n, countryName) == 0) return g.number;
    return 0;
}

// The table is not cleared first, so a second load only adds numbers not yet held. Records cut off
// at the end still give true, and the texts before them stay.
bool CTextTable::LoadFromBytes(const uint8_t* data, size_t size, uint32_t countryMask, int* read, int* count) {
    PacketReader r(data, size);
    if (!r.Has(2) || r.Word() != TEXT_FILE_MAGIC) return false;
    const int32_t total = r.Int();
    if (count) *count = total;
    if (read) *read = 0;
    std::vector<uint8_t> text;
    for (int32_t i = 0; i < total; ++i) {
        if (!r.Has(8)) break;
        int32_t number = r.Int();
        int32_t length = r.Int();
        // A length that is negative or runs past the file ends the table: nothing beyond is read.
        if (length < 0 || static_cast<size_t>(length) > r.Remaining()) break;
        // The extra byte ends the string and keeps the buffer non-empty for a length of 0.
        text.assign(static_cast<size_t>(length) + 1, 0);
        r.Bytes(text.data(), static_cast<size_t>(length));
        // The cast turns negative numbers into large ones, so they too must pass the country
        // check.
        if (static_cast<uint32_t>(number) < 9999 || IsCountryText(number, countryMask)) {
            DescrambleText(text.data(), length);
            text[static_cast<size_t>(length)] = 0;
            AddText(number, reinterpret_cast<const char*>(text.data()));
        }
        // Texts the filter skipped count as read, so Load does not report them as a short file.
        if (read) *read = i + 1;
    }
    return true;
}

bool CTextTable::Load(const char* fileName, uint32_t countryMask) {
    std::vector<uint8_t> file;
    // The texts are no table of the fatal kind: what is missing or cut is only logged.
    if (!platform::ReadFileBytes(fileName, file)) {
        ReportUnreadDataFile(fileName, "no texts");
        return false;
    }
    int read = 0, count = 0;
    if (!LoadFromBytes(file.data(), file.size(), countryMask, &read, &count)) {
        ReportUnreadDataFile(fileName, "not a text file, no texts");
        return false;
    }
    ReportShortDataFile(fileName, static_cast<size_t>(read), static_cast<size_t>(count < 0 ? 0 : count), "texts");
    return true;
}
