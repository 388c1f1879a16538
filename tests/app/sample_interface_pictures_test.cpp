// The sample run folder's interface pictures: the size the windows draw them at, labels in each state.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/image_containers.h"
#include "platform/paths.h"

namespace {

// The picture as the client decodes it, rows top first.
bool ReadPicture(const std::string& relative, DecodedPicture& pic) {
    std::vector<uint8_t> bytes;
    const std::string path = std::string(VASK_BINARY_DIR) + "/run/Data/" + relative;
    return platform::ReadFileBytes(path.c_str(), bytes) && DecodeTgaContainer(bytes.data(), bytes.size(), pic);
}

const uint8_t* At(const DecodedPicture& pic, int x, int y) {
    return &pic.Pixels[(static_cast<size_t>(y) * pic.PaddedWidth + x) * 4];
}

// Pixels of one colour, give or take a little, in the rectangle.
int CountColour(const DecodedPicture& pic, int x, int y, int w, int h, int r, int g, int b) {
    int n = 0;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            const uint8_t* p = At(pic, px, py);
            if (std::abs(p[0] - r) < 8 && std::abs(p[1] - g) < 8 && std::abs(p[2] - b) < 8) ++n;
        }
    return n;
}

int Brightness(const DecodedPicture& pic, int x, int y) {
    const uint8_t* p = At(pic, x, y);
    return p[0] + p[1] + p[2];
}

struct ButtonCase {
    const char* file;
    int rows;  // normal, over, pressed, and disabled when four
};

}  // namespace

TEST(SampleInterfacePictures, ButtonsAreOneRowAStateEachCarryingItsLabel) {
    const ButtonCase cases[] = {
        {"Interface/message_ok_b_all.OZT", 3}, {"Interface/loding_cancel_b_all.OZT", 3},
        {"Interface/server_menu_b_all.OZT", 3}, {"Interface/b_create.OZT", 4},
        {"Interface/b_connect.OZT", 4},       {"Interface/b_delete.OZT", 4},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.file);
        DecodedPicture pic;
        ASSERT_TRUE(ReadPicture(c.file, pic));
        ASSERT_EQ(pic.Width, 54);
        ASSERT_EQ(pic.Height, 30 * c.rows);
        for (int row = 0; row < c.rows; ++row) {
            SCOPED_TRACE(row);
            const int ink = CountColour(pic, 0, row * 30, 54, 30, 255, 236, 64);
            // The disabled row has its label greyed, not in the ink of the live ones.
            if (row == 3)
                EXPECT_EQ(ink, 0);
            else
                EXPECT_GT(ink, 10);
            EXPECT_EQ(At(pic, 27, row * 30 + 15)[3], 255);
        }
        // The over row is lighter than the normal one, the pressed row darker.
        EXPECT_GT(Brightness(pic, 10, 30 + 5), Brightness(pic, 10, 5));
        EXPECT_LT(Brightness(pic, 10, 60 + 5), Brightness(pic, 10, 5));
    }
}

TEST(SampleInterfacePictures, TheLoginBackgroundHasItsTitleAndWellsWhereTheWindowDrawsItsParts) {
    DecodedPicture back, well;
    ASSERT_TRUE(ReadPicture("Interface/login_back.OZT", back));
    ASSERT_TRUE(ReadPicture("Interface/login_me.OZT", well));
    ASSERT_EQ(back.Width, 329);
    ASSERT_EQ(back.Height, 245);
    EXPECT_EQ(well.Width, 156);
    EXPECT_EQ(well.Height, 23);
    // The title in the bar, none of its white below the bar.
    EXPECT_GT(CountColour(back, 0, 0, 329, 26, 250, 250, 250), 10);
    EXPECT_EQ(CountColour(back, 0, 26, 329, 219, 250, 250, 250), 0);
    // The labels at x 30 stand on the panel inside the frame; the input boxes at x 109 sit in darker wells.
    const int panel = Brightness(back, 30, 113);
    EXPECT_EQ(panel, Brightness(back, 60, 150));
    EXPECT_LT(Brightness(back, 109 + 78, 106 + 11), panel);
    EXPECT_LT(Brightness(back, 109 + 78, 131 + 11), panel);
    EXPECT_EQ(At(back, 1, 1)[3], 255);
}

TEST(SampleInterfacePictures, TheMapNameBannerCarriesTheWorldsNameOnItsBand) {
    DecodedPicture pic;
    ASSERT_TRUE(ReadPicture("Interface/ImgsMapName/dedizuve.OZT", pic));
    ASSERT_EQ(pic.Width, 256);
    // White ink on the band across the plate's middle (166 x 90), none outside it.
    EXPECT_GT(CountColour(pic, 20, 37, 126, 16, 255, 255, 255), 30);
    EXPECT_EQ(CountColour(pic, 0, 0, 166, 37, 255, 255, 255), 0);
}
