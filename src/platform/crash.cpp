// Fatal-signal handlers writing a report folder; only async-signal-safe calls after a fault.
#include "platform/crash.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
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

// Prepares everything a fatal-signal handler needs while the process is still healthy, then writes
// a report folder when a fault comes. Installation copies the setup, builds the folder and file
// paths in static buffers, loads the unwinder and registers the handler. On a fault the handler
// writes the backtrace, runs the callback, copies the files attached so far and lets the signal
// end the process. The static buffers are what lets the handler work without allocating, so new
// handler code should draw on them or on its own stack.
constexpr int MAX_ATTACHMENTS = 8;
constexpr size_t PATH_SIZE = 512;

CrashReporterSetup s_Setup = {};
char s_TempFolder[PATH_SIZE] = "/tmp/";
char s_ReportFolder[PATH_SIZE] = "";
char s_DumpPath[PATH_SIZE] = "";
char s_Attachments[MAX_ATTACHMENTS][PATH_SIZE];
int s_AttachmentCount = 0;
volatile sig_atomic_t s_bInFault = 0;
// The reserve serves as the handler's own stack, so that a fault from a stack overflow, or one that
// came with memory exhausted, still finds room; nothing in the handler allocates.
void* s_pGuard = nullptr;

size_t Length(const char* s) {
    size_t n = 0;
    while (s[n]) ++n;
    return n;
}

// Decimal digits of value into out (at least 21 bytes), terminated; returns the length.
size_t FormatDecimal(char* out, uint64_t value) {
    char digits[24];
    size_t n = 0;
    // The digits come out lowest first and are reversed below; the do-while makes 0 give one
    // digit.
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value);
    size_t i = 0;
    while (n) out[i++] = digits[--n];
    out[i] = 0;
    return i;
}

uint32_t FaultCodeOf(int sig) {
    switch (sig) {
    case SIGFPE: return 0xC0000094u;
    case SIGILL: return 0xC000001Du;
    default: return 0xC0000005u;  // access violation
    }
}

void CopyInto(const char* from, const char* folder) {
    // The copy keeps only the part after the last slash, so two attachments with the same file
    // name land on one target and the later one replaces the earlier.
    const char* name = from;
    for (const char* p = from; *p; ++p)
        if (*p == '/') name = p + 1;
    char slashed[PATH_SIZE];
    char to[PATH_SIZE];
    // SafeJoinPath adds no separator, hence the extra join with the slash.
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

void OnFault(int sig) {
    // A different fatal signal raised inside the handler ends the process here rather than
    // starting a second report; SIGSEGV, 11 on Linux, would give exit status 139.
    if (s_bInFault) _exit(128 + sig);
    s_bInFault = 1;

    // The folder must exist before the dump file inside it can be created. A failure because it is
    // already there does no harm.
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
        int count = backtrace(frames, 64);  // the unwinder was loaded at install time: no allocation
        backtrace_symbols_fd(frames, count, fd);
        close(fd);
    }
    uint32_t code = FaultCodeOf(sig);
    // The callback runs after the dump is closed and before the attachments are copied, so files
    // it adds through CrashSendAdditionalFile still reach the report. The pointer to code is valid
    // only during the call.
    if (s_Setup.callback) s_Setup.callback(CRASH_CODE_FAULT, &code, nullptr);
    for (int i = 0; i < s_AttachmentCount; ++i) CopyInto(s_Attachments[i], s_ReportFolder);
    SafeWriteText(2, "crash report written to ");
    SafeWriteText(2, s_ReportFolder);
    SafeWriteText(2, "\n");

    signal(sig, SIG_DFL);
    // The signal is blocked while its handler runs, so the raised one is delivered on return, with
    // the default action. The process thus ends by the original signal, and its parent sees that.
    raise(sig);
}

void InstallHandlers(uint32_t guardBytes) {
    // Loads the unwinder now: the first backtrace may allocate, which a handler must not.
    void* frame[1];
    backtrace(frame, 1);
    struct sigaction sa = {};
    sa.sa_handler = OnFault;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
    // Below MINSIGSTKSZ no separate stack is set up and the handler runs on the stack that
    // faulted. The block is not freed, since the kernel keeps its address for later signals.
    if (guardBytes >= MINSIGSTKSZ && !s_pGuard) s_pGuard = std::malloc(guardBytes);
    if (s_pGuard) {
        stack_t st = {};
        st.ss_sp = s_pGuard;
        st.ss_size = guardBytes;
        if (sigaltstack(&st, nullptr) == 0) sa.sa_flags |= SA_ONSTACK;
    }
    int signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
    for (int sig : signals) sigaction(sig, &sa, nullptr);
}

}  // namespace

bool InstallCrashReporter(const CrashReporterSetup& setup, bool evenUnderSanitizers) {
    // Only the pointers are copied: the strings in setup must stay valid and unchanged for as long
    // as a fault can occur.
    s_Setup = setup;
    const char* tmp = std::getenv("TMPDIR");
    if (!tmp || !*tmp) tmp = "/tmp";
    size_t n = Length(tmp);
    // Leaves room for an added slash and the terminator; a longer TMPDIR is ignored and the folder
    // stays as it was. tmp is not empty here, so looking at its last character is valid.
    if (n + 2 < sizeof(s_TempFolder)) {
        std::memcpy(s_TempFolder, tmp, n);
        if (s_TempFolder[n - 1] != '/') s_TempFolder[n++] = '/';
        s_TempFolder[n] = 0;
    }
    char name[64] = "vask-crash-";
    FormatDecimal(name + Length(name), static_cast<uint64_t>(getpid()));
    SafeJoinPath(s_ReportFolder, sizeof(s_ReportFolder), s_TempFolder, name);
    char folderSlash[PATH_SIZE];
    SafeJoinPath(folderSlash, sizeof(folderSlash), s_ReportFolder, "/");
    // With TMPDIR /var/tmp and process 4321 the path becomes
    // /var/tmp/vask-crash-4321/backtrace.txt.
    SafeJoinPath(s_DumpPath, sizeof(s_DumpPath), folderSlash, "backtrace.txt");
#ifdef VASK_SANITIZED
    if (!evenUnderSanitizers) return false;
#else
    (void)evenUnderSanitizers;
#endif
    InstallHandlers(setup.guardBytes);
    return true;
}

bool CrashSendAdditionalFile(const char* path) {
    if (!path || s_AttachmentCount >= MAX_ATTACHMENTS) return false;
    size_t n = Length(path);
    if (n >= PATH_SIZE) return false;
    // The path is copied with its terminator, so the caller's buffer may be reused at once.
    std::memcpy(s_Attachments[s_AttachmentCount], path, n + 1);
    ++s_AttachmentCount;
    return true;
}

const char* CrashMinidumpPath() { return s_bInFault ? s_DumpPath : ""; }
const char* CrashTempFolder() { return s_TempFolder; }

uint64_t PeakMemoryBytes() {
    // The "VmHWM:" line of /proc/self/status, read with plain system calls (getrusage is not on
    // the list of calls a signal handler may make).
    int fd = open("/proc/self/status", O_RDONLY);
    if (fd < 0) return 0;
    char buf[4096];
    size_t used = 0;
    ssize_t n;
    while (used < sizeof(buf) - 1 && (n = read(fd, buf + used, sizeof(buf) - 1 - used)) > 0) used += static_cast<size_t>(n);
    close(fd);
    buf[used] = 0;
    static const char kKey[] = "VmHWM:";
    for (size_t i = 0; i + sizeof(kKey) - 1 <= used; ++i) {
        // The key counts only at the start of a line. A line with 2048 kB then gives 2048 * 1024 =
        // 2097152 bytes.
        if ((i != 0 && buf[i - 1] != '\n') || std::memcmp(buf + i, kKey, sizeof(kKey) - 1) != 0) continue;
        const char* p = buf + i + sizeof(kKey) - 1;
        while (*p == ' ' || *p == '\t') ++p;
        uint64_t kb = 0;
        while (*p >= '0' && *p <= '9') kb = kb * 10 + static_cast<uint64_t>(*p++ - '0');
        return kb * 1024u;
    }
    return 0;
}

void SafeWriteText(int fd, const char* text) {
    if (fd < 0 || !text) return;
    size_t n = Length(text);
    // write may take only part of the text, so the loop carries on from where it stopped and gives
    // up on an error.
    while (n > 0) {
        ssize_t w = write(fd, text, n);
        if (w <= 0) return;
        text += w;
        n -= static_cast<size_t>(w);
    }
}

void SafeWriteHex32(int fd, uint32_t value) {
    char text[11] = "0x";
    // Takes the highest four bits first: shift 28 for i = 0, down to 0 for i = 7.
    for (int i = 0; i < 8; ++i) text[2 + i] = "0123456789ABCDEF"[(value >> (28 - 4 * i)) & 0xF];
    text[10] = 0;
    SafeWriteText(fd, text);
}

void SafeWriteDecimal(int fd, uint64_t value) {
    char text[24];
    FormatDecimal(text, value);
    SafeWriteText(fd, text);
}

bool SafeJoinPath(char* out, size_t size, const char* folder, const char* name) {
    size_t a = Length(folder), b = Length(name);
    // The 1 is for the terminator, so a result that fills out exactly is accepted. On false, out
    // is left untouched.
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
