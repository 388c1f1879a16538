// The game scene's windows over the GL recorder with a hero: its attribute record and character record
// put in place for the test and the earlier ones given back after it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "core/mouse_state.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/framework_fixture.h"
#include "ui/windows/hud/main_frame_window.h"
#include "ui/windows/items/my_inventory.h"

namespace hud_test {

// A wire item of group 14 (index = type - 7168) at an item level, with its durability byte.
inline std::vector<uint8_t> PotionBytes(int type, int level, int durability) {
    std::vector<uint8_t> b(12, 0);
    const int index = type - 14 * 512;
    b[0] = static_cast<uint8_t>(index);
    b[1] = static_cast<uint8_t>(level << 3);
    b[2] = static_cast<uint8_t>(durability);
    b[5] = static_cast<uint8_t>(14 << 4);
    b[6] = 0xFF;
    return b;
}

// A wire item of any group and index at an item level.
inline std::vector<uint8_t> ItemBytes(int type, int level) {
    std::vector<uint8_t> b(12, 0);
    b[0] = static_cast<uint8_t>(type % 512);
    b[1] = static_cast<uint8_t>(level << 3);
    b[2] = 1;
    b[5] = static_cast<uint8_t>((type / 512) << 4);
    b[6] = 0xFF;
    return b;
}

class HudTest : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        m_pSavedAttributes = g_HeroAttributes;
        m_pSavedHero = g_pHero;
        m_iSavedMouseX = g_iMouseX;
        m_iSavedMouseY = g_iMouseY;
        m_Attributes.reset(new HeroAttributes());
        InitHeroAttributes(m_Attributes.get());
        g_HeroAttributes = m_Attributes.get();
        m_Hero.reset(new CHARACTER());
        g_pHero = m_Hero.get();
        ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
        // As after a join without opened expansion pages: the bag is its base page.
        Bag()->SetExpansionPageCount(0);
        // The bars of the run's one frame start as a fresh game scene finds them.
        for (int k = 0; k < ITEM_HOT_KEYS; ++k) GetNewUIMainFrameWindow()->SetItemHotKey(k, -1, 0);
        GetNewUIMainFrameWindow()->RefreshSkillList();
    }
    void TearDown() override {
        for (int number : m_Texts) g_TextTable.RemoveText(number);
        if (CNewUIMyInventory* bag = Bag()) bag->RemoveAllItems();
        CNewUISystem::GetInstance()->ReleaseMainSceneWindows();
        g_pHero = m_pSavedHero;
        g_iMouseX = m_iSavedMouseX;
        g_iMouseY = m_iSavedMouseY;
        g_HeroAttributes = m_pSavedAttributes;
        framework_test::FrameworkTest::TearDown();
    }
    // A text-table entry for this test only.
    void SetText(int number, const char* text) {
        g_TextTable.RemoveText(number);
        g_TextTable.AddText(number, text);
        m_Texts.push_back(number);
    }
    static CNewUIMyInventory* Bag() { return CNewUISystem::GetInstance()->GetNewUIMyInventory(); }
    template <class W>
    static W* Window(int id) {
        return dynamic_cast<W*>(CNewUISystem::GetInstance()->GetNewUIWindow(id));
    }
    // A press and release at (x, y) handed to the window; what its mouse pass answered.
    template <class W>
    static bool Click(W* window, int x, int y) {
        g_iMouseX = x;
        g_iMouseY = y;
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
        const bool passed = window->UpdateMouseEvent();
        CKeyStateTable::GetInstance().Clear();
        return passed;
    }
    // A press and release over the button, handed to its window.
    template <class W>
    static bool Click(W* window, VORN3B::CNewUIButton& button) {
        return Click(window, button.GetX() + 3, button.GetY() + 3);
    }
    static void Carry(int slot, int type, int level, int durability) {
        ASSERT_TRUE(Bag()->InsertItem(slot, PotionBytes(type, level, durability).data()));
    }

    std::unique_ptr<HeroAttributes> m_Attributes;
    std::unique_ptr<CHARACTER> m_Hero;
    HeroAttributes* m_pSavedAttributes = nullptr;
    CHARACTER* m_pSavedHero = nullptr;
    std::vector<int> m_Texts;
    int m_iSavedMouseX = 0;
    int m_iSavedMouseY = 0;
};

}  // namespace hud_test
