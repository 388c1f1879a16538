// Data-file checksum, the three-byte record scrambling and the fatal failure of table loaders.
#include "data/table_file.h"

#include <cstdio>
#include <cstring>

#include "core/constants/data_keys.h"
#include "core/error_report.h"
#include "core/packet_reader.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/paths.h"

const char* const TABLE_FILE_NOT_EXIST = "%s - File not exist.";
const char* const TABLE_FILE_CORRUPTED = "%s - File corrupted.";

// A box owned by the main window, no caption, OK button.
static void ShowDataFileFailureBox(const char* text) { platform::ShowMessageBox(text, nullptr, platform::MB_OK); }

static void XorWithKey(uint8_t* buffer, int length, const uint8_t key[3]) {
    if (!buffer || length <= 0) return;
    // 24 bytes hold the key a whole number of times and fill three 64-bit words.
    uint8_t pattern[24];
    for (int i = 0; i < 24; ++i) pattern[i] = key[i % 3];
    uint64_t words[3];
    std::memcpy(words, pattern, sizeof words);
    int i = 0;
    for (; i + 24 <= length; i += 24) {
        for (int k = 0; k < 3; ++k) {
            uint64_t v;
            std::memcpy(&v, buffer + i + 8 * k, 8);
            v ^= words[k];
            std::memcpy(buffer + i + 8 * k, &v, 8);
        }
    }
    for (; i < length; ++i) buffer[i] ^= pattern[i % 24];
}

void DescrambleRecord(uint8_t* buffer, int length) { XorWithKey(buffer, length, RECORD_KEY); }
void DescrambleItemRecord(uint8_t* buffer, int length) { XorWithKey(buffer, length, ITEM_RECORD_KEY); }
void Xor3ByteKey(uint8_t* buffer, int length) { XorWithKey(buffer, length, RECORD_KEY); }

uint32_t ComputeFileChecksum(const uint8_t* data, uint32_t length, uint16_t key) {
    const uint32_t k = key;
    uint32_t r = k << CHECKSUM_START_SHIFT;
    for (uint32_t i = 0; data && 4ull * i + 4 <= length; ++i) {
        const uint8_t* p = data + 4 * i;
        uint32_t w = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                     (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
        if (((i + k) & 1) == 0)
            r ^= w;
        else
            r += w;
        if (i % 4 == 0) {
            unsigned s = (i % 8 == 0) ? CHECKSUM_FOLD_SHIFT_EVEN : CHECKSUM_FOLD_SHIFT_ODD;
            r ^= (k + r) >> s;
        }
    }
    return r;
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

bool LoadScrambledRecords(const char* fileName, int count, size_t size, void (*descramble)(uint8_t*, int),
                          const std::function<void(int, const uint8_t*)>& store, size_t trailer) {
    std::vector<uint8_t> file;
    if (!ReadTableFile(fileName, file)) return false;
    ReportShortDataFile(fileName, file.size(), static_cast<size_t>(count) * size + trailer);
    PacketReader reader(file.data(), file.size());
    std::vector<uint8_t> record(size);
    for (int i = 0; i < count; ++i) {
        const size_t got = reader.Remaining() < size ? reader.Remaining() : size;
        reader.Bytes(record.data(), size);
        descramble(record.data(), static_cast<int>(got));
        store(i, record.data());
    }
    return true;
}
