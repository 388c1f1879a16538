// The pet information window's damage: the horse with its skill's base range, the dark spirit with the
// weapon's magic power, recomputed on a tab change and on opening.
#include <gtest/gtest.h>

#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/pet_info.h"
#include "ui/windows/hud_fixture.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/windows/hud/pet_info_window.h"

namespace {

class PetInfoWindow : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(Window(), nullptr);
        PetInfoRecord* horse = g_pHero->GetPetInfo(1);
        *horse = PetInfoRecord{1, 0, 0, 3, 200, 10, 20, 0, 0};
        PetInfoRecord* spirit = g_pHero->GetPetInfo(0);
        *spirit = PetInfoRecord{0, 0, 0, 2, 100, 30, 47, 0, 0};
        g_HeroAttributes->equipment[0].type = -1;
    }
    static CNewUIPetInfoWindow* Window() {
        return static_cast<CNewUIPetInfoWindow*>(CNewUISystem::GetInstance()->GetNewUIManager()->FindUIObj(11));
    }
};

TEST_F(PetInfoWindow, EachTabShowsItsPetsDamage) {
    int low = 0, high = 0;
    CCharacterManager::GetSkillBaseDamageRange(62, &low, &high);
    Window()->OpeningProcess();
    EXPECT_EQ(Window()->GetCurrentTab(), 0);
    EXPECT_EQ(Window()->GetDamageMin(), 10 + low);
    EXPECT_EQ(Window()->GetDamageMax(), 20 + high);

    // No weapon: the spirit's own range.
    Window()->SelectTab(1);
    EXPECT_EQ(Window()->GetDamageMin(), 30);
    EXPECT_EQ(Window()->GetDamageMax(), 47);
    // A weapon of magic power 50 adds half, each part truncated.
    g_HeroAttributes->equipment[0].type = 0;
    g_HeroAttributes->equipment[0].magicPower = 50;
    Window()->SelectTab(1);
    EXPECT_EQ(Window()->GetDamageMin(), 30) << "the same tab does not recompute";
    Window()->OpeningProcess();
    EXPECT_EQ(Window()->GetDamageMin(), 45);
    EXPECT_EQ(Window()->GetDamageMax(), 47 + 23);
    Window()->SelectTab(0);
    EXPECT_EQ(Window()->GetDamageMin(), 10 + low);
}

}  // namespace
