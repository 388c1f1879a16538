// A hero with wings and a sword in the town's safe zone under a real OpenGL context: the sword is
// drawn on the back beside the wings; out of the safe zone it is back in the hand, away from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "picture_fixture.h"

namespace chartest {
namespace {

constexpr int kBackBones = 50;
constexpr int kPicSword = 1140;
constexpr int kPicWing = 7281;

// A still skeleton of root bones: the back bone 47 behind the shoulders, the right hand 33 out front.
std::vector<uint8_t> BackSkeleton() {
    ModelSource m;
    m.Name = "BackSkeleton";
    m.Actions.assign(300, ModelSource::Action{});
    for (ModelSource::Action& a : m.Actions) a.KeyCount = 1;
    for (int b = 0; b < kBackBones; ++b) {
        ModelSource::Bone bone;
        bone.Name = "Bone" + std::to_string(b);
        std::array<float, 3> at = {{0, 0, 80}};
        if (b == 47) at = {{0, -25, 120}};
        if (b == 33) at = {{110, 80, 80}};
        bone.Positions.assign(300, {at});
        bone.Rotations.assign(300, {{{0, 0, 0}}});
        m.Bones.push_back(bone);
    }
    return WriteModelFile(m, 10);
}

struct Blob {
    int count = 0;
    float x = 0, y = 0;
};

// The pixels of the red sword or of the magenta wings, and their centre.
Blob Find(const std::vector<uint8_t>& p, bool magenta) {
    Blob b;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t* px = &p[(static_cast<size_t>(y) * kWidth + x) * 4];
            // The light washes the wings' colour towards white: green stays well below red and blue.
            const bool wing = px[0] > 150 && px[2] > 150 && px[1] + 40 < std::min(px[0], px[2]);
            const bool sword = px[0] > 150 && px[1] < px[0] / 3 && px[2] < px[0] / 3;
            if (magenta ? !wing : !sword) continue;
            ++b.count;
            b.x += static_cast<float>(x);
            b.y += static_cast<float>(y);
        }
    if (b.count) b.x /= static_cast<float>(b.count), b.y /= static_cast<float>(b.count);
    return b;
}

float Distance(const Blob& a, const Blob& b) { return std::hypot(a.x - b.x, a.y - b.y); }

class BackPartsPicture : public CharacterPicture {
protected:
    void SetUp() override {
        CharacterPicture::SetUp();
        if (!window) return;
        const std::string run = SampleRunDir();
        WriteColour(run + "/Data/Player/picsword.OZT", 250, 20, 20);
        WriteColour(run + "/Data/Player/picwing.OZT", 250, 20, 250);
        // Parts with a bone of their own, so that they follow the bone they hang on.
        const float zero[3] = {0, 0, 0}, blade[3] = {10, 10, 10}, wing[3] = {30, 30, 30};
        ASSERT_TRUE(Load(MODEL_PLAYER, BackSkeleton()));
        ASSERT_TRUE(Load(kPicSword, WriteModelFile(MakeStillBoxModel("PicSword", zero, blade, "picsword.tga"), 10)));
        ASSERT_TRUE(Load(kPicWing, WriteModelFile(MakeStillBoxModel("PicWing", zero, wing, "picwing.tga"), 10)));
        for (int m : {kPicSword, kPicWing}) g_LoadData.OpenTexture(m, "Player\\", GL_REPEAT, GL_NEAREST);
    }
    CHARACTER& Hero(int tx, int ty) {
        CHARACTER& c = Place(0, MODEL_PLAYER, tx, ty, 0.0f);
        c.Object.Kind = 1;
        for (CharacterPart& p : c.BodyPart) p.Type = -1;
        c.Weapon[0].Type = kPicSword;
        c.Weapon[0].LinkBone = 33;
        c.Weapon[1].Type = -1;
        c.Wing.Type = kPicWing;
        c.Helper.Type = -1;
        return c;
    }
};

TEST_F(BackPartsPicture, InTheSafeZoneTheSwordHangsOnTheBackBesideTheWings) {
    const int tx = 130, ty = 110;
    Blob swords[2], wings[2];
    float back[2], hand[2];
    for (int safe = 1; safe >= 0; --safe) {
        // The town's safe zone is a bit of the ground's attributes under the hero.
        g_TerrainAttribute[ty * 256 + tx] = static_cast<uint8_t>(safe);
        CHARACTER& hero = Hero(tx, ty);
        ASSERT_EQ(hero.SafeZone, safe);
        const float cx = hero.Object.Position[0], cy = hero.Object.Position[1], z = hero.Object.Position[2];
        ToScreen(0, -25, z + 120, back[0], back[1]);
        ToScreen(110, 80, z + 80, hand[0], hand[1]);
        MoveCharacters();
        const std::vector<uint8_t> picture = Draw(cx, cy);
        swords[safe] = Find(picture, false);
        wings[safe] = Find(picture, true);
        EXPECT_GT(swords[safe].count, 20) << safe;
        EXPECT_GT(wings[safe].count, 50) << safe;
    }
    const Blob backBone{1, back[0], back[1]}, handBone{1, hand[0], hand[1]};
    // The wings hang on the back bone either way.
    for (const Blob& w : wings) EXPECT_LT(Distance(w, backBone), 12.0f);
    // In the safe zone the sword lies on the back beside them; outside it is in the hand.
    EXPECT_LT(Distance(swords[1], backBone), 16.0f);
    EXPECT_LT(Distance(swords[0], handBone), 8.0f);
    EXPECT_GT(Distance(swords[0], backBone), 40.0f);
}

}  // namespace
}  // namespace chartest
