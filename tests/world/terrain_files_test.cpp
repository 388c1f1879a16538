// The terrain file decoders against bytes laid out in the test as the file formats describe them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/constants/terrain_attribute.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "data/world_number.h"

namespace {

// A decoded attribute body: head (0, map, 255, 255) then one word (or byte) per tile, scrambled.
std::vector<uint8_t> AttributeBody(int mapNumber, bool wide, uint16_t fill, uint8_t head3 = 255) {
    // The bytes are returned plain, so that a test can still change tiles; Scramble comes last.
    std::vector<uint8_t> b = {0, static_cast<uint8_t>(mapNumber), 255, head3};
    for (int k = 0; k < TERRAIN_CELLS; ++k) {
        b.push_back(static_cast<uint8_t>(fill & 0xFF));
        // Low byte first. Wide bodies are 4 + 2 * TERRAIN_CELLS long and narrow ones 4 +
        // TERRAIN_CELLS; the head is the same for both, so only the length tells them apart.
        if (wide) b.push_back(static_cast<uint8_t>(fill >> 8));
    }
    return b;
}

// For wide bodies only: index 77 lands on bytes 158 and 159, which in a narrow body belong to two
// other tiles.
void SetWord(std::vector<uint8_t>& b, int index, uint16_t value) {
    b[4 + index * 2] = static_cast<uint8_t>(value & 0xFF);
    b[4 + index * 2 + 1] = static_cast<uint8_t>(value >> 8);
}

void Scramble(std::vector<uint8_t>& b) {
    // The three key bytes repeat from the first head byte on, so the head is scrambled as well. A
    // second call would undo the first.
    for (size_t i = 0; i < b.size(); ++i) b[i] ^= TERRAIN_ATTRIBUTE_KEY[i % 3];
}

// Only the attribute grid and the active world are reset for each test. Layers, alpha and heights
// keep what an earlier test left, so a test that expects them untouched writes a marker value
// first.
class TerrainFiles : public ::testing::Test {
protected:
    void SetUp() override {
        g_MapManager.WorldActive = 10;  // a world without an attribute check tile
        std::memset(g_TerrainAttribute, 0, sizeof(g_TerrainAttribute));
    }
};

TEST_F(TerrainFiles, AttributeWordsKeepTheirLowByteAndTheMapNumberIsReturned) {
    std::vector<uint8_t> b = AttributeBody(11, true, 0x0001);
    // The high byte is dropped: 0x0105 is stored as 0x0005.
    SetWord(b, GetTerrainIndex(3, 2), 0x0105);
    // The last tile of the grid, which shows that the decoder runs to the end of the body.
    SetWord(b, GetTerrainIndex(255, 255), 0x0044);
    Scramble(b);
    EXPECT_EQ(DecodeTerrainAttribute(b.data(), b.size()), 11);
    EXPECT_EQ(g_TerrainAttribute[GetTerrainIndex(3, 2)], 0x0005);
    EXPECT_EQ(g_TerrainAttribute[GetTerrainIndex(255, 255)], 0x0044);
    EXPECT_EQ(g_TerrainAttribute[GetTerrainIndex(0, 0)], 0x0001);
}

TEST_F(TerrainFiles, ByteAttributesWidenToWords) {
    std::vector<uint8_t> b = AttributeBody(12, false, 0x7F);
    // One byte per tile here, so the tile index is added straight to the 4 head bytes.
    b[4 + GetTerrainIndex(9, 9)] = 0x04;
    Scramble(b);
    EXPECT_EQ(DecodeTerrainAttribute(b.data(), b.size()), 12);
    EXPECT_EQ(g_TerrainAttribute[GetTerrainIndex(9, 9)], 0x0004);
    EXPECT_EQ(g_TerrainAttribute[GetTerrainIndex(1, 9)], 0x007F);
}

TEST_F(TerrainFiles, DamagedAttributeBodiesAreRefusedAndLeaveTheGrid) {
    struct Case {
        const char* what;
        std::vector<uint8_t> body;
        int expected;
    };
    std::vector<uint8_t> camera = AttributeBody(5, true, 0);
    // The high byte is already zero, so the word is still 0x85 after the reduction to the low byte
    // and the whole body is refused.
    SetWord(camera, 77, 0x0085);
    std::vector<uint8_t> shortBody = AttributeBody(5, true, 0);
    shortBody.pop_back();
    std::vector<uint8_t> longBody = AttributeBody(5, false, 0);
    longBody.push_back(0);
    std::vector<Case> cases = {
        {"word 0x85 after reduction", camera, TERRAIN_FILE_INVALID},
        {"head (0, F, 255, 254)", AttributeBody(5, true, 0, 254), TERRAIN_FILE_INVALID},
        {"one byte short", shortBody, TERRAIN_FILE_BAD_SIZE},
        {"one byte long", longBody, TERRAIN_FILE_BAD_SIZE},
        {"empty", {}, TERRAIN_FILE_BAD_SIZE},
    };
    for (Case& c : cases) {
        // Set again for each case on the tile that holds 0x85 in the first body. The bodies hold 0
        // or 0x85 there, so a decoder that wrote before it refused would change the 0x21.
        g_TerrainAttribute[77] = 0x21;
        Scramble(c.body);
        EXPECT_EQ(DecodeTerrainAttribute(c.body.data(), c.body.size()), c.expected) << c.what;
        EXPECT_EQ(g_TerrainAttribute[77], 0x21) << c.what;
    }
}

TEST_F(TerrainFiles, WorldsZeroToFourCheckTheirTile) {
    for (int world = 0; world <= 4; ++world) {
        g_MapManager.WorldActive = world;
        const TerrainAttributeCheck& c = TERRAIN_ATTRIBUTE_CHECKS[world];
        // These worlds store their number plus one as the map number. The bad body differs from
        // the good one only in leaving the check tile at 0.
        std::vector<uint8_t> good = AttributeBody(world + 1, true, 0);
        SetWord(good, GetTerrainIndex(c.x, c.y), c.value);
        std::vector<uint8_t> bad = AttributeBody(world + 1, true, 0);
        Scramble(good);
        Scramble(bad);
        EXPECT_EQ(DecodeTerrainAttribute(good.data(), good.size()), world + 1) << world;
        EXPECT_EQ(DecodeTerrainAttribute(bad.data(), bad.size()), TERRAIN_FILE_INVALID) << world;
    }
}

TEST_F(TerrainFiles, TileLayersAndAlphaFromTheMapBody) {
    // Two head bytes, the second being the map number returned, then three planes of TERRAIN_CELLS
    // bytes each.
    std::vector<uint8_t> b = {7, 42};
    b.resize(TERRAIN_MAP_SIZE, 0);
    const int k = GetTerrainIndex(10, 20);
    b[2 + k] = 3;                          // layer 1
    b[2 + TERRAIN_CELLS + k] = 255;        // layer 2: none
    b[2 + 2 * TERRAIN_CELLS + k] = 51;     // alpha
    // The first byte of the second plane and the last of the third: a plane offset wrong by one
    // would miss them.
    b[2 + TERRAIN_CELLS + 0] = 9;
    b[2 + 2 * TERRAIN_CELLS + TERRAIN_CELLS - 1] = 255;
    EXPECT_EQ(DecodeTerrainMapping(b.data(), b.size()), 42);
    EXPECT_EQ(g_TerrainLayer1[k], 3);
    EXPECT_EQ(g_TerrainLayer2[k], 255);
    // 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(g_TerrainAlpha[k], 0.2f);
    EXPECT_EQ(g_TerrainLayer2[0], 9);
    EXPECT_FLOAT_EQ(g_TerrainAlpha[TERRAIN_CELLS - 1], 1.0f);
    EXPECT_TRUE(g_TerrainGrassPass);

    // The same bytes again: the grass pass follows the active world, not the map number in the
    // body, which stays 42.
    g_MapManager.WorldActive = 30;
    EXPECT_EQ(DecodeTerrainMapping(b.data(), b.size()), 42);
    EXPECT_FALSE(g_TerrainGrassPass);
    g_MapManager.WorldActive = 18;
    DecodeTerrainMapping(b.data(), b.size());
    EXPECT_FALSE(g_TerrainGrassPass);

    b.pop_back();
    // A marker in place of the 3 from the earlier decodes, so that a refused body that was partly
    // copied would show.
    g_TerrainLayer1[k] = 99;
    EXPECT_EQ(DecodeTerrainMapping(b.data(), b.size()), TERRAIN_FILE_SHORT);
    EXPECT_EQ(g_TerrainLayer1[k], 99);
}

TEST_F(TerrainFiles, ClearingTheMappingResetsLayersAndDrawsGrassOffsets) {
    g_TerrainLayer1[5] = 4;
    g_TerrainLayer2[5] = 4;
    g_TerrainAlpha[5] = 0.5f;
    ClearTerrainMapping();
    EXPECT_EQ(g_TerrainLayer1[5], 0);
    EXPECT_EQ(g_TerrainLayer2[5], 255);
    EXPECT_EQ(g_TerrainAlpha[5], 0.0f);
    for (int row = 0; row < 256; ++row) {
        // The offsets are drawn anew by the clearing, so only the set of quarter steps can be
        // checked, not a value per row.
        const float o = g_TerrainGrassOffset[row];
        EXPECT_TRUE(o == 0.0f || o == 0.25f || o == 0.5f || o == 0.75f) << o;
    }
}

TEST_F(TerrainFiles, EightBitHeightsScaleByWorld) {
    std::vector<uint8_t> file(TERRAIN_HEIGHT_SIZE, 0xEE);  // head bytes are never read
    const size_t body = TERRAIN_HEIGHT_HEAD;
    file[body + 0] = 255;
    file[body + GetTerrainIndex(4, 1)] = 10;
    EXPECT_TRUE(DecodeTerrainHeight(file.data(), file.size()));
    // Scaled by 1.5 in world 10: 255 gives 382.5 and 10 gives 15.
    EXPECT_FLOAT_EQ(g_TerrainHeight[0], 382.5f);
    EXPECT_FLOAT_EQ(g_TerrainHeight[GetTerrainIndex(4, 1)], 15.0f);

    // World 55 doubles the scale to 3, so 255 gives 765.
    g_MapManager.WorldActive = 55;
    EXPECT_TRUE(DecodeTerrainHeight(file.data(), file.size()));
    EXPECT_FLOAT_EQ(g_TerrainHeight[0], 765.0f);

    g_TerrainHeight[0] = 1.0f;
    EXPECT_FALSE(DecodeTerrainHeight(file.data(), file.size() - 1));
    EXPECT_FLOAT_EQ(g_TerrainHeight[0], 1.0f);
}

TEST_F(TerrainFiles, ExtendedHeightsAreBigEndianMinus500) {
    std::vector<uint8_t> file(TERRAIN_HEIGHT_EXT_SIZE, 0);
    const size_t body = TERRAIN_HEIGHT_EXT_HEAD;
    const int k = GetTerrainIndex(200, 3);
    // Three bytes per tile, highest first: 0x010203 is 66051, less 500 gives 65551. An all-zero
    // tile therefore lies at -500.
    file[body + 3 * k + 0] = 0x01;
    file[body + 3 * k + 1] = 0x02;
    file[body + 3 * k + 2] = 0x03;
    EXPECT_TRUE(DecodeTerrainHeightExtended(file.data(), file.size()));
    EXPECT_FLOAT_EQ(g_TerrainHeight[0], -500.0f);
    EXPECT_FLOAT_EQ(g_TerrainHeight[k], 65536.0f + 512.0f + 3.0f - 500.0f);
    EXPECT_FALSE(DecodeTerrainHeightExtended(file.data(), file.size() - 3));
}

TEST(TerrainFileNames, HeightAndLightContainersReplaceTheExtension) {
    struct Case {
        const char* name;
        const char* extension;
        const char* path;
    };
    // The name is cut at its first dot, so a.b.bmp becomes a.OZB. Without a dot the extension is
    // appended as it is, with no dot added.
    const Case cases[] = {
        {"World1\\TerrainHeight.bmp", "OZB", "Data\\World1\\TerrainHeight.OZB"},
        {"World1\\TerrainLight.jpg", "OZJ", "Data\\World1\\TerrainLight.OZJ"},
        {"World1\\Terrain", "OZB", "Data\\World1\\TerrainOZB"},
        {"World1\\a.b.bmp", "OZB", "Data\\World1\\a.OZB"},
    };
    for (const Case& c : cases) {
        char out[128];
        MakeTerrainContainerName(out, sizeof(out), c.name, c.extension);
        EXPECT_STREQ(out, c.path);
    }
}

TEST(TerrainFileNames, ExtendedHeightWorlds) {
    // World 0 does not ask for extended heights itself, so the next three answers come from the
    // argument alone.
    g_MapManager.WorldActive = 0;
    EXPECT_TRUE(UsesExtendedHeightMap(42));
    EXPECT_TRUE(UsesExtendedHeightMap(66));
    EXPECT_FALSE(UsesExtendedHeightMap(63));
    // 63 counts as the active world but not as the argument, so the two are checked against
    // different sets.
    g_MapManager.WorldActive = 63;
    EXPECT_TRUE(UsesExtendedHeightMap(0));
}

}  // namespace
