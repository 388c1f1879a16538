// A caped hero walking on the sample world under a real OpenGL context: its cape is made on the first
// draw, hangs at the hero wherever it walks, and moves from one picture to the next while the body
// holds still; an uncaped character beside it stays the same.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "characters/character_actions.h"
#include "characters/character_cloth.h"
#include "characters/character_passes.h"
#include "characters/cloth/physics_cloth.h"
#include "characters/path_finder.h"
#include "characters/path_following.h"
#include "picture_fixture.h"

namespace chartest {
namespace {

constexpr int kDarkClass = 4;  // the base class whose cape has the shoulder pieces

class CapePicture : public CharacterPicture {
protected:
    void SetUp() override {
        CharacterPicture::SetUp();
        if (!window) return;
        InitPathFinder();
        // The shoulder pieces' texture, as the start-up loader registers it.
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(30549, "Data\\Monster\\iui06.jpg", GL_NEAREST, GL_CLAMP_TO_EDGE));
    }
    CHARACTER& Dressed(int index, int tileX, int tileY, uint8_t classByte) {
        CHARACTER& c = Place(index, MODEL_PLAYER, tileX, tileY, 0.0f);
        c.Object.Kind = 1;
        c.Class = classByte;
        c.BodyPart[1].Type = kHelmModel;
        c.BodyPart[2].Type = kArmourModel;
        c.BodyPart[3].Type = kPantsModel;
        c.Wing.Type = -1;
        return c;
    }
    // One logic tick of a walking hero: the walk of the path (the hero's own module drives it in the
    // game), then every character's animation.
    static void WalkTick(CHARACTER& hero) {
        if (hero.Moving) {
            SetCharacterWalkAction(&hero);
            if (FollowPath(&hero, true)) {
                hero.Moving = 0;
                SetCharacterStandAction(&hero);
            }
            MoveCharacterForward(&hero);
        }
        MoveCharacters();
    }
    // Pixels that differ between two pictures, as (column, row) pairs.
    static std::vector<std::array<int, 2>> Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        std::vector<std::array<int, 2>> out;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
                if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 24)
                    out.push_back({{x, y}});
            }
        return out;
    }
};

TEST_F(CapePicture, CapeHangsAtTheWalkingHeroAndMovesBetweenPictures) {
    const int tx = 130, ty = 110;
    CHARACTER& hero = Dressed(0, tx, ty, kDarkClass);
    CHARACTER& plain = Dressed(1, tx - 2, ty + 2, 0);  // a first-step class of base 0 wears no cape
    SetAction(&plain.Object, 0);
    ASSERT_TRUE(FindPathTo(tx, ty, tx + 3, ty, &hero.Path, 0.0f, 2));
    hero.Moving = 1;
    const float cx = (tx + 1.5f) * 100.0f, cy = (ty + 0.5f) * 100.0f;

    const float start[2] = {hero.Object.Position[0], hero.Object.Position[1]};
    MoveCharacters();
    Draw(cx, cy);  // the first draw makes the cape
    ASSERT_NE(hero.Object.Cloths, nullptr);
    EXPECT_EQ(hero.Object.ClothCount, 3);
    EXPECT_EQ(plain.Object.Cloths, nullptr);
    // The cape's fixed row hangs from the head bone, so it goes where the hero walks.
    auto capeTop = [&](float out[2]) {
        CPhysicsCloth* cloth = GetObjectCloth(&hero.Object, 0);
        out[0] = out[1] = 0.0f;
        for (int c = 0; c < cloth->GetColumns(); ++c)
            for (int i = 0; i < 2; ++i) out[i] += cloth->GetVertices()[c].GetPosition()[i] / cloth->GetColumns();
    };
    float topBefore[2];
    capeTop(topBefore);
    EXPECT_NEAR(topBefore[0], start[0], 50.0f);
    EXPECT_NEAR(topBefore[1], start[1], 50.0f);
    for (int t = 0; t < 12; ++t) {
        WalkTick(hero);
        Draw(cx, cy);
    }
    const float walked = hero.Object.Position[0] - start[0];
    EXPECT_GT(walked, 100.0f);
    ASSERT_NE(GetObjectCloth(&hero.Object, 0), nullptr);
    float topAfter[2];
    capeTop(topAfter);
    // It hangs at the hero's back, a little behind the hero's centre.
    EXPECT_NEAR(topAfter[0], hero.Object.Position[0], 90.0f);
    EXPECT_NEAR(topAfter[1], hero.Object.Position[1], 90.0f);
    EXPECT_GT(topAfter[0] - topBefore[0], 40.0f);

    // Between two pictures without a logic tick the bodies hold their pose; only the cape steps.
    const std::vector<uint8_t> first = Draw(cx, cy);
    const std::vector<uint8_t> second = Draw(cx, cy);
    const std::vector<uint8_t> third = Draw(cx, cy);
    float hx, hy, px, py;
    ToScreen(hero.Object.Position[0] - cx, hero.Object.Position[1] - cy, 100.0f, hx, hy);
    ToScreen(plain.Object.Position[0] - cx, plain.Object.Position[1] - cy, 100.0f, px, py);
    int nonBlack = 0;
    for (size_t i = 0; i < first.size(); i += 4) nonBlack += first[i] + first[i + 1] + first[i + 2] > 30;
    EXPECT_GT(nonBlack, kWidth * kHeight / 2);  // the ground is drawn
    for (const auto& pair : {std::make_pair(&first, &second), std::make_pair(&second, &third)}) {
        const auto changed = Changed(*pair.first, *pair.second);
        EXPECT_GT(changed.size(), 10u);
        int nearHero = 0, nearPlain = 0;
        for (const auto& p : changed) {
            const float dx = p[0] - hx, dy = p[1] - hy;
            nearHero += dx * dx + dy * dy <= 60.0f * 60.0f;
            const float ex = p[0] - px, ey = p[1] - py;
            nearPlain += ex * ex + ey * ey <= 40.0f * 40.0f;
        }
        EXPECT_EQ(nearHero, static_cast<int>(changed.size()));  // nothing changes away from the hero
        EXPECT_EQ(nearPlain, 0);
    }

    // Without its cape the hero's pictures stay the same too: the change above is the cape's.
    hero.Class = 0;
    DeleteCharacterCloth(&hero, &hero.Object, nullptr);
    const std::vector<uint8_t> bare = Draw(cx, cy);
    EXPECT_EQ(hero.Object.Cloths, nullptr);
    EXPECT_TRUE(Changed(bare, Draw(cx, cy)).empty());
    EXPECT_GT(Changed(bare, third).size(), 10u);  // and the cape showed
}

}  // namespace
}  // namespace chartest
