// The crash-report callback: two small attachments written with async-signal-safe calls only.
#include "app/crash_report.h"

#include <cstdint>

#include "core/error_report.h"
#include "platform/crash.h"

namespace {

// Sets up the crash reporter and, when it calls back with a fault, writes and attaches two text
// files. InstallCrashReporter passes OnCrashReport along in the setup; the callback first flushes
// the error log, then builds each file in the reporter's temporary folder. The two files are
// independent, so failing to create one does not stop the other.
constexpr uint64_t MEMORY_DIVISOR = 1038336;  // 0xFD800, as the reports always counted it

}  // namespace

bool InstallCrashReporter(bool evenUnderSanitizers) {
    platform::CrashReporterSetup setup = {};
    setup.database = "Orvex";
    setup.application = "Orvex";
    setup.version = "1.0.5";
    setup.flags = 0x6010;
    setup.guardBytes = 0x1400000;
    setup.notes = "Additional 'notes' data supplied through API";
    setup.callback = OnCrashReport;
    return platform::InstallCrashReporter(setup, evenUnderSanitizers);
}

bool OnCrashReport(int code, void* value1, void* /*value2*/) {
    if (code != platform::CRASH_CODE_FAULT) return false;
    // A missing value1 is reported as fault code 0.
    uint32_t faultCode = value1 ? *static_cast<const uint32_t*>(value1) : 0;
    g_ErrorReport.FlushAfterFault();  // the lines that led up to the fault

    // One stack buffer serves both paths in turn, so nothing is allocated while handling the
    // fault.
    char path[512];
    if (platform::SafeJoinPath(path, sizeof(path), platform::CrashTempFolder(), "file1.txt")) {
        int fd = platform::SafeCreateFile(path);
        if (fd >= 0) {
            platform::SafeWriteHex32(fd, faultCode);
            platform::SafeWriteText(fd, " ");
            // Whole division by a divisor slightly under 1 MiB: a peak of 209715200 bytes (200
            // MiB) is written as 201MB.
            platform::SafeWriteDecimal(fd, platform::PeakMemoryBytes() / MEMORY_DIVISOR);
            platform::SafeWriteText(fd, "MB\r\n");
            // Closed before it is attached, so the file is complete when its path is handed over.
            platform::SafeCloseFile(fd);
            platform::CrashSendAdditionalFile(path);
        }
    }
    if (platform::SafeJoinPath(path, sizeof(path), platform::CrashTempFolder(), "file2.txt")) {
        int fd = platform::SafeCreateFile(path);
        if (fd >= 0) {
            platform::SafeWriteText(fd, platform::CrashMinidumpPath());
            platform::SafeWriteText(fd, "\r\n");
            platform::SafeCloseFile(fd);
            platform::CrashSendAdditionalFile(path);
        }
    }
    return false;
}
