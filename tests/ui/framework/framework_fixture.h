// Shared set-up of the window framework and message-box tests: the classic controls' fonts and text
// renderer, the run folder (the box pictures), the window system with its managers, an active window
// with clear keys and mouse; and the textured quads read back from the GL recorder.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "assets/texture_registry.h"
#include "core/mouse_state.h"
#include "support/gl_recorder.h"
#include "ui/classic/classic_fixture.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"

namespace framework_test {

// One drawn quad in virtual units (the tests' window is 640 x 480) with its texture coordinates.
struct Quad {
    double texture = -1;  // the GL name bound when it was drawn
    double x = 0, y = 0, w = 0, h = 0;
    double u = 0, v = 0, u2 = 0, v2 = 0;
};

inline std::vector<Quad> RecordedQuads() {
    std::vector<Quad> quads;
    double bound = -1;
    std::vector<glrec::Call> vertices, coords;
    for (const glrec::Call& c : glrec::Calls()) {
        if (c.name == "BindTexture") bound = c.args[1];
        if (c.name == "Begin") vertices.clear(), coords.clear();
        if (c.name == "Vertex2f") vertices.push_back(c);
        if (c.name == "TexCoord2f") coords.push_back(c);
        if (c.name == "End" && vertices.size() == 4) {
            Quad q;
            q.texture = bound;
            q.x = vertices[0].args[0];
            q.y = 480 - vertices[0].args[1];
            q.w = vertices[2].args[0] - vertices[0].args[0];
            q.h = vertices[0].args[1] - vertices[2].args[1];
            if (coords.size() == 4) {
                q.u = coords[0].args[0];
                q.v = coords[0].args[1];
                q.u2 = coords[2].args[0];
                q.v2 = coords[2].args[1];
            }
            quads.push_back(q);
        }
    }
    return quads;
}

// Hands out texture names 1, 2, 3 ... under the recorder, so the quads tell their textures apart.
inline GLuint& NextTextureName() {
    static GLuint s_Name = 0;
    return s_Name;
}
inline void CountingGenTextures(GLsizei n, GLuint* names) {
    for (GLsizei i = 0; i < n; ++i) names[i] = ++NextTextureName();
}
inline double TextureName(int id) { return g_GlobalBitmap.GetTexture(static_cast<uint32_t>(id))->TextureName; }

inline void ClearMouse() {
    g_bMouseLeftHeld = g_bMouseLeftPressed = g_bMouseLeftReleased = false;
    g_bMouseRightHeld = g_bMouseRightPressed = g_bMouseRightReleased = false;
}

// Over the GL recorder, or in a real window for the picture tests.
template <class Base>
class FrameworkTestOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        if (!this->WantsWindow()) gl.GenTextures = CountingGenTextures;
        ASSERT_EQ(::chdir(VASK_BINARY_DIR "/run"), 0);
        ASSERT_TRUE(CNewUISystem::GetInstance()->Create());
        // Visible as at start-up: a test that released the main-scene windows (as the exit does) hid it.
        Boxes()->Show(true);
        CKeyStateTable::GetInstance().Clear();
        g_bWindowActive = true;
        ClearMouse();
    }
    void TearDown() override {
        CNewUISystem::GetInstance()->Release();
        CKeyStateTable::GetInstance().Clear();
        g_bWindowActive = false;
        ClearMouse();
        EXPECT_EQ(::chdir(VASK_BINARY_DIR), 0);
        Base::TearDown();
    }
    static VORN3B::CNewUIMessageBoxMng* Boxes() { return VORN3B::CNewUIMessageBoxMng::GetInstance(); }
    // One logic tick of the window system.
    static void Tick() { CNewUISystem::GetInstance()->Update(); }
    // Keys pressed in the coming tick (the table steps them as the frame loop would).
    static void PressKeys(std::initializer_list<int> keys) {
        CKeyStateTable& t = CKeyStateTable::GetInstance();
        t.Clear();
        for (int vk : keys) t.StepKey(vk, true);
    }
    static void ReleaseKeys() { CKeyStateTable::GetInstance().Clear(); }
};

using FrameworkTest = FrameworkTestOn<classic_test::ClassicTest>;
using FrameworkPixelTest = FrameworkTestOn<classic_test::ClassicPixelTest>;

}  // namespace framework_test
