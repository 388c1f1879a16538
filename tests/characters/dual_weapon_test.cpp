// The dual-weapon class: paired hand models, the hand rule, armour looks, skill gates and actions,
// the frame window, start effects, the counting combo, combo numbers and the dense swing trail.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "action_fixture.h"
#include "character_draw_fixture.h"
#include "assets/asset_fixtures.h"
#include "assets/asset_loads.h"
#include "assets/model_writer.h"
#include "characters/character_render.h"
#include "characters/passes/part_render.h"
#include "characters/effects/swing_trail_update.h"
#include "core/render_state.h"
#include "platform/gl_api.h"
#include "support/gl_recorder.h"
#include "characters/dualweapon/monk_system.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/effects/characters_calls.h"
#include "fakes/effects/characters_calls_passes.h"
#include "net/game_session.h"
#include "rigged_model.h"

namespace {

// An item's model number is this base plus 512 per group plus its index. ItemModel(7, 5) is 1137 +
// 3584 + 5 = 4726. Subtracting the base again gives the plain item number, which the equip and
// weapon checks take.
constexpr int kItem = 1137;
int ItemModel(int group, int index) { return kItem + 512 * group + index; }

// A compact copy of one recorded effect. The owner is reduced to whether there was one, so a test
// can check ownership without keeping a pointer.
struct Spawned {
    int type, sub;
    float position[3], angle[3], light[3];
    bool owned;
    float scale;
};

// Fills one entry of the effect list from a raw record of the fake. The answer is true only for
// records of kind 'E'. The braces zero the three vectors before the loop copies them.
bool TakeEffect(const fakes::EffectSpawn& s, Spawned& e) {
    e = {s.type, s.subType, {}, {}, {}, s.owner != nullptr, s.scale};
    for (int k = 0; k < 3; ++k) e.position[k] = s.position[k], e.angle[k] = s.angle[k], e.light[k] = s.light[k];
    return s.kind == 'E';
}
// Returned by reference, so a test can clear the list between two casts and then count just what
// the next cast made.
std::vector<Spawned>& Effects() { return fakes::EffectSpawnView<Spawned, TakeEffect>(); }

using Number = fakes::MadeDamageNumber;

std::vector<Number>& Numbers() { return fakes::g_DamageNumbersMade; }

// The swing points the effects' fake was given.
std::vector<fakes::SwingPoint>& Swings() { return fakes::g_SwingPoints; }

// The class with its ghost images in view.
class SeenMonk : public CMonkSystem {
public:
    // Read through a subclass because the tests check the ghost list and its counter separately;
    // both have to drop to zero when a new dash starts.
    size_t GhostImages() const { return m_mapGhosts.size(); }
    int GhostCount() const { return m_iGhostCount; }
};

// Each test gets its own fixture object and so its own monk: the cast flag, combo count, kept hits
// and effect window do not carry over from one test to the next.
class DualWeaponTest : public ::testing::Test {
protected:
    void SetUp() override {
        Effects().clear();
        Numbers().clear();
        Swings().clear();
        // The global hero pointer is swapped for the fixture's own attributes, so what a test puts
        // in the hands is what the monk's weapon rules see.
        m_SavedHero = g_HeroAttributes;
        m_Hero = HeroAttributes{};
        // Value-initialising leaves every type at 0, which is an item number of its own. The tests
        // use -1 for an empty slot, so each slot has to be set.
        for (ITEM& item : m_Hero.equipment) item.type = -1;
        g_HeroAttributes = &m_Hero;
        // The tests use characters 0 to 2 of the global table. They are reset before and after, so
        // no action, owner or target is left from another test.
        for (int i = 0; i < 3; ++i) g_Characters[i].Reset();
    }
    void TearDown() override {
        // m_Hero goes away with the fixture, so the global pointer must go back to its saved value
        // here or it would dangle.
        g_HeroAttributes = m_SavedHero;
        // Takes back the scripted random values that the combo number test sets, so later tests do
        // not draw from them.
        SetRandomScript({});
        for (int i = 0; i < 3; ++i) g_Characters[i].Reset();
        g_ModelTable[MODEL_PLAYER].Release();
    }
    // Puts item numbers, not model numbers, into the hero's hands: equipment slot 0 is the right
    // hand and slot 1 the left, with -1 for an empty one.
    void Hold(int right, int left) {
        m_Hero.equipment[0].type = static_cast<int16_t>(right);
        m_Hero.equipment[1].type = static_cast<int16_t>(left);
    }

    SeenMonk monk;
    HeroAttributes* m_SavedHero = nullptr;
    HeroAttributes m_Hero{};
};

// The hand models follow their base in pairs: left is 574 + 2 * (base - 1169) and right is one
// more. For base 1171 that gives 578 and 579. The mapping has to work in both directions.
TEST_F(DualWeaponTest, BaseModelsSplitIntoTheirHandModelsAndBack) {
    const struct {
        int base, left, right;
    } pairs[] = {{1169, 574, 575}, {1170, 576, 577}, {1171, 578, 579}, {1172, 580, 581}};
    for (const auto& p : pairs) {
        EXPECT_EQ(monk.GetDualModel(p.base, 1), p.left);
        EXPECT_EQ(monk.GetDualModel(p.base, 7), p.left) << "any non-zero hand is the left";
        EXPECT_EQ(monk.GetDualModelCall(p.base, 0), p.right);
        EXPECT_EQ(monk.GetDualBaseModel(p.left), p.base);
        EXPECT_EQ(monk.GetDualBaseModelCall(p.right), p.base);
        EXPECT_EQ(monk.GetDualBaseModel(p.base), p.base);
        // Only base models have hand models.
        EXPECT_EQ(monk.GetDualModel(p.left, 1), p.left);
        for (int m : {p.base, p.left, p.right}) EXPECT_TRUE(monk.IsDualWeaponModel(m)) << m;
        // This check takes the item number, so the base 1137 is subtracted first: models 1169 to
        // 1172 become items 32 to 35.
        EXPECT_TRUE(monk.IsClassWeapon(p.base - kItem));
    }
    // The neighbours just outside both model ranges, 574 to 581 and 1169 to 1172, plus the first
    // item model. A model that is not part of a pair comes back unchanged from both conversions.
    for (int m : {573, 582, 1168, 1173, 1137}) {
        EXPECT_FALSE(monk.IsDualWeaponModel(m)) << m;
        EXPECT_EQ(monk.GetDualModel(m, 1), m);
        EXPECT_EQ(monk.GetDualBaseModel(m), m);
    }
    // 31 and 36 border the item range 32 to 35. 1169 and 574 are model numbers, which must not
    // pass as item numbers.
    for (int t : {31, 36, 1169, 574}) EXPECT_FALSE(monk.IsClassWeapon(t)) << t;
}

TEST_F(DualWeaponTest, TheWeaponsAndArmourLooksLoadFromTheirFolders) {
    // Stands in for the real loader and notes what the class asks for by slot. Any bitmap or sound
    // request fails the test, since these two visits may ask for models and textures alone.
    struct Recorder : AssetLoadVisitor {
        std::map<int, std::string> models, textures;
        void Model(int slot, const char* folder, const char* stem, int number) override {
            // A file number other than -1 adds a question mark to the noted name, so an
            // unexpectedly numbered model fails the comparison below.
            models[slot] = std::string(folder) + stem + (number == -1 ? "" : "?");
        }
        void Texture(int slot, const char* folder, int wrap, int filter) override {
            textures[slot] = folder;
            EXPECT_EQ(wrap, GL_REPEAT);
            EXPECT_EQ(filter, GL_NEAREST);
        }
        void Bitmap(uint32_t, const char*, int, int, bool) override { ADD_FAILURE(); }
        void Sound(int, const char*, int, bool) override { ADD_FAILURE(); }
    } r;
    CMonkSystem::VisitModels(r);
    CMonkSystem::VisitTextures(r);
    const struct {
        int slot;
        const char *model, *textures;
    } loads[] = {{1169, "Data\\Item\\Sword33", "player\\"},     {574, "Data\\Item\\SwordL33", "player\\"},
                 {575, "Data\\Item\\SwordR33", "player\\"},     {1170, "Data\\Item\\Sword34", "Item\\"},
                 {576, "Data\\Item\\SwordL34", "Item\\"},       {577, "Data\\Item\\SwordR34", "Item\\"},
                 {1171, "Data\\Item\\Sword35", "player\\"},     {578, "Data\\Item\\SwordL35", "player\\"},
                 {579, "Data\\Item\\SwordR35", "player\\"},     {1172, "Data\\Item\\Sword36", "player\\"},
                 {580, "Data\\Item\\Sword36L", "player\\"},     {581, "Data\\Item\\Sword36R", "player\\"},
                 {583, "Data\\player\\Armor_inventory60", "player\\"},
                 {584, "Data\\player\\ArmorMale61_inventory", "player\\"},
                 {585, "Data\\player\\ArmorMale62_inventory", "player\\"},
                 {586, "Data\\player\\ArmorMale74_inven", "player\\"}};
    // The sizes are checked before the lookups because indexing a map adds an empty entry for a
    // missing slot. With 16 entries noted and all 16 listed slots matching, no unlisted slot can
    // have been loaded.
    EXPECT_EQ(r.models.size(), 16u);
    EXPECT_EQ(r.textures.size(), 16u);
    for (const auto& l : loads) {
        EXPECT_EQ(r.models[l.slot], l.model) << l.slot;
        EXPECT_EQ(r.textures[l.slot], l.textures) << l.slot;
    }
}

TEST_F(DualWeaponTest, ClassWeaponsPairOnlyWithClassWeapons) {
    // All are item numbers: 33 and 35 belong to the class, 5 does not, and the shield is 6 * 512 +
    // 2 = 3074.
    const int sword = 5, claw = 33, otherClaw = 35, shield = ItemModel(6, 2) - kItem;
    // The item is compared with what the other hand holds. An empty other hand allows anything;
    // otherwise both must be class weapons or neither. A claw on the right refuses a sword on the
    // left, while a sword on the right accepts a shield.
    const struct {
        int right, left, slot, item;
        bool allowed;
    } cases[] = {
        {-1, -1, 0, claw, true},        {-1, -1, 1, sword, true},      {-1, claw, 0, sword, false},
        {claw, -1, 1, sword, false},    {sword, -1, 1, claw, false},   {-1, shield, 0, claw, false},
        {otherClaw, -1, 1, claw, true}, {-1, otherClaw, 0, claw, true}, {sword, -1, 1, shield, true},
        {-1, claw, 1, sword, true},  // the slot asked about is not the other hand
    };
    for (const auto& c : cases) {
        Hold(c.right, c.left);
        EXPECT_EQ(monk.CanEquipInHand(c.slot, c.item), c.allowed)
            << "right " << c.right << " left " << c.left << " slot " << c.slot << " item " << c.item;
    }
}

TEST_F(DualWeaponTest, ListedWeaponsCountAsDualOnlyForBaseClassSix) {
    // These are model numbers of ordinary weapons. The class's own base 1169 is not on this list,
    // as the last loop checks.
    for (int m : {1137, 1138, 1649, 1650, 1652, 2161, 2162, 2163, 2164, 2165}) {
        EXPECT_TRUE(monk.IsDualWeaponForClass(6, m)) << m;
        // The base class sits in the low three bits and higher bits may be set beside it: 6 | 8 |
        // 16 is 30, and 30 & 7 is still 6.
        EXPECT_TRUE(monk.IsDualWeaponForClass(6 | 8 | 16, m)) << m;
        EXPECT_FALSE(monk.IsDualWeaponForClass(5, m)) << m;
        // Shifted up by five bits the value is 192, whose low three bits are 0, so a class byte in
        // that layout must not be taken for class 6.
        EXPECT_FALSE(monk.IsDualWeaponForClass(6 << 5, m)) << "server layout " << m;
    }
    for (int m : {1139, 1651, 2166, 1169}) EXPECT_FALSE(monk.IsDualWeaponForClass(6, m)) << m;
}

TEST_F(DualWeaponTest, ArmourItemsTakeTheClassLooksAndTheLooksNameTheirItems) {
    // Only these four indexes of a group have a look of the class; their place in this list, 0 to
    // 3, is the offset within the group's four looks.
    const int indexes[] = {5, 6, 8, 9};
    for (int group = 7; group <= 11; ++group) {
        for (int p = 0; p < 4; ++p) {
            const int item = ItemModel(group, indexes[p]);
            // Groups 7 to 10 take four looks each from 9339 up, and group 11 reuses those of group
            // 10. Group 8, index 6 gives 9311 + 32 + 1 = 9344; group 11, index 9 gives 9311 + 40 +
            // 3 = 9354, the highest look.
            const int look = 9311 + 4 * (group == 11 ? 10 : group) + p;
            EXPECT_EQ(monk.ConvertArmorModel(item), look) << group << "/" << indexes[p];
            // Gloves share the boots' looks, so every look names its boots item.
            EXPECT_EQ(monk.ConvertDefaultArmorModel(look), ItemModel(group == 10 ? 11 : group, indexes[p]));
        }
    }
    // Fixed numbers beside the formula, so an error shared by the loop's arithmetic and the code
    // would still show.
    EXPECT_EQ(monk.ConvertArmorModel(ItemModel(10, 5)), 9351);
    EXPECT_EQ(monk.ConvertArmorModel(ItemModel(7, 5)), 9339);
    EXPECT_EQ(monk.ConvertDefaultArmorModel(9354), kItem + 11 * 512 + 9);
    // Indexes 7, 4 and 10 have no look, groups 6 and 12 lie outside the range, and 1136 and 9355
    // border the item models and the looks. All of them must come back unchanged.
    for (int m : {ItemModel(7, 7), ItemModel(7, 4), ItemModel(7, 10), ItemModel(6, 5), ItemModel(12, 5), 1136, 9355})
        EXPECT_EQ(monk.ConvertArmorModel(m), m) << m;
    // 9338 and 9355 border the looks 9339 to 9354. An item model given to the reverse conversion
    // is not a look either and stays as it is.
    for (int m : {9338, 9355, 1137, ItemModel(8, 5)}) EXPECT_EQ(monk.ConvertDefaultArmorModel(m), m) << m;
}

TEST_F(DualWeaponTest, SkillActionsAndTargets) {
    chartest::LoadRiggedModel(MODEL_PLAYER);
    OBJECT& o = g_Characters[0].Object;
    o.Type = MODEL_PLAYER;
    // Several skill numbers share one action, for example 260, 551 and 554 all play 247. The
    // targeted flag is a separate question answered by IsTargetedSkill.
    const struct {
        int skill, action;
        bool targeted;
    } cases[] = {{260, 247, false}, {551, 247, false}, {554, 247, false}, {261, 248, true},  {552, 248, true},
                 {555, 248, true},  {262, 249, true},  {558, 249, true},  {263, 250, false}, {559, 250, false},
                 {264, 253, false}, {560, 253, false}, {561, 253, false}, {265, 252, true},  {270, 254, false}};
    for (const auto& c : cases) {
        // The action goes back to 1 before each case. Neighbouring cases expect the same action,
        // so a call that did nothing would otherwise pass on the result of the one before.
        o.CurrentAction = 1;
        o.AnimationFrame = 3.0f;
        EXPECT_TRUE(monk.SetSkillAction(static_cast<uint32_t>(c.skill), &o)) << c.skill;
        EXPECT_EQ(o.CurrentAction, c.action) << c.skill;
        EXPECT_EQ(o.PriorAnimationFrame, 3.0f) << "the prior frame is kept";
        EXPECT_EQ(monk.IsTargetedSkill(c.skill), c.targeted) << c.skill;
    }
    // Numbers around and between the listed skills. The call must answer false and also leave the
    // running action alone.
    for (int skill : {259, 266, 269, 271, 553}) {
        o.CurrentAction = 1;
        EXPECT_FALSE(monk.SetSkillAction(static_cast<uint32_t>(skill), &o)) << skill;
        EXPECT_EQ(o.CurrentAction, 1) << skill;
        EXPECT_FALSE(monk.IsTargetedSkill(skill)) << skill;
    }
}

TEST_F(DualWeaponTest, SkillGatesOfWeaponMountAndRing) {
    // The weapon skills need a class weapon in the left hand or, failing that, the right.
    const struct {
        int right, left;
        bool armed;
    } hands[] = {{-1, -1, false}, {33, -1, true}, {-1, 34, true}, {5, 32, true}, {5, -1, false}, {32, 5, true}};
    for (const auto& h : hands) {
        // The rows cover each hand alone and both mixed orders, so a class weapon counts in either
        // hand whatever the other one holds.
        Hold(h.right, h.left);
        for (int skill : {262, 264, 265, 558, 560, 561}) EXPECT_EQ(monk.HasSkillWeapon(skill), h.armed) << skill;
        // These skills have no weapon condition and pass even with both hands empty.
        for (int skill : {260, 261, 263, 270}) EXPECT_TRUE(monk.HasSkillWeapon(skill)) << skill;
    }
    // Blocking depends on skill and mount together: 265 is blocked on 7830 but not on 1000, and
    // 263, 264 and 270 pass on the mounts tried here. With no mount (-1), 260 passes too.
    const struct {
        int skill, mount;
        bool blocked;
    } rides[] = {{263, 7795, false}, {265, 7830, true}, {265, 1000, false}, {260, 7796, true}, {269, 7795, true},
                 {558, 7830, true},  {264, 7795, false}, {270, 7796, false}, {260, -1, false}};
    for (const auto& r : rides)
        EXPECT_EQ(monk.IsSkillBlockedWhileRiding(static_cast<uint32_t>(r.skill), static_cast<int16_t>(r.mount)),
                  r.blocked)
            << r.skill << " on " << r.mount;
    // Each ring is judged by the level of its own slot. Ring 6666 counts at levels 8, 24, 32 and
    // 40 but not at 16. In the row with levels 40 and 16 the ring is in the second slot, so 16
    // decides and it does not count.
    const struct {
        int a, b, levelA, levelB;
        bool worn;
    } rings[] = {{6666, -1, 16, 0, false}, {-1, 6666, 0, 40, true}, {6724, -1, 99, 99, true},
                 {-1, 6724, 99, 99, true}, {6666, -1, 8, 0, true},  {6666, -1, 24, 0, true},
                 {6666, -1, 32, 0, true},  {-1, 6666, 40, 16, false}, {6665, 6667, 0, 0, false},
                 {-1, -1, 0, 0, false}};
    for (const auto& r : rings)
        EXPECT_EQ(monk.IsTransformRingWorn(static_cast<int16_t>(r.a), static_cast<int16_t>(r.b), r.levelA,
                                           r.levelB),
                  r.worn)
            << r.a << "/" << r.b << " levels " << r.levelA << "/" << r.levelB;
}

TEST_F(DualWeaponTest, EachCrossingOfTheWindowIsReportedOnce) {
    // The frames of a row run in order through one window and share its state. An end of 0 behaves
    // as 9999. In the third row, 6.0 reports the end of 2..5 before its start was seen, yet 3.0
    // still reports the start and the next 6.0 the end again.
    const struct {
        float start, end;
        std::vector<std::pair<float, bool>> frames;
    } windows[] = {
        {3.0f, 0.0f,
         {{2.9f, false}, {3.0f, true}, {3.5f, false}, {9998.0f, false}, {9999.0f, true}, {10000.0f, false}}},
        {2.0f, 5.0f, {{1.0f, false}, {2.0f, true}, {4.9f, false}, {5.0f, true}, {7.0f, false}, {1.0f, false}}},
        // A frame that jumps past the whole window reports its end at once.
        {2.0f, 5.0f, {{6.0f, true}, {3.0f, true}, {6.0f, true}}},
        {4.0f, 4.0f, {{4.0f, true}, {9000.0f, false}}},
    };
    for (const auto& w : windows) {
        // Setting the window with state 0 arms it afresh, so what the previous row reported has no
        // effect on this one.
        monk.SetEffectWindow(w.start, w.end, 0);
        for (const auto& f : w.frames)
            EXPECT_EQ(monk.CheckEffectWindow(f.first), f.second)
                << "window " << w.start << ".." << w.end << " frame " << f.first;
    }
    // A window set as already inside does not report its start.
    monk.SetEffectWindow(1.0f, 3.0f, 1);
    // State 1 means the start has already been passed. Frame 2.0 therefore stays silent, frame 3.0
    // reports the end, and the state moves on to 2.
    EXPECT_FALSE(monk.CheckEffectWindow(2.0f));
    EXPECT_TRUE(monk.CheckEffectWindow(3.0f));
    EXPECT_EQ(monk.GetWindowState(), 2);
}

TEST_F(DualWeaponTest, StartEffectsByOncePerCastAndAnswer) {
    OBJECT& o = g_Characters[0].Object;
    o.SkillTarget = -1;
    // The once flag marks skills that make their effects a single time per cast; answer is what
    // the first call returns. The two are independent: 263 makes three effects and still answers
    // false.
    const struct {
        int skill;
        bool once, answer;
        size_t effects;
    } cases[] = {{261, true, true, 1}, {552, true, true, 1}, {262, false, true, 1}, {558, false, true, 1},
                 {263, true, false, 3}, {559, true, false, 3}, {264, true, false, 2}, {266, true, true, 9},
                 {267, true, true, 9},  {573, true, true, 9},  {268, true, true, 9},  {572, true, true, 9},
                 {269, false, false, 7}};
    for (const auto& c : cases) {
        // Opens a new cast. Without it, a once-per-cast skill would stay silent because an earlier
        // case had already taken the flag.
        monk.ResetSkillFlag();
        Effects().clear();
        EXPECT_EQ(monk.PlaySkillEffect(&o, c.skill), c.answer) << c.skill;
        EXPECT_EQ(Effects().size(), c.effects) << c.skill;
        const bool second = monk.PlaySkillEffect(&o, c.skill);
        // The list is not cleared between the two calls, so it holds the sum: 262 goes from 1 to 2
        // effects, while 261 stays at 1.
        EXPECT_EQ(Effects().size(), c.once ? c.effects : 2 * c.effects) << c.skill << " again";
        EXPECT_EQ(second, c.once ? false : c.answer) << c.skill << " again";
    }
    monk.ResetSkillFlag();
    Effects().clear();
    // Skill numbers without a start effect answer false and make nothing.
    for (int skill : {259, 271, 553, 1})
        EXPECT_FALSE(monk.PlaySkillEffect(&o, skill)) << skill;
    EXPECT_TRUE(Effects().empty());
    // An unknown skill does not take the flag of the cast.
    EXPECT_TRUE(monk.PlaySkillEffect(&o, 261));
    // The dash's start clears the ghost images of the last one.
    for (int skill : {263, 559}) {
        monk.ResetSkillFlag();
        // One ghost is added by hand first, so the zero expected afterwards proves that the
        // skill's start emptied the list.
        float at[3] = {100.0f, 200.0f, 0.0f};
        const float target[3] = {400.0f, 200.0f, 0.0f};
        monk.AddGhost(at, target, 2);
        ASSERT_EQ(monk.GhostImages(), 1u);
        monk.PlaySkillEffect(&o, skill);
        EXPECT_EQ(monk.GhostImages(), 0u) << skill;
        EXPECT_EQ(monk.GhostCount(), 0) << skill;
    }
}

TEST_F(DualWeaponTest, TargetedStartEffectsTurnToTheTarget) {
    OBJECT& o = g_Characters[0].Object;
    CHARACTER& target = g_Characters[2];
    o.Position[0] = 1000.0f, o.Position[1] = 1000.0f, o.Position[2] = 50.0f;
    o.Angle[0] = 5.0f;
    // Three different channel values, so an effect that copies the body's light can be told from
    // one that brings its own.
    o.Light[0] = 0.25f, o.Light[1] = 0.5f, o.Light[2] = 0.75f;
    target.Object.Position[0] = 1500.0f, target.Object.Position[1] = 1000.0f, target.Object.Position[2] = 70.0f;
    o.SkillTarget = 2;
    // The target stands 500 units along x at the same y. The expected angle comes from CalcAngle,
    // and it must differ from 0 or the unturned body of the 265 case would prove nothing.
    const float facing = CalcAngle(1000.0f, 1000.0f, 1500.0f, 1000.0f);
    ASSERT_NE(facing, 0.0f);

    // Without a target (or one past the table) these answer true with nothing (260, 270) or only
    // the charge (265) made.
    for (int16_t none : {int16_t(-1), int16_t(400), int16_t(1000)}) {
        for (int skill : {260, 265, 270}) {
            o.SkillTarget = none;
            monk.ResetSkillFlag();
            Effects().clear();
            EXPECT_TRUE(monk.PlaySkillEffect(&o, skill)) << skill;
            EXPECT_EQ(Effects().size(), skill == 265 ? 1u : 0u) << skill << " aimed at " << none;
            // The owner has to be still empty here, which is why these cases run before 270 is
            // cast at a real target and sets it.
            EXPECT_EQ(o.Owner, nullptr);
        }
    }
    o.SkillTarget = 2;

    // 260 turns the body itself to the target. Its first effect takes the body's light, and its
    // second one appears at the target's position.
    monk.ResetSkillFlag();
    Effects().clear();
    EXPECT_TRUE(monk.PlaySkillEffect(&o, 260));
    ASSERT_EQ(Effects().size(), 2u);
    EXPECT_EQ(o.Angle[2], facing);
    EXPECT_EQ(Effects()[0].type, 582);
    EXPECT_EQ(Effects()[0].light[2], 0.75f);
    EXPECT_EQ(Effects()[1].type, 32466);
    EXPECT_EQ(Effects()[1].position[0], 1500.0f);
    EXPECT_FLOAT_EQ(Effects()[1].scale, 2.1f);

    // The 260 cast left the body turned. Setting it back to 0 shows that 265 does not turn it.
    o.Angle[2] = 0.0f;
    monk.ResetSkillFlag();
    Effects().clear();
    EXPECT_TRUE(monk.PlaySkillEffect(&o, 265));
    ASSERT_EQ(Effects().size(), 8u);
    EXPECT_EQ(o.Angle[2], 0.0f) << "265 turns its sparks, not the body";
    // The charge comes first, then two sparks of 9513, three of 9511 and two of 9512. The order
    // matters, as the loop matches by place.
    const int order[] = {597, 9513, 9513, 9511, 9511, 9511, 9512, 9512};
    for (size_t i = 0; i < 8; ++i) {
        const Spawned& e = Effects()[i];
        EXPECT_EQ(e.type, order[i]) << i;
        // The first effect is the charge, to which the checks on the sparks' angle, owner,
        // distance and light do not apply.
        if (i == 0) continue;
        EXPECT_EQ(e.angle[2], facing) << i;
        EXPECT_FALSE(e.owned) << i;
        // The sparks ahead stand 20 units from the body, the middle three on it.
        const float dx = e.position[0] - o.Position[0], dy = e.position[1] - o.Position[1];
        const float dz = e.position[2] - o.Position[2];
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), e.type == 9511 ? 0.0f : 20.0f, 0.01f) << i;
        // The target lies straight along x, so a spark placed towards it can differ from the body
        // in x but not in y.
        EXPECT_NEAR(dy, 0.0f, 0.01f) << i << ": on the line to the target";
        EXPECT_EQ(e.light[2], 1.6f) << i;
    }

    monk.ResetSkillFlag();
    Effects().clear();
    // With a target 270 answers false, the reverse of its answer without one. It also makes the
    // target the body's owner, and its effect keeps the body's pitch of 5 while turning to the
    // target.
    EXPECT_FALSE(monk.PlaySkillEffect(&o, 270));
    EXPECT_EQ(o.Owner, &target.Object);
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(Effects()[0].type, 603);
    EXPECT_EQ(Effects()[0].angle[2], facing);
    EXPECT_EQ(Effects()[0].angle[0], 5.0f);
}

TEST_F(DualWeaponTest, TheCountingComboCountsToFourAndItsStartResetsIt) {
    // The fourth step still answers true; the fifth answers false and leaves the count at 4.
    const bool answers[] = {true, true, true, true, false};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(monk.IncreaseComboCount(), answers[i]) << i;
    EXPECT_EQ(monk.GetComboCount(), 4);
    OBJECT& o = g_Characters[0].Object;
    // Starting skill 560 answers false, so the reset of the count is what shows that it ran.
    EXPECT_FALSE(monk.PlaySkillEffect(&o, 560));
    EXPECT_EQ(monk.GetComboCount(), 0);
    monk.IncreaseComboCount();
    monk.ClearComboCount();
    EXPECT_EQ(monk.GetComboCount(), 0);
}

TEST_F(DualWeaponTest, ComboHitsKeepTheFourthPlaceForTheLastHit) {
    // The last argument marks the final hit. Three ordinary hits fill the first three places; the
    // fourth ordinary one is refused, but a final hit still gets in and brings the count to 4.
    EXPECT_TRUE(monk.AddComboDamage(10, 0, 0, 0));
    EXPECT_TRUE(monk.AddComboDamage(20, 0, 0, 0));
    EXPECT_TRUE(monk.AddComboDamage(30, 0, 0, 0));
    EXPECT_FALSE(monk.AddComboDamage(40, 0, 0, 0));
    EXPECT_EQ(monk.GetComboDamageCount(), 3);
    EXPECT_TRUE(monk.AddComboDamage(40, 0, 0, 1));
    EXPECT_FALSE(monk.AddComboDamage(50, 0, 0, 1)) << "a fifth hit is not kept";
    EXPECT_EQ(monk.GetComboDamageCount(), 4);
}

TEST_F(DualWeaponTest, ComboNumbersStackOverTheTargetInTheirTypeColours) {
    // The hero's key differs from the 5 passed below, so these numbers are coloured as hits on
    // someone else.
    g_HeroKey = 9;
    OBJECT target{};
    target.Position[0] = 1000.0f, target.Position[1] = 2000.0f, target.Position[2] = 300.0f;
    // The arguments are damage, colour type, whether a second number is drawn, and whether it is
    // the final hit. Four hits with two of them doubled give six numbers.
    monk.AddComboDamage(100, 1, 0, 0);
    monk.AddComboDamage(0, 0, 1, 0);
    monk.AddComboDamage(50, 6, 0, 0);
    monk.AddComboDamage(70, 9, 1, 1);
    // The numbers' heights depend on random draws; a fixed script makes the expected positions
    // exact.
    SetRandomScript({3, 7, 12, 0});
    monk.ShowComboDamage(5, &target);
    // The second number of a doubled hit stands 10 units above the first, is larger (20 against
    // 15) and does not wait. For the miss the first one shows -1 but the second shows the raw 0.
    // Its colour may go below zero: -0.2 is expected unclamped.
    const std::vector<Number> expected = {
        {{1000, 2000, 300}, 100, {0, 1, 1}, 50, 1, 1},
        {{1000, 1960, 282}, -1, {0.5f, 0.5f, 0.5f}, 15, 1, 1},
        {{1000, 1960, 292}, 0, {0.8f, 0.4f, -0.2f}, 20, 1, 0},
        {{1000, 2000, 270}, 50, {0.7f, 0.4f, 1}, 15, 1, 1},
        {{1000, 1960, 253}, 70, {1, 1, 1}, 15, 1, 1},
        {{1000, 1960, 263}, 70, {0.8f, 0.8f, 0.8f}, 20, 1, 0},
    };
    ASSERT_EQ(Numbers().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Number& n = Numbers()[i];
        const Number& e = expected[i];
        EXPECT_EQ(n.value, e.value) << i;
        EXPECT_EQ(n.size, e.size) << i;
        EXPECT_EQ(n.rising, e.rising) << i;
        EXPECT_EQ(n.waiting, e.waiting) << i;
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(n.position[k], e.position[k]) << i << " axis " << k;
            // Compared with a tolerance because the darker colours of second numbers, such as 0.8,
            // are not exact in floating point.
            EXPECT_NEAR(n.colour[k], e.colour[k], 1e-6f) << i << " channel " << k;
        }
    }
    // Showing the hits also empties the list, so the next combo starts again at the first place.
    EXPECT_EQ(monk.GetComboDamageCount(), 0);

    // On the hero a plain hit is red and a miss white.
    Numbers().clear();
    monk.AddComboDamage(0, 0, 0, 0);
    monk.AddComboDamage(8, 0, 0, 1);
    // The key now equals the hero's, which changes the colours: the miss has full green, where the
    // earlier one was grey at 0.5, and the hit has red without green.
    monk.ShowComboDamage(9, &target);
    ASSERT_EQ(Numbers().size(), 2u);
    EXPECT_EQ(Numbers()[0].value, -1);
    EXPECT_EQ(Numbers()[0].colour[1], 1.0f);
    EXPECT_EQ(Numbers()[1].value, 8);
    EXPECT_EQ(Numbers()[1].colour[0], 1.0f);
    EXPECT_EQ(Numbers()[1].colour[1], 0.0f);
    // The hero key is a global that the fixture does not restore, so the test sets it back itself.
    g_HeroKey = 0;

    // A target that is gone shows nothing and still empties the list.
    Numbers().clear();
    monk.AddComboDamage(8, 0, 0, 0);
    monk.ShowComboDamage(5, nullptr);
    EXPECT_TRUE(Numbers().empty());
    EXPECT_EQ(monk.GetComboDamageCount(), 0);
}

TEST_F(DualWeaponTest, SkillBodiesDrawOnlyInTheSkillActions) {
    chartest::LoadRiggedModel(MODEL_PLAYER);
    BmdModel* model = &g_ModelTable[MODEL_PLAYER];
    OBJECT o{};
    o.Type = MODEL_PLAYER;
    o.Alpha = 0.5f;
    // The body's angle and the model's light start at marked values, 10 and 0, to show what each
    // action writes: 250 alone turns the body to 45, and 251 alone lights it at 0.5 instead of 1.
    for (int action : {250, 251, 255, 256}) {
        o.CurrentAction = static_cast<uint16_t>(action);
        o.Angle[2] = 10.0f;
        model->Light[0] = 0.0f;
        EXPECT_TRUE(monk.RenderSkillBody(&o, model)) << action;
        EXPECT_EQ(o.Angle[2], action == 250 ? 45.0f : 10.0f) << action;
        EXPECT_EQ(model->Light[0], action == 251 ? 0.5f : 1.0f) << action;
    }
    // Other actions answer false, and neither the angle nor the light may have been touched.
    for (int action : {252, 249, 0}) {
        o.CurrentAction = static_cast<uint16_t>(action);
        o.Angle[2] = 10.0f;
        model->Light[0] = 0.0f;
        EXPECT_FALSE(monk.RenderSkillBody(&o, model)) << action;
        EXPECT_EQ(o.Angle[2], 10.0f) << action;
        EXPECT_EQ(model->Light[0], 0.0f) << action;
    }
}

TEST_F(DualWeaponTest, TheDualSwingLaysTenPairsFromTheSwingingHand) {
    chartest::LoadRiggedModel(MODEL_PLAYER);
    BmdModel* model = &g_ModelTable[MODEL_PLAYER];
    // With every play speed at 1 a step covers exactly one frame, so it starts at AnimationFrame -
    // 1 and the frame limits below can be worked out.
    for (int a = 0; a < model->ActionCount; ++a) model->Actions[a].PlaySpeed = 1.0f;
    CHARACTER& c = g_Characters[0];
    c.Object.Type = MODEL_PLAYER;
    c.Object.Scale = 1.0f;
    // Runs one step of the swing and returns the pairs as a copy. The copy is needed because the
    // next call clears the shared list, while the test compares several results.
    auto swing = [&](int action, float frame, int rightBone, int leftBone) {
        Swings().clear();
        c.Object.CurrentAction = static_cast<uint16_t>(action);
        c.Object.AnimationFrame = frame;
        c.Weapon[0].LinkBone = static_cast<uint8_t>(rightBone);
        c.Weapon[1].LinkBone = static_cast<uint8_t>(leftBone);
        monk.AddDualSwingTrail(&c, &c.Object, model);
        return Swings();
    };
    // Nothing once the step starts past frame 5.5.
    const struct {
        // The step starts one frame back: 6.5 starts at 5.5 and still gives ten pairs, 6.51 starts
        // at 5.51 and gives none.
        float frame;
        size_t pairs;
    } starts[] = {{7.0f, 0}, {6.51f, 0}, {6.5f, 10}, {1.0f, 10}};
    for (const auto& st : starts) EXPECT_EQ(swing(40, st.frame, 3, 15).size(), st.pairs) << st.frame;
    const std::vector<fakes::SwingPoint> right = swing(40, 2.0f, 3, 15);
    ASSERT_EQ(right.size(), 10u);
    for (const fakes::SwingPoint& p : right) {
        EXPECT_EQ(p.kind, 5);
        EXPECT_TRUE(p.isShort);
        EXPECT_EQ(p.colour[0] + p.colour[1] + p.colour[2], 3.0f);
        const float dx = p.a[0] - p.b[0], dy = p.a[1] - p.b[1], dz = p.a[2] - p.b[2];
        // The two ends of every pair are 60 units apart, whatever the frame.
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), 60.0f, 0.1f);
    }
    // Compares the first pair with the last across y and z. If all ten were computed from one pose
    // the sum would be 0.
    const float moved =
        std::fabs(right.front().a[1] - right.back().a[1]) + std::fabs(right.front().a[2] - right.back().a[2]);
    EXPECT_GT(moved, 0.01f) << "the pairs follow the swing";
    // Actions 41 and 42 swing the left hand: the same bone there gives the same pairs.
    const std::vector<fakes::SwingPoint> left = swing(41, 2.0f, 15, 3);
    ASSERT_EQ(left.size(), 10u);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(left[i].a[2], right[i].a[2]) << i;
    // The same action and frame with bone 15 in the swinging hand. Different heights show that the
    // bone is really used and that the equality above is no accident.
    const std::vector<fakes::SwingPoint> other = swing(40, 2.0f, 15, 3);
    ASSERT_EQ(other.size(), 10u);
    EXPECT_NE(other[0].a[2], right[0].a[2]);
    Swings().clear();
    // Without a character or without a model the call returns having added nothing.
    monk.AddDualSwingTrail(nullptr, &c.Object, model);
    monk.AddDualSwingTrail(&c, &c.Object, nullptr);
    EXPECT_TRUE(Swings().empty());
}

TEST_F(DualWeaponTest, TheSwingTrailOfADualWeaponIsTheDenseOne) {
    chartest::LoadRiggedModel(MODEL_PLAYER);
    BmdModel* model = &g_ModelTable[MODEL_PLAYER];
    for (int a = 0; a < model->ActionCount; ++a) model->Actions[a].PlaySpeed = 1.0f;
    CHARACTER& c = g_Characters[0];
    c.Object.Type = MODEL_PLAYER;
    c.Object.CurrentAction = 40;
    // With a play speed of 1 the step starts at frame 2.5, well inside the part of the swing that
    // leaves a trail.
    c.Object.AnimationFrame = 3.5f;
    c.Weapon[0].LinkBone = 3;
    c.Weapon[1].Type = -1;
    model->CurrentAction = 40;
    const struct {
        int weapon;
        bool dual;
    } weapons[] = {{1169, true}, {1172, true}, {1141, false}, {1168, false}};
    for (const auto& w : weapons) {
        Swings().clear();
        c.Weapon[0].Type = static_cast<int16_t>(w.weapon);
        UpdateAttackSwingTrail(&c, &c.Object, model);
        // Ordinary weapons leave ten points too, so the count cannot tell the trails apart; kind 5
        // does.
        ASSERT_EQ(Swings().size(), 10u) << w.weapon;
        for (const fakes::SwingPoint& p : Swings()) EXPECT_EQ(p.kind == 5, w.dual) << w.weapon;
    }
}

// Each model drawn binds a texture of its own, so the binds tell which models drew.
int TextureOf(int model) { return 31600 + model % 1000; }

// Logs the texture number the renderer has noted as bound instead of the GL name it is given.
// These numbers are the ones TextureOf hands out.
void LogBind(GLenum, GLuint) { glrec::Log("Texture", {double(g_iBoundTexture)}); }

class DualWeaponRender : public chartest::CharacterDrawTest {
protected:
    void SetUp() override {
        CharacterDrawTest::SetUp();
        gl.BindTexture = LogBind;
        ResetRenderStateCache();
        // Each model gets its own number, such as 31769 for 1169 and 32174 for 574. The undivided
        // 1169 is loaded as well, so drawing it in place of its halves would show up in the log.
        LoadTestModels({MODEL_PLAYER, kArmourItem, kArmourLook, kPants, 1169, 574, 575, 1140}, TextureOf);
    }
    // The textures bound while the character drew, repeats folded.
    std::vector<int> Render(CHARACTER& c) {
        // The log is emptied and the state cache reset before each draw, so the result does not
        // depend on what the previous case bound last.
        glrec::Clear();
        ResetRenderStateCache();
        RenderCharacter(&c, &c.Object, false);
        std::vector<int> out;
        for (const glrec::Call& call : glrec::Calls())
            if (call.name == "Texture" && (out.empty() || out.back() != int(call.args[0])))
                out.push_back(static_cast<int>(call.args[0]));
        return out;
    }
    static constexpr int kArmourItem = MODEL_ITEM + 8 * 512 + 5;
    // The look of group 8, index 5 by the armour formula: 9311 + 4 * 8 + 0.
    static constexpr int kArmourLook = 9343;
    static constexpr int kPants = MODEL_ITEM + 9 * 512 + 1;  // index 1 has no look of the class
};

TEST_F(DualWeaponRender, TheClassWearsItsArmourLooksAndEveryoneHoldsDualWeaponsAsTwoHalves) {
    CHARACTER& c = Make(3, MODEL_PLAYER);
    c.Object.Kind = 1;
    c.Object.Alpha = 1.0f;
    c.Object.Scale = 1.0f;
    c.ShadowOff = 1;
    // All parts are emptied first, so just the armour and the pants set below add body textures.
    for (CharacterPart& p : c.BodyPart) p.Type = -1;
    c.BodyPart[2].Type = kArmourItem;
    c.BodyPart[3].Type = kPants;
    c.Helper.Type = -1;
    // The lists also fix the order: pants, armour, right half, left half. The armour changes with
    // the class (6 | 8 is still base class 6), but the split into halves does not: class 0 gets
    // 575 and 574 too. With an empty left hand the left half is missing, and 1140 is drawn whole.
    const struct {
        uint8_t classByte;
        int right, left;
        std::vector<int> drawn;
    } cases[] = {
        {6, 1169, 1169, {TextureOf(kPants), TextureOf(kArmourLook), TextureOf(575), TextureOf(574)}},
        {6 | 8, 1169, -1, {TextureOf(kPants), TextureOf(kArmourLook), TextureOf(575)}},
        {0, 1169, 1169, {TextureOf(kPants), TextureOf(kArmourItem), TextureOf(575), TextureOf(574)}},
        {6, 1140, -1, {TextureOf(kPants), TextureOf(kArmourLook), TextureOf(1140)}},
    };
    for (const auto& k : cases) {
        c.Class = k.classByte;
        c.Weapon[0].Type = static_cast<int16_t>(k.right);
        c.Weapon[1].Type = static_cast<int16_t>(k.left);
        c.Weapon[0].LinkBone = c.Weapon[1].LinkBone = 1;
        EXPECT_EQ(Render(c), k.drawn) << int(k.classByte) << " holding " << k.right << "/" << k.left;
    }
}

TEST_F(DualWeaponRender, SkillBodiesFadeWithTheFrame) {
    BmdModel* model = &g_ModelTable[kArmourItem];
    model->VertexLighting = 0;  // one body colour per mesh
    OBJECT o{};
    o.Type = chartest::kMonster;  // ten frames in every action
    o.Alpha = 0.6f;
    o.BlendMesh = -1;
    // The alpha of the body colour each mesh starts with (1 for an opaque one), repeats folded.
    auto alphas = [&](int action, float frame) {
        o.CurrentAction = static_cast<uint16_t>(action);
        o.AnimationFrame = frame;
        glrec::Clear();
        ResetRenderStateCache();
        EXPECT_TRUE(g_MonkSystem.RenderSkillBody(&o, model)) << action;
        std::vector<double> out;
        bool meshStarted = false;
        for (const glrec::Call& call : glrec::Calls()) {
            if (call.name == "PushMatrix") meshStarted = true;
            if (!meshStarted || (call.name != "Color4f" && call.name != "Color3f")) continue;
            // Color3f carries no alpha, which means an opaque mesh, so it counts as 1.
            const double a = call.name == "Color4f" ? call.args[3] : 1.0;
            if (out.empty() || std::fabs(out.back() - a) > 1e-4) out.push_back(a);
            meshStarted = false;
        }
        return out;
    };
    // Action 250 ignores the body's alpha of 0.6 and fades as 1 - 0.7 * sqrt(frame / 5): 1.0 at
    // frame 0, about 0.505 at 2.5 and 0.3 at 5. Action 251 draws once at 0.6. Actions 255 and 256
    // add a second pass with its own fade; for 255 it is 1.0 at frame 0 and 0.8 at frame 2.
    const struct {
        int action;
        float frame;
        std::vector<double> alphas;
    } cases[] = {
        {250, 0.0f, {1.0}},  {250, 5.0f, {0.3}}, {250, 2.5f, {1.0 - 0.7 * std::sqrt(0.5)}},
        {251, 4.0f, {0.6}},  {255, 2.0f, {0.6, 0.8}}, {256, 9.0f, {0.6, 0.7}}, {255, 0.0f, {0.6, 1.0}},
    };
    for (const auto& k : cases) {
        const std::vector<double> got = alphas(k.action, k.frame);
        // The number of passes is asserted before the loop, which would otherwise index past the
        // expected list.
        ASSERT_EQ(got.size(), k.alphas.size()) << k.action << " at " << k.frame;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], k.alphas[i], 1e-4) << k.action << " at " << k.frame << " pass " << i;
    }
}

TEST_F(DualWeaponRender, EachSkillStartSoundsItsOwnSound) {
    LoadSounds({932, 934, 936, 938, 940, 942, 946});
    CMonkSystem monk;
    OBJECT& o = Make(3, MODEL_PLAYER).Object;
    Make(5, MODEL_PLAYER);
    // 260, 265 and 270 are silent without a target, while 261, 262, 264 and 559 sound without one.
    // 266 and 269 make effects but no sound, and 554 shares the sound of 260.
    const struct {
        int skill, target;
        std::vector<int> sounds;
    } cases[] = {{260, 5, {932}}, {554, 5, {932}}, {260, -1, {}},   {261, -1, {934}}, {262, -1, {936}},
                 {559, -1, {938}}, {264, -1, {940}}, {265, 5, {942}}, {265, -1, {}},   {270, 5, {946}},
                 {266, -1, {}},    {269, -1, {}},    {300, 5, {}}};
    for (const auto& k : cases) {
        o.SkillTarget = static_cast<int16_t>(k.target);
        // Each case is a new cast; otherwise the flag taken by one skill would keep the following
        // ones silent.
        monk.ResetSkillFlag();
        monk.PlaySkillEffect(&o, k.skill);
        EXPECT_EQ(Played(), k.sounds) << k.skill << " aimed at " << k.target;
    }
}

}  // namespace
