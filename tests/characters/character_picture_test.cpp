// A dressed hero and a few monsters animating on the sample world under a real OpenGL context: two
// pictures some frames apart differ where the characters stand, and only there.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "characters/character_actions.h"
#include "assets/monster_models.h"
#include "characters/character_passes.h"
#include "picture_fixture.h"

namespace chartest {
namespace {

TEST_F(CharacterPicture, CharactersAnimateWhereTheyStandAndNowhereElse) {
    const int tx = 130, ty = 110;
    CHARACTER& hero = Place(0, MODEL_PLAYER, tx, ty, 0.0f);
    hero.Object.Kind = 1;
    hero.BodyPart[1].Type = kHelmModel;
    hero.BodyPart[2].Type = kArmourModel;
    hero.BodyPart[3].Type = kPantsModel;
    hero.Weapon[0].Type = 1140;
    hero.Weapon[0].LinkBone = 4;  // the right arm
    SetAction(&hero.Object, 38);  // a strike: the sample skeleton's stands barely breathe
    const int monsters[3][2] = {{tx - 2, ty + 1}, {tx + 2, ty + 1}, {tx, ty - 2}};
    for (int i = 0; i < 3; ++i) {
        CHARACTER& m = Place(10 + i, MODEL_MONSTER_FIRST, monsters[i][0], monsters[i][1], 90.0f * i);
        m.Object.Kind = 2;
        SetAction(&m.Object, 1 + i % 2);
    }
    const float cx = (tx + 0.5f) * 100.0f, cy = (ty + 0.5f) * 100.0f;
    MoveCharacters();
    // One frame first, so both pictures start from the render state a frame leaves behind.
    Draw(cx, cy);
    const std::vector<uint8_t> before = Draw(cx, cy);
    for (int t = 0; t < 5; ++t) MoveCharacters();
    const std::vector<uint8_t> after = Draw(cx, cy);

    // Each character's screen spot: a circle around its middle wide enough for its limbs, weapon and shadow.
    std::vector<std::array<float, 2>> spots;
    for (int index : {0, 10, 11, 12}) {
        const OBJECT& o = g_Characters[index].Object;
        ASSERT_EQ(o.Visible, 1) << index;
        float sx, sy;
        ToScreen(o.Position[0] - cx, o.Position[1] - cy, 100.0f, sx, sy);
        spots.push_back({{sx, sy}});
    }
    constexpr float kRadius = 56.0f;
    std::vector<int> changedAt(spots.size(), 0);
    int changedOutside = 0, nonBlack = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
            nonBlack += after[i] + after[i + 1] + after[i + 2] > 30;
            const bool changed = std::abs(before[i] - after[i]) + std::abs(before[i + 1] - after[i + 1]) +
                                     std::abs(before[i + 2] - after[i + 2]) > 24;
            if (!changed) continue;
            bool inside = false;
            for (size_t s = 0; s < spots.size(); ++s) {
                const float dx = x - spots[s][0], dy = y - spots[s][1];
                if (dx * dx + dy * dy <= kRadius * kRadius) {
                    ++changedAt[s];
                    inside = true;
                }
            }
            changedOutside += inside ? 0 : 1;

        }
    EXPECT_GT(nonBlack, kWidth * kHeight / 2);  // the ground is drawn
    for (size_t s = 0; s < spots.size(); ++s) EXPECT_GT(changedAt[s], 10) << "character " << s;
    EXPECT_EQ(changedOutside, 0);
}

}  // namespace
}  // namespace chartest
