// The result boxes of the two castle events: their frame, the OK button below the match's result
// lines, drawn as the match's answer opens them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "support/text_recorder.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/msgbox_mng.h"
#include "world_behaviours/castle_event_systems.h"
#include "world_behaviours/match_event.h"

namespace {

using framework_test::Quad;

constexpr double kLineHeight = 12;  // a line of the result's fonts

class CastleResultBoxes : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        m_pSavedMatch = g_pCurrentMatch;
    }
    // The pointer is put back here as well as at the end of the test, because a failed ASSERT
    // leaves the test early.
    void TearDown() override {
        Boxes()->DeleteAllMsgBoxes();
        g_pCurrentMatch = m_pSavedMatch;
        framework_test::FrameworkTest::TearDown();
    }
    CSBaseMatch* m_pSavedMatch = nullptr;
};

TEST_F(CastleResultBoxes, SixStripsAndTheOkButtonBelowTheResultLines) {
    const struct {
        int kind;
        std::unique_ptr<CSBaseMatch> match;
    } cases[] = {{255, std::make_unique<VORN3B::CNewBloodCastleSystem>()},
                 {254, std::make_unique<VORN3B::CNewChaosCastleSystem>()}};
    textrec::Install();  // the fixture's tear-down ends it
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        g_pCurrentMatch = c.match.get();
        const uint8_t record[24] = {};
        c.match->ReceiveMatchResult(c.kind, 1, record, sizeof record, 1);
        VORN3B::CNewUIMessageBoxBase* box = Boxes()->GetCurrentMsgBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetX(), 205);
        EXPECT_EQ(box->GetY(), 100);
        EXPECT_EQ(box->GetWidth(), 230);
        EXPECT_EQ(box->GetHeight(), 207);

        // Both recorders are emptied so that the counts below hold just what this one Render
        // draws.
        textrec::Texts().clear();
        glrec::Clear();
        box->Render();
        const std::vector<Quad> quads = framework_test::RecordedQuads();
        // The recorder keeps texture names as doubles, so the texture number is first turned into
        // its recorded name and then compared.
        const auto drawn = [&quads](int texture) {
            std::vector<Quad> out;
            const double name = framework_test::TextureName(texture);
            std::copy_if(quads.begin(), quads.end(), std::back_inserter(out),
                         [name](const Quad& q) { return q.texture == name; });
            return out;
        };
        EXPECT_EQ(drawn(31320).size(), 6u);
        const std::vector<Quad> bottom = drawn(31321), ok = drawn(31323);
        ASSERT_EQ(bottom.size(), 1u);
        // The bottom piece starts under a 67-unit top and six strips of 15: 100 + 67 + 90 = 257.
        // The OK button begins at the same height, 100 + 157, and its left edge lies 27 left of
        // the box's middle: 205 + 115 - 27 = 293.
        EXPECT_NEAR(bottom[0].y, 100 + 67 + 6 * 15, 0.01);
        ASSERT_EQ(ok.size(), 1u);
        EXPECT_NEAR(ok[0].x, 205 + 115 - 27, 0.01);
        EXPECT_NEAR(ok[0].y, 100 + 157, 0.01);
        EXPECT_EQ(textrec::Texts().size(), 5u);
        // A line's recorded y is its top, so its height is added before it is held against the
        // button's upper edge.
        for (const textrec::Text& line : textrec::Texts()) {
            EXPECT_LE(line.y + kLineHeight, ok[0].y) << line.text;
        }
        // The box goes before the next match answers, so the next current box is the new one.
        Boxes()->DeleteAllMsgBoxes();
    }
    // The matches die with the cases array at the end of the test, so the global must let go of
    // them first.
    g_pCurrentMatch = m_pSavedMatch;
}

}  // namespace
