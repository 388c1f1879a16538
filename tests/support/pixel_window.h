// A small real GL window for tests that read the picture back, with the window size and camera set for it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/camera.h"
#include "core/screen_size.h"
#include "core/render_state.h"
#include "platform/gl_context.h"
#include "support/display.h"

class PixelWindowTest : public ::testing::Test {
protected:
    static constexpr int W = 320, H = 240;
    void SetUp() override {
        // Saved first: TearDown puts the size back after a skip or a failure here too (zero, it left
        // every later text measure dividing by a zero screen rate).
        savedW = g_iWindowWidth;
        savedH = g_iWindowHeight;
        SKIP_WITHOUT_DISPLAY();
        // llvmpipe's render threads, still alive at exit, intermittently crash LeakSanitizer's tracer.
        setenv("LP_NUM_THREADS", "0", 1);
        window = std::make_unique<platform::ScopedGlWindow>(W, H);
        ASSERT_TRUE(window->Ok()) << window->Error();
        g_iWindowWidth = W;
        g_iWindowHeight = H;
        for (int i = 0; i < 3; ++i) g_vCameraPosition[i] = g_vCameraAngle[i] = 0;
    }
    void TearDown() override {
        ResetRenderStateCache();
        g_iWindowWidth = savedW;
        g_iWindowHeight = savedH;
        window.reset();
    }
    std::unique_ptr<platform::ScopedGlWindow> window;
    unsigned savedW = 0, savedH = 0;
};
