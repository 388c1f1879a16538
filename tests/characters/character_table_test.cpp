// The character table: set-up values, creation with its spare record, the select slots, lookups and
// the deletion paths.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/bmd_model.h"
#include "character_fixture.h"
#include "fakes/world_modules/characters_calls.h"
#include "characters/character_cloth.h"
#include "characters/cloth/physics_cloth.h"
#include "characters/passes/decoration_parts.h"

using chartest::CharacterTest;
using chartest::MarkCalls;
using chartest::HookCalls;

namespace {

// A model with bones (and actions) for the length of a test.
class ModelShape {
public:
    // Overwrites the counts in the shared model table, not in a copy, so the object must stay in
    // scope for as long as a test sets up characters of that model.
    ModelShape(int model, int bones, int actions) : m_Model(g_ModelTable[model]) {
        m_Bones = m_Model.BoneCount;
        m_Actions = m_Model.ActionCount;
        m_Model.BoneCount = static_cast<int16_t>(bones);
        m_Model.ActionCount = static_cast<int16_t>(actions);
    }
    // Putting the counts back in the destructor also covers a test that a failed ASSERT leaves
    // early; otherwise later tests would see the changed model.
    ~ModelShape() {
        m_Model.BoneCount = m_Bones;
        m_Model.ActionCount = m_Actions;
    }

private:
    BmdModel& m_Model;
    int16_t m_Bones, m_Actions;
};

// Compares whole lines, so the record number has to match too: "DeletePetDarkSpirit 5" is not
// found in "DeletePetDarkSpirit 55".
bool Called(const std::string& line) {
    const std::vector<std::string> calls = HookCalls();
    return std::find(calls.begin(), calls.end(), line) != calls.end();
}

TEST_F(CharacterTest, SetupGivesTheSetUpValues) {
    // Terrain arrays are indexed y * 256 + x, so this is tile (10, 20), the one the character is
    // set up on.
    g_TerrainAttribute[20 * 256 + 10] = 1;  // safe zone
    // All four corners of the tile get the same height, so the middle of the tile is at 120 as
    // well.
    for (int y = 20; y <= 21; ++y)
        for (int x = 10; x <= 11; ++x) g_TerrainHeight[y * 256 + x] = 120.0f;
    CHARACTER& c = g_Characters[5];
    // The record is dirtied first, because a fresh one could hold the expected values by chance;
    // the quest flag, class, buff, options and PK level must all be overwritten.
    c.QuestFlag = 1;
    c.Class = 0x13;
    c.Object.Buffs.RegisterBuff(18);
    c.Weapon[0].Option1 = 1;
    c.BodyPart[3].ExtOption = 1;
    c.PKLevel = 7;
    // The tile is turned into world units at its middle: (10 + 0.5) * 100 = 1050 and (20 + 0.5) *
    // 100 = 2050.
    SetupCharacter(&c, MODEL_PLAYER, 10, 20, 45.0f);
    const OBJECT& o = c.Object;
    EXPECT_EQ(o.Live, 1);
    EXPECT_FLOAT_EQ(o.Position[0], 1050.0f);
    EXPECT_FLOAT_EQ(o.Position[1], 2050.0f);
    EXPECT_FLOAT_EQ(o.Position[2], 120.0f);
    EXPECT_EQ(o.Angle[2], 45.0f);
    EXPECT_EQ(c.PositionX, 10);
    EXPECT_EQ(c.TargetY, 20);
    EXPECT_EQ(c.SafeZone, 1);
    EXPECT_EQ(c.PKLevel, 3);
    EXPECT_EQ(c.DeleteCountdown, -128);
    EXPECT_FLOAT_EQ(o.Scale, 0.9f);
    EXPECT_EQ(o.CurrentAction, 1);
    EXPECT_EQ(o.PriorAction, 1);
    EXPECT_EQ(c.GuildIndex, -1);
    EXPECT_EQ(c.GuildStatus, 255);
    EXPECT_EQ(c.KillSkill, 67);
    EXPECT_EQ(c.SavedSkillSlot, 255);
    EXPECT_EQ(c.MoveSpeed, 10);
    EXPECT_EQ(c.MonsterType, -1);
    EXPECT_EQ(c.TargetIndex, -1);
    EXPECT_EQ(c.EventSkill, 210);
    EXPECT_EQ(c.BehaviourOn, 1);
    EXPECT_FLOAT_EQ(o.UserFloat2, 200.0f);
    EXPECT_FLOAT_EQ(o.OutlineScale, 1.2f);
    EXPECT_EQ(o.HiddenMesh, -1);
    EXPECT_EQ(o.BlendMesh, -1);
    EXPECT_EQ(o.Kind, 1);
    EXPECT_EQ(c.QuestFlag, 0);  // not the hero
    EXPECT_EQ(c.Class, 0);
    EXPECT_FALSE(o.Buffs.IsBuffed(18));
    EXPECT_EQ(c.Weapon[0].Type, -1);
    EXPECT_EQ(c.Weapon[0].Option1, 0);
    for (const CharacterPart& p : c.BodyPart) {
        EXPECT_EQ(p.Type, -1);
        EXPECT_EQ(p.ExtOption, 0);
    }
    EXPECT_EQ(c.Wing.Type, -1);
    EXPECT_EQ(c.Helper.Type, -1);
    EXPECT_EQ(o.BoundingBoxMax[2], 120.0f);
    EXPECT_EQ(c.Weapon[0].LinkBone, 33);  // no row for the player model: the default bones
    EXPECT_EQ(c.Weapon[1].LinkBone, 42);
    EXPECT_TRUE(Called("DeletePetDarkSpirit 5"));

    // Another model: action 0; models 168..174 keep the class; the hero keeps its quest flag.
    g_pHero->QuestFlag = 1;
    // The player model above had its class cleared to 0; model 170 lies in the range that keeps
    // it, so 3 must survive.
    g_pHero->Class = 3;
    SetupCharacter(g_pHero, 170, 0, 0, 0.0f);
    EXPECT_EQ(g_pHero->QuestFlag, 1);
    EXPECT_EQ(g_pHero->Class, 3);
    EXPECT_EQ(g_pHero->Object.CurrentAction, 0);
    EXPECT_EQ(g_pHero->SafeZone, 0);
}

TEST_F(CharacterTest, SetupTakesBoxesAndLinkBonesByModel) {
    const struct {
        int model;
        float minZ, maxX, maxZ;
        int right, left;  // left -1: left as it was (5)
    } cases[] = {
        {612, 0, 50, 80, 33, 42},     {621, 0, 70, 250, 30, 39},  {647, 0, 100, 150, 33, 42},
        {651, 0, 50, 150, 23, -1},    {652, 0, 70, 250, 43, -1},  {656, 0, 50, 150, 39, 39},
        {670, 0, 90, 200, 1, 1},      {768, 50, 100, 150, 33, 42}, {1104, -20, 10, 50, 33, 42},
        {640, 0, 50, 150, 42, 33},
    };
    for (const auto& c : cases) {
        CHARACTER& ch = g_Characters[9];
        // 5 is a marker that no row expects as a left bone. It is written again for each row
        // because the set-up before may have replaced it; models 651 and 652 set only the right
        // bone and must leave it alone.
        ch.Weapon[1].LinkBone = 5;
        SetupCharacter(&ch, c.model, 1, 1, 0.0f);
        EXPECT_EQ(ch.Object.BoundingBoxMin[2], c.minZ) << c.model;
        EXPECT_EQ(ch.Object.BoundingBoxMax[0], c.maxX) << c.model;
        EXPECT_EQ(ch.Object.BoundingBoxMax[2], c.maxZ) << c.model;
        EXPECT_EQ(ch.Weapon[0].LinkBone, c.right) << c.model;
        EXPECT_EQ(ch.Weapon[1].LinkBone, c.left == -1 ? 5 : c.left) << c.model;
    }
}

TEST_F(CharacterTest, SetupAsksTheWorldModulesInOrderForUnlistedModels) {
    const struct {
        // Which module claims the model: 0 none, 1 Korvath, 2 Castle Siege. Korvath is asked first
        // and its claim ends the search, so Castle Siege is missing from the calls of row 1. With
        // no claim the default right bone 33 is used.
        int handling;
        const char* calls;
        int right;
    } cases[] = {{0, "KorvathWorld::SetMonsterEquipment 4 700|CastleSiegeWorld::SetMonsterEquipment 4 700|", 33},
                 {1, "KorvathWorld::SetMonsterEquipment 4 700|", 7},
                 {2, "KorvathWorld::SetMonsterEquipment 4 700|CastleSiegeWorld::SetMonsterEquipment 4 700|", 7}};
    for (const auto& c : cases) {
        fakes::g_bKorvathSetsEquipment = c.handling == 1;
        fakes::g_bCastleSiegeSetsEquipment = c.handling == 2;
        // Starts the call list afresh, so that a row does not see the calls of the row before it.
        MarkCalls();
        // A module that sets the equipment itself leaves the link bones to it: they stay as they were.
        g_Characters[4].Weapon[0].LinkBone = 7;
        SetupCharacter(&g_Characters[4], 700, 3, 3, 0.0f);
        std::string calls;
        // Set-up reaches other hooks too, such as DeletePetDarkSpirit, so only the lines of the
        // two worlds are joined for the comparison of order.
        for (const std::string& l : HookCalls())
            if (l.rfind("Korvath", 0) == 0 || l.rfind("CastleSiege", 0) == 0) calls += l + "|";
        EXPECT_EQ(calls, c.calls) << c.handling;
        EXPECT_EQ(g_Characters[4].Weapon[0].LinkBone, c.right) << c.handling;
    }
    // A listed model never asks them.
    MarkCalls();
    SetupCharacter(&g_Characters[4], 610, 3, 3, 0.0f);
    EXPECT_FALSE(Called("KorvathWorld::SetMonsterEquipment 4 610"));
}

TEST_F(CharacterTest, SetupGivesOneBoneMatrixABone) {
    // Seven bones need matrices 0 to 6. The same record is then set up with a boneless model,
    // which must leave a null pointer and not the seven matrices of the model before.
    ModelShape shape(650, 7, 0);
    ModelShape boneless(651, 0, 0);  // whatever an earlier test left in the slot
    CHARACTER& c = g_Characters[2];
    SetupCharacter(&c, 650, 1, 1, 0.0f);
    ASSERT_NE(c.Object.BoneTransform, nullptr);
    c.Object.BoneTransform[6][2][3] = 5.0f;  // the last bone is there to write
    SetupCharacter(&c, 651, 1, 1, 0.0f);      // a model without bones
    EXPECT_EQ(c.Object.BoneTransform, nullptr);
}

TEST_F(CharacterTest, CreatingALiveKeyAgainSetsItUpAndKeepsItsDecorationAndBones) {
    // The key does not choose the place: key 42 lands in record 0, the first free one.
    CHARACTER* c = CreateCharacter(42, 650, 4, 4, 0.0f);
    ASSERT_EQ(chartest::Index(c), 0);
    EXPECT_EQ(c->Key, 42);
    c->MarkSprite = new CSParts();
    c->MarkModel = new CSParts();
    c->MarkKind = 7;
    c->Weapon[0].Type = 1200;
    RegisterBone(c, "node_eyes01", 14);
    c->Object.Buffs.RegisterBuff(5);
    // A live record with this key is found before a free one is looked for, so the character is
    // set up in place and pointers to it stay valid, although model and tile change.
    CHARACTER* again = CreateCharacter(42, 651, 9, 9, 0.0f);
    EXPECT_EQ(again, c);
    EXPECT_EQ(c->PositionX, 9);
    EXPECT_EQ(c->Object.Type, 651);
    EXPECT_EQ(c->Weapon[0].Type, -1);
    EXPECT_EQ(c->MarkSprite, nullptr);  // the mark decoration goes
    EXPECT_NE(c->MarkModel, nullptr);   // the second decoration, the mark kind and the bones stay
    EXPECT_EQ(c->MarkKind, 7);
    EXPECT_EQ(GetBoneIndex(&c->Object, "node_eyes01"), 14);
    EXPECT_FALSE(c->Object.Buffs.IsBuffed(5));
    EXPECT_EQ(FindCharacterByKey(42), 0);
}

TEST_F(CharacterTest, AFreeRecordIsClearedOfWhatItsLastOccupantOwned) {
    CHARACTER& old = g_Characters[0];
    // Cloth is owned in two forms: the object holds one array made with new[], while a body part
    // holds separately allocated pieces in its own pointer slots. Releasing code has to keep the
    // two apart, since new[] needs delete[] and new needs delete.
    old.Object.Cloths = new CPhysicsCloth[2];
    old.Object.ClothCount = 2;
    old.BodyPart[2].Cloths[0] = new CPhysicsCloth();
    old.BodyPart[2].ClothCount = 1;
    old.MarkModel = new CSParts();
    RegisterBone(&old, "Rabbit_1", 3);
    // Record 0 was never made live, so it counts as free, but it still owns cloth, a decoration
    // and a bone. Creation has to release these before reuse, or the new character would inherit
    // them.
    CHARACTER* c = CreateCharacter(7, 650, 1, 1, 0.0f);
    ASSERT_EQ(c, &old);
    EXPECT_EQ(old.Object.Cloths, nullptr);
    EXPECT_EQ(old.Object.ClothCount, 0);
    EXPECT_EQ(old.BodyPart[2].Cloths[0], nullptr);
    EXPECT_EQ(old.MarkModel, nullptr);
    EXPECT_EQ(GetBoneIndex(&old.Object, "Rabbit_1"), -1);
    EXPECT_TRUE(Called("DeletePetDarkSpirit 0"));
}

TEST_F(CharacterTest, AFullTableHandsOutTheSpareResetNotLiveAndLogsIt) {
    FillTable();
    // The array has one record more than the usable MAX_CHARACTERS, and the spare sits at that
    // index. The values written to it here stand for what an earlier caller left behind.
    CHARACTER* spare = &g_Characters[MAX_CHARACTERS];
    spare->Key = 5;
    spare->Name[0] = 'Z';
    spare->Object.Type = MODEL_PLAYER;
    CHARACTER* c = CreateCharacter(9000, 650, 3, 4, 0.0f);
    EXPECT_EQ(c, spare);
    EXPECT_EQ(c->Object.Live, 0);
    EXPECT_EQ(c->Name[0], 0);  // nothing written there earlier survives
    EXPECT_EQ(c->Object.Type, 0);
    // Even the requested key is not stored: the caller gets a blank record it can write to without
    // a null check.
    EXPECT_EQ(c->Key, 0);
    EXPECT_NE(Log().find("Character table full: key 9000 (model 650) is not shown"), std::string::npos) << Log();
    // What the caller writes stays out of every lookup.
    c->Key = 9000;
    c->MonsterType = 77;
    EXPECT_EQ(FindCharacterByKey(9000), MAX_CHARACTERS);
    EXPECT_EQ(FindCharacterByMonsterType(77), MAX_CHARACTERS);
    EXPECT_EQ(FindCharacterByKeyClearMarks(9000), MAX_CHARACTERS);
    // A live key is still found and set up in place.
    EXPECT_EQ(CreateCharacter(1399, 650, 1, 1, 0.0f), &g_Characters[399]);
}

TEST_F(CharacterTest, KeysCompareAsSignedSixteenBitValues) {
    CreateCharacter(0x7FFF, 650, 1, 1, 0.0f);
    // 0x8001 is 32769, which does not fit a signed 16-bit key and is stored as 32769 - 65536 =
    // -32767.
    CreateCharacter(0x8001, 650, 1, 1, 0.0f);
    EXPECT_EQ(g_Characters[1].Key, -32767);
    EXPECT_EQ(FindCharacterByKey(0x7FFF), 0);
    EXPECT_EQ(FindCharacterByKey(0x8001), MAX_CHARACTERS);  // a 0x8000-or-above argument never matches
    EXPECT_EQ(FindCharacterByKey(-32767), 1);
    // The argument stays 32769 and is compared with the stored -32767, so nothing matches and the
    // record remains live. Callers have to pass the signed value.
    DeleteCharacterByKey(0x8001);
    EXPECT_EQ(g_Characters[1].Object.Live, 1);
}

TEST_F(CharacterTest, LookupsScanTheUsableRecords) {
    // Three records share key and monster type, so the results below show which match each lookup
    // picks once record 3 is freed.
    for (int i : {3, 8, 12}) {
        g_Characters[i].Object.Live = 1;
        g_Characters[i].Key = 55;
        g_Characters[i].MonsterType = 9;
    }
    g_Characters[3].Object.Live = 0;  // freed records are not found but lose their mark too
    for (int i : {3, 8, 200, 399, 400}) g_Characters[i].MarkKind = 6;
    EXPECT_EQ(FindCharacterByKey(55), 8);
    EXPECT_EQ(FindCharacterByMonsterType(9), 8);
    EXPECT_EQ(FindCharacterByMonsterType(10), MAX_CHARACTERS);
    // This lookup does not stop at a match: it runs through the whole table to clear the marks, so
    // a later match replaces an earlier one, 12 instead of 8. Records 200 and 399 lose their mark
    // without matching at all.
    EXPECT_EQ(FindCharacterByKeyClearMarks(55), 12);  // the last match
    for (int i : {3, 8, 200, 399}) EXPECT_EQ(g_Characters[i].MarkKind, 0) << i;
    EXPECT_EQ(FindCharacterByKeyClearMarks(56), MAX_CHARACTERS);
    // 400 is the spare and exists in the array, but it is not handed out here. A failed lookup
    // passed on to this function therefore gives null.
    for (int i : {-1, 400, 401}) EXPECT_EQ(GetCharacterByIndex(i), nullptr) << i;
    EXPECT_EQ(GetCharacterByIndex(3), &g_Characters[3]);  // live or not
}

TEST_F(CharacterTest, DeletionFreesTheRecordWithItsBonesFollowersAndDecorations) {
    CHARACTER* a = CreateCharacter(10, 650, 1, 1, 0.0f);
    CHARACTER* b = CreateCharacter(10 + 1, 650, 1, 1, 0.0f);
    CHARACTER* twin = CreateCharacter(12, 650, 1, 1, 0.0f);
    // Both characters register the same bone name, so the checks below show that bones are removed
    // by owner and not by name.
    RegisterBone(a, "eye", 2);
    RegisterBone(b, "eye", 2);
    // Monsters get only the flying companion; mounts follow players alone.
    CreateFollowers(7793, a->Object.Position, &a->Object);
    CreateFollowers(7793, b->Object.Position, &b->Object);
    a->MarkSprite = new CSParts();
    a->MarkKind = 6;
    DeleteCharacterByKey(10);
    EXPECT_EQ(a->Object.Live, 0);
    EXPECT_EQ(GetBoneIndex(&a->Object, "eye"), -1);
    EXPECT_EQ(GetBoneIndex(&b->Object, "eye"), 2);
    EXPECT_EQ(g_Followers[0].Live, 0);
    EXPECT_EQ(g_Followers[1].Live, 1);
    EXPECT_EQ(a->MarkSprite, nullptr);
    EXPECT_EQ(a->MarkKind, 0);
    EXPECT_TRUE(Called("DeletePetDarkSpirit 0"));
    DeleteCharacterByKey(10);  // gone already: nothing
    EXPECT_EQ(b->Object.Live, 1);
    // This form takes the record and its object directly, with no search by key.
    DeleteCharacter(twin, &twin->Object);
    EXPECT_EQ(twin->Object.Live, 0);
}

TEST_F(CharacterTest, DeletingAllButTheHeroStillReleasesTheHerosPetClothAndMarks) {
    CHARACTER* hero = CreateCharacter(100, MODEL_PLAYER, 1, 1, 0.0f);
    // The checks below rely on the hero being record 0, the first one that creation hands out.
    ASSERT_EQ(hero, g_pHero);
    CHARACTER* other = CreateCharacter(101, 650, 2, 2, 0.0f);
    hero->MarkSprite = new CSParts();
    hero->MarkKind = 5;
    hero->Object.Cloths = new CPhysicsCloth[1];
    hero->Object.ClothCount = 1;
    RegisterBone(hero, "tail", 1);
    RegisterBone(other, "tail", 1);
    CreateFollowers(7793, hero->Object.Position, &hero->Object);
    // Creating characters calls DeletePetDarkSpirit as well. Without this mark the check for
    // record 0 at the end would be met by the set-up and prove nothing about the deletion.
    MarkCalls();
    // The result is MAX_CHARACTERS although key 100 matched record 0, so it does not tell which
    // record was kept.
    EXPECT_EQ(DeleteCharactersExcept(100), MAX_CHARACTERS);
    EXPECT_EQ(hero->Object.Live, 1);
    EXPECT_EQ(other->Object.Live, 0);
    EXPECT_EQ(hero->MarkSprite, nullptr);
    EXPECT_EQ(hero->Object.Cloths, nullptr);
    EXPECT_EQ(GetBoneIndex(&hero->Object, "tail"), 1);  // the kept record keeps its bones and followers
    EXPECT_EQ(GetBoneIndex(&other->Object, "tail"), -1);
    EXPECT_EQ(g_Followers[0].Live, 1);
    EXPECT_TRUE(Called("DeletePetDarkSpirit 0"));
    EXPECT_TRUE(Called("DeletePetDarkSpirit 399"));  // every record, free ones too
}

TEST_F(CharacterTest, SelectSlotsTakeTheShowcaseInTheLoginSceneAndTheClassPartsElsewhere) {
    const struct {
        int scene;
        uint8_t classByte;
        int helm, boots, right, wing, helper;
        float scale;
    } cases[] = {
        {2, 0x02, 4749, 6797, 2175, 7823, 7797, 0.88f},
        {4, 0x1A, 9355 + 2, 9451 + 2, -1, -1, -1, 1.2f},  // base class 2, both grade flags: still base + 2
        {4, 0x06, 9355 + 6, 9451 + 6, -1, -1, -1, 1.35f},
    };
    for (const auto& c : cases) {
        g_iSceneState = c.scene;
        // The buff is put on before each creation, so its absence afterwards shows that the slot
        // was cleared.
        g_Characters[2].Object.Buffs.RegisterBuff(28);
        // The slot number is both the record index and the key, and the position is in world
        // units, not tiles as for CreateCharacter.
        CHARACTER* ch = CreateCharacterSlot(2, c.classByte, 0, 1234.0f, 567.0f, 90.0f);
        ASSERT_EQ(ch, &g_Characters[2]);
        EXPECT_EQ(ch->Key, 2);
        EXPECT_EQ(ch->Class, c.classByte);
        EXPECT_FLOAT_EQ(ch->Object.Position[0], 1234.0f);
        EXPECT_FLOAT_EQ(ch->Object.Position[1], 567.0f);
        EXPECT_FLOAT_EQ(ch->Object.Light[1], 0.3f);
        EXPECT_EQ(ch->BodyPart[1].Type, c.helm) << c.scene;
        EXPECT_EQ(ch->BodyPart[5].Type, c.boots) << c.scene;
        EXPECT_EQ(ch->Weapon[0].Type, c.right);
        EXPECT_EQ(ch->Wing.Type, c.wing);
        EXPECT_EQ(ch->Helper.Type, c.helper);
        EXPECT_EQ(ch->BodyPart[1].Level, c.scene == 2 ? 7 : 0);
        EXPECT_FLOAT_EQ(ch->Object.Scale, c.scale) << c.scene;
        EXPECT_FALSE(ch->Object.Buffs.IsBuffed(28));
    }
    // 400 is the first index past the usable records. The caller gets the spare, not live, and a
    // log line, never a null pointer.
    CHARACTER* bad = CreateCharacterSlot(400, 0, 0, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(bad, &g_Characters[MAX_CHARACTERS]);
    EXPECT_EQ(bad->Object.Live, 0);
    EXPECT_NE(Log().find("Character slot 400 is outside the table"), std::string::npos);
}

TEST_F(CharacterTest, StateBuffsAndThePlayersAction) {
    // With 300 actions in the model, action 250 used below is a valid index.
    ModelShape shape(MODEL_PLAYER, 0, 300);
    CHARACTER* p = CreateCharacter(1, MODEL_PLAYER, 1, 1, 30.0f);
    CHARACTER* m = CreateCharacter(2, 650, 1, 1, 30.0f);
    // Four of these five are state buffs; 5 is not, so it must be the one left.
    for (int b : {61, 18, 57, 72, 5}) p->Object.Buffs.RegisterBuff(b);
    ClearStateBuffs(&p->Object);
    EXPECT_EQ(p->Object.Buffs.GetBuffCount(), 1);
    EXPECT_TRUE(p->Object.Buffs.IsBuffed(5));
    p->Object.AnimationFrame = 3.0f;
    // Only characters with the player model are changed: the player turns to 180 degrees, while
    // the monster keeps the 30 it was created with.
    SetAllPlayersAction(250);
    EXPECT_EQ(p->Object.CurrentAction, 250);
    EXPECT_EQ(p->Object.PriorAnimationFrame, 3.0f);  // the prior frame is kept
    EXPECT_EQ(p->Object.Angle[2], 180.0f);
    EXPECT_EQ(m->Object.Angle[2], 30.0f);
}

TEST_F(CharacterTest, ReleaseAllFreesTheTableThePreviewAndEveryBone) {
    // Four bones make both set-ups allocate matrices, so the null checks at the end show a release
    // and not a pointer that was never set.
    ModelShape shape(650, 4, 0);
    CHARACTER preview;
    // The preview is a local outside the table, so the release can reach it only through this
    // registered pointer.
    SetCreationPreviewCharacter(&preview);
    SetupCharacter(&preview, 650, 0, 0, 0.0f);
    preview.MarkModel = new CSParts();
    CHARACTER* c = CreateCharacter(3, 650, 1, 1, 0.0f);
    c->SetLinkedValue(4);
    RegisterBone(c, "a", 1);
    ReleaseAllCharacters();
    // The registered pointer is taken back before the local goes out of scope; left in place, it
    // would point to a dead object.
    SetCreationPreviewCharacter(nullptr);
    EXPECT_EQ(c->Object.BoneTransform, nullptr);
    EXPECT_EQ(c->LinkedValue, nullptr);
    EXPECT_EQ(preview.Object.BoneTransform, nullptr);
    EXPECT_EQ(preview.MarkModel, nullptr);
    // The bone manager is shared by all characters, so a count of 0 means that no owner has a bone
    // left.
    EXPECT_EQ(CBoneManager::GetInstance().Count(), 0);
}

TEST_F(CharacterTest, DeleteCharacterClothReleasesEachGivenOwner) {
    CHARACTER& c = g_Characters[6];
    c.Object.Cloths = new CPhysicsCloth[3];
    c.Object.ClothCount = 3;
    c.BodyPart[5].Cloths[0] = new CPhysicsCloth();
    c.BodyPart[5].ClothCount = 1;
    CharacterPart cape{};
    cape.Cloths[0] = new CPhysicsCloth();
    cape.Cloths[1] = new CPhysicsCloth();
    cape.ClothCount = 2;
    // The three owners are independent and a null one is skipped: the cape loses both pieces while
    // the cloth of the character stays.
    DeleteCharacterCloth(nullptr, nullptr, &cape);  // only the part
    EXPECT_EQ(cape.Cloths[0], nullptr);
    EXPECT_EQ(cape.Cloths[1], nullptr);
    EXPECT_NE(c.Object.Cloths, nullptr);
    // The record and its object are given together here, and both the array on the object and the
    // piece on body part 5 must go.
    DeleteCharacterCloth(&c, &c.Object, nullptr);
    EXPECT_EQ(c.Object.Cloths, nullptr);
    EXPECT_EQ(c.BodyPart[5].Cloths[0], nullptr);
}

}  // namespace
