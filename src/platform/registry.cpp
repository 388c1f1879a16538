// The per-user settings store in place of the registry: $XDG_CONFIG_HOME/vask/registry.ini.
#include "platform/registry.h"

#include <sys/stat.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/ini_file.h"

namespace platform {

namespace {

// Each call turns a root and key into an INI section name, loads the whole document, and works on
// that copy. Reads and writes share one path: LoadStore checks that the values decode, Encode and
// Decode translate between raw bytes and text, and SaveStore writes the document back. One
// remembered document, s_Cached, saves repeated parsing; LoadStore fills it only from an undamaged
// file, and SaveStore drops it before writing. Damage found on loading sets needsWrite, which
// tells the caller that the cleaned document still has to be saved.
constexpr uint32_t kMaxValueBytes = 4096;

// Sections are named like "HKEY_CURRENT_USER\SOFTWARE\Orvex\Config"; values are written as
// "dword:0000000a" or "hex(T):61,62,00" so that any bytes survive the text file.
std::string SectionName(RegistryRoot root, const char* subKey) {
    // The root alone is a usable section, so an empty result can only mean refusal, and the
    // callers test for that.
    std::string s = "HKEY_CURRENT_USER";
    if (root != kRegistryRootCurrentUser) return std::string();
    // A bracket or line break would end the section's header line early and corrupt the file, so
    // such a key is refused.
    for (const char* p = subKey; p && *p; ++p)
        if (*p == '[' || *p == ']' || *p == '\n' || *p == '\r') return std::string();
    // A null or empty subKey names the root's own section; "SOFTWARE\A" gives
    // "HKEY_CURRENT_USER\SOFTWARE\A".
    if (subKey && *subKey) s += std::string("\\") + subKey;
    return s;
}

std::string Encode(uint32_t type, const uint8_t* data, uint32_t size) {
    char buf[16];
    // A dword of any other length falls through to the hex form, which keeps its type and exact
    // bytes.
    if (type == kRegTypeDword && size == 4) {
        // The bytes are taken lowest first, so 0a 00 00 00 becomes "dword:0000000a"; Decode undoes
        // it in the same order.
        uint32_t v = data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<uint32_t>(data[3]) << 24);
        std::snprintf(buf, sizeof buf, "%08x", v);
        return std::string("dword:") + buf;
    }
    std::snprintf(buf, sizeof buf, "hex(%u):", type);
    std::string out = buf;
    for (uint32_t i = 0; i < size; ++i) {
        std::snprintf(buf, sizeof buf, i ? ",%02x" : "%02x", data[i]);
        out += buf;
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strict on purpose: LoadStore drops whatever fails here. On false, type is unset and bytes may
// hold a partial result, so neither may be used.
bool Decode(const std::string& text, uint32_t& type, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (text.compare(0, 6, "dword:") == 0) {
        // Six characters of prefix and exactly eight hex digits.
        if (text.size() != 14) return false;
        uint32_t v = 0;
        for (size_t i = 6; i < 14; ++i) {
            int d = HexDigit(text[i]);
            if (d < 0) return false;
            v = (v << 4) | static_cast<uint32_t>(d);
        }
        type = kRegTypeDword;
        bytes = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                 static_cast<uint8_t>(v >> 24)};
        return true;
    }
    if (text.compare(0, 4, "hex(") != 0) return false;
    size_t close = text.find("):", 4);
    // Allows one to eight type digits; the largest, 99999999, still fits in 32 bits, so the sum
    // below cannot overflow.
    if (close == std::string::npos || close == 4 || close > 12) return false;
    uint32_t t = 0;
    for (size_t i = 4; i < close; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        t = t * 10 + static_cast<uint32_t>(text[i] - '0');
    }
    size_t p = close + 2;
    // Nothing after the colon is a valid value of zero bytes, so the loop may run no times at all.
    while (p < text.size()) {
        if (p + 2 > text.size()) return false;
        int hi = HexDigit(text[p]), lo = HexDigit(text[p + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
        p += 2;
        if (p < text.size()) {
            // Pairs are parted by single commas and a trailing comma is refused: "61,62" passes,
            // "61,62," does not.
            if (text[p] != ',' || p + 1 == text.size()) return false;
            ++p;
        }
        if (bytes.size() > kMaxValueBytes) return false;
    }
    type = t;
    return true;
}

// The store as last read, with the file's identity then: a start asks for some fifteen values, each
// of which read and parsed the whole file. A file changed since, by whatever program, shows another
// identity (a write replaces it by a rename). Only a file last changed well before it was read is
// remembered: file times are coarse, so a change in the same tick as the read would not show.
struct CachedStore {
    bool valid = false;
    std::string path;
    struct stat stamp = {};
    IniDocument doc;
};
CachedStore s_Cached;

constexpr int64_t kSettledNanoseconds = 100 * 1000 * 1000;

// A replacement by rename shows as another inode; an edit in place shows in the size or the
// modification time.
bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

bool Settled(const struct stat& stamp) {
    timespec now;
    if (clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
    // The nanosecond difference may be negative and still sums correctly: changed at 5.950 s and
    // now 6.020 s gives 1000 - 930 = 70 ms, not yet settled. A file time in the future gives a
    // negative age and is not settled either.
    const int64_t age = (static_cast<int64_t>(now.tv_sec) - stamp.st_mtim.tv_sec) * 1000000000 +
                        (now.tv_nsec - stamp.st_mtim.tv_nsec);
    return age > kSettledNanoseconds;
}

// Loads the store; values that do not decode count as damage and are dropped.
bool LoadStore(IniDocument& doc, bool& needsWrite) {
    std::string path = RegistryFilePath();
    if (path.empty()) return false;
    struct stat stamp;
    // Taken before the file is read: if the file is replaced in between, the remembered stamp is
    // the old one and the next call reads again.
    const bool seen = stat(path.c_str(), &stamp) == 0;
    if (seen && s_Cached.valid && s_Cached.path == path && SameFile(stamp, s_Cached.stamp)) {
        doc = s_Cached.doc;
        needsWrite = false;
        return true;
    }
    s_Cached.valid = false;
    doc.Load(path);
    needsWrite = doc.IsDamaged();
    // Walks a copy of the sections, because Remove changes the document during the loop.
    for (const IniDocument::Section& s : std::vector<IniDocument::Section>(doc.Sections())) {
        for (const auto& e : s.entries) {
            uint32_t type;
            std::vector<uint8_t> bytes;
            if (!Decode(e.second, type, bytes)) {
                doc.Remove(s.name, e.first);
                needsWrite = true;
            }
        }
    }
    // A damaged file is read again until its clean form is written.
    if (seen && !needsWrite && Settled(stamp)) {
        s_Cached.valid = true;
        s_Cached.path = path;
        s_Cached.stamp = stamp;
        s_Cached.doc = doc;
    }
    return true;
}

bool SaveStore(const IniDocument& doc) {
    // Dropped even when the save then fails, so the next load goes back to what is on disk.
    s_Cached.valid = false;
    return doc.Save(RegistryFilePath());
}

}  // namespace

// An unset, empty or relative XDG_CONFIG_HOME falls back to HOME: with HOME=/home/u the store is
// /home/u/.config/vask/registry.ini.
std::string RegistryFilePath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && xdg[0] == '/') {
        base = xdg;  // a relative value is to be ignored
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) return std::string();
        base = std::string(home) + "/.config";
    }
    return base + "/vask/registry.ini";
}

bool RegistryCreateKey(RegistryRoot root, const char* subKey) {
    std::string section = SectionName(root, subKey);
    if (section.empty()) return false;
    IniDocument doc;
    bool needsWrite = false;
    if (!LoadStore(doc, needsWrite)) return false;
    if (!doc.HasSection(section)) {
        doc.AddSection(section);
        needsWrite = true;
    }
    // A key that exists in an undamaged file succeeds without any write.
    return !needsWrite || SaveStore(doc);
}

bool RegistryQueryValue(RegistryRoot root, const char* subKey, const char* name, void* out, uint32_t* size,
                        uint32_t* type) {
    std::string section = SectionName(root, subKey);
    if (section.empty() || !name || !size) return false;
    IniDocument doc;
    bool needsWrite = false;
    if (!LoadStore(doc, needsWrite)) return false;
    // The result is ignored: a value that was read well is still returned when the cleaned file
    // cannot be written.
    if (needsWrite) SaveStore(doc);
    const std::string* text = doc.Find(section, name);
    if (!text) return false;
    uint32_t t = 0;
    std::vector<uint8_t> bytes;
    // The capacity check holds even with a null out, which then only reports length and type;
    // *size is left as it was on failure.
    if (!Decode(*text, t, bytes) || bytes.size() > *size) return false;
    if (out && !bytes.empty()) std::memcpy(out, bytes.data(), bytes.size());
    *size = static_cast<uint32_t>(bytes.size());
    if (type) *type = t;
    return true;
}

bool RegistrySetValue(RegistryRoot root, const char* subKey, const char* name, uint32_t type, const void* data,
                      uint32_t size) {
    std::string section = SectionName(root, subKey);
    if (section.empty() || !name || !*name || size > kMaxValueBytes || (size && !data)) return false;
    // These characters would split the name from its value in the wrong place or break the line in
    // the INI text.
    for (const char* p = name; *p; ++p)
        if (*p == '=' || *p == '\n' || *p == '\r' || *p == '[' || *p == ']') return false;
    // A leading ; or # would make the line a comment, and spaces at the ends would not reliably
    // survive being read back.
    if (name[0] == ' ' || name[0] == ';' || name[0] == '#' || name[std::strlen(name) - 1] == ' ') return false;
    IniDocument doc;
    bool needsWrite = false;
    if (!LoadStore(doc, needsWrite)) return false;
    // needsWrite is not looked at, since the save below writes the cleaned document anyway.
    doc.Set(section, name, Encode(type, static_cast<const uint8_t*>(data), size));
    return SaveStore(doc);
}

}  // namespace platform
