// Ini files in place of the private-profile calls: a tolerant reader and an atomic writer.
#include "platform/ini_file.h"

#include <cctype>
#include <cstdlib>
#include <strings.h>

#include "platform/paths.h"

namespace platform {

namespace {

// Reads ini text into an ordered list of sections, each an ordered list of key and value pairs,
// and writes it back. Parse builds the list through AddSection and Set, the same calls that edit
// it, so repeated sections merge and a repeated key keeps its last value. The profile functions at
// the end load the file anew on each call and share no state. Comments and blank lines are not
// stored, so a saved file no longer has them. The limit is 1048576 bytes; a text of exactly that
// size is still parsed.
constexpr size_t kMaxIniFileBytes = 1 << 20;  // a settings file is a few lines; anything huge is damage

// The sizes must agree first, so "Vol" does not match "Volume", while "VOLUME" does.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// Only blanks and tabs are cut; a string of nothing else comes back empty.
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

// A name we can write back and read again as the same name.
bool IsWritableName(const std::string& s) {
    // Each refused form would read back differently: edge blanks are trimmed, a leading ; or #
    // makes a comment, = ends the key early and brackets mark a header. Parse applies the same
    // test, so a name it accepts can be saved again.
    if (s.empty() || s != Trim(s) || s[0] == ';' || s[0] == '#') return false;
    for (char c : s)
        if (c == '\n' || c == '\r' || c == '\0' || c == '=' || c == '[' || c == ']') return false;
    return true;
}

// An = is allowed here because Parse splits a line at its first one; a line break would start a
// new entry.
bool IsWritableValue(const std::string& s) {
    for (char c : s)
        if (c == '\n' || c == '\r' || c == '\0') return false;
    return true;
}

}  // namespace

void IniDocument::Parse(const std::string& text) {
    m_Sections.clear();
    m_bDamaged = false;
    if (text.size() > kMaxIniFileBytes) {
        m_bDamaged = true;
        return;
    }
    Section* current = nullptr;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        std::string line = text.substr(pos, eol == std::string::npos ? std::string::npos : eol - pos);
        // A last line without a line break moves pos to the end, which stops the loop.
        pos = eol == std::string::npos ? text.size() : eol + 1;
        // One trailing carriage return belongs to a CRLF ending; one left inside the line counts
        // as damage below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find('\0') != std::string::npos || line.find('\r') != std::string::npos) {
            m_bDamaged = true;
            continue;
        }
        std::string t = Trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t[0] == '[') {
            // "[ Video ]" gives "Video"; "[Video" and "[]" give an empty name, which the next test
            // refuses.
            std::string name = t.size() >= 2 && t.back() == ']' ? Trim(t.substr(1, t.size() - 2)) : std::string();
            if (!IsWritableName(name)) {
                m_bDamaged = true;
                current = nullptr;  // entries under a broken header have no home
                continue;
            }
            AddSection(name);
            // Looked up again after AddSection, since a push_back can move the sections and leave
            // an older pointer dangling.
            current = FindSection(name);
            continue;
        }
        size_t eq = t.find('=');
        // A line without = gets an empty key and is refused below, so the substr after eq never
        // runs with npos.
        std::string key = eq == std::string::npos ? std::string() : Trim(t.substr(0, eq));
        if (!current || !IsWritableName(key)) {
            m_bDamaged = true;
            continue;
        }
        // "Name = a=b" stores "a=b" under "Name". The name passed refers into m_Sections; that
        // holds because the section exists already and Set adds none.
        Set(current->name, key, Trim(t.substr(eq + 1)));
    }
}

bool IniDocument::Load(const std::string& path) {
    // Cleared before the read, so a failed load leaves no entries of an earlier file. A damaged
    // file still counts as loaded.
    m_Sections.clear();
    m_bDamaged = false;
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path.c_str(), bytes)) return false;
    Parse(std::string(bytes.begin(), bytes.end()));
    return true;
}

// Sections and entries keep their stored order, with a blank line between sections.
std::string IniDocument::Serialize() const {
    std::string out;
    for (const Section& s : m_Sections) {
        if (!out.empty()) out += "\n";
        out += "[" + s.name + "]\n";
        for (const auto& e : s.entries) out += e.first + "=" + e.second + "\n";
    }
    return out;
}

bool IniDocument::Save(const std::string& path) const {
    std::string text = Serialize();
    return WriteFileAtomic(path, text.data(), text.size());
}

// The pointer holds only until a section is added or removed.
IniDocument::Section* IniDocument::FindSection(const std::string& section) {
    for (Section& s : m_Sections)
        if (SameName(s.name, section)) return &s;
    return nullptr;
}

const IniDocument::Section* IniDocument::FindSection(const std::string& section) const {
    for (const Section& s : m_Sections)
        if (SameName(s.name, section)) return &s;
    return nullptr;
}

bool IniDocument::HasSection(const std::string& section) const { return FindSection(section) != nullptr; }

// A section already present under another case stays as it is, with its old spelling and place.
void IniDocument::AddSection(const std::string& section) {
    if (!FindSection(section)) m_Sections.push_back(Section{section, {}});
}

void IniDocument::RemoveSection(const std::string& section) {
    for (auto it = m_Sections.begin(); it != m_Sections.end(); ++it) {
        if (SameName(it->name, section)) {
            m_Sections.erase(it);
            // Names are unique within the list, so one match is enough, and the iterator is
            // invalid after the erase.
            return;
        }
    }
}

// Null means missing; an empty value gives a pointer to an empty string. The pointer refers into
// the document and must not be kept across a change to it.
const std::string* IniDocument::Find(const std::string& section, const std::string& key) const {
    const Section* s = FindSection(section);
    if (!s) return nullptr;
    for (const auto& e : s->entries)
        if (SameName(e.first, key)) return &e.second;
    return nullptr;
}

// Creates the section when needed. An existing key keeps its spelling and position and only its
// value changes.
void IniDocument::Set(const std::string& section, const std::string& key, const std::string& value) {
    AddSection(section);
    Section* s = FindSection(section);
    for (auto& e : s->entries) {
        if (SameName(e.first, key)) {
            e.second = value;
            return;
        }
    }
    s->entries.emplace_back(key, value);
}

// True only if an entry was erased. The section stays, even with no entries left.
bool IniDocument::Remove(const std::string& section, const std::string& key) {
    Section* s = FindSection(section);
    if (!s) return false;
    for (auto it = s->entries.begin(); it != s->entries.end(); ++it) {
        if (SameName(it->first, key)) {
            s->entries.erase(it);
            return true;
        }
    }
    return false;
}

int GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* fileName) {
    if (!section || !key || !fileName) return defaultValue;
    std::string path = ResolvePath(fileName);
    IniDocument doc;
    if (!doc.Load(path)) return defaultValue;
    if (doc.IsDamaged()) doc.Save(path);
    const std::string* v = doc.Find(section, key);
    if (!v) return defaultValue;
    const char* p = v->c_str();
    while (*p == ' ' || *p == '\t') ++p;
    const char* digits = (*p == '+' || *p == '-') ? p + 1 : p;
    // Checked by hand because strtoll gives 0 for text without digits, which would hide the
    // default. "-12px" gives -12, "- 5" gives the default.
    if (!std::isdigit(static_cast<unsigned char>(*digits))) return defaultValue;
    long long n = std::strtoll(p, nullptr, 10);  // saturates instead of overflowing
    // Clamped to the range of a 32-bit int before the cast: "99999999999" gives 2147483647.
    if (n > 2147483647LL) n = 2147483647LL;
    if (n < -2147483647LL - 1) n = -2147483647LL - 1;
    return static_cast<int>(n);
}

size_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* out, size_t size,
                               const char* fileName) {
    if (!out || size == 0) return 0;
    std::string value = defaultValue ? defaultValue : "";
    IniDocument doc;
    if (section && key && fileName && doc.Load(ResolvePath(fileName))) {
        if (const std::string* v = doc.Find(section, key)) value = *v;
    }
    // Size is at least 1 here, so size - 1 cannot wrap. With size 4, "Hello" is stored as "Hel"
    // and 3 is returned.
    const size_t n = value.size() < size - 1 ? value.size() : size - 1;
    value.copy(out, n);
    out[n] = '\0';
    return n;
}

bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* fileName) {
    // Names and value are checked before the file is touched, so a refused call changes nothing on
    // disk.
    if (!section || !fileName || !IsWritableName(section)) return false;
    if (key && !IsWritableName(key)) return false;
    if (value && !IsWritableValue(value)) return false;
    std::string path = ResolvePath(fileName);
    IniDocument doc;
    // A missing file leaves an empty document, and the save below then creates the file.
    doc.Load(path);
    // A null key takes precedence: the whole section goes, whatever value was passed.
    if (!key)
        doc.RemoveSection(section);
    else if (!value)
        doc.Remove(section, key);
    else
        doc.Set(section, key, Trim(value));
    return doc.Save(path);
}

}  // namespace platform
