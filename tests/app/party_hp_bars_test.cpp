// The party members' health bars of the overlay pass: one shadow, frame and track per member in view
// and a segment per tenth of health, at most ten.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/object_records.h"
#include "data/party_list.h"
#include "hero/interface_overlays.h"
#include "support/gl_recorder.h"

namespace {

TEST(PartyHpBars, MembersInViewGetABarWithOneSegmentPerTenth) {
    const struct {
        int count, index, tenths, quads;
    } cases[] = {{1, 7, 4, 3 + 4},  {1, 7, 10, 3 + 10}, {1, 7, 15, 3 + 10}, {1, 7, 0, 3},
                 {1, -1, 5, 0},     {1, -3, 5, 0},      {1, 400, 5, 0},     {0, 7, 5, 0},
                 {9, 7, 2, 5 * (3 + 2)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.index << " " << c.tenths);
        glrec::Install();
        ClearPartyList();
        for (PARTY_MEMBER& m : g_PartyList) {
            m.characterIndex = c.index;
            m.hpLevel = static_cast<uint8_t>(c.tenths);
        }
        g_iPartyCount = c.count;
        RenderPartyMemberHpBars();
        const long quads = std::count_if(glrec::Calls().begin(), glrec::Calls().end(),
                                         [](const glrec::Call& call) { return call.name == "Begin"; });
        EXPECT_EQ(quads, c.quads);
    }
    ClearPartyList();
    platform::LoadNullGlApi();
}

}  // namespace
