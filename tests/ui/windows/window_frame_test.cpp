// The framed window's pictures from their one table: the four shared pieces and the chosen top, held
// once per window and given back once.
#include <gtest/gtest.h>

#include <string>

#include "assets/texture_registry.h"
#include "ui/framework/framework_fixture.h"
#include "ui/windows/window_frame.h"

namespace {

int Holders(int id) {
    const BitmapEntry* e = g_GlobalBitmap.FindTexture(static_cast<uint32_t>(id));
    return e ? e->RefCount : 0;
}

std::string File(int id) {
    const BitmapEntry* e = g_GlobalBitmap.FindTexture(static_cast<uint32_t>(id));
    return e ? e->FileName : "";
}

constexpr int kSides[] = {WINDOW_FRAME_BACK, WINDOW_FRAME_LEFT, WINDOW_FRAME_RIGHT, WINDOW_FRAME_BOTTOM};

using WindowFrameImagesTest = framework_test::FrameworkTest;

TEST_F(WindowFrameImagesTest, TwoWindowsShareTheSidesAndEachHoldsItsOwnTopUntilItGivesItBack) {
    int before[4];
    for (int i = 0; i < 4; ++i) before[i] = Holders(kSides[i]);
    const int topsBefore[2] = {Holders(WINDOW_FRAME_TOP), Holders(WINDOW_FRAME_TOP_PLAIN)};
    CWindowFrameImages titled, plain;
    titled.Load(WINDOW_FRAME_TOP);
    titled.Load(WINDOW_FRAME_TOP_PLAIN);  // a second Create keeps the first top
    plain.Load(WINDOW_FRAME_TOP_PLAIN);
    ASSERT_TRUE(titled.IsLoaded() && plain.IsLoaded());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Holders(kSides[i]), before[i] + 2) << kSides[i];
    EXPECT_EQ(Holders(WINDOW_FRAME_TOP), topsBefore[0] + 1);
    EXPECT_EQ(Holders(WINDOW_FRAME_TOP_PLAIN), topsBefore[1] + 1);
    // The ornamented top and the plain one are different files, each under its own id.
    EXPECT_NE(File(WINDOW_FRAME_TOP), File(WINDOW_FRAME_TOP_PLAIN));
    titled.Unload();
    titled.Unload();  // Release again from the destructor
    EXPECT_FALSE(titled.IsLoaded());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Holders(kSides[i]), before[i] + 1) << kSides[i];
    EXPECT_EQ(Holders(WINDOW_FRAME_TOP), topsBefore[0]);
    EXPECT_EQ(Holders(WINDOW_FRAME_TOP_PLAIN), topsBefore[1] + 1);
    plain.Unload();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Holders(kSides[i]), before[i]) << kSides[i];
    EXPECT_EQ(Holders(WINDOW_FRAME_TOP_PLAIN), topsBefore[1]);
}

}  // namespace
