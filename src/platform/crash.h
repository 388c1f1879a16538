// The crash reporter: fatal-signal handlers that write a report folder with a backtrace and the
// files the callback attaches. Everything reached from a handler is async-signal-safe.
#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

// Called from the fault handler with code 80, value1 pointing to the 32-bit fault code; the
// answer is ignored (the report is written either way).
using CrashCallback = bool (*)(int code, void* value1, void* value2);

constexpr int CRASH_CODE_FAULT = 80;

struct CrashReporterSetup {
    const char* database;
    const char* application;
    const char* version;
    uint32_t flags;
    uint32_t guardBytes;  // kept in reserve and released when a fault is handled
    const char* notes;
    CrashCallback callback;
};

// Installs the handlers (segmentation, bus, floating-point, illegal instruction). In sanitizer
// builds the sanitizers report, so nothing is installed and the result is false unless
// evenUnderSanitizers asks for the handlers anyway (the handler's own test).
bool InstallCrashReporter(const CrashReporterSetup& setup, bool evenUnderSanitizers = false);
// Attaches a file to the report being written (call from the callback; at most 8 files).
bool CrashSendAdditionalFile(const char* path);
// The backtrace file of the report being written ("" outside a fault).
const char* CrashMinidumpPath();
// The user's temporary folder with a trailing slash.
const char* CrashTempFolder();
// Peak resident memory of the process in bytes (async-signal-safe).
uint64_t PeakMemoryBytes();

// Async-signal-safe writing helpers for callbacks.
void SafeWriteText(int fd, const char* text);
void SafeWriteHex32(int fd, uint32_t value);  // "0x" and eight upper-case digits
void SafeWriteDecimal(int fd, uint64_t value);
// Joins folder and name into out (bounded); false when it does not fit.
bool SafeJoinPath(char* out, size_t size, const char* folder, const char* name);
// Creates or truncates a file for writing; -1 on failure.
int SafeCreateFile(const char* path);
void SafeCloseFile(int fd);

}  // namespace platform
