// The dev server's request log: one line per request received, passwords masked.
#include "request_log.h"

#include <cstdarg>
#include <cstdio>

namespace {
FILE* s_pLog = nullptr;

// Byte ranges of a request body (offsets in the plain frame) that never reach the log.
bool IsMaskedByte(uint8_t opcode, int subCode, int offset) {
    if (opcode == 0xF1 && subCode == 0x01) return offset >= 14 && offset < 34;  // login password
    return false;
}
}  // namespace

bool OpenRequestLog(const std::string& path) {
    s_pLog = std::fopen(path.c_str(), "a");
    if (s_pLog) setvbuf(s_pLog, nullptr, _IOLBF, 0);
    return s_pLog != nullptr;
}

void CloseRequestLog() {
    if (s_pLog) std::fclose(s_pLog);
    s_pLog = nullptr;
}

void LogRequest(const char* server, uint8_t received, const uint8_t* message, int length, bool hasSubCode) {
    if (!s_pLog || length < 3) return;
    const int header = message[0] == 0xC2 ? 3 : 2;
    if (length <= header) return;
    const uint8_t opcode = message[header];
    int body = header + 1;
    int subCode = -1;
    if (hasSubCode && body < length) subCode = message[body++];
    std::fprintf(s_pLog, "%s %02X %02X ", server, received, opcode);
    if (subCode >= 0)
        std::fprintf(s_pLog, "%02X", subCode);
    else
        std::fprintf(s_pLog, "--");
    std::fprintf(s_pLog, " [");
    for (int i = body; i < length; ++i) {
        if (IsMaskedByte(opcode, subCode, i))
            std::fprintf(s_pLog, i > body ? " **" : "**");
        else
            std::fprintf(s_pLog, i > body ? " %02X" : "%02X", message[i]);
    }
    std::fprintf(s_pLog, "]\n");
}

void LogEvent(const char* format, ...) {
    if (!s_pLog) return;
    std::fprintf(s_pLog, "# ");
    va_list args;
    va_start(args, format);
    std::vfprintf(s_pLog, format, args);
    va_end(args);
    std::fprintf(s_pLog, "\n");
}
