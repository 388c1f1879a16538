// The sample text table against the client's sources: every literal text number the client shows has a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kRoot = VASK_SOURCE_DIR;

// number -> text of the sample source, comments and blank lines skipped.
std::map<long, std::string> SampleTexts() {
    std::map<long, std::string> out;
    std::ifstream in(kRoot + "/tools/datakit/sample/texts.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        out[std::stol(line.substr(0, tab))] = line.substr(tab + 1);
    }
    return out;
}

struct Use {
    long number;
    std::string where;
    std::string formatter;  // empty when the text is drawn as it stands
};

// A function of the file whose first parameter is a text number: the name it is called by and the
// formatter its body hands that text to (empty when it shows the text as it stands).
struct TextHelper {
    std::string name;
    std::string formatter;
};

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The helpers defined in the lines: a definition's header names an int as its first parameter and its body
// (the header's own line, or up to the closing brace at the line's start) looks that parameter up.
std::vector<TextHelper> TextHelpers(const std::vector<std::string>& lines) {
    static const std::regex kHeader(R"(^[A-Za-z][\w:<>*& ]*?\b(\w+)\((?:const )?int (\w+)[,)])");
    std::vector<TextHelper> helpers;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty() || !std::isalpha(static_cast<unsigned char>(line[0])) || line.find("int ") == std::string::npos)
            continue;
        std::smatch header;
        if (line.back() == ';' || !std::regex_search(line, header, kHeader)) continue;  // a declaration
        std::string body = line;
        if (line.back() != '}')
            for (size_t j = i + 1; j < lines.size() && j < i + 40 && lines[j] != "}"; ++j) body += "\n" + lines[j];
        const std::string param = header[2].str();
        const std::string lookup =
            R"((?:g_TextTable\.(?:GetText|Get)|\bText|\bT)\(\s*)" + param + R"(\s*\))";
        if (!std::regex_search(body, std::regex(lookup))) continue;
        std::smatch format;
        const std::regex formatted(R"((FormatText\w*)\(\s*)" + lookup);
        helpers.push_back({header[1].str(), std::regex_search(body, format, formatted) ? format[1].str() : ""});
    }
    return helpers;
}

std::vector<std::string> FileLines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The text helpers a file calls: its own and those of the headers it includes.
std::vector<TextHelper> HelpersOfFile(const std::vector<std::string>& lines) {
    static const std::regex kInclude(R"re(^#include "([^"]+\.h)")re");
    std::vector<TextHelper> helpers = TextHelpers(lines);
    for (const std::string& line : lines) {
        std::smatch include;
        if (line.rfind("#include", 0) != 0 || !std::regex_search(line, include, kInclude)) continue;
        static std::map<std::string, std::vector<TextHelper>> headers;
        auto it = headers.find(include[1].str());
        if (it == headers.end())
            it = headers.emplace(include[1].str(), TextHelpers(FileLines(kRoot + "/src/" + include[1].str()))).first;
        helpers.insert(helpers.end(), it->second.begin(), it->second.end());
    }
    return helpers;
}

// The numbers of a run of texts looked up by a variable, `Text(1257 + i)`, at line `row`: the variable's
// range from the loop over it that opens at most five lines above (`for (int i = 0; i < 5; ++i)`), or
// from a guard on the line itself (`kind >= 1 && kind <= 6`, `result <= 6`). None when neither bounds it.
std::vector<long> RunNumbers(const std::vector<std::string>& lines, size_t row, long first, const std::string& var) {
    const std::string v = "\\b" + var + "\\b";
    const std::regex loop(R"(for \((?:const )?(?:int|size_t|uint\w*) )" + var + R"( = (\d+); )" + v +
                          R"( (<=?) (\d+);)");
    const std::regex low(v + R"( >= (\d+))"), high(v + R"( (<=?) (\d+)\b)");
    long from = -1, to = -1;  // the range [from, to)
    std::smatch m;
    for (size_t r = row + 1; r-- > 0 && r + 5 >= row;)
        if (std::regex_search(lines[r], m, loop)) {
            from = std::stol(m[1].str());
            to = std::stol(m[3].str()) + (m[2].str() == "<=" ? 1 : 0);
            break;
        }
    if (from < 0 && std::regex_search(lines[row], m, high)) {
        to = std::stol(m[2].str()) + (m[1].str() == "<=" ? 1 : 0);
        std::smatch l;
        from = std::regex_search(lines[row], l, low) ? std::stol(l[1].str()) : 0;
    }
    std::vector<long> out;
    for (long k = from; from >= 0 && k < to && k - from < 100; ++k) out.push_back(first + k);
    return out;
}

// The literal text numbers of the client's sources: direct lookups, named text constants, the caption
// tables of buttons, tooltips and menu rows, runs looked up by a bounded variable, and calls of a file's
// own text helpers and its headers'.
std::vector<Use> ScanWindowTextUses() {
    static const std::regex kRun(R"((FormatText\w*\()?(?:g_TextTable\.(?:GetText|Get)|\bText|\bT)\(\s*(\d+) \+ (\w+)\))");
    static const std::regex kLookup(R"((FormatText\w*\()?g_TextTable\.(?:GetText|Get)\(\s*(\d+)\s*\))");
    static const std::regex kTable(R"(\b(?:kCaptions|kTooltips|kRowTexts|captions)\s*\[[^\]]*\]\s*=\s*\{([^}]*)\})");
    static const std::regex kConstant(R"(\b(?:kText(?!ure)\w*|TEXT_\w+)\s*=\s*(\d+)\b)");
    static const std::regex kNumber(R"(\d+)");
    std::vector<Use> uses;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot + "/src")) {
        const fs::path& path = entry.path();
        const std::string ext = path.extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::vector<std::string> lines = FileLines(path);
        const std::string file = fs::relative(path, kRoot).string();
        const std::vector<TextHelper> helpers = HelpersOfFile(lines);
        for (size_t row = 0; row < lines.size(); ++row) {
            const std::string& line = lines[row];
            const std::string where = file + ":" + std::to_string(row + 1);
            for (const TextHelper& h : helpers)
                for (size_t at = line.find(h.name + "("); at != std::string::npos; at = line.find(h.name + "(", at + 1)) {
                    if (at > 0 && IsWordChar(line[at - 1])) continue;
                    size_t p = at + h.name.size() + 1;
                    while (p < line.size() && line[p] == ' ') ++p;
                    size_t end = p;
                    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
                    while (end < line.size() && line[end] == ' ') ++end;
                    if (end == p || end >= line.size() || (line[end] != ')' && line[end] != ',')) continue;
                    uses.push_back({std::stol(line.substr(p, end - p)), where, h.formatter});
                }
            if (line.find(" + ") != std::string::npos &&
                (line.find("Text(") != std::string::npos || line.find("T(") != std::string::npos))
                for (std::sregex_iterator m(line.begin(), line.end(), kRun), end; m != end; ++m) {
                    std::string formatter = (*m)[1].str();
                    if (!formatter.empty()) formatter.pop_back();
                    for (long n : RunNumbers(lines, row, std::stol((*m)[2].str()), (*m)[3].str()))
                        uses.push_back({n, where, formatter});
                }
            // The regexes are slow: only lines that can hold a lookup, a constant or a table reach them.
            if (line.find("g_TextTable") == std::string::npos && line.find("constexpr") == std::string::npos &&
                line.find("aptions") == std::string::npos && line.find("kTooltips") == std::string::npos &&
                line.find("kRowTexts") == std::string::npos)
                continue;
            // Text numbers are ints; a TEXT_ size or magic of another type is no text.
            if (line.find("constexpr int ") != std::string::npos)
                for (std::sregex_iterator m(line.begin(), line.end(), kConstant), end; m != end; ++m)
                    uses.push_back({std::stol((*m)[1].str()), where, ""});
            for (std::sregex_iterator m(line.begin(), line.end(), kLookup), end; m != end; ++m) {
                std::string formatter = (*m)[1].str();
                if (!formatter.empty()) formatter.pop_back();
                uses.push_back({std::stol((*m)[2].str()), where, formatter});
            }
            std::smatch table;
            if (std::regex_search(line, table, kTable)) {
                const std::string items = table[1].str();
                for (std::sregex_iterator n(items.begin(), items.end(), kNumber), end; n != end; ++n)
                    if (n->str() != "0") uses.push_back({std::stol(n->str()), where, ""});  // 0: no caption
            }
        }
    }
    return uses;
}

bool HasNameSlot(const std::string& t) { return t.find("%s") != std::string::npos; }
bool HasNumberSlot(const std::string& t) { return std::regex_search(t, std::regex(R"(%[-+ #0-9.]*(?:l|ll|h)?[diuxX])")); }

// The scan reads every source file through the patterns: done once for the suite's tests.
const std::vector<Use>& WindowTextUses() {
    static const std::vector<Use> s_uses = ScanWindowTextUses();
    return s_uses;
}

}  // namespace

TEST(SampleTexts, EveryWindowTextNumberHasAText) {
    const auto texts = SampleTexts();
    const auto& uses = WindowTextUses();
    ASSERT_GT(uses.size(), 100u);  // the scan finds the windows' lookups at all
    // The text table's own shorthand is read through the include: a file that calls only it counts.
    EXPECT_TRUE(std::any_of(uses.begin(), uses.end(),
                            [](const Use& u) { return u.where.rfind("src/receive/guild_handlers.cpp:", 0) == 0; }));
    // A run looked up in a loop counts to its last number, one under a guard to the guard's bound.
    const std::pair<long, std::string> runs[] = {{1261, "src/ui/windows/social/guild_info_window.cpp:"},
                                                 {2189, "src/data/items/item_add_options.cpp:"},
                                                 {510, "src/receive/guild_handlers.cpp:"}};
    for (const auto& run : runs)
        EXPECT_TRUE(std::any_of(uses.begin(), uses.end(),
                                [&](const Use& u) { return u.number == run.first && u.where.rfind(run.second, 0) == 0; }))
            << run.first << " in " << run.second;
    std::set<long> missing;
    for (const Use& u : uses) {
        const auto it = texts.find(u.number);
        if (it == texts.end() || it->second.empty()) {
            if (missing.insert(u.number).second) ADD_FAILURE() << "text " << u.number << " used at " << u.where;
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " window texts have no sample text";
}

// A format given a name needs a %s to take it, one given numbers an integer specifier.
TEST(SampleTexts, WindowFormatsHaveTheirSlots) {
    const auto texts = SampleTexts();
    int checked = 0;
    for (const Use& u : WindowTextUses()) {
        if (u.formatter.empty()) continue;
        const auto it = texts.find(u.number);
        if (it == texts.end()) continue;  // reported by the test above
        const std::string& t = it->second;
        const bool name = u.formatter == "FormatTextName" || u.formatter == "FormatTextNameNumber";
        const bool number = u.formatter == "FormatTextNumber" || u.formatter == "FormatTextNameNumber";
        if (name) { EXPECT_TRUE(HasNameSlot(t)) << u.number << " \"" << t << "\" at " << u.where; }
        if (number) { EXPECT_TRUE(HasNumberSlot(t)) << u.number << " \"" << t << "\" at " << u.where; }
        ++checked;
    }
    EXPECT_GT(checked, 5);
}
