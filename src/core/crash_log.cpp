// Appends to "Log\crash_log.txt", creating the folder on first use, and echoes to standard output.
#include "core/crash_log.h"

#include <cstdarg>
#include <cstdio>

#include "platform/paths.h"

void WriteCrashLog(const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);

    platform::MakeDirectories("Log");
    if (FILE* f = platform::OpenFile("Log\\crash_log.txt", "ab")) {
        std::fputs(text, f);
        std::fclose(f);
    }
    std::fputs(text, stdout);
    std::fflush(stdout);
}
