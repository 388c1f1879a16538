// The view volume of the frame, its visible tile rectangle and the ground view area.
#include "world/view_frustum.h"

#include <cmath>

#include "core/camera.h"
#include "core/constants/maker_word.h"
#include "core/math_3d.h"
#include "core/scene_state.h"
#include "core/text_search.h"
#include "data/object_records.h"
#include "world/upcalls.h"
#include "world/world_predicates.h"
#include "data/world_number.h"

// Turns the camera's position, rotation and field of view into an eye point, four far corners and
// five planes, and takes the visible tile rectangle from those points. A separate ground
// quadrilateral is sized by world, scene and camera level, then rotated and moved to the centre
// the caller gives. CreateViewFrustum refreshes both, so the camera state must be settled before
// it runs. The two visibility tests only read what the last build left in these globals. Points
// and planes are in world units, the ground quadrilateral in tiles of 100 units.
float g_FrustumPoints[5][3];
float g_FrustumNormals[5][3];
float g_FrustumDistances[5];
int g_ViewStartX = 0;
int g_ViewStartY = 0;
int g_ViewEndX = 255;
int g_ViewEndY = 255;
float g_GroundViewX[4];
float g_GroundViewY[4];
// Level the ground area was last sized for; it keeps its old value while the camera distance is
// still below its target.
int g_GroundViewLevel = 0;

static float Dot(const float a[3], const float b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

static int ClampView(int v) { return v < 0 ? 0 : (v > 251 ? 251 : v); }

// Tile bounds of the far corners are kept in a range where the int conversion is defined.
static int TileOf(float worldUnits) {
    float t = worldUnits / 100.0f;
    if (t < -100000.0f) t = -100000.0f;
    if (t > 100000.0f) t = 100000.0f;
    return static_cast<int>(t);
}

void BuildViewFrustum(float aspect, const float view[3][4]) {
    const float z = g_fCameraViewFar * 0.9f;
    const float t = std::tan(g_fCameraFOV * 0.5f * 3.141592f / 180.0f);
    // The extra 100 units push each side of the far rectangle out by one tile; the height then
    // follows the width at 4:3, whatever the aspect.
    const float w = t * z * aspect + 100.0f;
    const float h = w * 3.0f / 4.0f;
    const float eye[5][3] = {{0, 0, 0}, {-w, h, -z}, {w, h, -z}, {w, -h, -z}, {-w, -h, -z}};

    float minX = 25600.0f, minY = 25600.0f, maxX = 0.0f, maxY = 0.0f;
    for (int i = 0; i < 5; ++i) {
        vec3_t rotated;
        InverseRotateVector(eye[i], view, rotated);
        for (int k = 0; k < 3; ++k) g_FrustumPoints[i][k] = rotated[k] + g_vCameraPosition[k];
        minX = std::fmin(minX, g_FrustumPoints[i][0]);
        minY = std::fmin(minY, g_FrustumPoints[i][1]);
        maxX = std::fmax(maxX, g_FrustumPoints[i][0]);
        maxY = std::fmax(maxY, g_FrustumPoints[i][1]);
    }
    // Each bound is cut to a block of 4 tiles and moved one block outward: x from 1250 to 3870
    // gives tiles 12 and 38, blocks 12 and 36, and so the range 8 to 40.
    g_ViewStartX = ClampView(TileOf(minX) / 4 * 4 - 4);
    g_ViewStartY = ClampView(TileOf(minY) / 4 * 4 - 4);
    g_ViewEndX = ClampView(TileOf(maxX) / 4 * 4 + 4);
    g_ViewEndY = ClampView(TileOf(maxY) / 4 * 4 + 4);

    // Four side planes through the eye (point 0), then the far plane. The corner order fixes which
    // way a normal points, and IsInViewFrustum takes the positive side as inside, so reversing a
    // row would turn its test round.
    static const int kPlanes[5][3] = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}, {3, 2, 1}};
    for (int p = 0; p < 5; ++p) {
        TriangleNormal(g_FrustumPoints[kPlanes[p][0]], g_FrustumPoints[kPlanes[p][1]],
                       g_FrustumPoints[kPlanes[p][2]], g_FrustumNormals[p]);
        // The distance needs a point lying on the plane: the sides share the eye, but the far
        // plane does not hold it and uses a far corner.
        const float* anchor = p < 4 ? g_FrustumPoints[0] : g_FrustumPoints[1];
        g_FrustumDistances[p] = -Dot(anchor, g_FrustumNormals[p]);
    }
}

void CreateViewFrustum(float aspect, const float centre[3]) {
    mat34_t view;
    GetModelViewMatrix(view);
    BuildViewFrustum(aspect, view);
    CreateViewFrustum2D(centre);
}

namespace {
// The depths far and nearD both have offset taken off, and wFar and wNear are half widths. Depths
// of 2400 and 456 with offset 1128 put the edges at 1272 and -672 from the centre.
struct GroundArea {
    float s, far, nearD, offset, wFar, wNear;
};
}  // namespace

static bool HeroIsHalvorn() { return ContainsText(g_pHero->Name, MAKER_WORD_LOWER, 0); }

// The first matching case wins, so the worlds and scenes tested early ignore the camera level.
// Screen width scales the half widths but not the depths.
static GroundArea ChooseGroundArea() {
    const float fw = static_cast<float>(GetFreeScreenWidth());
    const float base = fw / 640.0f;
    const int world = g_MapManager.WorldActive;
    const float* hero = g_pHero->Object.Position;

    if (world == 6 && HeroIsHalvorn()) return {base, 8500, 425, 3995, 3000 * base, 540 * base};
    if (CMapManager::IsSiegeWarfareWorld(world) && g_iSceneState == 5) {
        // Inside the siege area, the strip with x from 17100 to 18300 still gets the shorter view
        // below.
        if (IsInSiegeCameraArea(hero) && (hero[0] < 17100.0f || hero[0] > 18300.0f))
            return {base, 5100, 969, 2397, 2250 * base, 540 * base};
        return {base, 3300, 627, 1551, 1300 * base, 580 * base};
    }
    if (world == 62) return {base, 2650, 456, 1128, 1250 * base, 540 * base};
    if (g_MapManager.IsPKFieldWorld() || IsDoppelGanger2World())
        return {base, 3300, 55, 830, 1900 * base, 600 * base};

    if (static_cast<int>(g_fCameraDistance) >= static_cast<int>(g_fCameraDistanceTarget))
        g_GroundViewLevel = g_iCameraDistanceLevel;
    switch (g_GroundViewLevel) {
        case 0: {
            if (g_iSceneState == 2) return {base, 530400, 20400, 20400, 5000 * base, 300 * base};
            if (g_iSceneState == 4) {
                const float s = base * 9.1f * 0.404998f;
                const float f = 7370.9638671875f;
                return {s, f, f * 0.19f, f * 0.47f, 1190 * s, 540 * s};
            }
            if (world == 39) {
                const float s = IsZedivezEarlyState() ? base * 10.0f * 0.115f : base;
                const float f = 2300.0f;
                return {s, f, f * 0.19f, f * 0.47f, 1190 * s, 540 * s};
            }
            const float f = 2400.0f;
            return {base, f, f * 0.19f, f * 0.47f, 1190 * base, 540 * base};
        }
        case 1: {
            const float s = base + 0.1f;
            return {s, 2700, 513, 1269, 1200 * s, 540 * s};
        }
        case 2: {
            const float s = base + 0.1f;
            return {s, 3000, 570, 1410, 1300 * s, 540 * s};
        }
        case 3: {
            const float s = base + 0.1f;
            return {s, 3300, 627, 1551, 1500 * s, 580 * s};
        }
        default: {  // 4, 5 and anything above
            const float s = base + 0.1f;
            return {s, 3400, 646, 1598, 1600 * s, 660 * s};
        }
    }
}

void CreateViewFrustum2D(const float centre[3]) {
    const GroundArea a = ChooseGroundArea();
    // Far left, far right, near right, near left: IsInViewFrustum2D needs this order round the
    // shape for its cross products to be positive inside.
    const float corners[4][3] = {{-a.wFar, a.far - a.offset, 0},
                                 {a.wFar, a.far - a.offset, 0},
                                 {a.wNear, a.nearD - a.offset, 0},
                                 {-a.wNear, a.nearD - a.offset, 0}};
    const int world = g_MapManager.WorldActive;
    vec3_t angle = {0.0f, 0.0f, 45.0f};
    if (world == 6 && HeroIsHalvorn()) {
        angle[2] = -g_vCameraAngle[2];
    } else if (world == 73) {
        angle[0] = -g_vCameraAngle[0] + AdjustCameraTourDistance(89.5f);
        angle[1] = -g_vCameraAngle[1];
        angle[2] = -g_vCameraAngle[2];
    }
    mat34_t m;
    EulerToMatrix(angle, m);
    for (int i = 0; i < 4; ++i) {
        vec3_t p;
        RotateVector(corners[i], m, p);
        g_GroundViewX[i] = (p[0] + centre[0]) / 100.0f;
        g_GroundViewY[i] = (p[1] + centre[1]) / 100.0f;
    }
}

bool IsInViewFrustum(const float p[3], float radius) {
    for (int k = 0; k < 5; ++k) {
        // The radius grows again at each plane: with a zoom of 1 the first plane allows 9 units
        // more and the fifth 45.
        if (g_fCameraZoom > 0.0f) radius += 9.0f * g_fCameraZoom;
        if (Dot(p, g_FrustumNormals[k]) + g_FrustumDistances[k] < -radius) return false;
    }
    return true;
}

bool IsInViewFrustum2D(float x, float y, float margin) {
    if (g_iSceneState == 0 || g_iSceneState == 1 || g_iSceneState == 3) return true;
    for (int k = 0; k < 4; ++k) {
        // Corner k is paired with the one before it, so the first edge joins corners 3 and 0. A
        // higher margin rejects more points.
        const int j = k == 0 ? 3 : k - 1;
        margin -= 140.0f;
        const float cross =
            (g_GroundViewX[k] - x) * (g_GroundViewY[j] - y) - (g_GroundViewX[j] - x) * (g_GroundViewY[k] - y);
        if (margin >= cross) return false;
    }
    return true;
}

bool IsInSiegeCameraArea(const float p[3]) {
    return p[0] >= 16100.0f && p[0] <= 19000.0f && p[1] >= 18900.0f && p[1] <= 21700.0f;
}
