// Every test ends with the text table as it began: a text a test added or changed does not answer
// for the same number in a later test (adding a number that is there already keeps the old text).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/text_table.h"

namespace {

class RestoreTexts : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { m_Saved = g_TextTable.Entries(); }
    // Only the numbers that differ are touched: a text that stayed keeps its storage.
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::map<int, std::string> now = g_TextTable.Entries();
        for (const auto& entry : now)
            if (!m_Saved.count(entry.first)) g_TextTable.RemoveText(entry.first);
        for (const auto& entry : m_Saved) {
            const auto found = now.find(entry.first);
            if (found != now.end() && found->second == entry.second) continue;
            g_TextTable.RemoveText(entry.first);
            g_TextTable.AddText(entry.first, entry.second.c_str());
        }
    }

private:
    std::map<int, std::string> m_Saved;
};

[[maybe_unused]] const bool s_bListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RestoreTexts);
    return true;
}();

}  // namespace
