// Pictures in the texture registry on the null GL table, each given a GL name of its own in order.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "assets/asset_fixtures.h"
#include "assets/texture_registry.h"
#include "platform/gl_api.h"

namespace fixtures {

// The null GL table, whose GenTextures hands out first, first + 1, ...; the registry emptied.
inline void UseCountedTextureNames(GLuint first) {
    static GLuint s_next = 0;
    s_next = first;
    platform::LoadNullGlApi();
    gl.GenTextures = [](GLsizei n, GLuint* names) {
        for (GLsizei i = 0; i < n; ++i) names[i] = s_next++;
    };
    g_GlobalBitmap.UnloadAllImages();
}

// A w x h picture of one colour under each id, written to a scratch folder of the running test's own
// (each test runs in a process of its own, at the same time as the others).
inline void LoadFlatPictures(const std::string& prefix, std::initializer_list<int> ids, int w, int h,
                             std::array<uint8_t, 4> colour) {
    const std::string dir = ScratchDir(prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    for (int id : ids) {
        const std::string base = dir + "/t" + std::to_string(id);
        WriteBytes(base + ".OZT", MakeOzt(w, h, 32, [&](int, int) { return colour; }));
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(id, (base + ".tga").c_str(), GL_NEAREST, GL_CLAMP));
    }
}

}  // namespace fixtures
