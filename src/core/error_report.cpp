// VaskError.log: opened at program initialisation, cut to its last runs, appended line by line.
#include "core/error_report.h"

#include <cstdarg>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "core/upcalls.h"
#include "platform/codepage.h"
#include "platform/paths.h"

namespace {
const char kLogBegin[] = "###### Log Begin ######";
constexpr size_t kMarkerLen = sizeof(kLogBegin) - 1;  // 23
constexpr size_t kReadMax = 131071;
constexpr size_t kCutCap = 32767;
}  // namespace

CErrorReport g_ErrorReport;

CErrorReport::CErrorReport() : m_pFile(nullptr) {
    m_szFileName[0] = 0;
    Create("VaskError.log");
}

CErrorReport::~CErrorReport() {
    Destroy();
    Clear();
}

void CErrorReport::Create(const char* fileName) {
    if (fileName != m_szFileName) {
        std::strncpy(m_szFileName, fileName, sizeof m_szFileName - 1);
        m_szFileName[sizeof m_szFileName - 1] = 0;
    }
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

void CErrorReport::Destroy() {
    if (m_pFile) std::fclose(m_pFile);
    m_pFile = nullptr;
}

void CErrorReport::Clear() {
    m_pFile = nullptr;
    m_szFileName[0] = 0;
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
    if (!m_pFile) return;
    size_t len = std::strlen(text);
    if (len == 0) return;
    if (std::fwrite(text, 1, len, m_pFile) == 0) {
        Destroy();
        Create(m_szFileName);
    }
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
                line += "\r\n";
                std::fwrite(line.data(), 1, line.size(), m_pFile);
                line = "           : ";
            } else if (i % 4 == 3) {
                line += " ";
            }
        }
    }
    line += "\r\n";
    std::fwrite(line.data(), 1, line.size(), m_pFile);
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
