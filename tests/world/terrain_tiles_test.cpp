// One terrain tile at a time through a recording gl table: which layers draw, with which texture and alpha.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstring>
#include <vector>

#include "core/camera.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "assets/texture_registry.h"
#include "platform/gl_api.h"
#include "world/sample_world.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/terrain_render.h"
#include "data/world_number.h"

namespace {

// What each drawn primitive was drawn with.
struct Primitive {
    // GL_TRIANGLE_FAN marks a ground layer in these tests, GL_QUADS a grass blade surface.
    GLenum mode;
    GLuint texture;
    std::vector<float> alphas;  // per vertex, from Color4f
};

// In drawing order, so for one blended tile entry 0 is the base and entry 1 the layer over it.
std::vector<Primitive> g_Drawn;
GLuint g_Bound = 0;
// Starts at 1 because NameOf returns 0 for a texture that is not registered.
GLuint g_NextName = 1;

void RecGenTextures(GLsizei n, GLuint* t) {
    for (GLsizei i = 0; i < n; ++i) t[i] = g_NextName++;
}
void RecBindTexture(GLenum, GLuint name) { g_Bound = name; }
// The bound name is copied here, so a later bind does not change what an earlier primitive is
// recorded with.
void RecBegin(GLenum mode) { g_Drawn.push_back({mode, g_Bound, {}}); }
// A colour goes to the latest primitive begun; one set before the first Begin is dropped.
void RecColor4f(GLfloat, GLfloat, GLfloat, GLfloat a) {
    if (!g_Drawn.empty()) g_Drawn.back().alphas.push_back(a);
}

GLuint NameOf(int layerValue) {
    BitmapEntry* e = g_GlobalBitmap.FindTexture(TERRAIN_TILE_TEXTURE + layerValue);
    return e ? e->TextureName : 0;
}

class TerrainTiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_FALSE(SampleRunDir().empty());
        platform::LoadNullGlApi();
        // Hooked before the bitmaps load, so that each gets a name of its own and the tests can
        // tell the layers apart.
        gl.GenTextures = RecGenTextures;
        const char* tiles[] = {"TileGrass01", "TileGrass02", "TileGround01", "TileGround02", "TileGround03",
                               "TileWater01"};
        // The position in tiles is the layer value: Layers(2, 255) draws with TileGround01.
        for (int v = 0; v < 6; ++v) {
            char name[64];
            std::snprintf(name, sizeof(name), "World1\\%s.jpg", tiles[v]);
            ASSERT_TRUE(LoadBitmap(name, TERRAIN_TILE_TEXTURE + v, GL_NEAREST, GL_REPEAT, false, false)) << name;
        }
    }
    static void TearDownTestSuite() {
        for (int v = 0; v < 6; ++v) DeleteBitmap(TERRAIN_TILE_TEXTURE + v, true);
        // Also covers the grass test stopping at a failed ASSERT before its own delete.
        DeleteBitmap(TERRAIN_GRASS_TEXTURE, true);
        platform::LoadRealGlApi();
    }
    void SetUp() override {
        platform::LoadNullGlApi();
        gl.GenTextures = RecGenTextures;
        gl.BindTexture = RecBindTexture;
        gl.Begin = RecBegin;
        gl.Color4f = RecColor4f;
        ResetRenderStateCache();
        g_Drawn.clear();
        g_iSceneState = 5;
        g_MapManager.WorldActive = 0;
        g_TerrainPass = 0;
        std::memset(g_TerrainAttribute, 0, sizeof(g_TerrainAttribute));
        // Flat ground with layer 0, no second layer and zero alpha everywhere; a test then changes
        // only what it needs around tile (10, 10).
        for (int k = 0; k < TERRAIN_CELLS; ++k) {
            g_TerrainLayer1[k] = 0;
            g_TerrainLayer2[k] = 255;
            g_TerrainAlpha[k] = 0.0f;
            g_TerrainHeight[k] = 0.0f;
        }
    }

    // Tile (10, 10) with its four corners (10,10), (11,10), (11,11), (10,11).
    static void Corners(float a0, float a1, float a2, float a3) {
        // Alpha belongs to grid points, so these corners are shared with the neighbouring tiles,
        // while Layers sets the one cell of the tile itself.
        g_TerrainAlpha[GetTerrainIndex(10, 10)] = a0;
        g_TerrainAlpha[GetTerrainIndex(11, 10)] = a1;
        g_TerrainAlpha[GetTerrainIndex(11, 11)] = a2;
        g_TerrainAlpha[GetTerrainIndex(10, 11)] = a3;
    }
    static void Layers(int first, int second) {
        g_TerrainLayer1[GetTerrainIndex(10, 10)] = static_cast<uint8_t>(first);
        g_TerrainLayer2[GetTerrainIndex(10, 10)] = static_cast<uint8_t>(second);
    }
    static bool Draw(bool picking = false) { return RenderTerrainTile(10, 10, 10, 10, 1.0f, 1, picking); }
};

TEST_F(TerrainTiles, BaseLayerOnly) {
    Layers(2, 255);
    Draw();
    ASSERT_EQ(g_Drawn.size(), 1u);
    EXPECT_EQ(g_Drawn[0].mode, static_cast<GLenum>(GL_TRIANGLE_FAN));
    EXPECT_EQ(g_Drawn[0].texture, NameOf(2));
}

TEST_F(TerrainTiles, SecondLayerBlendsWithTheCornerAlphas) {
    Layers(0, 2);
    Corners(0.5f, 0.0f, 0.25f, 1.0f);
    Draw();
    ASSERT_EQ(g_Drawn.size(), 2u);
    EXPECT_EQ(g_Drawn[0].texture, NameOf(0));
    EXPECT_EQ(g_Drawn[1].texture, NameOf(2));
    // Compared whole: exactly one colour per vertex, in the corner order that Corners takes.
    EXPECT_EQ(g_Drawn[1].alphas, (std::vector<float>{0.5f, 0.0f, 0.25f, 1.0f}));
}

TEST_F(TerrainTiles, FullAlphaDrawsTheSecondLayerAsTheBase) {
    Layers(0, 3);
    Corners(1, 1, 1, 1);
    Draw();
    // With all four corners at 1 the second layer would hide the first completely, so one
    // primitive is enough.
    ASSERT_EQ(g_Drawn.size(), 1u);
    EXPECT_EQ(g_Drawn[0].texture, NameOf(3));
}

TEST_F(TerrainTiles, NoSecondLayerWhereItsValueIs255) {
    Layers(1, 255);
    // These alphas would blend any real second layer; the value 255 alone has to prevent it.
    Corners(0.5f, 0.5f, 0.5f, 0.5f);
    Draw();
    ASSERT_EQ(g_Drawn.size(), 1u);
    EXPECT_EQ(g_Drawn[0].texture, NameOf(1));
}

TEST_F(TerrainTiles, World39SkipsBase100ButKeepsTheSecondLayer) {
    g_MapManager.WorldActive = 39;
    Layers(100, 4);
    // One corner above 0 is enough for the second layer to be drawn.
    Corners(0.5f, 0, 0, 0);
    Draw();
    ASSERT_EQ(g_Drawn.size(), 1u);
    EXPECT_EQ(g_Drawn[0].texture, NameOf(4));
}

TEST_F(TerrainTiles, NoGroundTilesAreNotDrawnButCanBePicked) {
    g_TerrainAttribute[GetTerrainIndex(10, 10)] = TW_NOGROUND;
    Layers(2, 255);
    EXPECT_FALSE(Draw());
    EXPECT_TRUE(g_Drawn.empty());

    // A ray straight down through x = 1040, y = 1030. With 100 units per tile that is 10.4 and
    // 10.3, inside tile (10, 10), and it meets the flat ground at height 0 half way.
    const vec3_t eye = {1040, 1030, 500};
    const vec3_t target = {1040, 1030, -500};
    for (int k = 0; k < 3; ++k) g_vCameraEye[k] = eye[k], g_MouseRayTarget[k] = target[k];
    // Cleared first, so that a hit can only come from the draw below.
    g_TerrainPicked = false;
    EXPECT_TRUE(Draw(true));
    EXPECT_TRUE(g_TerrainPicked);
    EXPECT_EQ(g_PickedTileX, 10.0f);
    EXPECT_EQ(g_PickedTileY, 10.0f);
}

TEST_F(TerrainTiles, GrassStandsOnlyWhereNoLayerBlends) {
    g_TerrainPass = 2;
    Layers(0, 255);
    Draw();
    EXPECT_TRUE(g_Drawn.empty());  // no grass texture loaded for layer 0

    // Layer 0 takes its grass from TERRAIN_GRASS_TEXTURE itself; any picture will do, since only
    // the primitive's mode is checked.
    ASSERT_TRUE(LoadBitmap("World1\\TileGrass02.jpg", TERRAIN_GRASS_TEXTURE, GL_NEAREST, GL_REPEAT, false, false));
    Draw();
    ASSERT_EQ(g_Drawn.size(), 1u);
    EXPECT_EQ(g_Drawn[0].mode, static_cast<GLenum>(GL_QUADS));

    g_Drawn.clear();
    // A single corner at 0.1 already counts as blending and removes the grass.
    Corners(0, 0, 0.1f, 0);
    Draw();
    EXPECT_TRUE(g_Drawn.empty());
    // Unloaded again because this test begins by expecting no grass texture for layer 0.
    DeleteBitmap(TERRAIN_GRASS_TEXTURE, true);
}

TEST_F(TerrainTiles, GroundDecalCoversItsSizeInCells) {
    const float white[3] = {1, 1, 1};
    // 5050 / 100 puts the centre in tile 50, far from the edges, so the full 7 x 7 = 49 cells are
    // drawn.
    RenderTerrainAlphaBitmap(TERRAIN_TILE_TEXTURE, 5050, 5050, 2, 1, white, 90, 1.0f, 5);
    // S = 2: cells from -3 to 3 around the centre tile on both axes.
    EXPECT_EQ(g_Drawn.size(), 49u);
    g_Drawn.clear();
    // Centred in tile (0, 0): a reach of 2 cells each way would give 5 x 5 = 25, less those with a
    // negative column or row.
    RenderTerrainAlphaBitmap(TERRAIN_TILE_TEXTURE, 10, 10, 1, 1, white, 0, 0.5f, 0);
    EXPECT_LT(g_Drawn.size(), 25u);  // cells left of column 0 and below row 0 are not drawn
}

}  // namespace
