// Game file names to Linux paths: slashes, case-insensitive lookup, whole-file reads and atomic writes.
#include "platform/paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {
bool s_bDurableWrites = true;

bool Exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

std::string FindCaseInsensitive(const std::string& dir, const std::string& name) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return name;
    std::string found = name;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}
}  // namespace

std::string ResolvePath(const char* gameName) {
    std::string in = gameName ? gameName : "";
    for (char& c : in)
        if (c == '\\') c = '/';
    if (in.empty() || Exists(in)) return in;

    std::string out;
    size_t pos = 0;
    if (in[0] == '/') {
        out = "/";
        pos = 1;
    }
    bool missing = false;
    while (pos <= in.size()) {
        size_t next = in.find('/', pos);
        if (next == std::string::npos) next = in.size();
        std::string part = in.substr(pos, next - pos);
        if (!part.empty() && part != ".") {
            std::string dir = out.empty() ? "" : out;
            std::string candidate = dir.empty() || dir == "/" ? dir + part : dir + "/" + part;
            if (!missing && !Exists(candidate)) {
                std::string real = FindCaseInsensitive(dir.empty() ? "." : dir, part);
                candidate = dir.empty() || dir == "/" ? dir + real : dir + "/" + real;
                if (!Exists(candidate)) missing = true;
            }
            out = candidate;
        } else if (part == "." && out.empty()) {
            out = ".";
        }
        pos = next + 1;
    }
    return out;
}

namespace {
FileReadObserver s_ReadObserver = nullptr;
void* s_ReadObserverUser = nullptr;

FILE* OpenResolved(const char* gameName, const char* mode) { return std::fopen(ResolvePath(gameName).c_str(), mode); }
}  // namespace

void SetFileReadObserver(FileReadObserver observer, void* user) {
    s_ReadObserver = observer;
    s_ReadObserverUser = user;
}

FILE* OpenFile(const char* gameName, const char* mode) {
    FILE* f = OpenResolved(gameName, mode);
    if (s_ReadObserver && mode && mode[0] == 'r') s_ReadObserver(gameName, f != nullptr, s_ReadObserverUser);
    return f;
}

bool ReadFileBytes(const char* gameName, std::vector<uint8_t>& out) {
    out.clear();
    FILE* f = OpenResolved(gameName, "rb");
    if (s_ReadObserver) s_ReadObserver(gameName, f != nullptr, s_ReadObserverUser);
    if (!f) return false;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool MakeDirectories(const char* gameName) {
    std::string p = ResolvePath(gameName);
    for (size_t i = 1; i <= p.size(); ++i) {
        if (i == p.size() || p[i] == '/') {
            std::string sub = p.substr(0, i);
            if (::mkdir(sub.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

bool WriteFileAtomic(const std::string& path, const void* data, size_t size) {
    std::string target = ResolvePath(path.c_str());
    size_t slash = target.rfind('/');
    if (slash != std::string::npos && slash > 0) MakeDirectories(target.substr(0, slash).c_str());
    std::string tmp = target + ".tmp" + std::to_string(::getpid());
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
    ok = (std::fflush(f) == 0) && ok;
    if (s_bDurableWrites) ok = (::fsync(::fileno(f)) == 0) && ok;
    std::fclose(f);
    if (!ok || std::rename(tmp.c_str(), target.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

void SetDurableWrites(bool durable) { s_bDurableWrites = durable; }

bool FileExists(const char* gameName) {
    return Exists(ResolvePath(gameName));
}

bool LockFileForProcess(FILE* file) { return file && flock(fileno(file), LOCK_EX | LOCK_NB) == 0; }

}  // namespace platform
