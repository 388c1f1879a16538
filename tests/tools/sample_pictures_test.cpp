// The sample run folder's drawn pictures: every interface picture of its table present at its size and
// not blank, labelled buttons inked in each live state, the loading screen's tiles, the ground tiles,
// the worlds' name banners and the ground glow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "assets/image_containers.h"
#include "common/text_rows.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "datakit/label_ink.h"
#include "platform/paths.h"
#include "ui/login/ui_map_name.h"

namespace {

// The container the client opens for a game name ("Data\Interface\x.tga" is "Data/Interface/x.OZT").
std::string ContainerPath(const std::string& gameName) {
    std::string name = gameName;
    const size_t dot = name.rfind('.');
    const std::string ext = name.substr(dot + 1);
    name = name.substr(0, dot) + (ext == "tga" || ext == "TGA" ? ".OZT" : ext == "bmp" ? ".OZB" : ".OZJ");
    return std::string(VASK_BINARY_DIR) + "/run/" + name;
}

bool ReadPicture(const std::string& gameName, DecodedPicture& pic) {
    std::vector<uint8_t> bytes;
    const std::string path = platform::ResolvePath(ContainerPath(gameName).c_str());
    if (!platform::ReadFileBytes(path.c_str(), bytes)) return false;
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".OZT") == 0)
        return DecodeTgaContainer(bytes.data(), bytes.size(), pic);
    return DecodeJpegContainer(bytes.data(), bytes.size(), 0, pic);
}

const uint8_t* At(const DecodedPicture& pic, int x, int y) {
    return &pic.Pixels[(static_cast<size_t>(y) * pic.PaddedWidth + x) * pic.Components];
}

// Pixels of the colour, give or take a little, in the rectangle.
int CountColour(const DecodedPicture& pic, int x, int y, int w, int h, int r, int g, int b) {
    int n = 0;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            const uint8_t* p = At(pic, px, py);
            if (std::abs(p[0] - r) < 8 && std::abs(p[1] - g) < 8 && std::abs(p[2] - b) < 8) ++n;
        }
    return n;
}

// Distinct colours of the rectangle (a blank picture has one).
size_t Colours(const DecodedPicture& pic, int x, int y, int w, int h) {
    std::set<uint32_t> seen;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            const uint8_t* p = At(pic, px, py);
            seen.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
        }
    return seen.size();
}

int Field(const TextRow& row, size_t i) { return std::atoi(row.fields[i].c_str()); }

}  // namespace

// Each row of the table is a picture the client loads; it is there at the size given, and each state
// row of it has a frame or edge (more than one colour), so none shows as a flat square.
TEST(SamplePictures, EveryInterfacePictureOfTheTableIsThereAtItsSizeAndNotBlank) {
    const std::string table = std::string(VASK_SOURCE_DIR) + "/tools/datakit/sample/interface_pictures.txt";
    const TextRows rows = ReadTextRows(table, 8);
    ASSERT_TRUE(rows.read);
    ASSERT_TRUE(rows.errors.empty());
    ASSERT_GT(rows.rows.size(), 30u);
    for (const TextRow& row : rows.rows) {
        SCOPED_TRACE(row.fields[1]);
        DecodedPicture pic;
        ASSERT_TRUE(ReadPicture(row.fields[1], pic));
        const int w = Field(row, 2), h = Field(row, 3), states = Field(row, 4);
        ASSERT_EQ(pic.Width, w);
        ASSERT_EQ(pic.Height, h * states);
        for (int s = 0; s < states; ++s) EXPECT_GT(Colours(pic, 0, s * h, w, h), 1u) << "state " << s;
    }
}

// The eight tooltip frame pieces lie over the box they frame: each is clear but for its border lines,
// so the box's own colour (dark, or a set item's blue) shows inside them.
TEST(SamplePictures, TheTooltipFramePiecesAreBorderLinesOverAClearMiddle) {
    for (const char* n : {"01", "02", "03", "04", "06", "07", "08", "09"}) {
        const std::string name = std::string("Data\\Interface\\tooltip_bg") + n + ".tga";
        SCOPED_TRACE(name);
        DecodedPicture pic;
        ASSERT_TRUE(ReadPicture(name, pic));
        ASSERT_EQ(pic.Components, 4);
        ASSERT_EQ(pic.Width, 8);
        int opaque = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) opaque += At(pic, x, y)[3] > 0;
        EXPECT_EQ(At(pic, 4, 4)[3], 0) << "the middle shows the box";
        EXPECT_GE(opaque, 8) << "a border line";
        EXPECT_LE(opaque, 8 * 6) << "most of it clear";
    }
}

struct LabelCase {
    const char* picture;
    int width, height, states;
};

// The buttons of the world's message boxes carry what they do in the ink of the table, in the normal,
// over and pressed rows; the empty faces, whose caption the box writes, carry none.
TEST(SamplePictures, MessageBoxButtonsCarryTheirLabelsAndEmptyFacesNone) {
    const LabelCase labelled[] = {
        {"Data\\Interface\\newui_button_ok.tga", 54, 30, 3},
        {"Data\\Interface\\newui_button_cancel.tga", 54, 30, 3},
        {"Data\\Interface\\newui_button_close.tga", 54, 30, 3},
    };
    for (const LabelCase& c : labelled) {
        SCOPED_TRACE(c.picture);
        DecodedPicture pic;
        ASSERT_TRUE(ReadPicture(c.picture, pic));
        ASSERT_EQ(pic.Width, c.width);
        ASSERT_EQ(pic.Height, c.height * c.states);
        for (int s = 0; s < c.states; ++s)
            EXPECT_GT(CountColour(pic, 0, s * c.height, c.width, c.height, 255, 236, 64), 10) << "state " << s;
    }
    const LabelCase empty[] = {
        {"Data\\Interface\\newui_btn_empty.tga", 108, 29, 3},
        {"Data\\Interface\\newui_btn_empty_small.tga", 64, 29, 3},
        {"Data\\Interface\\op1_b_all.tga", 108, 30, 4},
    };
    for (const LabelCase& c : empty) {
        SCOPED_TRACE(c.picture);
        DecodedPicture pic;
        ASSERT_TRUE(ReadPicture(c.picture, pic));
        ASSERT_EQ(pic.Height, c.height * c.states);
        EXPECT_EQ(CountColour(pic, 0, 0, c.width, c.height * c.states, 255, 236, 64), 0);
    }
}

struct StepCase {
    const char* picture;
    int width, height, states;
    bool lowers;
};

// The small step buttons come in pairs, one raising and one lowering a number; each shows its sign in
// every state row: the raising one a cross (ink over several rows), the lowering one a bar (ink in a row
// or two), not a blank face nor a missing-glyph box. JPEG pales the yellow ink, so every pixel light in
// red and green with less blue counts.
TEST(SamplePictures, TheStepButtonsShowTheirSignInEveryRow) {
    const StepCase steps[] = {
        {"Data\\Interface\\newui_chainfo_btn_level.tga", 16, 15, 2, false},
        {"Data\\Interface\\MacroUI\\MacroUI_RangeMinus.tga", 16, 15, 2, true},
        {"Data\\Interface\\newui_ctskillup.jpg", 15, 13, 3, false},
        {"Data\\Interface\\newui_ctskilldown.jpg", 15, 13, 3, true},
    };
    for (const StepCase& c : steps) {
        SCOPED_TRACE(c.picture);
        DecodedPicture pic;
        ASSERT_TRUE(ReadPicture(c.picture, pic));
        ASSERT_EQ(pic.Width, c.width);
        ASSERT_EQ(pic.Height, c.height * c.states);
        for (int s = 0; s < c.states; ++s) {
            SCOPED_TRACE(s);
            int top = c.height, bottom = -1, left = c.width, right = -1;
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x) {
                    const uint8_t* p = At(pic, x, s * c.height + y);
                    if (p[0] <= 150 || p[1] <= 150 || p[2] + 20 >= p[1]) continue;
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    left = std::min(left, x), right = std::max(right, x);
                }
            ASSERT_GE(bottom, 0) << "no sign";
            EXPECT_GE(right - left + 1, 3);
            if (c.lowers) EXPECT_LE(bottom - top + 1, 3);
            else EXPECT_GE(bottom - top + 1, 4);
        }
    }
}

// The bottom frame's menu buttons carry their labels in every row, the pressed look under the cursor
// too; JPEG pales the yellow ink, so every pixel light in red and green with less blue counts (no face
// or edge is).
TEST(SamplePictures, TheMenuButtonsOfTheBottomFrameCarryTheirLabelsInEveryRow) {
    const char* const buttons[] = {"Bt05", "Bt01", "Bt02", "Bt03", "Bt04"};
    for (const char* b : buttons) {
        const std::string name = std::string("Data\\Interface\\partCharge1\\newui_menu_") + b + ".jpg";
        SCOPED_TRACE(name);
        DecodedPicture pic;
        ASSERT_TRUE(ReadPicture(name, pic));
        ASSERT_EQ(pic.Width, 30);
        ASSERT_EQ(pic.Height, 41 * 4);
        for (int row = 0; row < 4; ++row) {
            int ink = 0;
            for (int y = row * 41; y < row * 41 + 41; ++y)
                for (int x = 0; x < 30; ++x) {
                    const uint8_t* p = At(pic, x, y);
                    ink += p[0] > 150 && p[1] > 150 && p[2] + 20 < p[1];
                }
            EXPECT_GT(ink, 10) << row;
        }
    }
}

// An icon sheet is a grid of tiles told apart: neighbouring cells differ, each carries its number's ink,
// and the sheet's spare corner (past the last column) stays dark.
TEST(SamplePictures, TheSkillAndBuffIconSheetsAreTilesOfTheirCellSize) {
    struct Sheet {
        const char* picture;
        int size, columns;
    } const sheets[] = {
        {"Data\\Interface\\newui_skill.jpg", 256, 8},
        {"Data\\Interface\\newui_non_skill3.jpg", 256, 12},
        {"Data\\Interface\\newui_statusicon2.jpg", 255, 10},
        {"Data\\Interface\\newui_statusicon4.jpg", 255, 10},  // the buff ids from 241
    };
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.picture);
        DecodedPicture pic;
        ASSERT_TRUE(ReadPicture(sheet.picture, pic));
        ASSERT_EQ(pic.Width, sheet.size);
        const uint8_t* a = At(pic, 10, 6);
        const uint8_t* b = At(pic, 30, 6);
        EXPECT_GT(std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]), 30);
        EXPECT_GT(Colours(pic, 0, 0, 20, 28), 4u);
        if (sheet.columns * 20 + 8 < sheet.size) { EXPECT_LE(Colours(pic, sheet.columns * 20 + 4, 4, 4, 4), 4u); }
    }
}

// The message box's frame: the top piece has its border along the top and both sides, the middle strip
// (repeated once a line) only along the sides, so stacked strips join without a line across.
TEST(SamplePictures, MessageBoxFramePiecesHaveTheirBordersOnTheirOwnSides) {
    DecodedPicture top, middle;
    ASSERT_TRUE(ReadPicture("Data\\Interface\\newui_msgbox_top.tga", top));
    ASSERT_TRUE(ReadPicture("Data\\Interface\\newui_msgbox_middle.tga", middle));
    ASSERT_EQ(top.Width, 230);
    ASSERT_EQ(middle.Height, 15);
    const auto brightness = [](const DecodedPicture& p, int x, int y) {
        const uint8_t* c = At(p, x, y);
        return c[0] + c[1] + c[2];
    };
    const int face = brightness(top, 115, 33);
    EXPECT_GT(brightness(top, 115, 0), face + 100);
    EXPECT_GT(brightness(top, 0, 33), face + 100);
    EXPECT_GT(brightness(top, 229, 33), face + 100);
    EXPECT_GT(brightness(middle, 0, 7), face + 100);
    EXPECT_LT(std::abs(brightness(middle, 115, 0) - face), 40);
    EXPECT_LT(std::abs(brightness(middle, 115, 14) - face), 40);
}

// The duel boxes draw their picture at 148 x 138 texels under the frame's clear top and strips: it is
// opaque in every column and row of that, or the box shows the world through its empty half.
TEST(SamplePictures, TheDuelPictureFillsTheAreaTheDuelBoxesDraw) {
    DecodedPicture pic;
    ASSERT_TRUE(ReadPicture("Data\\Interface\\newui_DuelWindow.tga", pic));
    ASSERT_GE(pic.Width, 148);
    ASSERT_GE(pic.Height, 138);
    ASSERT_EQ(pic.Components, 4);
    int clear = 0;
    for (int y = 0; y < 138; ++y)
        for (int x = 0; x < 148; ++x) clear += At(pic, x, y)[3] < 250;
    EXPECT_EQ(clear, 0) << "of " << 148 * 138 << " texels";
    // A symbol on it, not a flat square: the middle holds the ink's light colour and the face's dark.
    EXPECT_GT(CountColour(pic, 44, 6, 60, 60, 232, 212, 150), 200);
    EXPECT_GT(Colours(pic, 0, 0, 148, 138), 3u);
}

// The loading screen's four tiles make one 800 x 600 picture whose plate, across the two upper tiles,
// carries the game's name in gold.
TEST(SamplePictures, TheLoadingTilesAreTheirSizesAndCarryTheNameAcrossTheUpperPair) {
    const struct {
        const char* name;
        int w, h;
    } tiles[] = {{"Data\\Interface\\LSBg01.JPG", 400, 512},
                 {"Data\\Interface\\LSBg02.JPG", 400, 512},
                 {"Data\\Interface\\LSBg03.JPG", 400, 88},
                 {"Data\\Interface\\LSBg04.JPG", 400, 88}};
    DecodedPicture pics[4];
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(tiles[i].name);
        ASSERT_TRUE(ReadPicture(tiles[i].name, pics[i]));
        EXPECT_EQ(pics[i].Width, tiles[i].w);
        EXPECT_EQ(pics[i].Height, tiles[i].h);
        EXPECT_GT(Colours(pics[i], 0, 0, tiles[i].w, tiles[i].h), 8u);
    }
    // JPEG blurs the ink a little: count near-gold pixels on the plate's upper half, each side.
    const auto gold = [](const DecodedPicture& p, int x0, int x1) {
        int n = 0;
        for (int y = 215; y < 290; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t* c = At(p, x, y);
                if (c[0] > 200 && c[1] > 170 && c[2] < 170 && c[0] > c[2] + 60) ++n;
            }
        return n;
    };
    EXPECT_GT(gold(pics[0], 230, 400) + gold(pics[1], 0, 170), 300);
}

namespace {

struct Hsl {
    float h, s, l;  // degrees, 0..1, 0..1
};

Hsl ToHsl(const uint8_t* p) {
    const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
    const float hi = std::max({r, g, b}), lo = std::min({r, g, b}), l = (hi + lo) / 2;
    if (hi - lo < 1e-4f) return {0, 0, l};
    const float s = (hi - lo) / (l > 0.5f ? 2 - hi - lo : hi + lo);
    float h = hi == r ? (g - b) / (hi - lo) : hi == g ? 2 + (b - r) / (hi - lo) : 4 + (r - g) / (hi - lo);
    h *= 60;
    return {h < 0 ? h + 360 : h, s, l};
}

// Mean colour distance between two columns of the picture.
float ColumnStep(const DecodedPicture& pic, int a, int b) {
    float sum = 0;
    for (int y = 0; y < pic.Height; ++y)
        for (int i = 0; i < 3; ++i) sum += std::abs(At(pic, a, y)[i] - At(pic, b, y)[i]);
    return sum / pic.Height;
}

}  // namespace

// The ground of a sample world reads as what it is: grass green in every pixel, the road brown, the rock
// grey, the water blue; each has its own pattern (joints between cobbles, cracks in the rock, crests on
// the water, patches in the grass), no pixel as dark as the label boxes' veil, and the repeat joins
// without a seam.
TEST(SamplePictures, GroundTilesAreTheirSurfacesAndRepeatWithoutSeams) {
    const struct {
        const char* tile;
        float hueLo, hueHi, satLo, satHi;
        float patternShare;  // of pixels darker or lighter than the tile's mean by a fifth
    } cases[] = {
        {"Data\\World1\\TileGrass01.jpg", 80, 150, 0.2f, 1.0f, 0.02f},
        {"Data\\World1\\TileGround01.jpg", 10, 50, 0.15f, 0.85f, 0.1f},
        {"Data\\World1\\TileRock01.jpg", 0, 360, 0.0f, 0.15f, 0.02f},
        {"Data\\World1\\TileWater01.jpg", 200, 240, 0.3f, 1.0f, 0.05f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        DecodedPicture pic;
        ASSERT_TRUE(ReadPicture(c.tile, pic));
        ASSERT_EQ(pic.Width, 64);
        float mean = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) mean += ToHsl(At(pic, x, y)).l / (64 * 64);
        int off = 0, wrong = 0, dark = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const Hsl p = ToHsl(At(pic, x, y));
                off += std::abs(p.l - mean) > 0.2f * mean;
                dark += p.l < 0.18f;
                const bool hueOk = c.satHi <= 0.15f || (p.h >= c.hueLo && p.h <= c.hueHi);
                wrong += !hueOk || p.s < c.satLo || p.s > c.satHi;
            }
        // JPEG smears a few pixels at sharp joints: one in a hundred may stray.
        EXPECT_LT(wrong, 64 * 64 / 100);
        EXPECT_EQ(dark, 0);
        EXPECT_GT(off, static_cast<int>(c.patternShare * 64 * 64));
        // Across the repeat's edge the picture changes no more than between neighbours inside it.
        float inside = 0;
        for (int x = 0; x < 63; ++x) inside += ColumnStep(pic, x, x + 1) / 63;
        EXPECT_LT(ColumnStep(pic, 63, 0), 2.5f * inside + 6.0f);
    }
}

// The inventory's buttons carry their yellow labels in both rows, each equipment slot's well the grey
// name of what it holds, and the plain money well and grid cell nothing of either ink.
TEST(SamplePictures, TheInventoryButtonsAndEquipmentSlotsSayWhatTheyAre) {
    const char* const buttons[] = {"exit_00", "repair_00", "Bt_openshop", "Bt_closeshop", "expansion_btn"};
    for (const char* b : buttons) {
        const std::string name = std::string("Data\\Interface\\newui_") + b + ".tga";
        SCOPED_TRACE(name);
        DecodedPicture pic;
        ASSERT_TRUE(ReadPicture(name, pic));
        ASSERT_EQ(pic.Width, 36);
        ASSERT_EQ(pic.Height, 29 * 2);
        for (int row = 0; row < 2; ++row) EXPECT_GT(CountColour(pic, 0, row * 29, 36, 29, 255, 236, 64), 10) << row;
    }
    const struct {
        const char* name;
        int w, h;
    } slots[] = {{"weapon(L)", 46, 66}, {"cap", 46, 46}, {"upper", 46, 66}, {"wing", 61, 46}, {"ring", 28, 28}};
    for (const auto& s : slots) {
        const std::string name = std::string("Data\\Interface\\newui_item_") + s.name + ".tga";
        SCOPED_TRACE(name);
        DecodedPicture pic;
        ASSERT_TRUE(ReadPicture(name, pic));
        ASSERT_EQ(pic.Width, s.w);
        ASSERT_EQ(pic.Height, s.h);
        EXPECT_GT(CountColour(pic, 0, 0, s.w, s.h, 110, 120, 150), 5);
    }
    DecodedPicture money;
    ASSERT_TRUE(ReadPicture("Data\\Interface\\newui_item_money.tga", money));
    EXPECT_EQ(CountColour(money, 0, 0, 170, 26, 110, 120, 150), 0);
}

// The buttons of the shop, storage, trade, combining and personal-shop windows carry their caption's
// ink whole in each state row the window shows: inside the row, clear of its top and bottom edges, so
// neither row shows a caption cut in two.
TEST(SamplePictures, TheItemWindowsButtonsCarryTheirWholeCaptionInEachRow) {
    const LabelCase faces[] = {
        {"Data\\Interface\\newui_exit_00.tga", 36, 29, 2},     {"Data\\Interface\\newui_repair_00.tga", 36, 29, 2},
        {"Data\\Interface\\newui_Bt_money01.tga", 36, 29, 2},  {"Data\\Interface\\newui_Bt_money02.tga", 36, 29, 2},
        {"Data\\Interface\\newui_Bt_lock.tga", 36, 29, 2},     {"Data\\Interface\\newui_Bt_lock02.tga", 36, 29, 2},
        {"Data\\Interface\\newui_Bt_accept.tga", 36, 29, 2},   {"Data\\Interface\\newui_bt_mix.tga", 44, 35, 2},
        {"Data\\Interface\\newui_Bt_openshop.tga", 36, 29, 2}, {"Data\\Interface\\newui_Bt_closeshop.tga", 36, 29, 2},
        {"Data\\Interface\\InGameShop\\IGS_Storage_Page_Left.tga", 20, 22, 4},
        {"Data\\Interface\\InGameShop\\IGS_Storage_Page_Right.tga", 20, 22, 4},
    };
    for (const LabelCase& c : faces) {
        SCOPED_TRACE(c.picture);
        DecodedPicture pic;
        ASSERT_TRUE(ReadPicture(c.picture, pic));
        ASSERT_EQ(pic.Width, c.width);
        ASSERT_EQ(pic.Height, c.height * c.states);
        // The disabled row of a four-row face is greyed, its ink with it.
        for (int s = 0; s < std::min(c.states, 3); ++s) {
            SCOPED_TRACE(s);
            int top = c.height, bottom = -1, ink = 0;
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x) {
                    const uint8_t* p = At(pic, x, s * c.height + y);
                    if (std::abs(p[0] - 255) >= 8 || std::abs(p[1] - 236) >= 8 || std::abs(p[2] - 64) >= 8) continue;
                    ++ink;
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            EXPECT_GT(ink, 3) << "no caption";
            EXPECT_GE(top, 2) << "the caption runs over the row's top";
            EXPECT_LE(bottom, c.height - 3) << "the caption runs over the row's foot";
        }
    }
}

// The necklace and ring wells the window draws over the corners of the weapon, armour, gloves, pants
// and boots wells: those corners are clear, and each big well's name stands whole (its ink off the
// well's border) below them.
TEST(SamplePictures, TheEquipmentWellsLeaveTheJewelSlotsTheirCornersAndShowWholeNames) {
    const struct {
        const char* name;
        int w, h;
        int cuts[2][4];  // x, y, w, h; an empty one is 0 wide
    } wells[] = {
        {"weapon(L)", 46, 66, {{39, 0, 7, 28}, {0, 0, 0, 0}}}, {"upper", 46, 66, {{0, 0, 7, 28}, {0, 0, 0, 0}}},
        {"gloves", 46, 46, {{39, 0, 7, 28}, {0, 0, 0, 0}}},    {"lower", 46, 46, {{0, 0, 7, 28}, {39, 0, 7, 28}}},
        {"boots", 46, 46, {{0, 0, 7, 28}, {0, 0, 0, 0}}},
    };
    for (const auto& s : wells) {
        const std::string name = std::string("Data\\Interface\\newui_item_") + s.name + ".tga";
        SCOPED_TRACE(name);
        DecodedPicture pic;
        ASSERT_TRUE(ReadPicture(name, pic));
        ASSERT_EQ(pic.Width, s.w);
        ASSERT_EQ(pic.Height, s.h);
        ASSERT_EQ(pic.Components, 4);
        int inkLeft = s.w, inkRight = -1, inkTop = s.h, clearInCut = 0, cutArea = 0;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) {
                bool inCut = false;
                for (const auto& c : s.cuts) inCut |= x >= c[0] && x < c[0] + c[2] && y >= c[1] && y < c[1] + c[3];
                const uint8_t* p = At(pic, x, y);
                if (inCut) ++cutArea, clearInCut += p[3] == 0;
                else EXPECT_EQ(p[3], 255) << x << "," << y;
                if (CountColour(pic, x, y, 1, 1, 110, 120, 150) == 1)
                    inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x), inkTop = std::min(inkTop, y);
            }
        EXPECT_EQ(clearInCut, cutArea);
        ASSERT_GE(inkRight, 0) << "no name";
        EXPECT_GE(inkTop, 28);
        EXPECT_GT(inkLeft, 2);
        EXPECT_LT(inkRight, s.w - 3);
    }
}

// The cursors are shapes on a clear sheet, each its own; the arrow's point is at the top left, where
// the client puts the pointer's spot; the talk cursor's four frames differ.
TEST(SamplePictures, TheCursorsAreShapesOfTheirOwnOnAClearSheet) {
    const char* const cursors[] = {"Cursor",           "CursorAttack",  "CursorAttack2",  "CursorPush",
                                   "CursorGet",        "CursorTalk",    "CursorRepair",   "CursorLeanAgainst",
                                   "CursorSitDown",    "CursorDontMove", "CursorID"};
    std::vector<std::vector<bool>> masks;
    for (const char* c : cursors) {
        const std::string name = std::string("Data\\Interface\\") + c + ".tga";
        SCOPED_TRACE(name);
        DecodedPicture pic;
        ASSERT_TRUE(ReadPicture(name, pic));
        ASSERT_EQ(pic.Width, 32);
        ASSERT_EQ(pic.Components, 4);
        std::vector<bool> mask;
        int shown = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) mask.push_back(At(pic, x, y)[3] != 0), shown += mask.back();
        EXPECT_GT(shown, 32 * 32 / 10);
        EXPECT_LT(shown, 32 * 32 * 6 / 10);
        masks.push_back(mask);
        if (std::string(c) == "Cursor") {
            EXPECT_NE(At(pic, 3, 4)[3], 0);
            EXPECT_EQ(At(pic, 29, 29)[3], 0);
            EXPECT_EQ(At(pic, 29, 3)[3], 0);
        }
        if (std::string(c) == "CursorTalk")
            for (int a = 0; a < 4; ++a)
                for (int b = a + 1; b < 4; ++b) {
                    int differ = 0;
                    for (int y = 0; y < 16; ++y)
                        for (int x = 0; x < 16; ++x)
                            differ += At(pic, a % 2 * 16 + x, a / 2 * 16 + y)[0] != At(pic, b % 2 * 16 + x, b / 2 * 16 + y)[0];
                    EXPECT_GT(differ, 2) << "frames " << a << " and " << b;
                }
    }
    // Two cursors of one shape are the two attacks, told apart by colour; every other pair differs.
    for (size_t a = 0; a < masks.size(); ++a)
        for (size_t b = a + 1; b < masks.size(); ++b) {
            if (a == 1 && b == 2) continue;
            int differ = 0;
            for (size_t i = 0; i < masks[a].size(); ++i) differ += masks[a][i] != masks[b][i];
            EXPECT_GT(differ, 40) << cursors[a] << " and " << cursors[b];
        }
}

// The classic windows' title buttons: four glyphs in their 9 x 9 cells where the window reads them,
// each of its own shape on the button face.
TEST(SamplePictures, TheClassicTitleButtonsAreFourGlyphsInTheirCells) {
    DecodedPicture pic;
    ASSERT_TRUE(ReadPicture("Data\\Interface\\win_size.jpg", pic));
    ASSERT_EQ(pic.Width, 32);
    const int cells[4][2] = {{0, 0}, {9, 0}, {9, 9}, {0, 9}};  // minimise, maximise, restore, close
    std::vector<std::vector<bool>> glyphs;
    for (const auto& c : cells) {
        std::vector<bool> ink;
        int n = 0;
        for (int y = 2; y < 7; ++y)
            for (int x = 2; x < 7; ++x) {
                const uint8_t* p = At(pic, c[0] + x, c[1] + y);
                ink.push_back(p[0] > 180 && p[1] > 180 && p[2] > 180);
                n += ink.back();
            }
        EXPECT_GT(n, 2) << c[0] << "," << c[1];
        glyphs.push_back(ink);
    }
    for (size_t a = 0; a < 4; ++a)
        for (size_t b = a + 1; b < 4; ++b) EXPECT_NE(glyphs[a], glyphs[b]) << a << " and " << b;
}

// A floating number's digit is drawn as a whole cell of the strip (a sixteenth of its width by the upper
// half of its height) squeezed to a square: each digit's ink fills most of its cell, or a resting
// number of 15 units showed as a few pixels.
TEST(SamplePictures, TheFloatingDigitsFillTheirCells) {
    DecodedPicture pic;
    ASSERT_TRUE(ReadPicture("Data\\Interface\\FontTest.tga", pic));
    ASSERT_EQ(pic.Width, 256);
    ASSERT_EQ(pic.Height, 64);
    for (int d = 0; d < 10; ++d) {
        int top = 64, bottom = -1;
        for (int y = 0; y < 64; ++y)
            for (int x = d * 16; x < d * 16 + 16; ++x) {
                const uint8_t* p = At(pic, x, y);
                if (p[0] < 128 || (pic.Components == 4 && p[3] < 128)) continue;
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        ASSERT_GE(bottom, 0) << "digit " << d << " has no ink";
        EXPECT_LT(bottom, 32) << "digit " << d << " reaches below the strip's upper half";
        EXPECT_GE(bottom - top + 1, 20) << "digit " << d << " of its 32-row cell";
        // The cell is squeezed to a small square over the struck body: the glyph spans most of its width
        // (the 1 is narrow) and no stroke is thinner than 3 of its 16 columns, or it reads as a speck.
        int left = 16, right = -1, thinnest = 16;
        for (int y = top; y <= bottom; ++y)
            for (int x = d * 16, run = 0; x <= d * 16 + 16; ++x) {
                const uint8_t* p = x < d * 16 + 16 ? At(pic, x, y) : nullptr;
                if (p && p[0] >= 128 && (pic.Components != 4 || p[3] >= 128)) {
                    ++run;
                    left = std::min(left, x - d * 16), right = std::max(right, x - d * 16);
                } else if (run > 0) {
                    thinnest = std::min(thinnest, run);
                    run = 0;
                }
            }
        if (d != 1) EXPECT_GE(right - left + 1, 12) << "digit " << d << " of its 16-column cell";
        EXPECT_GE(thinnest, 3) << "digit " << d << "'s thinnest stroke";
    }
}

// The stand-in texture table is written after the interface pictures and would cover any of them it
// also names, so no picture is in both.
TEST(SamplePictures, NoInterfacePictureIsAlsoAStandInTexture) {
    const std::string sample = std::string(VASK_SOURCE_DIR) + "/tools/datakit/sample/";
    std::set<std::string> drawn;
    const auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    for (const TextRow& row : ReadTextRows(sample + "interface_pictures.txt", 8).rows) drawn.insert(lower(row.fields[1]));
    const TextRows textures = ReadTextRows(sample + "textures.txt", 7);
    ASSERT_FALSE(textures.rows.empty());
    for (const TextRow& row : textures.rows) EXPECT_EQ(drawn.count(lower(row.fields[0])), 0u) << row.fields[0];
}

// The options window's check box: a sunken box in both frames, the tick in the second (on) only.
TEST(SamplePictures, TheOptionsCheckBoxShowsItsTickWhenOn) {
    DecodedPicture pic;
    ASSERT_TRUE(ReadPicture("Data\\Interface\\op2_ch.tga", pic));
    ASSERT_EQ(pic.Width, 16);
    ASSERT_EQ(pic.Height, 32);
    EXPECT_EQ(CountColour(pic, 0, 0, 16, 16, 250, 230, 80), 0);
    EXPECT_GT(CountColour(pic, 0, 16, 16, 16, 250, 230, 80), 12);
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(At(pic, 8, frame * 16 + 1)[3], 255) << frame;
    // The new interface's check box: on above, off below.
    ASSERT_TRUE(ReadPicture("Data\\Interface\\newui_option_check.tga", pic));
    ASSERT_EQ(pic.Width, 15);
    ASSERT_EQ(pic.Height, 30);
    EXPECT_GT(CountColour(pic, 0, 0, 15, 15, 250, 230, 80), 10);
    EXPECT_EQ(CountColour(pic, 0, 15, 15, 15, 250, 230, 80), 0);
}

namespace {

// The pixels of the name's white ink on a banner's band, as a mask.
std::vector<bool> BandInk(const std::vector<unsigned char>& rgb, int width) {
    std::vector<bool> ink;
    for (int y = MAP_NAME_BANNER_HEIGHT / 2 - 8; y < MAP_NAME_BANNER_HEIGHT / 2 + 8; ++y)
        for (int x = 20; x < MAP_NAME_BANNER_WIDTH - 20; ++x) {
            const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            ink.push_back(p[0] == 255 && p[1] == 255 && p[2] == 255);
        }
    return ink;
}

// The client's text table read from the sample run folder, the one before it put back afterwards.
class SampleBanners : public ::testing::Test {
protected:
    void SetUp() override {
        m_Saved = g_TextTable;
        g_TextTable.Clear();
        const std::string texts = std::string(VASK_BINARY_DIR) + "/run/Data/Local/Text.bmd";
        ASSERT_TRUE(g_TextTable.Load(texts.c_str(), TEXT_COUNTRY_MASK_STARTUP));
    }
    void TearDown() override { g_TextTable = m_Saved; }

    CTextTable m_Saved;
};

}  // namespace

// Each sample world's banner carries on its band the name the client gives the world, inked as the
// label writer inks it; a picture several sample worlds share carries the words all their names begin
// with. So no world shows another's name, nor a number for a name.
TEST_F(SampleBanners, EachBannerCarriesTheNameTheClientGivesItsWorld) {
    const struct {
        const char* picture;
        const char* name;
    } shared[] = {{"bloodcastle.tga", "Crimson Keep"}, {"Zedivez.tga", "Ashen Reaches"}};
    const CUIMapName banner;
    const TextRows worlds = ReadTextRows(std::string(VASK_SOURCE_DIR) + "/tools/datakit/sample/worlds.txt", 5);
    ASSERT_TRUE(worlds.read);
    int checked = 0;
    for (const TextRow& row : worlds.rows) {
        const int world = Field(row, 0);
        const std::string path = banner.FindImagePath(world);
        if (path.empty()) continue;
        SCOPED_TRACE("world " + std::to_string(world));
        const std::string own = CMapManager::GetMapName(world);
        ASSERT_FALSE(own.empty());
        std::string name = own;
        for (const auto& s : shared)
            if (path.find(s.picture) != std::string::npos) name = s.name;
        EXPECT_EQ(own.compare(0, name.size(), name), 0) << own << " does not begin with " << name;
        DecodedPicture pic;
        ASSERT_TRUE(ReadPicture("Data\\" + path, pic));
        ASSERT_EQ(pic.Width, MAP_NAME_PICTURE_WIDTH);
        std::vector<unsigned char> rgb(static_cast<size_t>(pic.Width) * pic.Height * 3);
        for (int y = 0; y < pic.Height; ++y)
            for (int x = 0; x < pic.Width; ++x) std::copy_n(At(pic, x, y), 3, &rgb[(static_cast<size_t>(y) * pic.Width + x) * 3]);
        std::vector<unsigned char> expected(rgb.size(), 0);
        static const int kWhite[3] = {255, 255, 255};
        ASSERT_TRUE(datakit::DrawLabel(expected, pic.Width, pic.Height, 20, MAP_NAME_BANNER_HEIGHT / 2 - 8,
                                       MAP_NAME_BANNER_WIDTH - 40, 16, name, kWhite));
        const std::vector<bool> drawn = BandInk(rgb, pic.Width), wanted = BandInk(expected, pic.Width);
        EXPECT_GT(std::count(wanted.begin(), wanted.end(), true), 30);
        EXPECT_TRUE(drawn == wanted) << "the band does not read \"" << name << "\"";
        ++checked;
    }
    EXPECT_GE(checked, 20);
}

namespace {

// The light the siege's ground and the magic circles lay on the ground is round: bright in the middle,
// black (nothing added) at the corners and along the rim, and dimmer step by step outwards.
void ExpectRoundGlow(const char* name) {
    DecodedPicture pic;
    ASSERT_TRUE(ReadPicture(name, pic));
    ASSERT_GE(pic.Width, 32);
    const int w = pic.Width, h = pic.Height;
    const auto bright = [&](int x, int y) {
        const uint8_t* p = At(pic, x, y);
        return std::max({p[0], p[1], p[2]});
    };
    EXPECT_GT(bright(w / 2, h / 2), 200);
    for (const auto& corner : {std::make_pair(0, 0), std::make_pair(w - 1, 0), std::make_pair(0, h - 1),
                               std::make_pair(w - 1, h - 1), std::make_pair(w / 2, 0), std::make_pair(0, h / 2)})
        EXPECT_LT(bright(corner.first, corner.second), 16) << corner.first << "," << corner.second;
    // Along a radius and a diagonal the light falls (JPEG may wobble by a step).
    for (int i = w / 2 + 2; i < w; i += 2) EXPECT_LE(bright(i, h / 2), bright(i - 2, h / 2) + 3) << i;
    for (int i = w / 2 + 2; i < w; i += 2) EXPECT_LE(bright(i, i), bright(i - 2, i - 2) + 3) << i;
    // Round, not square: halfway out along the axis is brighter than as far out towards a corner.
    EXPECT_GT(bright(w / 2 + w * 3 / 8, h / 2), bright(w / 2 + w * 3 / 8, h / 2 + h * 3 / 8) + 20);
}

}  // namespace

// The ground glow and the walk marker's pictures (its two pins and its impact rings lie on the ground,
// its spark floats over it, all added to what is under them): each a round light fading to black at its
// rim, so the marker reads as a light on the ground and not a flat square.
TEST(SamplePictures, TheGroundGlowsAreRoundLightsFadingToTheirRims) {
    for (const char* name : {"Data\\Effect\\Magic_Ground2.jpg", "Data\\Effect\\cursorpin01.jpg",
                             "Data\\Effect\\cursorpin02.jpg", "Data\\Effect\\empact01.jpg",
                             "Data\\Effect\\Spark03.jpg"}) {
        SCOPED_TRACE(name);
        ExpectRoundGlow(name);
    }
}

namespace {

// Relative luminance of an sRGB colour, 0 black to 1 white.
double Luminance(const uint8_t* c) {
    double l = 0;
    const double weight[3] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double v = c[i] / 255.0;
        l += weight[i] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return l;
}

}  // namespace

// The party window writes its search line in pure red at row 35 of its top picture, one line of the
// normal font, centred across the piece: every pixel under it leaves the red readable (4.5 to 1).
TEST(SamplePictures, ThePartyWindowsRedLineReadsOnItsTopPicture) {
    DecodedPicture top;
    ASSERT_TRUE(ReadPicture("Data\\Interface\\newui_item_back01.tga", top));
    ASSERT_EQ(top.Width, 190);
    ASSERT_GE(top.Height, 50);
    const uint8_t red[3] = {255, 0, 0};
    double worst = 100;
    for (int y = 35; y < 49; ++y)
        for (int x = 3; x < top.Width - 3; ++x)
            worst = std::min(worst, (Luminance(red) + 0.05) / (Luminance(At(top, x, y)) + 0.05));
    EXPECT_GE(worst, 4.5);
}
