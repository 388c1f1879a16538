// The effect families the running client registers at start-up, reached through the lower layers' upcall.
#include <gtest/gtest.h>

#include <vector>

#include "app/client_hooks.h"
#include "assets/upcalls.h"
#include "data/object_records.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_types.h"
#include "effects/effect_update.h"
#include "platform/gl_api.h"

namespace {

// Checks that InstallClientHooks registers a body for the listed effect type numbers, and that two
// of those types behave as expected once spawned. The list tests only look numbers up with
// FindEffectTypeBody. The last two go further: SpawnEffect fills a record in the shared
// g_EffectPool, and UpdateEffect advances it one tick per call. They read slot 0 directly, which
// relies on SetUp having emptied the pool first.
class EffectFamilies : public ::testing::Test {
protected:
    void SetUp() override {
        platform::LoadNullGlApi();
        InstallClientHooks();
        for (OBJECT& o : g_EffectPool) o.Live = 0;
    }
    void TearDown() override {
        // The pool is global and outlives the fixture, so spawned records are cleared here rather
        // than left for whichever test runs next.
        for (OBJECT& o : g_EffectPool) o.Live = 0;
    }
};

TEST_F(EffectFamilies, EveryArrowStoneAndDebrisTypeHasItsBodiesAfterStartUp) {
    // Gaps in this run are covered elsewhere: 275, 283 and 290 to 293, for instance, are in the
    // spell and aura list.
    const int types[] = {235, 236, 237, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270, 271,
                         272, 273, 274, 276, 277, 278, 279, 280, 281, 282, 284, 285, 289, 294, 295, 296, 297,
                         298, 299, 300, 312, 313, 317, 318, 319, 320, 321, 322, 324, 325, 326, 327, 328, 329,
                         330, 331, 332, 335, 352, 353, 354, 355, 356, 357, 358, 359, 360, 361, 362, 367, 415,
                         416, 487, 509};
    // EXPECT rather than ASSERT lets the loop continue, so one run names each number that has no
    // body.
    for (int type : types) EXPECT_NE(FindEffectTypeBody(type), nullptr) << type;
}

TEST_F(EffectFamilies, GroundCircleFireAndMeteorTypesHaveTheirBodiesAfterStartUp) {
    // Type 32090 is also spawned and stepped in the flame stream test below.
    const int types[] = {228,   229,   230,   232,   234,   32071, 32072, 32077, 32089,
                         32090, 32091, 32140, 32141, 32142, 32143, 32144, 32146, 32149};
    for (int type : types) EXPECT_NE(FindEffectTypeBody(type), nullptr) << type;
}

TEST_F(EffectFamilies, EverySpellSkillLinkAuraAndGroundMarkTypeHasItsBodiesAfterStartUp) {
    const int types[] = {217, 218, 219, 220, 221, 222, 224, 238, 239, 240, 241, 242, 243, 275, 283, 290, 291,
                         292, 293, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 314, 315, 316, 363,
                         364, 365, 366, 371, 380, 388, 389, 391, 392, 393, 394, 395, 396, 397, 398, 399, 400,
                         402, 607, 608, 32039, 32049, 32050, 32054, 32066, 32117, 32119, 32131, 32134, 32135,
                         32215, 32217, 32226, 32230, 32240, 32264, 32271, 32278, 32279, 32289, 32291, 32369,
                         32374, 32376, 32377, 32378, 32379, 32380, 32393, 32402, 32431};
    for (int type : types) EXPECT_NE(FindEffectTypeBody(type), nullptr) << type;
}

TEST_F(EffectFamilies, SummonShatteredBodyIceStoneAuraAndLaterWorldTypesHaveTheirBodiesAfterStartUp) {
    std::vector<int> types;
    // Both ends count, so this gives 116 numbers less the five skipped, or 111. Of those five, 487
    // and 509 are in the arrow list and 506 is in the energy ball list.
    for (int type = 421; type <= 536; ++type)
        if (type != 487 && type != 494 && type != 503 && type != 506 && type != 509) types.push_back(type);
    // 551 and 552 are left out of this run because the boss and boomerang test looks them up.
    for (int type : {547, 548, 549, 550, 553, 554, 582}) types.push_back(type);
    for (int type = 565; type <= 573; ++type) types.push_back(type);
    for (int type : types) EXPECT_NE(FindEffectTypeBody(type), nullptr) << type;
}

TEST_F(EffectFamilies, BossSwordStrikeAndBoomerangTypesHaveTheirBodiesAfterStartUp) {
    for (int type : {542, 543, 544, 545, 546, 551, 552}) EXPECT_NE(FindEffectTypeBody(type), nullptr) << type;
}

TEST_F(EffectFamilies, FestivalFigureAndFireworkTypesHaveTheirBodiesAfterStartUp) {
    const int types[] = {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 249,
                         250, 251, 252, 253, 254, 255, 32211, 32212, 32404, 32405, 32406};
    for (int type : types) EXPECT_NE(FindEffectTypeBody(type), nullptr) << type;
}

TEST_F(EffectFamilies, EnergyBallMonkStrikeAndLaterClassSkillTypesHaveTheirBodiesAfterStartUp) {
    // 495, 496 and 498 to 501 also fall inside the 421 to 536 run above, so they are looked up
    // twice.
    const int types[] = {216, 223, 495, 496, 498, 499, 500, 501, 506, 588,
                         589, 590, 591, 592, 596, 32280, 32466, 32468, 32469};
    for (int type : types) EXPECT_NE(FindEffectTypeBody(type), nullptr) << type;
}

TEST_F(EffectFamilies, MonkCatapultEarlyAndSpecialWorldTypesHaveTheirBodiesAfterStartUp) {
    std::vector<int> types = {593,  594,  595,  32429, 597,  32238, 598,  599,  350,   351,  9,     176,
                              181,  182,  189,  191,   200,  687,   1108, 1109, 2673,  2674, 3705,  31764,
                              32002, 32368, 368, 369,  370,  372,   379,  381,  401,   403,  333,   334,  674};
    // Each pair is a first and last number, both included: {61, 64} adds 61, 62, 63 and 64. The
    // gap between 414 and 417 is filled by 415 and 416 in the arrow list.
    const int ranges[][2] = {{61, 64}, {336, 347}, {373, 378}, {404, 414}, {417, 420}, {601, 606}, {9511, 9513}};
    for (const auto& range : ranges)
        for (int type = range[0]; type <= range[1]; ++type) types.push_back(type);
    for (int type : types) EXPECT_NE(FindEffectTypeBody(type), nullptr) << type;
}

// The monster's stream of fire, made through the call the characters' attack code makes, stands and lives 20 ticks.
TEST_F(EffectFamilies, FlameStreamMadeByTheCharacterCodeStandsStillItsTwentyTicks) {
    const float at[3] = {3000.0f, 3000.0f, 0.0f}, angle[3] = {0.0f, 0.0f, 0.0f}, light[3] = {1.0f, 1.0f, 1.0f};
    SpawnEffect(32090, at, angle, light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
    OBJECT* stream = &g_EffectPool[0];
    // Stops the test if nothing was spawned, since the checks below would otherwise read a dead
    // record.
    ASSERT_TRUE(stream->Live);
    EXPECT_EQ(EffectLifeTime(stream), 20);
    // The record carries this velocity but does not travel by it. Applied on each of the 19
    // updates, it would have taken y from 3000 to 2050, yet y is still 3000 below.
    EXPECT_FLOAT_EQ(EffectVelocity(stream)[1], -50.0f);
    // Nineteen updates use up all but one of the 20 ticks. The stream must still be live here, and
    // the twentieth update ends it.
    for (int i = 0; i < 19; ++i) UpdateEffect(stream, 0);
    EXPECT_TRUE(stream->Live);
    EXPECT_FLOAT_EQ(stream->Position[1], 3000.0f);
    UpdateEffect(stream, 0);
    EXPECT_FALSE(stream->Live);
}

TEST_F(EffectFamilies, CrossbowBoltMadeByTheCharacterCodeFliesSeventyAUnitsATick) {
    const float at[3] = {3000.0f, 3000.0f, 0.0f}, angle[3] = {0.0f, 0.0f, 0.0f}, light[3] = {1.0f, 1.0f, 1.0f};
    SpawnEffect(267, at, angle, light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
    OBJECT* bolt = &g_EffectPool[0];
    ASSERT_TRUE(bolt->Live);
    EXPECT_EQ(EffectLifeTime(bolt), 30);
    // Reads y after the spawn instead of assuming 3000, so only the movement of the single update
    // is measured.
    const float y = bolt->Position[1];
    UpdateEffect(bolt, 0);
    // With a zero angle the bolt flies towards lower y. The tolerance leaves room for float
    // rounding, as neighbouring values near 3000 are about 0.00024 apart.
    EXPECT_NEAR(bolt->Position[1], y - 70.0f, 0.01f);
}

}  // namespace
