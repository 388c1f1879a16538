// Shared set-up of the derived list box tests: the classic fixture, the texts the boxes look up, the
// hero's name and guild, and the text recorder for the drawing checks.
#pragma once
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/guild_mark_cache.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "fakes/fake_calls.h"
#include "support/text_recorder.h"
#include "support/scoped_texts.h"
#include "ui/classic/classic_fixture.h"

namespace classic_test {

class DerivedListBoxTest : public ClassicTest {
protected:
    void SetUp() override {
        ClassicTest::SetUp();
        m_SavedHeroName.assign(g_pHero->Name, sizeof g_pHero->Name);
        m_SavedHeroGuild = g_pHero->GuildIndex;
        SetHero("Hero", -1);
    }
    void TearDown() override {
        m_Texts.Restore();
        for (auto& saved : m_SavedMarks) g_GuildMarks[saved.first] = saved.second;
        std::memcpy(g_pHero->Name, m_SavedHeroName.data(), sizeof g_pHero->Name);
        g_pHero->GuildIndex = m_SavedHeroGuild;
        ClassicTest::TearDown();
    }
    void SetText(int number, const char* text) { m_Texts.Set(number, text); }
    void SetHero(const char* name, int guildIndex) {
        std::memset(g_pHero->Name, 0, sizeof g_pHero->Name);
        std::strncpy(g_pHero->Name, name, sizeof g_pHero->Name - 1);
        g_pHero->GuildIndex = static_cast<int16_t>(guildIndex);
    }
    GuildMarkSlot& Mark(int index) {
        if (!m_SavedMarks.count(index)) m_SavedMarks[index] = g_GuildMarks[index];
        return g_GuildMarks[index];
    }
    // The texts drawn from now on are recorded instead.
    void RecordTexts() { textrec::Install(); }
    static std::vector<textrec::Text> TextsNamed(const std::string& text) {
        std::vector<textrec::Text> out;
        for (const textrec::Text& t : textrec::Texts())
            if (t.text == text) out.push_back(t);
        return out;
    }
    // Every drawn primitive as its corners in virtual units (y down), in drawing order.
    struct Shape {
        double left, top, width, height;
    };
    static std::vector<Shape> Shapes() {
        std::vector<Shape> out;
        std::vector<std::pair<double, double>> corners;
        for (const glrec::Call& c : glrec::Calls()) {
            if (c.name == "Begin") corners.clear();
            if (c.name == "Vertex2f") corners.emplace_back(c.args[0], 480 - c.args[1]);
            if (c.name != "End" || corners.empty()) continue;
            double l = corners[0].first, r = l, t = corners[0].second, b = t;
            for (const auto& p : corners) {
                l = std::min(l, p.first), r = std::max(r, p.first);
                t = std::min(t, p.second), b = std::max(b, p.second);
            }
            out.push_back({l, t, r - l, b - t});
        }
        return out;
    }
    // One tick of the owner: the hover id cleared, the box's update, then its drawing.
    template <typename Box>
    static void Tick(Box& box) {
        g_iHoverControlId = 0;
        box.Update();
        box.Render();
    }

    test_support::ScopedTexts m_Texts;
    std::map<int, GuildMarkSlot> m_SavedMarks;
    std::string m_SavedHeroName;
    int16_t m_SavedHeroGuild = -1;
};

}  // namespace classic_test
