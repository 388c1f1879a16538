// "Log\crash_log.txt": printf-style lines appended for crash analysis and echoed to standard output.
#pragma once

void WriteCrashLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
