// The Korvath sea: which cells a ripple touches and by how much, how a step spreads and damps it, the
// waves' window around the hero, and the mesh and its two passes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "support/gl_recorder.h"
#include "world_modules/water_surface.h"

namespace {

int Cell(int col, int row) { return row * WATER_GRID + col; }

class WaterSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Surface.reset(new WaterSurface());
        m_SavedHero = g_pHero;
        m_SavedPlace[0] = g_Characters[0].PositionX;
        m_SavedPlace[1] = g_Characters[0].PositionY;
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedTick = g_iLogicTickCount;
        m_SavedWorldTime = g_fWorldTime;
        g_pHero = &g_Characters[0];
        g_pHero->PositionX = 50;
        g_pHero->PositionY = 50;
        g_MapManager.WorldActive = 24;
        g_iLogicTickCount = 1;
        g_fWorldTime = 0.0f;
    }
    void TearDown() override {
        g_pHero = m_SavedHero;
        g_Characters[0].PositionX = m_SavedPlace[0];
        g_Characters[0].PositionY = m_SavedPlace[1];
        g_MapManager.WorldActive = m_SavedWorld;
        g_iLogicTickCount = m_SavedTick;
        g_fWorldTime = m_SavedWorldTime;
        SetRandomScript({});
        platform::LoadNullGlApi();
    }
    // The cells of the grid that are not 0, as (col, row, value).
    std::vector<std::vector<int>> Touched(int grid) const {
        std::vector<std::vector<int>> out;
        for (int row = 0; row < WATER_GRID; ++row)
            for (int col = 0; col < WATER_GRID; ++col)
                if (int v = m_Surface->ripple[grid][Cell(col, row)]) out.push_back({col, row, v});
        return out;
    }
    std::unique_ptr<WaterSurface> m_Surface;
    CHARACTER* m_SavedHero = nullptr;
    int32_t m_SavedPlace[2] = {0, 0};
    int m_SavedWorld = 0, m_SavedTick = 0;
    float m_SavedWorldTime = 0.0f;
};

TEST_F(WaterSurfaceTest, ARippleRaisesTheCellsInsideItsRadiiAndStaysOnTheGrid) {
    const struct {
        int x, y, rx, ry, strength;
        int cells;          // cells touched
        int centre, other;  // the change at the centre and elsewhere
        int minCol, maxCol, minRow, maxRow;
    } cases[] = {
        {100, 100, 2, 2, -1500, 9, -188, -188, 99, 101, 99, 101},
        {100, 100, 20, 2, 2000, 50, 250, 249, 94, 106, 98, 101},
        {100, 100, 2, 2, -150, 9, -19, -19, 99, 101, 99, 101},
        // On the edge only the cells from 1 on are touched.
        {1, 1, 2, 2, -1000, 4, -125, -125, 1, 2, 1, 2},
        {254, 254, 2, 2, -1000, 4, -125, -125, 253, 254, 253, 254},
        // Entirely outside: nothing.
        {400, 100, 2, 2, 2000, 0, 0, 0, 0, 0, 0, 0},
        {100, 300, 20, 2, 2000, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " r " << c.rx << "x" << c.ry);
        m_Surface->Clear();
        m_Surface->AddRipple(c.x, c.y, c.rx, c.ry, c.strength);
        const std::vector<std::vector<int>> touched = Touched(0);
        ASSERT_EQ(static_cast<int>(touched.size()), c.cells);
        for (const std::vector<int>& t : touched) {
            EXPECT_EQ(t[2], t[0] == c.x && t[1] == c.y ? c.centre : c.other) << t[0] << "," << t[1];
            EXPECT_GE(t[0], c.minCol);
            EXPECT_LE(t[0], c.maxCol);
            EXPECT_GE(t[1], c.minRow);
            EXPECT_LE(t[1], c.maxRow);
        }
        EXPECT_TRUE(Touched(1).empty());
    }
    // The long ripple is one cell longer on its negative side: row -2 holds columns -5 to 5.
    m_Surface->Clear();
    m_Surface->AddRipple(100, 100, 20, 2, 2000);
    EXPECT_EQ(m_Surface->ripple[0][Cell(95, 98)], 249);
    EXPECT_EQ(m_Surface->ripple[0][Cell(94, 98)], 0);
    EXPECT_EQ(m_Surface->ripple[0][Cell(94, 99)], 249);
    EXPECT_EQ(m_Surface->ripple[0][Cell(100, 102)], 0);
}

TEST_F(WaterSurfaceTest, ARippleAskedForAtANegativeColumnLandsInARandomOne) {
    const struct {
        int draw, column;
    } cases[] = {{0, 21}, {214, 235}, {215, 21}};
    for (const auto& c : cases) {
        m_Surface->Clear();
        SetRandomScript({c.draw});
        m_Surface->AddRipple(-1, 100, 20, 2, 2000);
        EXPECT_EQ(m_Surface->ripple[0][Cell(c.column, 100)], 250) << c.draw;
    }
    // No room for the radius: nothing, and no draw taken.
    m_Surface->Clear();
    SetRandomScript({7});
    m_Surface->AddRipple(-1, 100, 128, 2, 2000);
    EXPECT_TRUE(Touched(0).empty());
    EXPECT_EQ(Random(), 7);
}

TEST_F(WaterSurfaceTest, PropagationSpreadsTheLastStepAndDampsAsymmetrically) {
    m_Surface->currentGrid = 0;
    m_Surface->ripple[1][Cell(50, 50)] = 256;
    m_Surface->Propagate();
    EXPECT_EQ(m_Surface->ripple[0][Cell(50, 50)], 0);
    for (int n : {Cell(49, 50), Cell(51, 50), Cell(50, 49), Cell(50, 51)}) EXPECT_EQ(m_Surface->ripple[0][n], 120);
    EXPECT_EQ(Touched(0).size(), 4u);

    // With a quiet last step a cell turns into minus itself, damped by a sixteenth toward negative.
    const struct {
        int now, after;
    } damping[] = {{-15, 15}, {-1, 1}, {1, 0}, {16, -15}, {-32, 30}};
    for (const auto& d : damping) {
        m_Surface->Clear();
        m_Surface->ripple[0][Cell(10, 10)] = d.now;
        m_Surface->Propagate();
        EXPECT_EQ(m_Surface->ripple[0][Cell(10, 10)], d.after) << d.now;
    }
    // The border is never written.
    m_Surface->Clear();
    m_Surface->ripple[1][Cell(1, 1)] = 1000;
    m_Surface->ripple[0][Cell(0, 1)] = 5;
    m_Surface->Propagate();
    EXPECT_EQ(m_Surface->ripple[0][Cell(0, 1)], 5);
    EXPECT_EQ(m_Surface->ripple[0][Cell(1, 0)], 0);
}

TEST_F(WaterSurfaceTest, AStepDropsItsRippleBeforeTheSwapOnlyEveryFortiethTick) {
    const struct {
        int world, tick;
        bool steps, ripple;
    } cases[] = {{24, 40, true, true}, {24, 41, true, false}, {36, 80, true, true}, {0, 40, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world << " " << c.tick);
        m_Surface.reset(new WaterSurface());
        g_MapManager.WorldActive = c.world;
        g_iLogicTickCount = c.tick;
        SetRandomScript({15});  // column 15 + 100 - 15
        m_Surface->Update();
        EXPECT_EQ(m_Surface->currentGrid, c.steps ? 1 : 0);
        // The ripple went into the grid that was current and is now the last step; the new current
        // grid took its spread.
        EXPECT_EQ(m_Surface->ripple[0][Cell(100, 125)], c.ripple ? 250 : 0);
        EXPECT_EQ(m_Surface->ripple[1][Cell(100, 124)] != 0, c.ripple);
        SetRandomScript({});
    }
}

TEST_F(WaterSurfaceTest, WavesMoveOnlyInTheWindowAroundTheHero) {
    g_pHero->PositionX = 0;
    g_pHero->PositionY = 0;
    g_fWorldTime = 1234.0f;
    m_Surface->AddWaves();
    int inside = 0;
    for (int row = 0; row < WATER_GRID; ++row)
        for (int col = 0; col < WATER_GRID; ++col) {
            const bool moved = m_Surface->waveA[Cell(col, row)] != 0 || m_Surface->waveB[Cell(col, row)] != 0;
            if (row >= 50 || col >= 50) { EXPECT_FALSE(moved) << col << "," << row; }
            inside += moved;
        }
    EXPECT_GT(inside, 2000);
    for (int n = 0; n < WATER_GRID_CELLS; ++n) {
        EXPECT_LE(std::abs(m_Surface->waveA[n]), 100);
        EXPECT_LE(std::abs(m_Surface->waveB[n]), 50);
    }
}

TEST_F(WaterSurfaceTest, TheMeshLiesAroundTheHeroAndFlatOffTheGrid) {
    m_Surface->BuildMesh(0, 0);
    EXPECT_EQ(m_Surface->indexCount, 54 * 54 * 6);
    // Vertex (r, c) stands on cell (c - 31, r - 21).
    EXPECT_FLOAT_EQ(m_Surface->vertices[0][0], -31 * 50.0f);
    EXPECT_FLOAT_EQ(m_Surface->vertices[0][1], -21 * 50.0f);
    EXPECT_FLOAT_EQ(m_Surface->vertices[WATER_MESH_VERTICES - 1][0], 23 * 50.0f);
    EXPECT_FLOAT_EQ(m_Surface->vertices[WATER_MESH_VERTICES - 1][1], 33 * 50.0f);
    for (int v = 0; v < WATER_MESH_VERTICES; ++v) {
        EXPECT_FLOAT_EQ(m_Surface->vertices[v][2], WATER_REST_HEIGHT);
        EXPECT_FLOAT_EQ(m_Surface->normals[v][2], 1.0f);
    }
    // The diagonals alternate: quad (0, 0) is split from its first corner, quad (0, 1) from its second.
    const std::vector<int> first(m_Surface->indices, m_Surface->indices + 12);
    EXPECT_EQ(first, (std::vector<int>{0, 1, 56, 0, 56, 55, 1, 2, 56, 2, 57, 56}));

    // A raised cell on the grid lifts its vertex by half the ripple; one off the grid stays at rest.
    m_Surface->ripple[0][Cell(0, 0)] = 100;
    m_Surface->ripple[0][Cell(1, 0)] = 100;
    m_Surface->BuildMesh(0, 0);
    const int onGrid = 21 * WATER_MESH + 31, offGrid = 21 * WATER_MESH + 30;
    EXPECT_FLOAT_EQ(m_Surface->vertices[onGrid][2], 400.0f);
    EXPECT_FLOAT_EQ(m_Surface->vertices[offGrid][2], WATER_REST_HEIGHT);
    // The slope down to the rest level tips the normal toward -x.
    EXPECT_LT(m_Surface->normals[offGrid][0], 0.0f);
}

TEST_F(WaterSurfaceTest, RenderDrawsTwoPassesOverTheMeshOnlyInTheKorvathWorlds) {
    glrec::Install();
    ResetRenderStateCache();
    m_Surface->Render();
    std::vector<int> begins;
    int vertices = 0;
    const std::vector<glrec::Call>& calls = glrec::Calls();
    for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
        if (calls[i].name == "Begin") begins.push_back(i);
        vertices += calls[i].name == "Vertex3f";
    }
    ASSERT_EQ(begins.size(), 2u);
    EXPECT_EQ(calls[begins[0]].args[0], GL_TRIANGLES);
    EXPECT_EQ(vertices, 2 * 54 * 54 * 6);
    // The first pass in one sea colour; on flat water the light pass adds black.
    const glrec::Call& tint = calls[begins[0] + 1];
    EXPECT_EQ(tint.name, "Color3f");
    EXPECT_NEAR(tint.args[0], 0.2, 1e-6);
    EXPECT_NEAR(tint.args[1], 0.5, 1e-6);
    EXPECT_NEAR(tint.args[2], 0.65, 1e-6);
    const glrec::Call& light = calls[begins[1] + 1];
    EXPECT_EQ(light.name, "Color3f");
    EXPECT_NEAR(light.args[0] + light.args[1] + light.args[2], 0.0, 1e-5);
    // Flat water maps to the middle of the first texture axis.
    EXPECT_FLOAT_EQ(g_WaterTexCoords[0][0], 0.5f);
    EXPECT_FLOAT_EQ(g_WaterTexCoords[0][1], 0.6f);

    g_MapManager.WorldActive = 0;
    glrec::Clear();
    m_Surface->Render();
    EXPECT_TRUE(glrec::Calls().empty());
}

}  // namespace

namespace {

// At rest the query answers a quarter of the surface's sum; ripples and waves move it by their shares, and
// points off the grid answer the rest value without reading past it.
TEST_F(WaterSurfaceTest, TheHeightQueryTakesAQuarterOfTheSurfaceAtItsCell) {
    EXPECT_FLOAT_EQ(m_Surface->GetHeight(1000.0f, 1000.0f), 175.0f);
    const int n = Cell(20, 20);  // world (1000..1049, 1000..1049)
    m_Surface->ripple[0][n] = 80;
    m_Surface->waveA[n] = 40;
    m_Surface->waveB[n] = 20;
    EXPECT_FLOAT_EQ(m_Surface->GetHeight(1010.0f, 1049.0f), ((40 + 350 + 20 + 350) / 2.0f + 80 + 350) / 4.0f);
    EXPECT_FLOAT_EQ(m_Surface->GetHeight(1050.0f, 1010.0f), 175.0f);  // the next cell
    m_Surface->currentGrid = 1;  // the query follows the current grid
    EXPECT_FLOAT_EQ(m_Surface->GetHeight(1010.0f, 1010.0f), ((40 + 350 + 20 + 350) / 2.0f + 350) / 4.0f);
    for (const float p : {12800.0f, 99999.0f}) EXPECT_FLOAT_EQ(m_Surface->GetHeight(p, 100.0f), 175.0f);
}

// A decal of two cells: (2 * 3 + 1)^2 cells around its centre, each a fan at the first grid's height plus
// 400 and the offset, its texture square centred on the point; cells off the grid are left out.
TEST_F(WaterSurfaceTest, ADecalLiesCellByCellOnTheFirstGridAndStaysOnTheGrid) {
    glrec::Install();
    const float light[3] = {1.0f, 0.5f, 0.25f};
    m_Surface->ripple[0][Cell(100, 100)] = 30;
    m_Surface->ripple[1][Cell(100, 100)] = 999;  // the decal reads grid 0 whichever is current
    m_Surface->currentGrid = 1;
    m_Surface->RenderTexture(32278, 5012.5f, 5012.5f, 2.0f, 2.0f, light, 0.0f, 1.0f, 5.0f);
    const std::vector<glrec::Call> vertices = glrec::Named("Vertex3f");
    const std::vector<glrec::Call> coords = glrec::Named("TexCoord2f");
    ASSERT_EQ(vertices.size(), 49u * 4u);
    ASSERT_EQ(coords.size(), vertices.size());
    EXPECT_EQ(glrec::Count("Begin"), 49);
    int raised = 0;
    for (size_t k = 0; k < vertices.size(); ++k) {
        const std::vector<double>& v = vertices[k].args;
        EXPECT_GE(v[0], 50.0 * 97) << k;
        EXPECT_LE(v[0], 50.0 * 104) << k;
        if (v[0] == 5000.0 && v[1] == 5000.0) {
            EXPECT_EQ(v[2], 30 + 400 + 5.0);
            ++raised;
        } else {
            EXPECT_EQ(v[2], 400 + 5.0) << v[0] << "," << v[1];
        }
        // The point (5012.5, 5012.5) lies at the texture's centre: cell 100 starts a quarter cell before it.
        if (v[0] == 5000.0 && v[1] == 5000.0) {
            EXPECT_NEAR(coords[k].args[0], 0.5 - 0.25 / 2.0, 1e-5);
            EXPECT_NEAR(coords[k].args[1], 0.5 - 0.25 / 2.0, 1e-5);
        }
    }
    EXPECT_EQ(raised, 4);  // the four fans that share the corner of cell (100, 100)

    // At the grid's corner only the cells on the grid are laid; a decal without extent lays nothing.
    glrec::Clear();
    m_Surface->RenderTexture(32278, 10.0f, 10.0f, 2.0f, 2.0f, light, 30.0f, 0.5f, 0.0f);
    EXPECT_EQ(glrec::Count("Begin"), 16);  // cells 0..3 of 0..3
    glrec::Clear();
    m_Surface->RenderTexture(32278, 5000.0f, 5000.0f, 2.0f, 0.0f, light, 0.0f, 1.0f, 0.0f);
    EXPECT_EQ(glrec::Count("Begin"), 0);
}

}  // namespace
