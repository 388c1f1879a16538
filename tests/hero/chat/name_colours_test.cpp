// Name-label colours by relation kind, as the packed values the text renderer takes.
#include <gtest/gtest.h>

#include "hero/chat/name_colours.h"

namespace {

TEST(NameColours, EachRelationKindTakesItsTextAndBackground) {
    const struct {
        unsigned char kind;
        uint32_t text, back;
    } cases[] = {
        {0, 0xFFFFE6E6u, 0x96321E0Au}, {2, 0xFF001EFFu, 0x96000000u},   {8, 0xFF001EFFu, 0x96000000u},
        {1, 0xFF00FFC8u, 0x96503214u}, {3, 0xFF00FFC8u, 0x96503214u},   {4, 0xFF00FFC8u, 0x96503214u},
        {255, 0xFF00FFC8u, 0x96503214u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetNameColorByType(c.kind), c.text) << int(c.kind);
        EXPECT_EQ(GetNameBackColorByType(c.kind), c.back) << int(c.kind);
    }
}

}  // namespace
