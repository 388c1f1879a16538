// Fixture helpers of the data table tests: reference scrambling and checksum from the file formats,
// byte builders, temporary files, and a recorder of the failure path (log, destroy messages).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/constants/data_keys.h"
#include "core/error_report.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "support/said_boxes.h"
#include "support/test_files.h"

namespace fixture {

using Bytes = std::vector<uint8_t>;

// Byte i ^= key[i mod 3], written here from the format rather than taken from the loader.
inline void Xor(uint8_t* p, size_t n, const uint8_t key[3]) {
    for (size_t i = 0; i < n; ++i) p[i] ^= key[i % 3];
}

// The keyed checksum as the format describes it.
inline uint32_t RefChecksum(const uint8_t* data, size_t length, uint16_t key) {
    uint32_t k = key;
    uint32_t r = k << CHECKSUM_START_SHIFT;
    for (size_t i = 0; 4 * i + 4 <= length; ++i) {
        uint32_t w = 0;
        std::memcpy(&w, data + 4 * i, 4);  // the tests run little-endian
        if ((i + k) % 2 == 0)
            r = r ^ w;
        else
            r = r + w;
        if (i % 4 == 0) r = r ^ ((k + r) >> (i % 8 == 0 ? CHECKSUM_FOLD_SHIFT_EVEN : CHECKSUM_FOLD_SHIFT_ODD));
    }
    return r;
}

inline void Put8(Bytes& b, size_t off, uint8_t v) { b.at(off) = v; }
inline void Put16(Bytes& b, size_t off, uint16_t v) {
    b.at(off) = static_cast<uint8_t>(v);
    b.at(off + 1) = static_cast<uint8_t>(v >> 8);
}
inline void Put32(Bytes& b, size_t off, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(off + i) = static_cast<uint8_t>(v >> (8 * i));
}
inline void PutText(Bytes& b, size_t off, const char* s) { std::memcpy(&b.at(off), s, std::strlen(s)); }
inline void Append32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A folder of its own under the build tree for each test.
// This process's scratch folders: a test's one-case entry and its program's entry can run side by
// side, so the folder is the process's own; it goes when the process ends.
inline const std::string& ProcessTempRoot() {
    struct Root {
        pid_t owner = getpid();
        std::string path = std::string(VASK_BINARY_DIR) + "/tmp_data_tests/p" + std::to_string(owner);
        ~Root() {
            if (getpid() != owner) return;  // a forked child leaves its parent's folders alone
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Root s_Root;
    return s_Root.path;
}

inline std::string TempDir() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string dir = ProcessTempRoot() + "/" + info->test_suite_name() + "_" + info->name();
    for (char& c : dir)
        if (c == '*') c = '_';  // parameterised names
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
inline void WriteText(const std::string& path, const std::string& text) { WriteFile(path, Bytes(text.begin(), text.end())); }

using test_support::ReadWholeFile;

// Points the log at a file of the test and counts the destroy messages the window procedure gets.
class FailureRecorder {
public:
    explicit FailureRecorder(const std::string& dir) : m_log(dir + "/VaskError.log") {
        std::remove(m_log.c_str());
        g_ErrorReport.Destroy();
        g_ErrorReport.Create(m_log.c_str());
        s_destroys = 0;
        platform::ResetMessageQueue();
        platform::SetWindowProc(&Proc);
        m_Said.Start();
    }
    ~FailureRecorder() {
        m_Said.Stop();
        platform::SetWindowProc(nullptr);
        platform::ResetMessageQueue();
        g_ErrorReport.Destroy();
    }
    // The log without the lines of the boxes, which Boxes() holds.
    std::string Log() {
        g_ErrorReport.Flush();
        std::string log = ReadWholeFile(m_log);
        for (const std::string& box : m_Said.Boxes()) {
            const size_t bar = box.find('|');
            const std::string line = "[MessageBox] " + box.substr(0, bar) + " : " + box.substr(bar + 1) + "\r\n";
            const size_t at = log.find(line);
            if (at != std::string::npos) log.erase(at, line.size());
        }
        return log;
    }
    int SentDestroys() const { return s_destroys; }
    // Messages posted since the recorder began (the tests post nothing else).
    int PostedMessages() const { return platform::PendingMessageCount(); }
    // "caption|text" of every box shown.
    const std::vector<std::string>& Boxes() { return m_Said.Boxes(); }

private:
    static intptr_t Proc(uint32_t message, uintptr_t, intptr_t) {
        if (message == platform::MSG_DESTROY) ++s_destroys;
        return 0;
    }
    static inline int s_destroys = 0;
    test_support::SaidBoxes m_Said;
    std::string m_log;
};

}  // namespace fixture
