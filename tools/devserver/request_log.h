// The dev server's request log: one line per request received, passwords masked.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Bytes of a request's body that a line shows; the rest is counted.
constexpr size_t REQUEST_LOG_BODY_BYTES = 256;

// maxBytes: past it the log rotates to path.1; 0 for no cap.
bool OpenRequestLog(const std::string& path, long maxBytes = 0);
void CloseRequestLog();
// server: "cs" or "gs"; received: the type byte as it arrived; message: the plain (re-headed,
// unchained) frame; hasSubCode: whether the opcode carries one.
void LogRequest(const char* server, uint8_t received, const uint8_t* message, int length, bool hasSubCode);
// A free-form line (connections, protocol faults, shutdown).
void LogEvent(const char* format, ...) __attribute__((format(printf, 1, 2)));
