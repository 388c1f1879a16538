// The inventory window in the running client: opened by its key through the window pass, drawn from the
// sample pictures over the game window, its exit button's label and its frame read back in pixels.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/gl_setup.h"
#include "app/settings.h"
#include "app/window_proc.h"
#include "assets/texture_registry.h"
#include "core/render_state.h"
#include "core/mouse_state.h"
#include "data/item_table.h"
#include "data/tooltip_lines.h"
#include "data/tooltip_tables.h"
#include "data/hero_attributes.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "support/display.h"
#include "support/test_files.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/inventory_ctrl.h"
#include "ui/windows/my_inventory.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

class InventoryWindowGl : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Dir.Create("inventorygl"));
        m_Dir.UseAsConfigHome();
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_TRUE(m_Cwd.Enter(VASK_BINARY_DIR "/run"));
        m_SavedHero = g_HeroAttributes;
        m_Hero.reset(new HeroAttributes());
        InitHeroAttributes(m_Hero.get());
        m_Hero->level = 60;
        m_Hero->money = 1234567;
        g_HeroAttributes = m_Hero.get();
        m_SavedActive = g_bWindowActive;
        g_bWindowActive = true;
        CKeyStateTable::GetInstance().Clear();
        // The test makes a context of its own: texture names and GL state an earlier context left mean nothing in it.
        g_GlobalBitmap.UnloadAllImages();
        ResetRenderStateCache();
        m_SavedTable = g_ItemInfo;
        m_SavedMouseX = g_iMouseX;
        m_SavedMouseY = g_iMouseY;
    }
    void TearDown() override {
        CKeyStateTable::GetInstance().Clear();
        g_iMouseX = m_SavedMouseX;
        g_iMouseY = m_SavedMouseY;
        g_bWindowActive = m_SavedActive;
        CNewUISystem::GetInstance()->Release();
        CUIRenderText::GetInstance()->Release();
        DeleteClientFonts();
        // The pictures and the cached GL state belong to this test's context, which goes with the window;
        // the client makes one context in its life.
        g_GlobalBitmap.UnloadAllImages();
        if (platform::HasMainWindow()) platform::DestroyMainWindow();
        ResetRenderStateCache();
        platform::SetWindowProc(nullptr);
        platform::ResetMessageQueue();
        g_HeroAttributes = m_SavedHero;
        g_ItemInfo = m_SavedTable;
        EXPECT_TRUE(m_Cwd.Leave());
        ASSERT_TRUE(m_Dir.Remove());
    }
    // Window pixels of a rectangle of the 640 x 480 interface, top row first, RGB.
    static std::vector<uint8_t> Read(int x, int y, int w, int h) {
        const int px = static_cast<int>(x * kWidth / 640.0f), pw = static_cast<int>(w * kWidth / 640.0f);
        const int py = static_cast<int>(y * kHeight / 480.0f), ph = static_cast<int>(h * kHeight / 480.0f);
        std::vector<uint8_t> rgba(static_cast<size_t>(pw * ph * 4));
        gl.ReadPixels(px, kHeight - py - ph, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }
    static int Count(const std::vector<uint8_t>& rgba, int r, int g, int b, int tolerance) {
        int n = 0;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4)
            n += std::abs(rgba[i] - r) <= tolerance && std::abs(rgba[i + 1] - g) <= tolerance &&
                 std::abs(rgba[i + 2] - b) <= tolerance;
        return n;
    }

    test_support::ScratchFolder m_Dir;
    test_support::WorkingFolder m_Cwd;
    std::unique_ptr<HeroAttributes> m_Hero;
    HeroAttributes* m_SavedHero = nullptr;
    bool m_SavedActive = false;
    ItemInfo* m_SavedTable = nullptr;
    int m_SavedMouseX = 0, m_SavedMouseY = 0;
};

TEST_F(InventoryWindowGl, TheKeyOpensTheWindowWithItsFrameAndItsLabelledExitButton) {
    SKIP_WITHOUT_DISPLAY();
    SetWindowSize(kWidth, kHeight);
    ASSERT_TRUE(CreateMainWindow(1));
    ASSERT_TRUE(CreateGLContext());
    CreateClientFonts();
    ASSERT_TRUE(CUIRenderText::GetInstance()->Create(g_hDC));
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->Create());
    ASSERT_TRUE(ui->CreateMainSceneWindows());
    CNewUIMyInventory* bag = ui->GetNewUIMyInventory();
    ASSERT_NE(bag, nullptr);
    bag->SetExpansionPageCount(0);

    // I, as a player presses it, through the window pass of a tick.
    ASSERT_FALSE(ui->IsVisible(13));
    CKeyStateTable::GetInstance().StepKey('I', true);
    ui->Update();
    ASSERT_TRUE(ui->IsVisible(13));
    EXPECT_TRUE(bag->IsRepairEnabled()) << "a level-60 hero has the repair button";

    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ui->Render();
    gl.Finish();
    // The exit button (36 x 29 at x + 8, y + 389) carries its label's yellow ink on its red face.
    const std::vector<uint8_t> exit = Read(450 + 8, 389, 36, 29);
    EXPECT_GT(Count(exit, 255, 236, 64, 40), 10);
    EXPECT_GT(Count(exit, 150, 52, 48, 30), 100);
    // The frame's top piece stands in its face colour where the title leaves it plain.
    const std::vector<uint8_t> top = Read(450 + 10, 40, 20, 16);
    EXPECT_GT(Count(top, 44, 56, 92, 30), 150);
    // Left of the window the game view is untouched.
    EXPECT_EQ(Count(Read(100, 100, 40, 40), 0, 0, 0, 0), static_cast<int>(Read(100, 100, 40, 40).size() / 4));

    // I again closes it.
    CKeyStateTable::GetInstance().StepKey('I', false);
    CKeyStateTable::GetInstance().StepKey('I', true);
    ui->Update();
    EXPECT_FALSE(ui->IsVisible(13));
}

TEST_F(InventoryWindowGl, HoveringABagItemShowsItsTooltipAndLeavingItDropsIt) {
    SKIP_WITHOUT_DISPLAY();
    SetWindowSize(kWidth, kHeight);
    ASSERT_TRUE(CreateMainWindow(1));
    ASSERT_TRUE(CreateGLContext());
    CreateClientFonts();
    ASSERT_TRUE(CUIRenderText::GetInstance()->Create(g_hDC));
    std::unique_ptr<ItemInfo[]> table(new ItemInfo[MAX_ITEM_TYPES]());
    const int sword = 1;  // its sample tooltip record is titled "Long Blade"
    table[sword].width = 1;
    table[sword].height = 2;
    g_ItemInfo = table.get();
    LoadItemTooltipTables();  // from the sample run folder, as the client loads them at start
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->Create());
    ASSERT_TRUE(ui->CreateMainSceneWindows());
    CNewUIMyInventory* bag = ui->GetNewUIMyInventory();
    ASSERT_NE(bag, nullptr);
    bag->SetExpansionPageCount(0);
    CKeyStateTable::GetInstance().StepKey('I', true);
    ui->Update();
    ASSERT_TRUE(ui->IsVisible(13));
    const std::vector<uint8_t> wire = {sword, 0, 20, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    ASSERT_TRUE(bag->InsertItem(9, wire.data()));  // column 1, row 1 of the bag
    CNewUIInventoryCtrl* grid = bag->GetInventoryCtrl(0);
    ASSERT_NE(grid, nullptr);

    // The mouse rests on the lower cell of the item for a few ticks: the cell is found, the grid armed
    // and the item taken for the tooltip.
    g_iMouseX = grid->GetX() + 30;
    g_iMouseY = grid->GetY() + 50;
    for (int tick = 0; tick < 6; ++tick) {
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);  // the button stays up
        ui->Update();
    }
    ASSERT_NE(grid->GetToolTipItem(), nullptr);
    for (int i = 0; i < MAX_TOOLTIP_LINES; ++i) g_TooltipText[i][0] = 0;
    ui->Render();
    gl.Finish();
    bool named = false;
    for (int i = 0; i < MAX_TOOLTIP_LINES; ++i) named |= std::string(g_TooltipText[i]).find("Long Blade") != std::string::npos;
    std::string drawn;
    for (int i = 0; i < 8; ++i) drawn += std::string(g_TooltipText[i]) + "|";
    EXPECT_TRUE(named) << "the frame drew the hovered item's tooltip: " << drawn;

    // Off the items the tooltip goes and the next frame draws none.
    g_iMouseX = grid->GetX() + 150;
    ui->Update();
    EXPECT_EQ(grid->GetToolTipItem(), nullptr);
    for (int i = 0; i < MAX_TOOLTIP_LINES; ++i) g_TooltipText[i][0] = 0;
    ui->Render();
    for (int i = 0; i < MAX_TOOLTIP_LINES; ++i) EXPECT_EQ(std::string(g_TooltipText[i]).find("Long Blade"), std::string::npos);
}

}  // namespace
