// The dev server's request log: one line per request received, passwords and what players say masked.
#include "devserver/request_log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "core/packet_reader.h"

namespace {
FILE* s_pLog = nullptr;
std::string s_Path;
long s_MaxBytes = 0;  // 0: no cap

// Past the cap the log moves to path.1 (the one before is dropped) and a new one starts: a client that
// floods the server cannot fill the disk.
void RotateWhenFull() {
    if (!s_pLog || s_MaxBytes <= 0 || std::ftell(s_pLog) < s_MaxBytes) return;
    std::fclose(s_pLog);
    const std::string old = s_Path + ".1";
    std::remove(old.c_str());
    std::rename(s_Path.c_str(), old.c_str());
    s_pLog = std::fopen(s_Path.c_str(), "a");
    if (s_pLog) setvbuf(s_pLog, nullptr, _IOLBF, 0);
}

// Secret fields of the requests, as byte ranges counted from the byte after the sub-code, so they
// are masked in C1 and C2 frames alike.
struct SecretField {
    uint8_t opcode;
    int subCode;  // -1: a request without one, whose first field byte stands at -1
    int from;
    int count;
};
constexpr int kToTheEnd = 1 << 20;
const SecretField kSecretFields[] = {
    {0xF1, 0x01, 10, 20},  // login: account (10), password (20)
    {0xFF, 0x05, 12, 20},  // party join: leader name (11), flag (1), password (20)
    {0xF3, 0x02, 10, 20},  // character deletion: name (10), delete code (20)
    {0x83, -1, 0, 22},     // warehouse lock: mode (1), PIN (2), password (20)
    // A chat line and a whisper are a player's words, kept from the log as passwords are: name (10), text.
    {0x00, -1, 9, kToTheEnd},
    {0x02, -1, 9, kToTheEnd},
};

// at: the byte's place counted from the byte after the sub-code.
bool IsMaskedByte(uint8_t opcode, uint8_t subCode, long at) {
    for (const SecretField& f : kSecretFields)
        if (opcode == f.opcode && (f.subCode < 0 || subCode == f.subCode) && at >= f.from && at < f.from + f.count)
            return true;
    return false;
}
}  // namespace

bool OpenRequestLog(const std::string& path, long maxBytes) {
    s_Path = path;
    s_MaxBytes = maxBytes;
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
    PacketReader r(message, static_cast<size_t>(length));
    r.Skip(r.Byte() == 0xC2 ? 2 : 1);
    const uint8_t opcode = r.Byte();
    if (r.Overrun()) return;
    // The byte after the opcode tells a secret field's request, also where it is not logged as a sub-code.
    const size_t second = r.Position();
    PacketReader peek = r;
    const uint8_t secretSubCode = peek.Byte();
    const bool canMask = !peek.Overrun();
    int subCode = -1;
    if (hasSubCode && r.Remaining()) subCode = r.Byte();
    std::fprintf(s_pLog, "%s %02X %02X ", server, received, opcode);
    if (subCode >= 0)
        std::fprintf(s_pLog, "%02X", subCode);
    else
        std::fprintf(s_pLog, "--");
    std::fprintf(s_pLog, " [");
    const size_t end = r.Position() + std::min<size_t>(r.Remaining(), REQUEST_LOG_BODY_BYTES);
    const size_t cut = r.Remaining() > REQUEST_LOG_BODY_BYTES ? r.Remaining() - REQUEST_LOG_BODY_BYTES : 0;
    for (bool first = true; r.Position() < end; first = false) {
        const long at = static_cast<long>(r.Position()) - static_cast<long>(second + 1);
        const uint8_t byte = r.Byte();
        if (canMask && IsMaskedByte(opcode, secretSubCode, at))
            std::fprintf(s_pLog, first ? "**" : " **");
        else
            std::fprintf(s_pLog, first ? "%02X" : " %02X", byte);
    }
    if (cut) std::fprintf(s_pLog, " ... %zu more", cut);
    std::fprintf(s_pLog, "]\n");
    RotateWhenFull();
}

void LogEvent(const char* format, ...) {
    if (!s_pLog) return;
    std::fprintf(s_pLog, "# ");
    va_list args;
    va_start(args, format);
    std::vfprintf(s_pLog, format, args);
    va_end(args);
    std::fprintf(s_pLog, "\n");
    RotateWhenFull();
}
