// Shared set-up of the classic control tests: fonts, the language helper, the strip texture and the text
// renderer at a 640 x 480 window (one device pixel per virtual unit), headless over the GL recorder or in
// a real window, and the mouse and focus globals cleared.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/texture_registry.h"
#include "core/camera.h"
#include "core/language_helper.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/edit_field.h"
#include "platform/fonts.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"
#include "platform/messages.h"
#include "platform/text_dc.h"
#include "support/display.h"
#include "support/gl_recorder.h"
#include "support/test_files.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/classic/ui_control.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_window_mgr.h"

namespace classic_test {

inline std::string ScratchDir(const std::string& name) {
    const std::string dir = test_support::ProcessScratchDir("classic_" + name);
    if (dir.empty()) ADD_FAILURE() << "cannot make the scratch folder " << name;
    return dir;
}

// An .OZT container of an opaque white w x h picture: 4-byte head, 18-byte TGA header, BGRA rows.
inline void WriteWhiteOzt(const std::string& path, int w, int h) {
    std::vector<uint8_t> b(4 + 18, 0);
    const uint8_t header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(w & 0xFF),
                                static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(h & 0xFF),
                                static_cast<uint8_t>(h >> 8), 32, 0};
    std::copy(header, header + 18, b.begin() + 4);
    for (int i = 0; i < 4; ++i) b[i] = header[i];
    b.insert(b.end(), static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0xFF);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// The main window's answer to the edit fields' colour question, as the client's window procedure gives it.
inline intptr_t AnswerEditColours(uint32_t message, uintptr_t wParam, intptr_t) {
    if (message != platform::MSG_CTLCOLOREDIT) return 0;
    auto* dc = reinterpret_cast<platform::TextDC*>(wParam);
    platform::SetTextDCBkColor(dc, 0x000000);
    platform::SetTextDCTextColor(dc, 0xFFFFFF);
    return platform::EditBrush(0x000000);
}

inline void ClearInterfaceState() {
    g_iMouseX = g_iMouseY = 0;
    g_bMouseLeftHeld = g_bMouseLeftPressed = g_bMouseLeftReleased = g_bMouseLeftDoubleClick = false;
    g_iMouseWheel = 0;
    g_bMouseOverInterface = false;
    g_iHoverControlId = g_iCaptureControlId = g_iPressedButtonId = g_iFocusControlId = 0;
    g_iModalWindowId = 0;
    g_iHeroClickRepeat = 0;
    g_iHeroClickDelay = 0;
}

class ClassicTest : public ::testing::Test {
protected:
    // A real window for the tests that read the picture back.
    virtual bool WantsWindow() const { return false; }

    void SetUp() override {
        setenv("LP_NUM_THREADS", "0", 1);
        setenv("VASK_HEADLESS", "1", 1);
        // Saved first: TearDown puts the size back after a skip or a failure here too.
        m_SavedW = g_iWindowWidth;
        m_SavedH = g_iWindowHeight;
        if (WantsWindow()) {
            SKIP_WITHOUT_DISPLAY();
            m_Window.reset(new platform::ScopedGlWindow(640, 480));
            ASSERT_TRUE(m_Window->Ok()) << m_Window->Error();
        } else {
            glrec::Install();
        }
        ResetRenderStateCache();
        SetWindowSize(640, 480);
        g_hFontNormal = platform::CreateFont("Gulim", 12, false);
        g_hFontBold = platform::CreateFont("Gulim", 12, true);
        ASSERT_NE(g_hFontNormal, nullptr) << "no font with Korean coverage (fonts-nanum)";
        m_pHelper = new CLanguageHelper("Eng");
        const std::string dir = ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        WriteWhiteOzt(dir + "/FontInput.OZT", FONT_STRIP_WIDTH, FONT_STRIP_ROWS);
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(TEXTURE_FONT_STRIP, (dir + "/FontInput.tga").c_str(), GL_NEAREST,
                                             GL_CLAMP_TO_EDGE));
        ASSERT_NE(FontStripBuffer(), nullptr);
        ResetRenderStateCache();
        ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));
        ClearInterfaceState();
        platform::ResetMessageQueue();
        platform::SetWindowProc(AnswerEditColours);
        platform::SetFocusEditField(nullptr);
    }

    void TearDown() override {
        platform::SetWindowProc(nullptr);
        platform::SetFocusEditField(nullptr);
        platform::ResetMessageQueue();
        SetNewUIFriendWindow(nullptr);
        CUIRenderText::GetInstance()->Release();
        g_GlobalBitmap.UnloadAllImages();
        delete m_pHelper;
        platform::DeleteFont(g_hFontNormal);
        platform::DeleteFont(g_hFontBold);
        g_hFontNormal = g_hFontBold = nullptr;
        ClearInterfaceState();
        SetWindowSize(m_SavedW, m_SavedH);
        ResetRenderStateCache();
        m_Window.reset();
        if (!WantsWindow()) platform::LoadRealGlApi();
    }

    // A friend window with its manager, registered for the controls; windows are added by type 0.
    VORN3B::CNewUIFriendWindow& FriendWindow() {
        if (!m_FriendWindow.GetWindowMgr()) m_FriendWindow.Create();
        SetNewUIFriendWindow(&m_FriendWindow);
        return m_FriendWindow;
    }

    // Delivers every queued message, as the message loop does.
    static void DispatchAll() {
        platform::Message m;
        while (platform::PeekMessage(&m, true)) platform::DispatchMessage(m);
    }

    std::unique_ptr<platform::ScopedGlWindow> m_Window;
    CLanguageHelper* m_pHelper = nullptr;
    VORN3B::CNewUIFriendWindow m_FriendWindow;
    unsigned m_SavedW = 0, m_SavedH = 0;
};

class ClassicPixelTest : public ClassicTest {
protected:
    bool WantsWindow() const override { return true; }
    void SetUp() override {
        ClassicTest::SetUp();
        if (HasFatalFailure()) return;
        gl.Disable(GL_DEPTH_TEST);
        gl.Disable(GL_CULL_FACE);
        gl.Disable(GL_FOG);
        gl.TexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    }
    void ClearTo(float r, float g, float b) {
        gl.ClearColor(r, g, b, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT);
    }
    // The whole frame, rows from the top, RGBA.
    std::vector<uint8_t> ReadFrame() {
        std::vector<uint8_t> raw(640 * 480 * 4);
        gl.Finish();
        gl.ReadPixels(0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
        std::vector<uint8_t> top(raw.size());
        for (int y = 0; y < 480; ++y)
            std::copy(raw.begin() + (479 - y) * 640 * 4, raw.begin() + (480 - y) * 640 * 4, top.begin() + y * 640 * 4);
        return top;
    }
    static const uint8_t* At(const std::vector<uint8_t>& frame, int x, int y) { return &frame[(y * 640 + x) * 4]; }
};

}  // namespace classic_test
