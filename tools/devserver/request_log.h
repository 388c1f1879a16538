// The dev server's request log: one line per request received, passwords masked.
#pragma once
#include <cstdint>
#include <string>

bool OpenRequestLog(const std::string& path);
void CloseRequestLog();
// server: "cs" or "gs"; received: the type byte as it arrived; message: the plain (re-headed,
// unchained) frame; hasSubCode: whether the opcode carries one.
void LogRequest(const char* server, uint8_t received, const uint8_t* message, int length, bool hasSubCode);
// A free-form line (connections, protocol faults, shutdown).
void LogEvent(const char* format, ...) __attribute__((format(printf, 1, 2)));
