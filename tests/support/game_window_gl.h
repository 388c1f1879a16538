// A real 800 x 600 client window with its GL context, fonts and the game scene's windows, for tests that
// open a window as a player does and read its picture back.
#pragma once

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
#include "data/hero_attributes.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "support/client_fonts.h"
#include "support/display.h"
#include "support/test_files.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"

class GameWindowGlTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 800, kHeight = 600;

    explicit GameWindowGlTest(const char* folder) : m_Folder(folder) {}

    void SetUp() override {
        ASSERT_TRUE(m_Dir.Create(m_Folder.c_str()));
        m_Dir.UseAsConfigHome();
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_TRUE(m_Cwd.Enter(VASK_BINARY_DIR "/run"));
        m_SavedHero = g_HeroAttributes;
        m_Hero.reset(new HeroAttributes());
        InitHeroAttributes(m_Hero.get());
        m_Hero->level = 60;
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
        test_support::DeleteTestClientFonts();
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

    // The window, its context, the fonts and the text renderer, as the client makes them at start.
    void OpenClientWindow() {
        SetWindowSize(kWidth, kHeight);
        ASSERT_TRUE(CreateMainWindow(1));
        ASSERT_TRUE(CreateGLContext());
        CreateClientFonts();
        ASSERT_TRUE(CUIRenderText::GetInstance()->Create(g_hDC));
    }
    // The window system with the game scene's windows, null when they could not be made; the test's
    // window must be open.
    static CNewUISystem* CreateGameWindows() {
        CNewUISystem* ui = CNewUISystem::GetInstance();
        return ui->Create() && ui->CreateMainSceneWindows() ? ui : nullptr;
    }
    // One key press as a player makes it, through the window pass of a tick.
    static void PressKey(CNewUISystem* ui, int key) {
        CKeyStateTable::GetInstance().StepKey(key, false);
        CKeyStateTable::GetInstance().StepKey(key, true);
        ui->Update();
    }
    static void RenderFrame(CNewUISystem* ui) {
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ui->Render();
        gl.Finish();
    }

    // Window pixels of a rectangle of the 640 x 480 interface, top row first, RGBA.
    static std::vector<uint8_t> Read(int x, int y, int w, int h) {
        const int px = static_cast<int>(x * kWidth / 640.0f), pw = static_cast<int>(w * kWidth / 640.0f);
        const int py = static_cast<int>(y * kHeight / 480.0f), ph = static_cast<int>(h * kHeight / 480.0f);
        std::vector<uint8_t> rgba(static_cast<size_t>(pw * ph * 4));
        gl.ReadPixels(px, kHeight - py - ph, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }
    // Pixels within the tolerance of the colour.
    static int Count(const std::vector<uint8_t>& rgba, int r, int g, int b, int tolerance) {
        int n = 0;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4)
            n += std::abs(rgba[i] - r) <= tolerance && std::abs(rgba[i + 1] - g) <= tolerance &&
                 std::abs(rgba[i + 2] - b) <= tolerance;
        return n;
    }
    // Whether a rectangle is still the cleared black of the game view.
    static bool Untouched(int x, int y, int w, int h) {
        const std::vector<uint8_t> rgba = Read(x, y, w, h);
        return Count(rgba, 0, 0, 0, 0) == static_cast<int>(rgba.size() / 4);
    }

    std::string m_Folder;
    test_support::ScratchFolder m_Dir;
    test_support::WorkingFolder m_Cwd;
    std::unique_ptr<HeroAttributes> m_Hero;
    HeroAttributes* m_SavedHero = nullptr;
    bool m_SavedActive = false;
};
