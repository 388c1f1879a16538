// The client's log file: run header, progress lines, failures and hex dumps. Lines are gathered in memory
// and written out every frame, on an error line, when they have waited a while, at exit and at a crash.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <mutex>

struct SystemInfo {
    char szCPU[128];
    char szOS[128];
    uint64_t qwTotalPhysicalMemory;  // bytes; 64-bit so machines above 4 GB report right
    char szDirectX[128];
};

class CErrorReport {
public:
    CErrorReport();
    virtual ~CErrorReport();

    void Create(const char* fileName);
    void Destroy();
    void Clear();

    void Write(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void WriteText(const char* text);
    void HexWrite(const void* data, int length);
    void AddSeparator();
    void WriteLogBegin();
    void WriteSystemInfo(const SystemInfo& info);
    void WriteSoundCardInfo();
    // Writes out what is gathered; the frame loop calls it every frame.
    void Flush();
    // For a fault handler: writes what is gathered with plain system calls, taking no lock.
    void FlushAfterFault();

    bool IsOpen() const { return m_pFile != nullptr; }
    const char* FileName() const { return m_szFileName; }

private:
    void Open();
    void CutHead();
    void Append(const char* text, size_t length, bool now);
    void FlushLocked();
    void Close();

    static void OnForkPrepare();
    static void OnForkParent();
    static void OnForkChild();

    static constexpr size_t kPendingSize = 16384;

    FILE* m_pFile;
    int m_iFd = -1;
    char m_szFileName[260];
    std::mutex m_Lock;
    char m_Pending[kPendingSize + 1];  // NUL-terminated, for the fault handler's plain write
    size_t m_Used = 0;
    int64_t m_PendingSinceMs = 0;  // when the oldest gathered line was written
};

extern CErrorReport g_ErrorReport;

// "%4d/%02d/%02d %02d:%02d" of the local time, then "\r\n" when asked; always to g_ErrorReport.
void WriteCurrentTime(bool lineBreak);
// Fills the record from the machine (platform/sysinfo).
void GatherSystemInfo(SystemInfo* info);

// Splits text at the delimiter (the empty pieces between delimiters skipped), puts one blank before each
// piece when asked and wraps each piece to the pixel width (the text renderer's WrapTextByWidthA) into
// the next free lines of `lines` (lineSize bytes apart, at most maxLines in all). Answers the lines written; 0 for no buffer or text, no room or a width below 16.
int WrapTextLines(char* lines, int maxLines, int lineSize, const char* text, int width, bool prefixBlank,
                  char delimiter);
