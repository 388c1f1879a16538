// The camera tour: its script file's reader, the frame's flight between the way points, its turn and zoom.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/random.h"
#include "world_behaviours/camera_walk_script.h"

namespace {

using Bytes = std::vector<uint8_t>;

void PutInt(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutFloat(Bytes& b, float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    PutInt(b, u);
}

struct Point {
    float x, y;
    int wait;
    float step, zoom;
};

constexpr int kAsManyAsPoints = INT32_MIN;

// A script file laid out by hand: the header (its count as given), then one 28-byte record per point.
Bytes ScriptFile(const std::vector<Point>& points, uint32_t magic = CCameraWalkScript::kMagic,
                 int count = kAsManyAsPoints) {
    Bytes b;
    PutInt(b, magic);
    PutInt(b, static_cast<uint32_t>(count == kAsManyAsPoints ? static_cast<int>(points.size()) : count));
    for (size_t i = 0; i < points.size(); ++i) {
        PutInt(b, static_cast<uint32_t>(i * 3));
        PutFloat(b, points[i].x);
        PutFloat(b, points[i].y);
        PutFloat(b, 120.0f + static_cast<float>(i));
        PutInt(b, static_cast<uint32_t>(points[i].wait));
        PutFloat(b, points[i].step);
        PutFloat(b, points[i].zoom);
    }
    return b;
}

class CameraTour : public ::testing::Test {
protected:
    void SetUp() override { saved_ = *CCameraWalkScript::GetInstance(); }
    void TearDown() override {
        *CCameraWalkScript::GetInstance() = saved_;
        SetRandomScript({});
    }
    // A tour loaded from points, started at the first point with the login scene's zoom and switched on
    // between the last point and the first.
    CCameraWalkScript& Touring(const std::vector<Point>& points, int start = 0) {
        CCameraWalkScript& tour = *CCameraWalkScript::GetInstance();
        const Bytes file = ScriptFile(points);
        EXPECT_TRUE(tour.LoadFromBytes(file.data(), file.size()));
        const float at[3] = {points[0].x, points[0].y, 0.0f};
        tour.Start(at, 1000.0f);
        EXPECT_TRUE(tour.SetTourMode(1, false, start));
        return tour;
    }
    CCameraWalkScript saved_;
};

TEST_F(CameraTour, ReadsEveryFieldOfEachRecord) {
    CCameraWalkScript& tour = *CCameraWalkScript::GetInstance();
    const Bytes file = ScriptFile({{100, 200, 7, 12.5f, 9.0f}, {300, 400, 0, 30.0f, 15.0f}});
    ASSERT_TRUE(tour.LoadFromBytes(file.data(), file.size()));
    ASSERT_EQ(tour.m_WayPoints.size(), 2u);
    const CameraWayPoint& p = tour.m_WayPoints[1];
    EXPECT_EQ(p.tileIndex, 3);
    EXPECT_FLOAT_EQ(p.x, 300.0f);
    EXPECT_FLOAT_EQ(p.y, 400.0f);
    EXPECT_FLOAT_EQ(p.height, 121.0f);
    EXPECT_EQ(tour.m_WayPoints[0].wait, 7);
    EXPECT_FLOAT_EQ(tour.m_WayPoints[0].step, 12.5f);
    EXPECT_FLOAT_EQ(p.zoom, 15.0f);
}

TEST_F(CameraTour, RefusesWhatTheFileDoesNotHold) {
    const std::vector<Point> two = {{0, 0, 0, 10, 5}, {500, 0, 0, 10, 5}};
    Bytes cut = ScriptFile(two);
    cut.resize(cut.size() - 1);
    const struct {
        const char* what;
        Bytes file;
    } cases[] = {
        {"wrong magic", ScriptFile(two, 0x00535744)},
        {"count past the records", ScriptFile(two, CCameraWalkScript::kMagic, 3)},
        {"huge count", ScriptFile(two, CCameraWalkScript::kMagic, 0x7FFFFFFF)},
        {"negative count", ScriptFile(two, CCameraWalkScript::kMagic, -5)},
        {"last record cut short", cut},
        {"no header", Bytes{'C', 'W'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CCameraWalkScript& tour = *CCameraWalkScript::GetInstance();
        tour.m_iTourMode = 1;
        EXPECT_FALSE(tour.LoadFromBytes(c.file.data(), c.file.size()));
        EXPECT_TRUE(tour.m_WayPoints.empty());
        EXPECT_EQ(tour.m_iTourMode, 0);
        EXPECT_FALSE(tour.SetTourMode(1, false, 1));
    }
}

TEST_F(CameraTour, LoadsTheFileByItsGameName) {
    const std::string path = ::testing::TempDir() + "CWScript74.cws";
    const Bytes file = ScriptFile({{0, 0, 0, 10, 5}, {500, 0, 0, 10, 8}});
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
    CCameraWalkScript& tour = *CCameraWalkScript::GetInstance();
    EXPECT_TRUE(tour.Load(path.c_str()));
    EXPECT_EQ(tour.m_WayPoints.size(), 2u);
    std::remove(path.c_str());
    EXPECT_FALSE(tour.Load(path.c_str()));
    EXPECT_TRUE(tour.m_WayPoints.empty());
}

TEST_F(CameraTour, SwitchingOnStandsAtThePointBeforeTheStart) {
    CCameraWalkScript& tour = Touring({{0, 0, 0, 10, 5}, {0, 1000, 0, 10, 5}, {1000, 1000, 0, 10, 5}}, 1);
    EXPECT_EQ(tour.m_iPointIndex, 1);
    EXPECT_FLOAT_EQ(tour.m_vPathPos[0], 0.0f);
    EXPECT_FLOAT_EQ(tour.m_vPathPos[2], 120.0f);
    EXPECT_FLOAT_EQ(tour.m_vLookPos[1], 0.0f);
    EXPECT_FLOAT_EQ(tour.m_fYaw, tour.m_fTargetYaw);
    // A start past the points starts at point 0, from the last point.
    ASSERT_TRUE(tour.SetTourMode(1, false, 7));
    EXPECT_EQ(tour.m_iPointIndex, 0);
    EXPECT_FLOAT_EQ(tour.m_vPathPos[0], 1000.0f);
    // The random start draws its point.
    SetRandomScript({5});
    ASSERT_TRUE(tour.SetTourMode(1, true, 0));
    EXPECT_EQ(tour.m_iPointIndex, 2);
}

TEST_F(CameraTour, WaitsThenFliesWithTheBlendedZoom) {
    CCameraWalkScript& tour = Touring({{0, 0, 0, 10, 5}, {2000, 0, 2, 10, 15}}, 1);
    tour.Update();
    tour.Update();
    // Waiting: the camera stands and keeps the zoom it was started with.
    EXPECT_FLOAT_EQ(tour.m_vPathPos[0], 0.0f);
    EXPECT_FLOAT_EQ(tour.GetCameraZoom(), 1000.0f);
    for (int i = 0; i < 101; ++i) tour.Update();
    // Halfway, far from both points: the zoom lies halfway between theirs.
    EXPECT_NEAR(tour.m_vPathPos[0], 1010.0f, 0.01f);
    EXPECT_NEAR(tour.GetCameraZoom(), 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(tour.m_vLookPos[2], -300.0f);
    float look[3];
    tour.GetCameraPosition(look);
    EXPECT_FLOAT_EQ(look[0], tour.m_vLookPos[0]);
}

TEST_F(CameraTour, ArrivingGoesOnInTheSameFrameAndPointZeroTwice) {
    // Point 1 lies within its own step: the frame that sets off toward it arrives and goes on to point 2.
    CCameraWalkScript& tour = Touring({{0, 0, 1, 10, 5}, {5, 0, 0, 10, 5}, {1000, 0, 0, 10, 5}}, 1);
    tour.Update();
    EXPECT_EQ(tour.m_iPointIndex, 2);
    EXPECT_NEAR(tour.m_vPathPos[0], 10.0f, 1e-4f);
    // After the last point the index is N, heading for point 0 from point N - 1.
    tour.m_vPathPos[0] = 1000.0f;
    tour.Update();
    EXPECT_EQ(tour.m_iPointIndex, 3);
    // Point 0's wait runs before the flight toward it and again once it is reached.
    tour.Update();
    EXPECT_EQ(tour.m_iPointIndex, 3);
    tour.m_vPathPos[0] = 0.0f;
    tour.Update();
    EXPECT_EQ(tour.m_iPointIndex, 0);
    EXPECT_FLOAT_EQ(tour.m_vPathPos[0], 0.0f);
}

TEST_F(CameraTour, PointsWithinTheirStepsAdvanceAtMostOneLapAFrame) {
    CCameraWalkScript& tour = Touring({{0, 0, 0, 20, 5}, {1, 0, 0, 20, 5}, {2, 0, 0, 20, 5}}, 1);
    tour.Update();
    EXPECT_TRUE(tour.IsActive());
    EXPECT_GE(tour.m_iPointIndex, 0);
    EXPECT_LE(tour.m_iPointIndex, 3);
}

TEST_F(CameraTour, DamagedStepsNeverMakeTheCameraNotANumber) {
    // Steps below the valid range, with the camera on the point (no direction, no distance to divide by).
    CCameraWalkScript& tour = Touring({{300, 300, 0, -1, 5}, {300, 300, 0, -1, 9}}, 1);
    for (int i = 0; i < 3; ++i) tour.Update();
    EXPECT_TRUE(std::isfinite(tour.m_vPathPos[0]));
    EXPECT_TRUE(std::isfinite(tour.m_vLookPos[1]));
    EXPECT_TRUE(std::isfinite(tour.GetCameraZoom()));
    EXPECT_TRUE(std::isfinite(tour.m_fYaw));
}

TEST_F(CameraTour, TurnsAThirtiethOfTheRestAtMostADegreeTheShorterWay) {
    const struct {
        float yaw, target, after;
    } cases[] = {
        {0.0f, 350.0f, 360.0f - 1.0f / 3.0f},
        {10.0f, 100.0f, 11.0f},
        {0.0f, 15.0f, 0.5f},
        {200.0f, 20.0f, 199.0f},
        {40.0f, 40.0f, 40.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        CCameraWalkScript& tour = *CCameraWalkScript::GetInstance();
        tour.m_fYaw = c.yaw;
        tour.m_fTargetYaw = c.target;
        tour.TurnTowardTarget();
        EXPECT_NEAR(tour.m_fYaw, c.after, 1e-4f);
    }
}

TEST_F(CameraTour, StopsWithoutPointsOrWhenNotStarted) {
    CCameraWalkScript& tour = *CCameraWalkScript::GetInstance();
    tour = CCameraWalkScript();
    const float at[3] = {1, 2, 3};
    tour.Start(at, 1000.0f);
    tour.Update();
    EXPECT_EQ(tour.m_iTourState, 2);
    tour.Start(at, 500.0f);
    EXPECT_FALSE(tour.IsActive());
    EXPECT_FLOAT_EQ(tour.GetCameraZoom(), 1000.0f);
    tour.SetCameraPitch(-112.5f);
    tour.SetPitchReference(89.5f);
    EXPECT_FLOAT_EQ(tour.GetPitchDifference(), -202.0f);
}

}  // namespace
