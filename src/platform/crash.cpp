// Fatal-signal handlers writing a report folder; only async-signal-safe calls after a fault.
#include "platform/crash.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define VASK_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VASK_SANITIZED 1
#endif

namespace platform {
namespace {

constexpr int MAX_ATTACHMENTS = 8;
constexpr size_t PATH_SIZE = 512;

CrashReporterSetup s_Setup = {};
char s_TempFolder[PATH_SIZE] = "/tmp/";
char s_ReportFolder[PATH_SIZE] = "";
char s_DumpPath[PATH_SIZE] = "";
char s_Attachments[MAX_ATTACHMENTS][PATH_SIZE];
int s_AttachmentCount = 0;
bool s_bInFault = false;
void* s_pGuard = nullptr;

size_t Length(const char* s) {
    size_t n = 0;
    while (s[n]) ++n;
    return n;
}

uint32_t FaultCodeOf(int sig) {
    switch (sig) {
    case SIGFPE: return 0xC0000094u;
    case SIGILL: return 0xC000001Du;
    default: return 0xC0000005u;  // access violation
    }
}

void CopyInto(const char* from, const char* folder) {
    const char* name = from;
    for (const char* p = from; *p; ++p)
        if (*p == '/') name = p + 1;
    char slashed[PATH_SIZE];
    char to[PATH_SIZE];
    if (!SafeJoinPath(slashed, sizeof(slashed), folder, "/")) return;
    if (!SafeJoinPath(to, sizeof(to), slashed, name)) return;
    int in = open(from, O_RDONLY);
    if (in < 0) return;
    int out = SafeCreateFile(to);
    if (out >= 0) {
        char buf[1024];
        ssize_t n;
        while ((n = read(in, buf, sizeof(buf))) > 0)
            if (write(out, buf, static_cast<size_t>(n)) != n) break;
        close(out);
    }
    close(in);
}

#ifndef VASK_SANITIZED
void OnFault(int sig) {
    if (s_bInFault) _exit(128 + sig);
    s_bInFault = true;
    std::free(s_pGuard);  // the reserve gives the handler room when memory ran out
    s_pGuard = nullptr;

    mkdir(s_ReportFolder, 0700);
    int fd = SafeCreateFile(s_DumpPath);
    if (fd >= 0) {
        SafeWriteText(fd, s_Setup.application ? s_Setup.application : "");
        SafeWriteText(fd, " ");
        SafeWriteText(fd, s_Setup.version ? s_Setup.version : "");
        SafeWriteText(fd, "\nsignal ");
        SafeWriteDecimal(fd, static_cast<uint64_t>(sig));
        SafeWriteText(fd, " code ");
        SafeWriteHex32(fd, FaultCodeOf(sig));
        SafeWriteText(fd, "\n");
        if (s_Setup.notes) {
            SafeWriteText(fd, s_Setup.notes);
            SafeWriteText(fd, "\n");
        }
        void* frames[64];
        int count = backtrace(frames, 64);
        backtrace_symbols_fd(frames, count, fd);
        close(fd);
    }
    uint32_t code = FaultCodeOf(sig);
    if (s_Setup.callback) s_Setup.callback(CRASH_CODE_FAULT, &code, nullptr);
    for (int i = 0; i < s_AttachmentCount; ++i) CopyInto(s_Attachments[i], s_ReportFolder);
    SafeWriteText(2, "crash report written to ");
    SafeWriteText(2, s_ReportFolder);
    SafeWriteText(2, "\n");

    signal(sig, SIG_DFL);
    raise(sig);
}
#endif

}  // namespace

bool InstallCrashReporter(const CrashReporterSetup& setup) {
    s_Setup = setup;
    const char* tmp = std::getenv("TMPDIR");
    if (!tmp || !*tmp) tmp = "/tmp";
    size_t n = Length(tmp);
    if (n + 2 < sizeof(s_TempFolder)) {
        std::memcpy(s_TempFolder, tmp, n);
        if (s_TempFolder[n - 1] != '/') s_TempFolder[n++] = '/';
        s_TempFolder[n] = 0;
    }
    char name[64] = "vask-crash-";
    size_t len = Length(name);
    unsigned pid = static_cast<unsigned>(getpid());
    char digits[16];
    int d = 0;
    do {
        digits[d++] = static_cast<char>('0' + pid % 10);
        pid /= 10;
    } while (pid);
    while (d) name[len++] = digits[--d];
    name[len] = 0;
    SafeJoinPath(s_ReportFolder, sizeof(s_ReportFolder), s_TempFolder, name);
    char folderSlash[PATH_SIZE];
    SafeJoinPath(folderSlash, sizeof(folderSlash), s_ReportFolder, "/");
    SafeJoinPath(s_DumpPath, sizeof(s_DumpPath), folderSlash, "backtrace.txt");
#ifdef VASK_SANITIZED
    return false;
#else
    // Loads the unwinder now: the first backtrace may allocate, which a handler must not.
    void* frame[1];
    backtrace(frame, 1);
    if (setup.guardBytes) s_pGuard = std::malloc(setup.guardBytes);
    struct sigaction sa = {};
    sa.sa_handler = OnFault;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
    int signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
    for (int sig : signals) sigaction(sig, &sa, nullptr);
    return true;
#endif
}

bool CrashSendAdditionalFile(const char* path) {
    if (!path || s_AttachmentCount >= MAX_ATTACHMENTS) return false;
    size_t n = Length(path);
    if (n >= PATH_SIZE) return false;
    std::memcpy(s_Attachments[s_AttachmentCount], path, n + 1);
    ++s_AttachmentCount;
    return true;
}

const char* CrashMinidumpPath() { return s_bInFault ? s_DumpPath : ""; }
const char* CrashTempFolder() { return s_TempFolder; }

uint64_t PeakMemoryBytes() {
    rusage ru;
    if (getrusage(RUSAGE_SELF, &ru) != 0) return 0;
    return static_cast<uint64_t>(ru.ru_maxrss) * 1024u;
}

void SafeWriteText(int fd, const char* text) {
    if (fd < 0 || !text) return;
    size_t n = Length(text);
    while (n > 0) {
        ssize_t w = write(fd, text, n);
        if (w <= 0) return;
        text += w;
        n -= static_cast<size_t>(w);
    }
}

void SafeWriteHex32(int fd, uint32_t value) {
    char text[11] = "0x";
    for (int i = 0; i < 8; ++i) text[2 + i] = "0123456789ABCDEF"[(value >> (28 - 4 * i)) & 0xF];
    text[10] = 0;
    SafeWriteText(fd, text);
}

void SafeWriteDecimal(int fd, uint64_t value) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value);
    char text[24];
    int i = 0;
    while (n) text[i++] = digits[--n];
    text[i] = 0;
    SafeWriteText(fd, text);
}

bool SafeJoinPath(char* out, size_t size, const char* folder, const char* name) {
    size_t a = Length(folder), b = Length(name);
    if (a + b + 1 > size) return false;
    std::memcpy(out, folder, a);
    std::memcpy(out + a, name, b + 1);
    return true;
}

int SafeCreateFile(const char* path) { return open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600); }
void SafeCloseFile(int fd) {
    if (fd >= 0) close(fd);
}

}  // namespace platform
