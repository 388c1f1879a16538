// The hero on open ground in the game scene with the real windows, a loopback wire for its requests,
// its attributes, a skill table and the player body's actions: the set-up of the tests of what the
// hero does on arrival.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

#include "assets/bmd_model.h"
#include "core/constants/maker_word.h"
#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/guild_mark_cache.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/skill_table.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "hero/hero_control.h"
#include "hero/open_ground.h"
#include "hero/pending_action.h"
#include "hero/requests/hero_requests.h"
#include "net/request_wire.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/hud/system_log_window.h"
#include "world/ground_items.h"
#include "world/terrain_grids.h"
#include "world/view_frustum.h"

namespace arrival_test {

constexpr size_t kAttackWire = 7;     // C1 07 11 [key hi][key lo][78][direction]
constexpr size_t kEncryptedWire = 13;  // a small encrypted request on the wire
constexpr size_t kPoseWire = 5;       // C1 05 18 [direction][pose]

class HeroArrivalTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::chdir(VASK_BINARY_DIR "/run"), 0);
        // The bag and the other game-scene windows come with the game scene, as at start-up.
        ASSERT_TRUE(CNewUISystem::GetInstance()->Create());
        ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
        // As after a join without opened expansion pages: the bag is its base page.
        CNewUISystem::GetInstance()->GetNewUIMyInventory()->SetExpansionPageCount(0);
        ASSERT_TRUE(wire.Open(213));
        // The flat ground replaces the world's grids and view; they come back in TearDown.
        m_SavedHeights.assign(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS);
        m_SavedAttributes.assign(g_TerrainAttribute, g_TerrainAttribute + TERRAIN_CELLS);
        std::copy(g_GroundViewX, g_GroundViewX + 4, m_SavedViewX);
        std::copy(g_GroundViewY, g_GroundViewY + 4, m_SavedViewY);
        hero_test::OpenFlatGround();
        m_SavedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 0;
        for (int i : {0, 3}) g_Characters[i].Reset();
        CHARACTER& hero = Hero();
        hero.Object.Live = 1;
        hero.Object.Alpha = 1.0f;
        hero.Object.Type = 1129;
        hero.Object.CurrentAction = 1;
        hero.Class = 1;
        hero.Helper.Type = -1;
        Place(hero, 100, 100);
        m_pSavedHero = g_pHero;
        g_pHero = &hero;
        m_Attributes.reset(new HeroAttributes());
        for (ITEM& item : m_Attributes->equipment) item.type = -1;
        m_pSavedAttributes = g_HeroAttributes;
        g_HeroAttributes = m_Attributes.get();
        g_PickupRequest = -1;
        g_DirectPickup = 0;
        g_PendingTarget = -1;
        g_QueuedSkillIsSlot = 0;
        g_QueuedSkill = 0;
        g_QueuedSkillTarget = -1;
        m_SavedDelay = g_iHeroClickDelay;
        m_SavedRepeat = g_iHeroClickRepeat;
        // Arrived: the warp wait of the entry has run out.
        m_SavedWarpWait = g_WarpWaitTicks;
        g_WarpWaitTicks = 0;
        m_pSavedSkills = g_SkillInfo;
        m_Skills.reset(new SkillInfo[MAX_SKILLS]());
        for (int s = 0; s < MAX_SKILLS; ++s) m_Skills[s].distance = 3;
        g_SkillInfo = m_Skills.get();
        // The player body with actions enough for the poses.
        BmdModel& body = g_ModelTable[1129];
        m_SavedActionCount = body.ActionCount;
        body.ActionCount = 300;
    }
    void TearDown() override {
        g_ModelTable[1129].ActionCount = m_SavedActionCount;
        g_SkillInfo = m_pSavedSkills;
        g_iHeroClickDelay = m_SavedDelay;
        g_iHeroClickRepeat = m_SavedRepeat;
        g_WarpWaitTicks = m_SavedWarpWait;
        ClearAllItems();  // as a log-out empties the bag (and this test's equipment)
        g_HeroAttributes = m_pSavedAttributes;
        g_pHero = m_pSavedHero;
        for (int i : {0, 3}) g_Characters[i].Reset();
        ClearGroundItems();
        g_PickupRequest = -1;
        g_PendingTarget = -1;
        g_QueuedSkillTarget = -1;
        g_MapManager.WorldActive = m_SavedWorld;
        std::copy(m_SavedHeights.begin(), m_SavedHeights.end(), g_TerrainHeight);
        std::copy(m_SavedAttributes.begin(), m_SavedAttributes.end(), g_TerrainAttribute);
        std::copy(m_SavedViewX, m_SavedViewX + 4, g_GroundViewX);
        std::copy(m_SavedViewY, m_SavedViewY + 4, g_GroundViewY);
        InitPathFinder();
        CNewUISystem::GetInstance()->Release();
        EXPECT_EQ(::chdir(VASK_BINARY_DIR), 0);
    }
    static CHARACTER& Hero() { return g_Characters[0]; }
    static void Place(CHARACTER& c, int x, int y) {
        c.PositionX = x;
        c.PositionY = y;
        c.Object.Position[0] = x * 100.0f + 50.0f;
        c.Object.Position[1] = y * 100.0f + 50.0f;
        c.Object.Position[2] = 0.0f;
    }
    // Character 3 alive at the tile, with its server key.
    static CHARACTER& Target(int x, int y, int key = 0x0123) {
        CHARACTER& t = g_Characters[3];
        t.Object.Live = 1;
        t.Key = static_cast<int16_t>(key);
        Place(t, x, y);
        return t;
    }
    void Run(int action) {
        Hero().PendingAction = static_cast<uint8_t>(action);
        ExecuteHeroPendingAction(&Hero(), &Hero().Object);
    }
    void FillBag() {
        uint8_t bytes[12] = {};
        bytes[0] = 1;
        CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
        bag->SetExpansionPageCount(4);  // every page opened, every cell taken
        for (int slot = 0; slot < INVENTORY_BAG_SLOTS; ++slot) ASSERT_TRUE(bag->InsertItem(slot, bytes));
    }
    static GROUND_ITEM& GroundItem(int index, int type, int x, int y) {
        GROUND_ITEM& g = g_GroundItems[index];
        g.Object.Live = 1;
        g.Item.type = static_cast<int16_t>(type);
        g.Object.Position[0] = x * 100.0f + 50.0f;
        g.Object.Position[1] = y * 100.0f + 50.0f;
        g.Object.Position[2] = 30.0f;
        g.Object.FallSpeed = 0.0f;
        return g;
    }
    static std::string LastSystemLine() {
        CNewUISystemLogWindow* log = GetNewUISystemLogWindow();
        if (!log || log->GetLineCount() == 0) return "";
        return log->GetLine(log->GetLineCount() - 1)->text;
    }

    nettest::RequestWire wire;
    std::unique_ptr<HeroAttributes> m_Attributes;
    int m_SavedWorld = 0;
    int m_SavedDelay = 0;
    int m_SavedRepeat = 0;
    int m_SavedWarpWait = 0;
    SkillInfo* m_pSavedSkills = nullptr;
    int m_SavedActionCount = 0;
    CHARACTER* m_pSavedHero = nullptr;
    HeroAttributes* m_pSavedAttributes = nullptr;
    std::vector<float> m_SavedHeights;
    std::vector<uint16_t> m_SavedAttributes;
    float m_SavedViewX[4] = {}, m_SavedViewY[4] = {};
    std::unique_ptr<SkillInfo[]> m_Skills;
};

}  // namespace arrival_test
