// Data-file checksum, the three-byte record scrambling and the fatal failure of table loaders.
#include "data/table_file.h"

#include <cstdio>
#include <cstring>

#include "core/constants/data_keys.h"
#include "core/error_report.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/paths.h"

const char* const TABLE_FILE_NOT_EXIST = "%s - File not exist.";
const char* const TABLE_FILE_CORRUPTED = "%s - File corrupted.";

// A box owned by the main window, no caption, OK button.
static void ShowDataFileFailureBox(const char* text) { platform::ShowMessageBox(text, nullptr, platform::MB_OK); }

namespace {

// A three-byte key laid out 24 bytes long (a whole number of keys), as bytes and as the three
// 64-bit words that XOR a buffer eight bytes at a time; laid out once per key, not per record.
struct XorPattern {
    explicit XorPattern(const uint8_t key[3]) {
        for (int i = 0; i < 24; ++i) bytes[i] = key[i % 3];
        std::memcpy(words, bytes, sizeof words);
    }
    uint8_t bytes[24];
    uint64_t words[3];
};

// Laid out on first use, so loaders run by other files' static set-up find them ready.
const XorPattern& RecordPattern() {
    static const XorPattern pattern(RECORD_KEY);
    return pattern;
}
const XorPattern& ItemRecordPattern() {
    static const XorPattern pattern(ITEM_RECORD_KEY);
    return pattern;
}

void XorWithPattern(uint8_t* buffer, int length, const XorPattern& pattern) {
    if (!buffer || length <= 0) return;
    auto xorWord = [&](int at, int k) {
        uint64_t v;
        std::memcpy(&v, buffer + at, 8);
        v ^= pattern.words[k];
        std::memcpy(buffer + at, &v, 8);
    };
    int i = 0;
    for (; i + 24 <= length; i += 24)
        for (int k = 0; k < 3; ++k) xorWord(i + 8 * k, k);
    // Fewer than 24 bytes are left: whole words first, then single bytes.
    for (int k = 0; i + 8 <= length; i += 8, ++k) xorWord(i, k);
    for (; i < length; ++i) buffer[i] ^= pattern.bytes[i % 24];
}

}  // namespace

void DescrambleRecord(uint8_t* buffer, int length) { XorWithPattern(buffer, length, RecordPattern()); }
void DescrambleItemRecord(uint8_t* buffer, int length) { XorWithPattern(buffer, length, ItemRecordPattern()); }
void Xor3ByteKey(uint8_t* buffer, int length) { XorWithPattern(buffer, length, RecordPattern()); }

namespace {

inline uint32_t WordAt(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// Word i is XORed in when i + key is even and added otherwise; after words 0 and 4 of every eight
// the sum is folded. Eight words a step, the choices known for each, with the key's parity fixed.
template <bool XorEvenWords>
uint32_t ChecksumWords(const uint8_t* data, uint32_t words, uint32_t k, uint32_t r) {
    auto mix = [&r](uint32_t w, bool x) { r = x ? (r ^ w) : (r + w); };
    uint32_t i = 0;
    for (; i + 8 <= words; i += 8) {
        const uint8_t* p = data + 4 * i;
        mix(WordAt(p), XorEvenWords);
        r ^= (k + r) >> CHECKSUM_FOLD_SHIFT_EVEN;
        mix(WordAt(p + 4), !XorEvenWords);
        mix(WordAt(p + 8), XorEvenWords);
        mix(WordAt(p + 12), !XorEvenWords);
        mix(WordAt(p + 16), XorEvenWords);
        r ^= (k + r) >> CHECKSUM_FOLD_SHIFT_ODD;
        mix(WordAt(p + 20), !XorEvenWords);
        mix(WordAt(p + 24), XorEvenWords);
        mix(WordAt(p + 28), !XorEvenWords);
    }
    for (; i < words; ++i) {
        mix(WordAt(data + 4 * i), ((i & 1) == 0) == XorEvenWords);
        if (i % 4 == 0) r ^= (k + r) >> ((i % 8 == 0) ? CHECKSUM_FOLD_SHIFT_EVEN : CHECKSUM_FOLD_SHIFT_ODD);
    }
    return r;
}

}  // namespace

uint32_t ComputeFileChecksum(const uint8_t* data, uint32_t length, uint16_t key) {
    const uint32_t k = key;
    const uint32_t r = k << CHECKSUM_START_SHIFT;
    if (!data) return r;
    const uint32_t words = length / 4;
    return (k & 1) == 0 ? ChecksumWords<true>(data, words, k, r) : ChecksumWords<false>(data, words, k, r);
}

void ReportTableFileFailure(const char* format, const char* fileName) {
    char text[512];
    std::snprintf(text, sizeof text, format, fileName ? fileName : "");
    g_ErrorReport.Write("%s\r\n", text);
    ShowDataFileFailureBox(text);
    // The destroy handling runs at once: connections close and the quit is posted.
    platform::SendMessage(platform::MSG_DESTROY, platform::DESTROY_AFTER_FAILURE, 0);
}

void ReportDataFileNotFound(const char* name) {
    char text[512];
    std::snprintf(text, sizeof text, "%s file not found.\r\n", name ? name : "");
    g_ErrorReport.Write("%s", text);
    ShowDataFileFailureBox(text);
    platform::PostMessage(platform::MSG_DESTROY, platform::DESTROY_AFTER_FAILURE, 0);
}

bool ReadDataFileOrReport(const char* path, const char* reportName, std::vector<uint8_t>& out) {
    out.clear();
    if (!platform::ReadFileBytes(path, out)) {
        ReportDataFileNotFound(reportName);
        return false;
    }
    return true;
}

bool ReadTableFile(const char* fileName, std::vector<uint8_t>& out) {
    out.clear();
    if (!platform::ReadFileBytes(fileName, out)) {
        ReportTableFileFailure(TABLE_FILE_NOT_EXIST, fileName);
        return false;
    }
    return true;
}

bool ReportShortDataFile(const char* fileName, size_t got, size_t wanted, const char* unit) {
    if (got >= wanted) return false;
    g_ErrorReport.Write("%s - File short: %zu of %zu %s; what it held is kept.\r\n", fileName ? fileName : "", got,
                        wanted, unit);
    return true;
}

void ReportUnreadDataFile(const char* fileName, const char* kept) {
    g_ErrorReport.Write("%s - File not read; %s.\r\n", fileName ? fileName : "", kept ? kept : "");
}

void ReportCutDataFile(const char* fileName, const char* kept) {
    g_ErrorReport.Write("%s - File cut short; %s.\r\n", fileName ? fileName : "", kept ? kept : "");
}

bool LoadScrambledRecords(const char* fileName, int count, size_t size, void (*descramble)(uint8_t*, int),
                          const std::function<void(int, const uint8_t*)>& store, size_t trailer) {
    std::vector<uint8_t> file;
    if (!ReadTableFile(fileName, file)) return false;
    // A table cut short is damaged: none of it is taken.
    if (file.size() < static_cast<size_t>(count) * size + trailer) {
        ReportTableFileFailure(TABLE_FILE_CORRUPTED, fileName);
        return false;
    }
    const uint8_t* at = file.data();
    std::vector<uint8_t> record(size);
    for (int i = 0; i < count; ++i, at += size) {
        std::memcpy(record.data(), at, size);
        descramble(record.data(), static_cast<int>(size));
        store(i, record.data());
    }
    return true;
}
