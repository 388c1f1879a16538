// Back parts: which hand weapons go on the back where, the ammunition that always hangs there, the
// event weapons of the blood worlds, wings, capes and the mount, placed on the body's bones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/passes/back_parts.h"
#include "characters/character_render.h"
#include "characters/passes/worn_part_render.h"
#include "characters/render_effects_fixture.h"

namespace fxtest {
namespace {

// Dresses a player body with weapons, wings and a mount, draws its back parts and compares the
// recorded draws with short strings such as 1140 on 47. The fixture's body c is shared by the rows
// of a table, so each row sets the fields it depends on before Render clears the recordings and
// draws again. Drawn then turns each recorded placement back into a bone number and an offset.
// Most expectations are whole lists, so they fix the order of the draws as well as their content.
constexpr int kSword = 1140;
constexpr int kBow = 3190;          // a bow, held in the left hand
constexpr int kArrows = 3192;       // ammunition in the left hand
constexpr int kLongBow = 3208;      // a bow that hangs on its own hand record
constexpr int kTrinket = 5500;      // a held part outside the stowable range
constexpr int kFigureWeapon = 3194;
constexpr int kWing = 7281;
constexpr int kFlapper = 7317;
constexpr int kCape = 7331;
constexpr int kMount = 7794;

class BackParts : public RenderEffectsTest {
protected:
    void SetUp() override {
        RenderEffectsTest::SetUp();
        Load(MODEL_PLAYER);
        for (int m : {kSword, kBow, kArrows, kLongBow, kTrinket, kFigureWeapon, kWing, kFlapper, kCape, kMount, 3707, 1156, 3203})
            Load(m, 1);
        // Both hands start empty with type -1, so a test sees only the parts it puts on itself.
        c = &Body(3, MODEL_PLAYER);
        c->Object.Kind = 1;
        c->Weapon[0].Type = c->Weapon[1].Type = -1;
    }
    // The draws as "model held@bone(x,y,z)" (the offset in the bone's frame), "model on bone"
    // (mounted by its placement) or "model turned" (the left copy of a mounted pair).
    std::vector<std::string> Drawn() const {
        std::vector<std::string> out;
        // Offsets are measured from c's position, and the placement below uses c's MonsterType, so
        // this reading only fits draws made for c.
        const float* p = c->Object.Position;
        for (const Draw& d : Draws()) {
            const float rel[3] = {d.origin[0] - p[0], d.origin[1] - p[1], d.origin[2] - p[2]};
            const std::string name = std::to_string(d.model);
            // A part with an offset of its own is named by that offset, and its bone is the
            // parent's x divided by 10: parent x 470 with offset (0,0,15) reads as
            // held@47(0,0,15).
            if (std::fabs(rel[0]) + std::fabs(rel[1]) + std::fabs(rel[2]) > 1e-3f) {
                char s[96];
                std::snprintf(s, sizeof(s), "%s held@%d(%g,%g,%g)", name.c_str(),
                              static_cast<int>(std::lround(d.parent[0] / 10.0f)), rel[0], rel[1], rel[2]);
                out.push_back(s);
                continue;
            }
            float angles[3], move[3];
            GetMountedPlacement(d.model, c->MonsterType, angles, move);
            // A mounted part has its placement's move added to the bone, so the move is taken off
            // first. The result must be a whole number, and y and z must match the move, before
            // the part counts as sitting on that bone.
            const float bone = (d.parent[0] - move[0]) / 10.0f;
            const bool straight = std::fabs(d.parent[1] - move[1]) < 1e-3f && std::fabs(d.parent[2] - move[2]) < 1e-3f &&
                                  std::fabs(bone - std::round(bone)) < 1e-3f;
            // Tested only after the mounted case. A part whose move is zero would read as mounted
            // even when held, so a held part can be told apart only if its model has a move that
            // shows.
            const bool held = std::fabs(d.parent[1]) + std::fabs(d.parent[2]) < 1e-3f;
            if (straight) out.push_back(name + " on " + std::to_string(std::lround(bone)));
            else if (held) out.push_back(name + " held@" + std::to_string(std::lround(d.parent[0] / 10.0f)) + "(0,0,0)");
            else out.push_back(name + " turned");
        }
        return out;
    }
    // Returns the renderer's own answer, whether the hand weapons went on the back. That is
    // separate from what was drawn, which Drawn reports.
    bool Render() {
        Draws().clear();
        Spawns().clear();
        ResetRenderStateCache();
        return RenderCharacterBackParts(c, &c->Object, true);
    }
    CHARACTER* c = nullptr;
};

TEST_F(BackParts, WhatMayBeStowed) {
    // The rows pin the edges: 4720 may be stowed and 4721 may not, 3726 may not and 3727 may. The
    // last three show that the left hand matters too: 5500 is refused alone and beside arrows but
    // accepted beside a bow.
    const struct {
        int left;
        int model;
        bool stowable;
    } cases[] = {
        {-1, 1137, true}, {-1, 4720, true}, {-1, 4721, false}, {-1, 3718, false}, {-1, 3726, false},
        {-1, 3727, true}, {-1, kTrinket, false}, {kBow, kTrinket, true}, {kArrows, kTrinket, false},
    };
    for (const auto& k : cases) {
        c->Weapon[1].Type = static_cast<int16_t>(k.left);
        EXPECT_EQ(CanStowOnBack(c, k.model), k.stowable) << k.left << " " << k.model;
    }
}

TEST_F(BackParts, WhereAndWhenTheHandWeaponsGoOnTheBack) {
    // The answer and the draws can disagree. A lone 5500 in town gives true with nothing drawn, so
    // it is gone from the hand as well, while arrows are drawn on the back even where the answer
    // is false. Action 24 counts as standing in world 7 but not in world 0.
    const struct {
        const char* name;
        int world;
        bool safe;
        int action;
        int right, left;
        bool stowed;
        std::vector<std::string> drawn;
    } cases[] = {
        {"town safe zone", 0, true, 0, kSword, -1, true, {"1140 on 47"}},
        {"outside", 0, false, 0, kSword, -1, false, {}},
        {"resting outside", 0, false, 190, kSword, -1, true, {"1140 on 47"}},
        {"past the rest actions", 0, false, 219, kSword, -1, false, {}},
        {"standing in world 7", 7, false, 24, kSword, -1, true, {"1140 on 47"}},
        {"fighting in world 7", 7, false, 0, kSword, -1, false, {}},
        {"standing in world 0", 0, false, 24, kSword, -1, false, {}},
        {"the right hand's show carries to the left", 0, true, 0, kSword, kTrinket, true, {"1140 on 47", "5500 turned"}},
        {"a lone part that may not be stowed", 0, true, 0, -1, kTrinket, true, {}},
        {"ammunition outside", 0, false, 0, kSword, kArrows, false, {"3192 turned"}},
        {"bow 3208 hangs as a right-hand part", 0, true, 0, -1, kLongBow, true, {"3208 on 47"}},
        {"blood world: nothing is stowed", 11, true, 0, kSword, kArrows, false, {"3192 turned"}},
        {"chaos world: nothing is stowed", 18, true, 0, kSword, -1, false, {}},
    };
    // Saved before the first row and compared after the last, so a change made by any row would
    // show.
    const uint8_t handBone = c->Weapon[0].LinkBone;
    for (const auto& k : cases) {
        g_MapManager.WorldActive = k.world;
        c->SafeZone = k.safe;
        c->Object.CurrentAction = static_cast<uint16_t>(k.action);
        c->Weapon[0].Type = static_cast<int16_t>(k.right);
        c->Weapon[1].Type = static_cast<int16_t>(k.left);
        EXPECT_EQ(Render(), k.stowed) << k.name;
        EXPECT_EQ(Drawn(), k.drawn) << k.name;
    }
    // A stowed weapon is drawn on a copy of the wing record: the hand records keep their bones.
    EXPECT_EQ(c->Weapon[0].LinkBone, handBone);
}

// The sword in the hand is not drawn on the back; 3194 takes its place, although no hand record
// names it.
TEST_F(BackParts, AFigureSkinCarriesItsOwnWeaponInTown) {
    c->Object.Kind = 4;
    c->Object.Skin = 245;
    c->SafeZone = 1;
    c->Weapon[0].Type = kSword;
    EXPECT_TRUE(Render());
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"3194 on 47"}));
}

// The safe zone and the wing would both give a player body something to carry, so the empty result
// comes from the skeleton alone.
TEST_F(BackParts, OnlyThePlayerSkeletonCarriesAnythingOtherBodiesKeepTheirWeaponsInHand) {
    Load(620);
    CHARACTER& m = Body(4, 620);
    m.SafeZone = 1;
    m.Weapon[0].Type = kSword;
    m.Wing.Type = kWing;
    Draws().clear();
    // Nothing went on its back, so its weapons stay in its hands.
    EXPECT_FALSE(RenderCharacterBackParts(&m, &m.Object, true));
    EXPECT_TRUE(Draws().empty());
    m.Weapon[0].LinkBone = 1;
    ResetRenderStateCache();
    RenderCharacter(&m, &m.Object, false);
    bool inHand = false;
    // Looks only for the model, because Drawn measures against c and this is another body.
    for (const Draw& d : Draws()) inHand |= d.model == kSword;
    EXPECT_TRUE(inHand);
}

TEST_F(BackParts, WingsFlapCapesHangAndTheChaosWorldsShowNeither) {
    // Wings are held on bone 47, 15 up, while the cape is mounted on bone 19. A speed of -1 marks
    // the row where nothing is drawn and no speed is checked.
    const struct {
        int wing;
        int action;
        int world;
        float speed;
        std::vector<std::string> drawn;
    } cases[] = {
        {kWing, 0, 0, 0.25f, {"7281 held@47(0,0,15)"}},
        {kWing, 34, 0, 1.0f, {"7281 held@47(0,0,15)"}},
        {kFlapper, 35, 0, 0.5f, {"7317 held@47(0,0,15)"}},
        {kCape, 0, 0, 0.25f, {"7331 on 19"}},
        {kWing, 0, 18, -1.0f, {}},
    };
    for (const auto& k : cases) {
        g_MapManager.WorldActive = k.world;
        // A fresh record for each row keeps the previous row's PlaySpeed from satisfying the
        // check.
        c->Wing = CharacterPart{};
        c->Wing.Type = static_cast<int16_t>(k.wing);
        c->Object.CurrentAction = static_cast<uint16_t>(k.action);
        Render();
        EXPECT_EQ(Drawn(), k.drawn) << k.wing << " " << k.action << " " << k.world;
        if (k.speed > 0.0f) { EXPECT_FLOAT_EQ(c->Wing.PlaySpeed, k.speed) << k.wing << " " << k.action; }
    }
}

TEST_F(BackParts, TheMountSitsOnBone34AndGlowsAboveItsSeat) {
    // The seat shifts from (20,0,0) to (20,-5,20) only when class 6 and armour 5293 come together;
    // the last two rows change one of them each. The glow is always 15 above the seat, so 20
    // becomes 35.
    const struct {
        int baseClass;
        int armour;
        const char* drawn;
        float glow[3];
    } cases[] = {
        {0, -1, "7794 held@34(20,0,0)", {20, 0, 15}},
        {6, 5293, "7794 held@34(20,-5,20)", {20, -5, 35}},
        {6, 5295, "7794 held@34(20,0,0)", {20, 0, 15}},
        {5, 5293, "7794 held@34(20,0,0)", {20, 0, 15}},
    };
    for (const auto& k : cases) {
        c->Class = static_cast<uint8_t>(k.baseClass);
        c->BodyPart[2].Type = static_cast<int16_t>(k.armour);
        c->Helper = CharacterPart{};
        c->Helper.Type = kMount;
        Render();
        EXPECT_EQ(Drawn(), std::vector<std::string>{k.drawn}) << k.baseClass << " " << k.armour;
        EXPECT_FLOAT_EQ(c->Helper.PlaySpeed, 0.5f);
        // Stops the test when the sprite is missing, before the first spawn is read.
        ASSERT_EQ(Count("sprite", 32002), 1);
        EXPECT_EQ(Spawns()[0].at, BoneAt(c->Object, 34, k.glow[0], k.glow[1], k.glow[2]));
        EXPECT_EQ(Spawns()[0].owner, &c->Object);
    }
    // Any other helper is no mount of this renderer.
    c->Helper.Type = 7795;
    Render();
    EXPECT_TRUE(Draws().empty());
    EXPECT_TRUE(Spawns().empty());
}

TEST_F(BackParts, BloodWorldMarksCarryEventWeaponsAndAStaffHeroHidesEveryonesBack) {
    g_MapManager.WorldActive = 13;
    c->Wing.Type = -1;
    // Marks 1 to 3 each bring their own weapon, and marks 0 and 4 bring none.
    const struct {
        int mark;
        std::vector<std::string> drawn;
    } cases[] = {{1, {"3707 on 47"}}, {2, {"1156 on 47"}}, {3, {"3203 on 47"}}, {4, {}}, {0, {}}};
    for (const auto& k : cases) {
        c->MarkKind = static_cast<uint8_t>(k.mark);
        Render();
        EXPECT_EQ(Drawn(), k.drawn) << k.mark;
    }
    // Outside the blood worlds a mark carries nothing.
    g_MapManager.WorldActive = 0;
    c->MarkKind = 1;
    Render();
    EXPECT_TRUE(Drawn().empty());

    g_MapManager.WorldActive = 13;
    // With the staff flag set even the arrows stay hidden, though they are otherwise drawn in
    // every world tried here.
    HeroStaff() = true;
    c->Weapon[1].Type = kArrows;
    c->Wing.Type = kWing;
    c->Helper.Type = kMount;
    EXPECT_FALSE(Render());
    EXPECT_TRUE(Draws().empty());
    EXPECT_TRUE(Spawns().empty());
    HeroStaff() = false;
    // The same body without the flag shows everything, which proves the flag alone hid it. The
    // list also fixes the order: arrows, the weapon of mark 1 set above, wing, mount.
    Render();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"3192 turned", "3707 on 47", "7281 held@47(0,0,15)",
                                                  "7794 held@34(20,0,0)"}));
}

TEST_F(BackParts, TheClassesDualWeaponsGoOnTheBackAsTheirHalves) {
    // The halves need models of their own, since 1169 is never expected among the draws: one in
    // each hand becomes 574 and 575.
    for (int m : {1169, 574, 575}) Load(m, 2);
    c->SafeZone = 1;
    c->Weapon[0].Type = c->Weapon[1].Type = 1169;
    EXPECT_TRUE(Render());
    std::vector<int> models;
    for (const Draw& d : Draws()) models.push_back(d.model);
    std::sort(models.begin(), models.end());  // which half goes with which hand is the class's table
    EXPECT_EQ(models, (std::vector<int>{574, 575}));
}

TEST_F(BackParts, TheRendererDrawsAStowedWeaponOnTheBackAndNotInTheHand) {
    c->Weapon[0].Type = kSword;
    // Bone 33 differs from the back's bone 47, so the string tells where the sword was drawn.
    c->Weapon[0].LinkBone = 33;
    c->Wing.Type = kWing;
    // The order differs as well: the stowed sword comes before the wing, the one in the hand after
    // it, because the back parts are drawn before the hands.
    const struct {
        bool safe;
        std::vector<std::string> drawn;
    } cases[] = {{true, {"1140 on 47", "7281 held@47(0,0,15)"}}, {false, {"7281 held@47(0,0,15)", "1140 held@33(0,0,0)"}}};
    for (const auto& k : cases) {
        c->SafeZone = k.safe;
        Draws().clear();
        ResetRenderStateCache();
        RenderCharacter(c, &c->Object, false);
        std::vector<std::string> parts;
        // Searching backwards from position 0 tests the prefix only, so draws whose text starts
        // with 1129 are left out and the carried parts remain.
        for (const std::string& d : Drawn())
            if (d.rfind("1129", 0) != 0) parts.push_back(d);
        EXPECT_EQ(parts, k.drawn) << k.safe;
    }
}

}  // namespace
}  // namespace fxtest
