// Shared set-up of the login-scene window tests: an 800 x 600 client over the GL recorder, pictures of
// chosen sizes under their texture ids, the age-rating marks in a scratch data folder, and a scripted
// cursor and left button that the input object reads once per tick.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "assets/texture_registry.h"
#include "core/input.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "platform/messages.h"
#include "support/gl_recorder.h"
#include "support/test_files.h"
#include "ui/login/button.h"
#include "ui/login/ui_mng.h"

namespace login_test {

// What the scripted input answers in the next tick.
struct Script {
    int x = 0, y = 0;
    bool press = false;    // left button goes down
    bool release = false;  // left button goes up
    int key = 0;           // a virtual key pressed in this tick
};

inline Script& Input() {
    static Script s;
    return s;
}

inline const CInput::Source& ScriptSource() {
    static const CInput::Source source = {
        [](int* x, int* y) {
            *x = Input().x;
            *y = Input().y;
            return true;
        },
        [](int vk) { return (vk == 1 && Input().press) || (vk != 1 && vk == Input().key); },
        [](int vk) { return vk == 1 && Input().release; },
        [] { return true; },
        [] { return 500u; },
    };
    return source;
}

// An .OZT container of an opaque white w x h picture: 4-byte head, 18-byte TGA header, BGRA rows.
inline void WriteWhiteOzt(const std::string& path, int w, int h) {
    std::vector<uint8_t> b(4 + 18, 0);
    const uint8_t header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(w & 0xFF),
                                static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(h & 0xFF),
                                static_cast<uint8_t>(h >> 8), 32, 0};
    std::copy(header, header + 18, b.begin() + 4);
    b.insert(b.end(), static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0xFF);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                static_cast<std::streamsize>(b.size()));
}

constexpr const char* kMarkFiles[5] = {"gamecensorship_12", "gamecensorship_15", "gamecensorship_18",
                                       "gamecensorship_fear", "gamecensorship_vio"};

class LoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VASK_HEADLESS", "1", 1);
        glrec::Install();
        ResetRenderStateCache();
        m_SavedW = g_iWindowWidth;
        m_SavedH = g_iWindowHeight;
        SetWindowSize(800, 600);
        CInput::SetSource(ScriptSource());
        CInput::GetInstance().SetScreenSize(800, 600);
        Input() = Script();
        g_pPressedButton = nullptr;
        platform::UseManualClock(1000);
        platform::ResetMessageQueue();

        // The process's own folder: two runs of the program side by side (shuffled with two seeds) never
        // clear each other's.
        m_Dir = test_support::ProcessScratchDir(std::string("login_") +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_FALSE(m_Dir.empty());
        ASSERT_EQ(std::system(("mkdir -p '" + m_Dir + "/Data/Interface'").c_str()), 0);
        for (const char* mark : kMarkFiles) WriteWhiteOzt(m_Dir + "/Data/Interface/" + mark + ".OZT", 99, 116);
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
        m_SavedCwd = cwd;
        ASSERT_EQ(chdir(m_Dir.c_str()), 0);
        m_iSavedScene = g_iSceneState;
    }

    void TearDown() override {
        GetUIMng().Release();
        GetUIMng().ResetState();
        g_iSceneState = m_iSavedScene;
        g_pPressedButton = nullptr;
        g_GlobalBitmap.UnloadAllImages();
        platform::ResetMessageQueue();
        platform::ResetClockHooks();
        CInput::ResetSource();
        SetWindowSize(m_SavedW, m_SavedH);
        ResetRenderStateCache();
        if (!m_SavedCwd.empty()) { EXPECT_EQ(chdir(m_SavedCwd.c_str()), 0); }
        platform::LoadRealGlApi();
    }

    // A white picture of w x h texels under a texture id (the registry pads it to powers of two).
    void LoadPicture(uint32_t id, int w, int h) {
        const std::string base = m_Dir + "/tex" + std::to_string(id);
        WriteWhiteOzt(base + ".OZT", w, h);
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(id, (base + ".tga").c_str(), GL_NEAREST, GL_REPEAT));
    }

    struct Picture {
        uint32_t id;
        int w, h;
    };
    // Each picture as LoadPicture does, up to the first that fails to load.
    void LoadPictures(std::initializer_list<Picture> pictures) {
        for (const Picture& p : pictures) {
            LoadPicture(p.id, p.w, p.h);
            if (HasFatalFailure()) return;
        }
    }

    // One logic tick: the input object takes the script, then the caller's step runs; press, release
    // and keys last one tick.
    template <typename Step>
    void Tick(Step step) {
        CInput::GetInstance().Update();
        step();
        Input().press = Input().release = false;
        Input().key = 0;
    }
    void MoveTo(int x, int y) {
        Input().x = x;
        Input().y = y;
    }
    // One tick of the window manager.
    void Step() {
        Tick([] { GetUIMng().Update(40); });
    }
    void Click(const CSprite& target) {
        MoveTo(target.GetXPos() + 5, target.GetYPos() + 5);
        Step();  // the hover tick activates what the last click raised
        Input().press = true;
        Step();
        Input().release = true;
        Step();
    }
    // The messages posted to the main window since the last call.
    static std::vector<uint32_t> Posted() {
        std::vector<uint32_t> out;
        platform::Message m;
        while (platform::PeekMessage(&m, true)) out.push_back(m.message);
        return out;
    }

    std::string m_Dir;
    std::string m_SavedCwd;
    unsigned m_SavedW = 0, m_SavedH = 0;
    int m_iSavedScene = 0;
};

// The quads drawn since the last clear: the four vertices of each triangle fan, window pixels from the
// bottom edge, as the 2D mode takes them.
struct Quad {
    double x[4], y[4];
    bool textured;
};
inline std::vector<Quad> DrawnQuads() {
    std::vector<Quad> out;
    bool inFan = false, textured = false;
    int n = 0;
    for (const glrec::Call& c : glrec::Calls()) {
        // Filled rectangles are fans; pictures come as quads of an array draw.
        if (c.name == "Begin" && (c.args[0] == GL_TRIANGLE_FAN || c.args[0] == GL_QUADS)) {
            out.push_back(Quad{});
            inFan = true;
            textured = false;
            n = 0;
        } else if (c.name == "End") {
            inFan = false;
        } else if (inFan && c.name == "TexCoord2f") {
            textured = true;
        } else if (inFan && c.name == "Vertex2f" && n < 4) {
            out.back().x[n] = c.args[0];
            out.back().y[n] = c.args[1];
            out.back().textured = textured;
            ++n;
        }
    }
    return out;
}

}  // namespace login_test
