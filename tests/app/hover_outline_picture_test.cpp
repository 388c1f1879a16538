// A monster under the cursor is outlined in the drawn frame: hero control's picking answer reaches the
// character pass, whose outline brightens a rim around that monster and nothing else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "characters/character_actions.h"
#include "assets/monster_models.h"
#include "characters/character_passes.h"
#include "characters/picture_fixture.h"
#include "hero/hero_control.h"

namespace chartest {
namespace {

TEST_F(CharacterPicture, AMonsterUnderTheCursorIsOutlinedAndNoOtherIs) {
    const int tx = 130, ty = 110;
    CHARACTER& hovered = Place(10, MODEL_MONSTER_FIRST, tx - 2, ty, 0.0f);
    hovered.Object.Kind = 2;
    CHARACTER& other = Place(11, MODEL_MONSTER_FIRST, tx + 2, ty, 0.0f);
    other.Object.Kind = 2;
    const float cx = (tx + 0.5f) * 100.0f, cy = (ty + 0.5f) * 100.0f;
    MoveCharacters();
    const int savedCharacter = g_SelectedCharacter, savedNpc = g_SelectedNpc;
    g_SelectedCharacter = g_SelectedNpc = -1;
    Draw(cx, cy);  // the render state a frame leaves behind
    const std::vector<uint8_t> plain = Draw(cx, cy);
    g_SelectedCharacter = 10;
    const std::vector<uint8_t> outlined = Draw(cx, cy);
    g_SelectedCharacter = savedCharacter;
    g_SelectedNpc = savedNpc;

    float hx, hy, ox, oy;
    ToScreen(hovered.Object.Position[0] - cx, hovered.Object.Position[1] - cy, 100.0f, hx, hy);
    ToScreen(other.Object.Position[0] - cx, other.Object.Position[1] - cy, 100.0f, ox, oy);
    constexpr float kRadius = 56.0f;
    int brighterNearHovered = 0, changedNearOther = 0, changedElsewhere = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
            const int before = plain[i] + plain[i + 1] + plain[i + 2];
            const int after = outlined[i] + outlined[i + 1] + outlined[i + 2];
            if (std::abs(after - before) <= 24) continue;
            const float dh = (x - hx) * (x - hx) + (y - hy) * (y - hy);
            const float d2 = (x - ox) * (x - ox) + (y - oy) * (y - oy);
            if (dh <= kRadius * kRadius)
                brighterNearHovered += after > before;
            else if (d2 <= kRadius * kRadius)
                ++changedNearOther;
            else
                ++changedElsewhere;
        }
    EXPECT_GT(brighterNearHovered, 8);  // the additive rim (16 pixels at this size)
    EXPECT_EQ(changedNearOther, 0);
    EXPECT_EQ(changedElsewhere, 0);
}

}  // namespace
}  // namespace chartest
