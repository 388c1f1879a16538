// VaskError.log: opened at program initialisation, cut to its last runs, appended in gathered runs of lines.
#include "core/error_report.h"

#include <pthread.h>

#include <chrono>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "core/upcalls.h"
#include "platform/codepage.h"
#include "platform/crash.h"
#include "platform/paths.h"

namespace {
const char kLogBegin[] = "###### Log Begin ######";
constexpr size_t kMarkerLen = sizeof(kLogBegin) - 1;  // 23
constexpr size_t kReadMax = 131071;
constexpr size_t kCutCap = 32767;
// A gathered line reaches the file by the next frame, or this long after it was written.
constexpr int64_t kFlushAfterMs = 50;

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Lines that tell of a failure go out at once, the process may not live to the next frame; so do the
// "> " lines of the start-up and the scene changes, which scripts and players wait for.
bool GoesOutAtOnce(const char* text, size_t length) {
    if (length >= 2 && text[0] == '>' && text[1] == ' ') return true;
    auto at = [&](size_t i, const char* word, size_t n) {
        if (i + n > length) return false;
        for (size_t k = 0; k < n; ++k)
            if ((text[i + k] | 0x20) != word[k]) return false;
        return true;
    };
    for (size_t i = 0; i < length; ++i) {
        const char c = static_cast<char>(text[i] | 0x20);
        if ((c == 'e' && at(i, "error", 5)) || (c == 'f' && at(i, "fail", 4))) return true;
    }
    return false;
}
}  // namespace

CErrorReport g_ErrorReport;

CErrorReport::CErrorReport() : m_pFile(nullptr) {
    m_szFileName[0] = 0;
    m_Pending[0] = 0;
    m_Pending[kPendingSize] = 0;
    // A forked child starts with nothing gathered, so that its exit does not write the parent's lines again.
    if (this == &g_ErrorReport) pthread_atfork(OnForkPrepare, OnForkParent, OnForkChild);
    Create("VaskError.log");
}

void CErrorReport::OnForkPrepare() { g_ErrorReport.m_Lock.lock(); }
void CErrorReport::OnForkParent() { g_ErrorReport.m_Lock.unlock(); }
void CErrorReport::OnForkChild() {
    g_ErrorReport.m_Used = 0;
    g_ErrorReport.m_Pending[0] = 0;
    g_ErrorReport.m_Lock.unlock();
}

CErrorReport::~CErrorReport() {
    Destroy();
    Clear();
}

void CErrorReport::Create(const char* fileName) {
    std::lock_guard<std::mutex> lock(m_Lock);
    if (m_pFile) {
        FlushLocked();
        Close();
    }
    if (fileName != m_szFileName) {
        std::strncpy(m_szFileName, fileName, sizeof m_szFileName - 1);
        m_szFileName[sizeof m_szFileName - 1] = 0;
    }
    Open();
}

void CErrorReport::Open() {
    // A second client in the same folder finds the log taken and writes its own, "Name-2.log" and on.
    const std::string given = m_szFileName;
    for (int n = 1; n <= 9; ++n) {
        if (n > 1) {
            const size_t dot = given.rfind('.');
            const std::string numbered = dot == std::string::npos ? given + "-" + std::to_string(n)
                                                                 : given.substr(0, dot) + "-" + std::to_string(n) + given.substr(dot);
            std::snprintf(m_szFileName, sizeof m_szFileName, "%s", numbered.c_str());
        }
        m_pFile = std::fopen(m_szFileName, "r+b");
        if (!m_pFile) m_pFile = std::fopen(m_szFileName, "w+b");
        if (!m_pFile || platform::LockFileForProcess(m_pFile)) break;
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
    if (!m_pFile) return;
    std::setvbuf(m_pFile, nullptr, _IONBF, 0);
    CutHead();
    if (m_pFile) std::fseek(m_pFile, 0, SEEK_END);
    m_iFd = m_pFile ? fileno(m_pFile) : -1;
}

void CErrorReport::CutHead() {
    std::vector<char> head(kReadMax);
    std::fseek(m_pFile, 0, SEEK_SET);
    size_t got = std::fread(head.data(), 1, kReadMax, m_pFile);

    std::vector<size_t> markers;
    for (size_t i = 0; i + kMarkerLen <= got;) {
        if (head[i] == '#' && std::memcmp(&head[i], kLogBegin, kMarkerLen) == 0) {
            markers.push_back(i);
            i += kMarkerLen;
        } else {
            ++i;
        }
    }
    size_t cut = markers.size() >= 5 ? markers[markers.size() - 4] : 0;
    if (got >= kCutCap) cut = kCutCap;
    if (cut == 0) return;

    std::fclose(m_pFile);
    std::remove(m_szFileName);
    m_pFile = std::fopen(m_szFileName, "w+b");
    if (!m_pFile) return;
    platform::LockFileForProcess(m_pFile);  // the new file is ours as the old one was
    std::setvbuf(m_pFile, nullptr, _IONBF, 0);
    std::fwrite(head.data() + cut, 1, got - cut, m_pFile);
}

void CErrorReport::Close() {
    if (m_pFile) std::fclose(m_pFile);
    m_pFile = nullptr;
    m_iFd = -1;
}

void CErrorReport::Destroy() {
    std::lock_guard<std::mutex> lock(m_Lock);
    FlushLocked();
    Close();
}

void CErrorReport::Clear() {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_pFile = nullptr;
    m_iFd = -1;
    m_Used = 0;
    m_szFileName[0] = 0;
}

void CErrorReport::Flush() {
    std::lock_guard<std::mutex> lock(m_Lock);
    FlushLocked();
}

void CErrorReport::FlushLocked() {
    if (m_Used == 0) return;
    // A failed write opens the file again; what it held is lost, as a failed line always was.
    if (m_pFile && std::fwrite(m_Pending, 1, m_Used, m_pFile) != m_Used) {
        Close();
        Open();
    }
    m_Used = 0;
    m_Pending[0] = 0;
}

void CErrorReport::FlushAfterFault() {
    if (m_iFd < 0 || m_Used == 0) return;
    platform::SafeWriteText(m_iFd, m_Pending);
    m_Used = 0;
}

void CErrorReport::Append(const char* text, size_t length, bool now) {
    std::lock_guard<std::mutex> lock(m_Lock);
    if (!m_pFile || length == 0) return;
    if (m_Used + length > kPendingSize) FlushLocked();
    if (length > kPendingSize) {
        if (std::fwrite(text, 1, length, m_pFile) != length) {
            Close();
            Open();
        }
        return;
    }
    const int64_t t = NowMs();
    if (m_Used == 0) m_PendingSinceMs = t;
    std::memcpy(m_Pending + m_Used, text, length);
    m_Used += length;
    m_Pending[m_Used] = 0;
    if (now || t - m_PendingSinceMs >= kFlushAfterMs) FlushLocked();
}

void CErrorReport::Write(const char* format, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    WriteText(buf);
}

void CErrorReport::WriteText(const char* text) {
    const size_t length = std::strlen(text);
    Append(text, length, GoesOutAtOnce(text, length));
}

void CErrorReport::HexWrite(const void* data, int length) {
    if (!m_pFile || !data || length <= 0) return;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    // Blocks shorter than four bytes show their bytes zero-padded in the leading number.
    uint32_t first = 0;
    for (int i = 0; i < 4 && i < length; ++i) first |= static_cast<uint32_t>(p[i]) << (8 * i);
    std::string line;
    char tmp[16];
    std::snprintf(tmp, sizeof tmp, "0x%08X : ", first);
    line = tmp;
    for (int i = 0; i < length; ++i) {
        std::snprintf(tmp, sizeof tmp, "%02X", p[i]);
        line += tmp;
        if (i > 0 && i < length - 1) {
            if (i % 16 == 15) {
                line += "\r\n           : ";
            } else if (i % 4 == 3) {
                line += " ";
            }
        }
    }
    line += "\r\n";
    Append(line.data(), line.size(), true);  // a dump goes with a failure
}

void CErrorReport::AddSeparator() {
    WriteText("-------------------------------------------------------------------------------------\r\n");
}

void CErrorReport::WriteLogBegin() {
    WriteText("###### Log Begin ######\r\n");
}

void CErrorReport::WriteSystemInfo(const SystemInfo& info) {
    Write("<System information>\r\n");
    Write("OS \t\t\t: %s\r\n", info.szOS);
    Write("CPU \t\t\t: %s\r\n", info.szCPU);
    Write("RAM \t\t\t: %lluMB\r\n",
          static_cast<unsigned long long>(info.qwTotalPhysicalMemory / 1048576ull + 1));
    AddSeparator();
    Write("Direct-X \t\t: %s\r\n", info.szDirectX);
}

void WriteCurrentTime(bool lineBreak) {
    std::time_t now = std::time(nullptr);
    std::tm t;
    localtime_r(&now, &t);
    g_ErrorReport.Write("%4d/%02d/%02d %02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                        t.tm_min);
    if (lineBreak) g_ErrorReport.Write("\r\n");
}

int WrapTextLines(char* lines, int maxLines, int lineSize, const char* text, int width, bool prefixBlank,
                  char delimiter) {
    if (!lines || !text || maxLines <= 0 || lineSize <= 0 || width < 16) return 0;
    char copy[1024];
    std::strncpy(copy, text, sizeof copy - 1);
    copy[sizeof copy - 1] = 0;
    // A text without a delimiter is one piece even when empty (with the blank it still takes a line);
    // the empty pieces that delimiters leave are skipped.
    const bool split = std::strchr(copy, delimiter) != nullptr;
    int used = 0;
    char* piece = copy;
    while (piece && used < maxLines) {
        char* end = std::strchr(piece, delimiter);
        if (end) *end = 0;
        if (*piece || !split) {
            std::string wrapped = prefixBlank ? std::string(" ") + piece : std::string(piece);
            char* out = lines + static_cast<size_t>(used) * static_cast<size_t>(lineSize);
            int got = WrapTextByWidthA(wrapped.c_str(), out, width, maxLines - used, lineSize, 0);
            if (got < 0) got = 0;
            used += got < maxLines - used ? got : maxLines - used;
        }
        piece = end ? end + 1 : nullptr;
    }
    return used;
}
