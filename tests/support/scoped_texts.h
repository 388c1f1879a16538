// Test helper: text-table entries set for one test and put back as they were when the helper goes.
#pragma once
#include <map>
#include <string>
#include <utility>

#include "data/text_table.h"

namespace test_support {

class ScopedTexts {
public:
    ScopedTexts() = default;
    ScopedTexts(const ScopedTexts&) = delete;
    ScopedTexts& operator=(const ScopedTexts&) = delete;
    ~ScopedTexts() { Restore(); }

    void Set(int number, const std::string& text) {
        if (!m_Saved.count(number)) {
            const bool had = g_TextTable.Entries().count(number) != 0;
            m_Saved[number] = {had, had ? g_TextTable.Get(number) : std::string()};
        }
        g_TextTable.RemoveText(number);
        g_TextTable.AddText(number, text.c_str());
    }
    void Restore() {
        for (auto& saved : m_Saved) {
            g_TextTable.RemoveText(saved.first);
            if (saved.second.first) g_TextTable.AddText(saved.first, saved.second.second.c_str());
        }
        m_Saved.clear();
    }

private:
    std::map<int, std::pair<bool, std::string>> m_Saved;
};

}  // namespace test_support
