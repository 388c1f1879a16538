// A released skill as it reaches the real effect and ribbon pools that start-up's creators fill.
#include <vector>

#include "assets/bmd_model.h"
#include "assets/model_writer.h"
#include "characters/skill_release_fixture.h"
#include "data/model_numbers.h"
#include "effects/effect_item_models.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "hero/skills/attack_permission.h"
#include "hero/hero_control.h"
#include "hero/requests/skill_requests.h"
#include "support/gl_recorder.h"

namespace chartest {
// The real hero control answers the key of the selected character to the hero's releases alone: a
// monster record at the end of the table stands under the cursor, and AutoCTRL makes it a skill target.
void AimHeroAtTargetKey(int key) {
    CHARACTER& aimed = g_Characters[MAX_CHARACTERS - 1];
    aimed.Object.Live = 1;
    aimed.Object.Kind = 2;
    aimed.Key = static_cast<uint16_t>(key);
    g_SelectedCharacter = MAX_CHARACTERS - 1;
    g_bAutoCtrl = true;
}
}  // namespace chartest

namespace {

// The release fixture over the real pools, emptied before and after.
class SkillRelease : public chartest::SkillRelease {
protected:
    void SetUp() override {
        chartest::SkillRelease::SetUp();
        for (RibbonTrail& r : g_RibbonPool) r.Live = 0;
    }
    void TearDown() override {
        for (RibbonTrail& r : g_RibbonPool) r.Live = 0;
        g_Characters[MAX_CHARACTERS - 1].Reset();
        g_SelectedCharacter = -1;
        g_bAutoCtrl = false;
        chartest::SkillRelease::TearDown();
    }
};

TEST_F(SkillRelease, InTheRealPoolsSkill5LeavesItsTwoBurstsAndSkill9ItsKeyedRibbons) {
    for (OBJECT& e : g_EffectPool) e.Live = 0;
    m_Hero.skills[6] = 5;
    m_Hero.skills[8] = 9;
    CHARACTER& c = Player(1);
    c.Object.UserByte7 = 3;
    Monster(9, 104, 106);
    Release(c, 5, 9);
    std::vector<int> subs;
    for (OBJECT& e : g_EffectPool) {
        if (!e.Live || e.Type != 32077) continue;
        subs.push_back(e.Skin);
        EXPECT_EQ(e.Owner, &c.Object);
        EXPECT_EQ(EffectTargetKey(&e), -1) << "another player's release aims at no one";
        EXPECT_EQ(EffectSkill(&e), 6);
    }
    EXPECT_EQ(subs, (std::vector<int>{0, 5}));
    Release(c, 9, -1);
    int keyed = 0, plain = 0;
    for (const RibbonTrail& r : g_RibbonPool) {
        if (!r.Live || r.Type != 32220) continue;
        EXPECT_EQ(r.Target, &c.Object);
        if (r.Width == 80.0f) {
            ++keyed;
            EXPECT_EQ(r.TargetKey, -1);
            EXPECT_EQ(r.SkillIndex, 8);
            EXPECT_EQ(r.Serial, 3);
        } else {
            ++plain;
        }
    }
    EXPECT_EQ(keyed, 4);
    EXPECT_EQ(plain, 4);
    for (OBJECT& e : g_EffectPool) e.Live = 0;
}

// The storm of 49 carries the skill of the hero's last point request as well as that of the last shot.
TEST_F(SkillRelease, TheStormOf49CarriesTheSkillOfTheLastPointRequest) {
    for (OBJECT& e : g_EffectPool) e.Live = 0;
    Monster(9, 104, 106);
    CHARACTER& c = Player(1);
    Release(c, 46, 9);
    ASSERT_TRUE(SendRequestAreaSkill(12, 100, 100, 0, 0, 0, 0xFFFF, nullptr));
    Release(c, 49, -1);
    int storms = 0;
    for (OBJECT& e : g_EffectPool) {
        if (!e.Live || e.Type != 32264) continue;
        ++storms;
        EXPECT_EQ(EffectSkill(&e), 12);
    }
    EXPECT_EQ(storms, 1);
    for (OBJECT& e : g_EffectPool) e.Live = 0;
}

// The earthquake blow's driver draws the caster's own right-hand weapon, the one the release left on
// the caster's body.
TEST_F(SkillRelease, TheEarthquakeBlowDrawsTheCastersOwnWeapon) {
    for (OBJECT& e : g_EffectPool) e.Live = 0;
    const platform::GlApi savedGl = gl;
    glrec::Install();
    const int weapon = MODEL_ITEM + 5;
    const float centre[3] = {0, 0, 40}, half[3] = {20, 10, 40};
    const std::vector<uint8_t> file = WriteModelFile(MakeStillBoxModel("Blade", centre, half, "blade.jpg"), 10);
    g_ModelTable[weapon].Release();
    ASSERT_TRUE(g_ModelTable[weapon].LoadFromMemory("blade.bmd", file.data(), file.size()));
    CHARACTER& c = Player(1);
    c.Weapon[0].Type = static_cast<int16_t>(weapon);
    c.Weapon[0].Level = 7;
    c.Object.Position[0] = 4321.0f;
    Release(c, 42, -1);
    OBJECT* driver = nullptr;
    for (OBJECT& e : g_EffectPool)
        if (e.Live && e.Type == 301 && e.Owner == &c.Object) driver = &e;
    ASSERT_NE(driver, nullptr);
    EffectLifeTime(driver) = 15;
    g_ModelTable[weapon].Origin[0] = 0.0f;
    RenderEffectItemModel(driver);
    EXPECT_FLOAT_EQ(g_ModelTable[weapon].Origin[0], driver->Position[0]);
    g_ModelTable[weapon].Release();
    gl = savedGl;
    for (OBJECT& e : g_EffectPool) e.Live = 0;
}

}  // namespace
