// Game file names to Linux paths: slashes, case-insensitive lookup, whole-file reads and atomic writes.
#include "platform/paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <time.h>

#include <cerrno>
#include <mutex>
#include <unordered_map>

#include "platform/reach_log.h"

namespace platform {

namespace {
bool s_bDurableWrites = true;

bool Exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

// A folder's names as read once, kept while the folder's change time stays what it was.
struct FolderListing {
    dev_t device;
    ino_t inode;
    timespec modified;
    std::vector<std::string> names;  // in the order the folder gives them
};
std::mutex s_ListingLock;
std::unordered_map<std::string, FolderListing> s_Listings;
uint64_t s_FolderScans = 0;

std::string Slashed(const char* gameName) {
    std::string path = gameName ? gameName : "";
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// Folder times tick coarsely: a listing read within this long of the folder's last change may miss
// a name added in the same tick, so it is not kept.
constexpr int64_t kSettleNanoseconds = 50 * 1000000LL;

bool Settled(const timespec& modified) {
    timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    const int64_t age = (static_cast<int64_t>(now.tv_sec) - modified.tv_sec) * 1000000000LL + (now.tv_nsec - modified.tv_nsec);
    return age > kSettleNanoseconds;
}

std::string FindCaseInsensitive(const std::string& dir, const std::string& name) {
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0) return name;
    std::lock_guard<std::mutex> hold(s_ListingLock);
    auto it = s_Listings.find(dir);
    if (it == s_Listings.end() || it->second.device != st.st_dev || it->second.inode != st.st_ino ||
        !SameTime(it->second.modified, st.st_mtim)) {
        DIR* d = ::opendir(dir.c_str());
        if (!d) return name;
        ++s_FolderScans;
        FolderListing listing{st.st_dev, st.st_ino, st.st_mtim, {}};
        while (dirent* e = ::readdir(d)) listing.names.emplace_back(e->d_name);
        ::closedir(d);
        if (!Settled(st.st_mtim)) {
            if (it != s_Listings.end()) s_Listings.erase(it);
            for (const std::string& n : listing.names)
                if (::strcasecmp(n.c_str(), name.c_str()) == 0) return n;
            return name;
        }
        it = s_Listings.insert_or_assign(dir, std::move(listing)).first;
    }
    for (const std::string& n : it->second.names)
        if (::strcasecmp(n.c_str(), name.c_str()) == 0) return n;
    return name;
}

// The client changed a folder: every kept listing is read again when next needed.
void ForgetListings() {
    std::lock_guard<std::mutex> hold(s_ListingLock);
    s_Listings.clear();
}
}  // namespace

uint64_t FolderScanCount() {
    std::lock_guard<std::mutex> hold(s_ListingLock);
    return s_FolderScans;
}

std::string ResolvePath(const char* gameName) {
    const std::string in = Slashed(gameName);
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

// A read tries the name as given first: most names are spelt as the files are, and the lookup would
// look the path up once more before the open does.
FILE* OpenResolved(const char* gameName, const char* mode) {
    if (mode && mode[0] == 'r')
        if (FILE* f = std::fopen(Slashed(gameName).c_str(), mode)) return f;
    return std::fopen(ResolvePath(gameName).c_str(), mode);
}

void NoteRead(const char* gameName, bool opened) {
    if (s_ReadObserver) s_ReadObserver(gameName, opened, s_ReadObserverUser);
    if (!opened) NoteUnopenedFile(gameName);
}
}  // namespace

void SetFileReadObserver(FileReadObserver observer, void* user) {
    s_ReadObserver = observer;
    s_ReadObserverUser = user;
}

FILE* OpenFile(const char* gameName, const char* mode) {
    FILE* f = OpenResolved(gameName, mode);
    if (f && mode && mode[0] != 'r') ForgetListings();
    if (mode && mode[0] == 'r') NoteRead(gameName, f != nullptr);
    return f;
}

bool ReadFileBytes(const char* gameName, std::vector<uint8_t>& out) {
    out.clear();
    FILE* f = OpenResolved(gameName, "rb");
    NoteRead(gameName, f != nullptr);
    if (!f) return false;
    // One read of the size the file has now; a file that grows meanwhile is read on in pieces.
    struct stat st;
    size_t have = 0;
    if (::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        out.resize(static_cast<size_t>(st.st_size));
        have = std::fread(out.data(), 1, out.size(), f);
        out.resize(have);
    }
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
            if (::mkdir(sub.c_str(), 0755) == 0) {
                ForgetListings();
            } else if (errno != EEXIST) {
                return false;
            }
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
    const bool renamed = ok && std::rename(tmp.c_str(), target.c_str()) == 0;
    ForgetListings();
    if (!renamed) {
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
