// The login scene's camera tour: reading its script file and flying the camera along the way points.
#include "world_behaviours/camera_walk_script.h"

#include <cmath>

#include "core/math_3d.h"
#include "core/packet_reader.h"
#include "core/random.h"
#include "data/table_file.h"
#include "platform/paths.h"

namespace {

// Within this distance of a point the look direction blends the two legs that meet there.
constexpr float kCornerReach = 300.0f;

// The unit vector from (ax, ay) to (bx, by); zero when the points coincide.
void UnitBetween(float ax, float ay, float bx, float by, float out[2]) {
    const float dx = bx - ax, dy = by - ay;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Coinciding points would divide zero by zero, and the NaN would spread into the camera
    // position. A zero direction just leaves the camera where it is.
    out[0] = len > 0.0f ? dx / len : 0.0f;
    out[1] = len > 0.0f ? dy / len : 0.0f;
}

}  // namespace

CCameraWalkScript* CCameraWalkScript::GetInstance() {
    static CCameraWalkScript s_script;
    return &s_script;
}

bool CCameraWalkScript::Load(const char* path) {
    *this = CCameraWalkScript();
    std::vector<uint8_t> bytes;
    // The world is entered without a tour either way; the log says why.
    if (!platform::ReadFileBytes(path, bytes)) {
        ReportUnreadDataFile(path, "the camera tour stays empty");
        return false;
    }
    if (LoadFromBytes(bytes.data(), bytes.size())) return true;
    ReportUnreadDataFile(path, "no tour head or fewer way points than it counts, the camera tour stays empty");
    return false;
}

bool CCameraWalkScript::LoadFromBytes(const uint8_t* data, size_t size) {
    *this = CCameraWalkScript();
    PacketReader in(data, size);
    const uint32_t magic = in.Dword();
    const int32_t count = in.Int();
    // A file shorter than the 8 byte head is caught by the overrun test. The sign is tested before
    // the count is cast to an unsigned size.
    if (in.Overrun() || magic != kMagic || count < 0) return false;
    // A count the file does not hold leaves no record of unknown content: the file is refused.
    if (static_cast<size_t>(count) > in.Remaining() / kRecordSize) return false;
    // The count is known to fit the data here, so the file size bounds the reservation. With 60
    // bytes after the head, a count of 2 passes and the last 4 bytes are ignored.
    m_WayPoints.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        CameraWayPoint p;
        // The reads follow the record's layout, seven fields of 4 bytes that make up kRecordSize.
        // Their order must not change.
        p.tileIndex = in.Int();
        p.x = in.Float();
        p.y = in.Float();
        p.height = in.Float();
        p.wait = in.Int();
        p.step = in.Float();
        p.zoom = in.Float();
        m_WayPoints.push_back(p);
    }
    return true;
}

void CCameraWalkScript::Start(const float position[3], float zoom) {
    // A stopped tour, state 2, is refused as well. Only a new load brings the state back to 0.
    if (m_iTourState != 0) return;
    m_iTourState = 1;
    for (int i = 0; i < 3; ++i) m_vPathPos[i] = position[i];
    m_fZoom = zoom;
    m_iWaitCount = 0;
    m_iPointIndex = 0;
}

bool CCameraWalkScript::SetTourMode(int mode, bool randomStart, int startIndex) {
    const int n = static_cast<int>(m_WayPoints.size());
    if (n < 2) return false;
    m_iTourMode = mode;
    if (mode != 1) return true;
    m_iPointIndex = randomStart ? Random() % n : startIndex;
    // A start index outside the list falls back to point 0.
    if (m_iPointIndex >= n || m_iPointIndex < 0) m_iPointIndex = 0;
    const CameraWayPoint& cur = m_WayPoints[static_cast<size_t>(m_iPointIndex)];
    // The camera is put on the point before the chosen one and flies toward the chosen one. With 5
    // points, index 0 starts at point 4.
    const CameraWayPoint& prev = m_WayPoints[static_cast<size_t>(m_iPointIndex == 0 ? n - 1 : m_iPointIndex - 1)];
    m_vPathPos[0] = m_vLookPos[0] = prev.x;
    m_vPathPos[1] = m_vLookPos[1] = prev.y;
    m_vPathPos[2] = m_vLookPos[2] = prev.height;
    float dir[2];
    UnitBetween(prev.x, prev.y, cur.x, cur.y, dir);
    // Both headings are set at once, so the camera does not begin by turning.
    m_fYaw = m_fTargetYaw = CalcAngle(0.0f, 0.0f, dir[0], -dir[1]);
    return true;
}

void CCameraWalkScript::Update() {
    // Points that all lie within their own step of each other would arrive for ever: one lap a frame.
    const size_t maxArrivals = m_WayPoints.size() + 1;
    for (size_t arrivals = 0; arrivals <= maxArrivals; ++arrivals)
        if (Advance()) return;
}

bool CCameraWalkScript::Advance() {
    const int n = static_cast<int>(m_WayPoints.size());
    // An update before Start also ends here and sets state 2, after which Start does nothing.
    // Start must therefore come before the first update.
    if (m_iTourState != 1 || n == 0) {
        m_iTourState = 2;
        m_iWaitCount = 0;
        m_iPointIndex = 0;
        return true;
    }
    // With 4 points the index runs 0 to 4, and both 0 and 4 mean the leg from point 3 to point 0.
    const int i = m_iPointIndex < n ? m_iPointIndex : 0;
    const int p = m_iPointIndex > 0 ? m_iPointIndex - 1 : n - 1;
    const CameraWayPoint& cur = m_WayPoints[static_cast<size_t>(i)];
    const CameraWayPoint& prev = m_WayPoints[static_cast<size_t>(p)];
    // A wait of 3 holds the camera for three frames, and the fourth one moves it.
    if (m_iWaitCount < cur.wait) {
        ++m_iWaitCount;
        return true;
    }

    // Distances are taken in the ground plane only, heights play no part in arriving.
    const float fx = cur.x - m_vPathPos[0], fy = cur.y - m_vPathPos[1];
    const float f = std::sqrt(fx * fx + fy * fy);
    float dir[2];
    UnitBetween(m_vPathPos[0], m_vPathPos[1], cur.x, cur.y, dir);
    const float gx = prev.x - m_vPathPos[0], gy = prev.y - m_vPathPos[1];
    const float g = std::sqrt(gx * gx + gy * gy);

    float r[2] = {dir[0], dir[1]};
    float e[2] = {0.0f, 0.0f};
    float w = 1.0f;
    // Near a corner the weight of the current leg falls from 1 at 300 units to 0.75 at 150 and 0.5
    // at the point. Past the point it climbs from 0.5 again, so the direction does not jump
    // between legs. On a leg so short that both ends are in reach, the corner ahead wins.
    if (f <= kCornerReach) {
        const CameraWayPoint& next = m_WayPoints[static_cast<size_t>(i + 1 < n ? i + 1 : 0)];
        UnitBetween(cur.x, cur.y, next.x, next.y, e);
        w = f / kCornerReach * 0.5f + 0.5f;
    } else if (g <= kCornerReach) {
        const CameraWayPoint& before = m_WayPoints[static_cast<size_t>(p > 0 ? p - 1 : n - 1)];
        UnitBetween(before.x, before.y, prev.x, prev.y, e);
        w = g / kCornerReach * 0.5f + 0.5f;
    }
    r[0] = dir[0] * w + e[0] * (1.0f - w);
    r[1] = dir[1] * w + e[1] * (1.0f - w);

    // Arrival is tested before moving, since a full step from here could overshoot the point.
    // Returning false lets Update try the next point within the same frame.
    if (f <= cur.step) {
        m_iPointIndex = m_iPointIndex < n ? m_iPointIndex + 1 : 0;
        m_iWaitCount = 0;
        return false;
    }
    // Within 5 units of either point the target heading is held, and the turn goes on toward the
    // last one.
    if (f > 5.0f && g > 5.0f) m_fTargetYaw = CalcAngle(0.0f, 0.0f, r[0], -r[1]);
    TurnTowardTarget();

    // The path position runs straight at the point and decides arrival. The look position follows
    // the blended direction and rounds the corners.
    m_vPathPos[0] += dir[0] * cur.step;
    m_vPathPos[1] += dir[1] * cur.step;
    m_vLookPos[0] += r[0] * cur.step;
    m_vLookPos[1] += r[1] * cur.step;
    m_vLookPos[2] = -300.0f;
    // A damaged step below the range can leave the camera here standing on both points.
    m_fZoom = g + f > 0.0f ? prev.zoom * f / (g + f) + cur.zoom * g / (g + f) : cur.zoom;
    // The count is past the wait by now and keeps growing, so the camera does not stand again
    // until an arrival clears it.
    ++m_iWaitCount;
    return true;
}

void CCameraWalkScript::TurnTowardTarget() {
    // From 350 to 10 the plain difference is -340. Above 180 the sign flips and 20 degrees remain,
    // so the heading goes up by 20 / 30, about 0.67.
    float t = std::fabs(m_fTargetYaw - m_fYaw);
    float s = m_fTargetYaw - m_fYaw > 0.0f ? 1.0f : -1.0f;
    if (t > 180.0f) {
        s = -s;
        t = 360.0f - t;
    }
    float rate = t / 30.0f;
    if (rate > 1.0f) rate = 1.0f;
    if (rate < t)
        m_fYaw += rate * s;
    else
        m_fYaw = m_fTargetYaw;
    // A step is at most one degree, so a single full turn brings the heading back into range.
    if (m_fYaw < 0.0f)
        m_fYaw += 360.0f;
    else if (m_fYaw > 360.0f)
        m_fYaw -= 360.0f;
}

void CCameraWalkScript::GetCameraPosition(float out[3]) const {
    const float* from = m_iTourMode != 0 ? m_vLookPos : m_vPathPos;
    for (int i = 0; i < 3; ++i) out[i] = from[i];
}
