// The dev server's request log: one line per request received, passwords masked.
#include "request_log.h"

#include <cstdarg>
#include <cstdio>

namespace {
FILE* s_pLog = nullptr;

// Secret fields of the requests, as byte ranges counted from the byte after the sub-code, so they
// are masked in C1 and C2 frames alike.
struct SecretField {
    uint8_t opcode;
    uint8_t subCode;
    int from;
    int count;
};
const SecretField kSecretFields[] = {
    {0xF1, 0x01, 10, 20},  // login: account (10), password (20)
    {0xFF, 0x05, 12, 20},  // party join: leader name (11), flag (1), password (20)
    {0xF3, 0x02, 10, 20},  // character deletion: name (10), delete code (20)
};

bool IsMaskedByte(const uint8_t* message, int header, int length, int offset) {
    if (header + 1 >= length) return false;
    const int at = offset - (header + 2);
    for (const SecretField& f : kSecretFields)
        if (message[header] == f.opcode && message[header + 1] == f.subCode && at >= f.from && at < f.from + f.count)
            return true;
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
        if (IsMaskedByte(message, header, length, i))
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
