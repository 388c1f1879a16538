// The match each event world gets on entry, and none elsewhere.
#include <gtest/gtest.h>

#include "world_behaviours/match_event.h"

namespace {

// Each case builds a match on top of an existing one, so the table covers both a replacement and a
// removal: world 18 must turn DevilSquare into ChaosCastle, and world 0 must leave a null pointer.
TEST(MatchEvent, EachEventWorldGetsItsMatchAndTheOldOneGoes) {
    const struct {
        int world;
        bool has;
        MatchKind kind;
    } cases[] = {{9, true, MatchKind::DevilSquare},   {11, true, MatchKind::BloodCastle},
                 {17, true, MatchKind::BloodCastle},  {52, true, MatchKind::BloodCastle},
                 {18, true, MatchKind::ChaosCastle},  {53, true, MatchKind::ChaosCastle},
                 {45, true, MatchKind::CursedTemple}, {50, true, MatchKind::CursedTemple},
                 {65, true, MatchKind::DoppelGanger}, {68, true, MatchKind::DoppelGanger},
                 {40, true, MatchKind::Tournament},   {0, false, {}},
                 {10, false, {}},                     {44, false, {}},
                 {69, false, {}},                     {24, false, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        // Without this first match, a null pointer after world 0 would prove nothing, as there
        // would have been none to remove.
        CreateMatchEvent(9);  // a match to replace
        CreateMatchEvent(c.world);
        ASSERT_EQ(g_pCurrentMatch != nullptr, c.has);
        if (c.has) {
            EXPECT_EQ(g_pCurrentMatch->GetKind(), c.kind);
            // A new match reports -1, the same time left that Init() restores.
            EXPECT_EQ(g_pCurrentMatch->GetTimeLeft(), -1);
        }
    }
    DestroyMatchEvent();
    EXPECT_EQ(g_pCurrentMatch, nullptr);
}

}  // namespace
