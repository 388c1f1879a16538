// The inventory window in the running client: opened by its key through the window pass, drawn from the
// sample pictures over the game window, its exit button's label and its frame read back in pixels.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/gl_setup.h"
#include "app/settings.h"
#include "app/window_proc.h"
#include "assets/texture_registry.h"
#include "core/render_state.h"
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
    }
    void TearDown() override {
        CKeyStateTable::GetInstance().Clear();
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

}  // namespace
