// The object and character records: reset values, key-track sampling, the weapon countdown and the
// range check of the table accessor.
#include <gtest/gtest.h>

#include "character_fixture.h"
#include "characters/passes/decoration_parts.h"

using chartest::CharacterTest;

namespace {

// Checks the records by filling fields with marks, making one call and reading the fields back.
// The reset, key-track and countdown tests build their records locally and need no fixture. The
// last two work on the shared character table and its log, so they run under CharacterTest.
TEST(ObjectRecord, ResetClearsEverythingButTheBuffsAndTheKeyTracks) {
    OBJECT o;
    o.Live = 1;
    o.Type = 1129;
    o.Scale = 2.0f;
    o.Position[2] = 5.0f;
    o.UserMatrix[2][3] = 1.0f;
    o.SkillTarget = 12;
    // Reset leaves the buff and the key below in place, so a record used again still has them
    // until they are removed separately.
    o.Buffs.RegisterBuff(18);
    o.Keys.FloatTracks[EffectKeys::TRACK_B].push_back({0, 1, 0, 1});
    o.Reset();
    EXPECT_EQ(o.Live, 0);
    EXPECT_EQ(o.Type, 0);
    EXPECT_EQ(o.Scale, 0.0f);
    EXPECT_EQ(o.Position[2], 0.0f);
    EXPECT_EQ(o.UserMatrix[2][3], 0.0f);
    EXPECT_EQ(o.SkillTarget, 0);
    EXPECT_TRUE(o.Buffs.IsBuffed(18));
    EXPECT_EQ(o.Keys.FloatTracks[EffectKeys::TRACK_B].size(), 1u);
}

TEST(CharacterRecord, ResetGivesTheResetValues) {
    CHARACTER c;
    c.PKLevel = 6;
    c.Key = 77;
    // A character far into the name: emptying only the first one would not pass.
    c.Name[31] = 'x';
    c.SkillTargetIndex = 3;
    c.EventSkill = 212;
    c.PetItemInfo[1].type = 0;
    c.PetItemInfo[1].level = 40;
    c.Weapon[1].Type = 1200;
    c.Path.StepCount = 4;
    c.SwornRank = 2;
    c.PetCreated = 1;
    c.Object.Live = 1;
    c.Reset();
    EXPECT_EQ(c.PKLevel, 0);
    EXPECT_EQ(c.Key, 0);
    EXPECT_EQ(c.Name[31], 0);
    // Not every reset value is zero: the skill target and the pet types go to -1 and the event
    // skill to 210, so filling the record with zeros is not enough.
    EXPECT_EQ(c.SkillTargetIndex, -1);
    EXPECT_EQ(c.EventSkill, 210);
    for (const PetInfoRecord& p : c.PetItemInfo) {
        EXPECT_EQ(p.type, -1);
        EXPECT_EQ(p.level, 0);
    }
    EXPECT_EQ(c.Weapon[1].Type, 0);
    EXPECT_EQ(c.Path.StepCount, 0);
    EXPECT_EQ(c.SwornRank, 0);
    EXPECT_EQ(c.PetCreated, 0);
    EXPECT_EQ(c.Object.Live, 0);
    EXPECT_EQ(c.GetPetInfo(1), &c.PetItemInfo[1]);
    // Two pet records exist, 0 and 1; the first index past them gives null.
    EXPECT_EQ(c.GetPetInfo(2), nullptr);
}

TEST(EffectKeys, SamplesTheFirstKeyWhoseIntervalHoldsTheTime) {
    EffectKeys k;
    // Overlapping keys: the earlier always wins; its interval holds its start and not its end.
    k.VectorTracks[EffectKeys::TRACK_A].push_back({0.0f, 10.0f, {0, 0, 0}, {10, 20, 30}});
    k.VectorTracks[EffectKeys::TRACK_A].push_back({5.0f, 20.0f, {100, 100, 100}, {250, 250, 250}});
    k.FloatTracks[EffectKeys::TRACK_B].push_back({2.0f, 4.0f, 1.0f, 3.0f});
    const struct {
        float time;
        float want[3];
    } cases[] = {{0.0f, {0, 0, 0}}, {5.0f, {5, 10, 15}}, {10.0f, {150, 150, 150}}, {15.0f, {200, 200, 200}}};
    // Values run linearly from start to end. At 5 both keys hold the time and the first wins,
    // halfway: {5, 10, 15}. At 10 the first has ended and the second is (10 - 5) / 15 = 1/3 along:
    // 100 + 150 / 3 = 150.
    for (const auto& c : cases) {
        float v[3] = {-1, -1, -1};
        k.SampleVectorA(v, c.time);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(v[i], c.want[i]) << c.time;
    }
    // At the end of the last key, before the first, or on an empty track the output keeps its value.
    float v[3] = {7, 8, 9};
    k.SampleVectorA(v, 20.0f);
    k.SampleVectorA(v, -1.0f);
    k.SampleVectorB(v, 1.0f);
    k.SampleVector(v, 1.0f, 2);  // no such track
    EXPECT_EQ(v[0], 7);
    EXPECT_EQ(v[2], 9);
    float f = -1.0f;
    // Halfway between 2 and 4, so halfway from 1 to 3. The two calls after it, at the key's end
    // and on an empty track, must leave this 2 alone.
    k.SampleFloatB(&f, 3.0f);
    EXPECT_FLOAT_EQ(f, 2.0f);
    k.SampleFloatB(&f, 4.0f);
    k.SampleFloatA(&f, 3.0f);
    EXPECT_FLOAT_EQ(f, 2.0f);
    k.Clear();
    k.SampleFloatB(&f, 3.0f);
    EXPECT_FLOAT_EQ(f, 2.0f);
    EXPECT_TRUE(k.VectorTracks[EffectKeys::TRACK_A].empty());
}

TEST(CharacterRecord, LinkedValueCountsDownThenGoes) {
    CHARACTER c;
    EXPECT_FALSE(c.CountDownLinkedValue());  // no holder
    c.SetLinkedValue(5);
    // A value of 2 allows two successful countdowns, 2 to 1 and 1 to 0, and the third finds 0 and
    // drops the holder. Had the 5 stayed, that third call would still succeed.
    c.SetLinkedValue(2);  // replaces the old one
    EXPECT_TRUE(c.HasLinkedValue());
    EXPECT_TRUE(c.CountDownLinkedValue());
    EXPECT_TRUE(c.CountDownLinkedValue());
    EXPECT_TRUE(c.HasLinkedValue());
    EXPECT_FALSE(c.CountDownLinkedValue());  // the count was 0: the holder goes
    EXPECT_FALSE(c.HasLinkedValue());
    EXPECT_EQ(c.LinkedValue, nullptr);
}

TEST_F(CharacterTest, GetCharacterChecksItsIndex) {
    EXPECT_EQ(GetCharacter(0), g_pHero);
    EXPECT_EQ(GetCharacter(400), &g_Characters[400]);  // the spare is a record
    // Record 400 is the last valid one, so 401 is the first outside. 65535 is what -1 becomes in
    // an unsigned 16-bit number, and it must be refused too.
    for (int bad : {-1, 401, 65535}) EXPECT_EQ(GetCharacter(bad), nullptr) << bad;
    EXPECT_NE(Log().find("GetCharacter: record 401 is outside the table"), std::string::npos) << Log();
    EXPECT_NE(Log().find("GetCharacter: record -1 is outside the table"), std::string::npos);
}

TEST_F(CharacterTest, DeleteCharacterMarksClearsTheKindOnlyWithAMarkSprite) {
    CHARACTER& c = g_Characters[3];
    c.MarkKind = 7;
    DeleteCharacterMarks(&c);
    // Without a mark sprite the call leaves the kind as it was.
    EXPECT_EQ(c.MarkKind, 7);
    // The test does not delete these two objects itself; after the call the record must no longer
    // point to either.
    c.MarkSprite = new CSParts();
    c.MarkModel = new CSParts();
    DeleteCharacterMarks(&c);
    EXPECT_EQ(c.MarkKind, 0);
    EXPECT_EQ(c.MarkSprite, nullptr);
    EXPECT_EQ(c.MarkModel, nullptr);
}

}  // namespace
