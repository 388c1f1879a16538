// The client's log file: run header, progress lines, failures and hex dumps, written straight to disk.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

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

    bool IsOpen() const { return m_pFile != nullptr; }
    const char* FileName() const { return m_szFileName; }

private:
    void CutHead();

    FILE* m_pFile;
    char m_szFileName[260];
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
