// The wave noise direction and the procedural mesh primitives on the recording GL table.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/camera.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "effects/procedural_meshes.h"
#include "effects/wave_noise.h"
#include "support/gl_recorder.h"

namespace {

// Compares the wave noise vector with its formula and checks the shapes drawn by the mesh
// functions. No picture is made: a recording GL table is installed before each test, and the tests
// read back the vertices, colours and texture coordinates in the order they were issued. The
// globals for tick, camera, view distance and world time steer the results, so SetUp keeps them
// and TearDown puts them back. A test that draws twice clears the recording in between.
class ProceduralMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        glrec::Install();
        // Cached render state belongs to calls made before the recording table went in, so it is
        // dropped here and again on the way out.
        ResetRenderStateCache();
        savedTick = g_iLogicTickCount;
        for (int i = 0; i < 3; ++i) savedCamera[i] = g_vCameraPosition[i];
        savedFar = g_fCameraViewFar;
        savedTime = g_fWorldTime;
    }
    void TearDown() override {
        g_iLogicTickCount = savedTick;
        for (int i = 0; i < 3; ++i) g_vCameraPosition[i] = savedCamera[i];
        g_fCameraViewFar = savedFar;
        g_fWorldTime = savedTime;
        ResetRenderStateCache();
    }
    // Returns the arguments of each recorded call of that name in issue order; functions that draw
    // in screen space need Vertex2f instead.
    static std::vector<std::vector<double>> Vertices(const char* name = "Vertex3f") {
        std::vector<std::vector<double>> out;
        for (const glrec::Call& c : glrec::Named(name)) out.push_back(c.args);
        return out;
    }
    int savedTick = 0;
    vec3_t savedCamera = {};
    float savedFar = 0.0f;
    float savedTime = 0.0f;
};

TEST_F(ProceduralMeshTest, WaveNoiseFollowsItsFormula) {
    struct Case {
        int seed, tick;
        float scale;
    } cases[] = {{0, 0, 1.0f}, {17, 400, 1.0f}, {5371 * 3, 123456, 1.4f}, {-90, 30, 1.4f}, {2000000000, 2000000000, 1}};
    for (const Case& c : cases) {
        g_iLogicTickCount = c.tick;
        float out[3], again[3];
        GetWaveNoiseVector(c.seed, out, c.scale);
        // A second call with the same seed and tick must give the same vector, which shows that no
        // state is carried between calls.
        GetWaveNoiseVector(c.seed, again, c.scale);
        // The last case adds up to 4000000000, beyond a 32-bit int, so the sum is formed in
        // double.
        const double n = static_cast<double>(c.seed) + c.tick;
        // The sum is narrowed to float before it is scaled. Near 4000000000 floats lie 256 apart,
        // so another rounding could move this angle by about 12 radians.
        const double a = static_cast<float>(n + 55555) * (0.048f * c.scale);
        const double b = static_cast<float>(n) * (0.0613f * c.scale);
        const double k = static_cast<float>(n + 11111) * (0.1113f * c.scale);
        const double x = std::sin(a) * std::sin(b) * std::cos(k) - std::sin(k) * std::cos(a);
        const double y = std::sin(a) * std::sin(b) * std::sin(k) + std::cos(k) * std::cos(a);
        const double z = std::sin(a) * std::cos(b);
        EXPECT_NEAR(out[0], x, 1e-4) << c.seed;
        EXPECT_NEAR(out[1], y, 1e-4) << c.seed;
        EXPECT_NEAR(out[2], z, 1e-4) << c.seed;
        // The formula always gives a unit vector: x and y squared add up to (sin a sin b)² + cos²
        // a, and z squared supplies the remaining sin² a cos² b.
        EXPECT_NEAR(std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]), 1.0, 1e-5);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(out[i], again[i]);
    }
    // Seed plus tick 0 at scale 1: b = 0, so out = (-sin c cos a, cos c cos a, sin a).
    g_iLogicTickCount = 10;
    float out[3];
    GetWaveNoiseVector(-10, out, 1.0f);
    const double a = 55555 * 0.048, c = 11111 * 0.1113;
    EXPECT_NEAR(out[0], -std::sin(c) * std::cos(a), 1e-3);
    EXPECT_NEAR(out[1], std::cos(c) * std::cos(a), 1e-3);
    EXPECT_NEAR(out[2], std::sin(a), 1e-3);
    // The direction wanders as the ticks advance.
    g_iLogicTickCount = 11;
    float next[3];
    GetWaveNoiseVector(-10, next, 1.0f);
    EXPECT_NE(out[0], next[0]);
}

TEST_F(ProceduralMeshTest, CylinderRibbonSegments) {
    const float centre[3] = {100.0f, 200.0f, 10.0f};
    RenderCylinderRibbon(32142, centre, 90.0f, 130.0f, 200.0f, 0.0f, 0.25f, 0.5f);
    const auto v = Vertices();
    // Twelve segments of 30 degrees with four corners each, every segment in its own Begin.
    ASSERT_EQ(v.size(), 48u);
    EXPECT_EQ(glrec::Count("Begin", GL_QUADS), 12);
    // Angle 0 along +y; the fourth segment starts at 90 degrees, along +x.
    EXPECT_NEAR(v[0][0], 100.0, 1e-3);
    EXPECT_NEAR(v[0][1], 290.0, 1e-3);
    EXPECT_NEAR(v[0][2], 10.0, 1e-3);
    // Vertex 12 opens the fourth segment, at 3 times 30 degrees; the radius of 90 then lies along
    // x, giving 190.
    EXPECT_NEAR(v[12][0], 190.0, 1e-3);
    EXPECT_NEAR(v[12][1], 200.0, 1e-3);
    EXPECT_NEAR(v[2][2], 210.0, 1e-3);  // the top ring
    const auto uv = glrec::Named("TexCoord2f");
    EXPECT_NEAR(uv[1].args[0], 1 / 12.0, 1e-6);
    // The last argument shifts the texture vertically: 1 becomes 1.5 on the lower edge and 0
    // becomes 0.5 on the upper one.
    EXPECT_NEAR(uv[1].args[1], 1.5, 1e-6);
    EXPECT_NEAR(uv[2].args[1], 0.5, 1e-6);
    const auto colours = glrec::Named("Color3f");
    EXPECT_EQ(colours[0].args[0], 1.0);
    // The first corner is at full brightness, while the fourth recorded colour takes the 0.25
    // passed in.
    EXPECT_EQ(colours[3].args[0], 0.25);
}

TEST_F(ProceduralMeshTest, SphereRestsOnItsBase) {
    // Green is half of red, so the tint can be checked below without knowing the grey of each
    // corner.
    const float base[3] = {0.0f, 0.0f, 0.0f}, light[3] = {1.0f, 0.5f, 0.0f};
    RenderTexturedSphere(32000, base, 50.0f, light, 0.0f, 0.0f);
    const auto v = Vertices();
    ASSERT_EQ(v.size(), 9u * 18u * 4u);
    double low = 1e9, high = -1e9;
    for (const auto& p : v) {
        low = std::min(low, p[2]);
        high = std::max(high, p[2]);
    }
    EXPECT_NEAR(low, 0.0, 1e-3);
    // The given point is the lowest one, not the centre: radius 50 puts the top at 100.
    EXPECT_NEAR(high, 100.0, 1e-3);
    // Every colour is the light scaled by a grey in 0..1; a sphere of radius 0 still shades.
    for (const auto& c : glrec::Named("Color3f")) EXPECT_NEAR(c.args[1], c.args[0] * 0.5, 1e-6);
    glrec::Clear();
    // Radius 0 collapses the sphere to a point, and the shading must still give finite numbers.
    RenderTexturedSphere(32000, base, 0.0f, light, 0.0f, 0.0f);
    for (const auto& c : glrec::Named("Color3f")) EXPECT_TRUE(std::isfinite(c.args[0]));
}

TEST_F(ProceduralMeshTest, ScreenBandCountsFromTheTop) {
    // The fixture does not keep the window height, so this test saves and restores it itself.
    const unsigned savedHeight = g_iWindowHeight;
    g_iWindowHeight = 600;
    const float point[3] = {300.0f, 100.0f, 0.0f};
    RenderScreenCylinderBand(32000, point, 40.0f, 60.0f, 30.0f, 0.0f, 0.0f, 0.3f);
    const auto v = Vertices("Vertex2f");
    ASSERT_EQ(v.size(), 48u);
    EXPECT_NEAR(v[0][0], 300.0, 1e-3);
    // Screen y runs down from the top: a point at 100 in a window 600 high comes out at 500, and
    // the band's far edge 30 lower at 530.
    EXPECT_NEAR(v[0][1], 500.0, 1e-3);
    EXPECT_NEAR(v[2][1], 530.0, 1e-3);
    // Inner corner at angle 0 is (0, -40): grey (0 + 40) * 0.5 / 40 + 0.5 = 1.
    EXPECT_NEAR(glrec::Named("Color3f")[0].args[0], 1.0, 1e-5);
    EXPECT_NEAR(glrec::Named("TexCoord2f")[2].args[1], 0.3, 1e-6);
    glrec::Clear();
    // The grey divides by the inner radius, so a radius of 0 is the case that could produce a
    // value that is not finite.
    RenderScreenCylinderBand(32000, point, 0.0f, 60.0f, 30.0f, 0.0f, 0.0f, 0.3f);
    for (const auto& c : glrec::Named("Color3f")) EXPECT_TRUE(std::isfinite(c.args[0]));
    g_iWindowHeight = savedHeight;
}

TEST_F(ProceduralMeshTest, FarRingAndFadePlane) {
    g_vCameraPosition[0] = 1000.0f;
    g_vCameraPosition[1] = 2000.0f;
    g_vCameraPosition[2] = 300.0f;
    g_fCameraViewFar = 4000.0f;
    RenderFarRing();
    const auto v = Vertices();
    // Twenty segments of 18 degrees close the ring, with four corners each.
    ASSERT_EQ(v.size(), 80u);
    // The first segment spans 131 to 149 degrees at distance 2000.
    const double a = 131 * 3.14159265358979 / 180, b = 149 * 3.14159265358979 / 180;
    // The ring is centred on the camera, at half the view distance of 4000.
    EXPECT_NEAR(v[0][0], 1000 + 2000 * std::sin(a), 1e-1);
    EXPECT_NEAR(v[0][1], 2000 + 2000 * std::cos(a), 1e-1);
    EXPECT_NEAR(v[0][2], 300 - 800 + 100, 1e-3);
    EXPECT_NEAR(v[1][0], 1000 + 2000 * std::sin(b), 1e-1);
    EXPECT_NEAR(v[2][2], 300 + 800 + 100, 1e-3);

    glrec::Clear();
    const float point[3] = {100.0f, 200.0f, 50.0f};
    RenderFadePlane(point, 0, 20.0f, 0.5f, 0.25f);
    auto flat = Vertices();
    ASSERT_EQ(flat.size(), 4u);
    // Mode 0 puts this corner at (-1200, -1000) from the point and raises it by the 20 passed in.
    EXPECT_EQ(flat[1], (std::vector<double>{-1100, -800, 70}));
    const auto alpha = glrec::Named("Color4f");
    EXPECT_EQ(alpha[0].args[3], 1.0);
    // The first corner is opaque and the second fully transparent, which makes the fade.
    EXPECT_EQ(alpha[1].args[3], 0.0);
    // The last two arguments shift the texture: (2, 1.5) plus (0.5, 0.25).
    EXPECT_EQ(glrec::Named("TexCoord2f")[2].args, (std::vector<double>{2.5, 1.75}));
    glrec::Clear();
    RenderFadePlane(point, 1, 20.0f, 0.0f, 0.0f);
    // Mode 1 uses other offsets: this corner lies at (-800, 600) from the point and 10 below it.
    EXPECT_EQ(Vertices()[1], (std::vector<double>{-700, 800, 40}));
}

TEST_F(ProceduralMeshTest, SparkCageIsOneBatchOfFiveFaces) {
    const float position[3] = {10.0f, 20.0f, 30.0f};
    g_fWorldTime = 785.0f;  // sin(1.57): full brightness
    RenderSparkCage(32000, position, 45.0f);
    EXPECT_EQ(glrec::Count("Begin", GL_QUADS), 1);
    // Five faces of four corners, all within the single Begin.
    EXPECT_EQ(glrec::Count("Vertex3f"), 20);
    EXPECT_EQ(glrec::Count("PushMatrix"), 1);
    EXPECT_EQ(glrec::Count("PopMatrix"), 1);
    EXPECT_NEAR(glrec::Named("Color3f")[0].args[0], 1.0, 1e-3);
    EXPECT_EQ(glrec::Named("Rotatef")[0].args, (std::vector<double>{45, 0, 0, 1}));
    // The first wall runs 8, 7, 5, 6 along x = -200.
    EXPECT_EQ(Vertices()[0], (std::vector<double>{-200, -200, 0}));
    glrec::Clear();
    g_fWorldTime = 2356.0f;  // sin(4.71): negative, black
    RenderSparkCage(32000, position, 0.0f);
    // The sine is close to -1 at this time, and the brightness is held at zero instead of turning
    // negative.
    EXPECT_EQ(glrec::Named("Color3f")[0].args[0], 0.0);
    g_fWorldTime = 0.0f;
}

}  // namespace
