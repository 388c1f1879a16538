// Test fixture for 2D interface drawing: gl and text recorders, loaded pictures bound as their ids,
// a 640 x 480 window (interface units are pixels), two told-apart stand-ins for the fonts, and small
// pictures for the textures that a drawing needs loaded.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "assets/asset_fixtures.h"
#include "assets/texture_registry.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "support/gl_recorder.h"
#include "support/text_recorder.h"

class OverlayDrawing : public testing::Test {
protected:
    void SetUp() override {
        glrec::Install();
        ResetRenderStateCache();
        textrec::Install();
        m_saved = {g_iWindowWidth, g_iWindowHeight, g_fScreenRateX, g_fScreenRateY, g_hFontNormal, g_hFontLarge};
        g_iWindowWidth = 640;
        g_iWindowHeight = 480;
        g_fScreenRateX = g_fScreenRateY = 1.0f;
        // Never drawn with: the recorder only tells them apart.
        g_hFontNormal = reinterpret_cast<platform::Font*>(&m_fontTags[0]);
        g_hFontLarge = reinterpret_cast<platform::Font*>(&m_fontTags[1]);
    }
    void TearDown() override {
        g_iWindowWidth = m_saved.width;
        g_iWindowHeight = m_saved.height;
        g_fScreenRateX = m_saved.rateX;
        g_fScreenRateY = m_saved.rateY;
        g_hFontNormal = m_saved.normal;
        g_hFontLarge = m_saved.large;
        CUIRenderText::GetInstance()->Release();
        g_GlobalBitmap.UnloadAllImages();
        ResetRenderStateCache();
        platform::LoadNullGlApi();
    }

    // A 4 x 4 grey picture loaded under the id, bound as its own GL name.
    void LoadPicture(uint32_t id) {
        const std::string dir = fixtures::ScratchDir(
            "overlay_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        auto pixel = [](int, int) { return std::array<uint8_t, 4>{{200, 200, 200, 255}}; };
        const std::string base = dir + "/t" + std::to_string(id);
        fixtures::WriteBytes(base + ".OZT", fixtures::MakeOzt(4, 4, 32, pixel));
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(id, (base + ".tga").c_str(), GL_NEAREST, GL_CLAMP));
        NameAsId(id);
    }
    // A picture the drawing loaded itself, bound as its own GL name from now on.
    static void NameAsId(uint32_t id) {
        BitmapEntry* entry = g_GlobalBitmap.GetTexture(id);
        ASSERT_EQ(entry->Id, id) << "not loaded";
        entry->TextureName = id;
        ResetRenderStateCache();
    }

    struct Saved {
        unsigned width, height;
        float rateX, rateY;
        platform::Font* normal;
        platform::Font* large;
    } m_saved{};
    int m_fontTags[2] = {};
};
