// The sample text table against the windows' sources: every literal text number a window draws has a text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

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

// The literal text numbers of the interface sources and the handlers that fill windows: direct lookups,
// named text constants and the caption tables of buttons, tooltips and menu rows.
std::vector<Use> WindowTextUses() {
    static const std::regex kLookup(R"((FormatText\w*\()?g_TextTable\.(?:GetText|Get)\(\s*(\d+)\s*\))");
    static const std::regex kTable(R"(\b(?:kCaptions|kTooltips|kRowTexts|captions)\s*\[[^\]]*\]\s*=\s*\{([^}]*)\})");
    static const std::regex kConstant(R"(\b(?:kText(?!ure)\w*|TEXT_\w+)\s*=\s*(\d+)\b)");
    static const std::regex kNumber(R"(\d+)");
    std::vector<Use> uses;
    std::vector<fs::path> files;
    for (const char* dir : {"/src/ui", "/src/receive"})
        for (const auto& entry : fs::recursive_directory_iterator(kRoot + dir)) files.push_back(entry.path());
    for (const fs::path& path : files) {
        const std::string ext = path.extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(path);
        std::string line;
        int row = 0;
        while (std::getline(in, line)) {
            ++row;
            // The regexes are slow: only lines that can hold a lookup, a constant or a table reach them.
            if (line.find("g_TextTable") == std::string::npos && line.find("constexpr") == std::string::npos &&
                line.find("aptions") == std::string::npos && line.find("kTooltips") == std::string::npos &&
                line.find("kRowTexts") == std::string::npos)
                continue;
            const std::string where = fs::relative(path, kRoot).string() + ":" + std::to_string(row);
            if (line.find("constexpr") != std::string::npos)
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
                    uses.push_back({std::stol(n->str()), where, ""});
            }
        }
    }
    return uses;
}

bool HasNameSlot(const std::string& t) { return t.find("%s") != std::string::npos; }
bool HasNumberSlot(const std::string& t) { return std::regex_search(t, std::regex(R"(%[-+ #0-9.]*(?:l|ll|h)?[diuxX])")); }

}  // namespace

TEST(SampleTexts, EveryWindowTextNumberHasAText) {
    const auto texts = SampleTexts();
    const auto uses = WindowTextUses();
    ASSERT_GT(uses.size(), 100u);  // the scan finds the windows' lookups at all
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
        if (name) EXPECT_TRUE(HasNameSlot(t)) << u.number << " \"" << t << "\" at " << u.where;
        if (number) EXPECT_TRUE(HasNumberSlot(t)) << u.number << " \"" << t << "\" at " << u.where;
        ++checked;
    }
    EXPECT_GT(checked, 5);
}
