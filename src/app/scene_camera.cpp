// The scene camera: placing the view behind its target every frame, and the scenes' preset animator.
#include "app/scene_camera.h"

#include "effects/upcalls.h"
#include "world/upcalls.h"

#include <cmath>

#include "core/camera.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "app/window_proc.h"
#include "data/object_records.h"
#include "ui/login/ui_manager.h"
#include "ui/windows/siege/catapult_window.h"
#include "world_behaviours/camera_walk_script.h"
#include "world_behaviours/direction.h"
#include "world_behaviours/world_hooks.h"
#include "world/world_predicates.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/view_frustum.h"
#include "data/world_number.h"
#include "effects/upcalls.h"

// Added to the pitch that UpdateCamera sets afresh on each call, so it does not build up, but it
// stays in force until another value is set.
float g_fCameraShake = 0.0f;

void SetCameraShake(float shake) { g_fCameraShake = shake; }
// Length of the sideways slide, moved by 10 per UpdateCamera call between 0 and 210.
float g_fCameraShift = 0.0f;

namespace {

constexpr int kWorldSiege = 30;
constexpr int kWorldSwaying = 5;
constexpr int kWorldWide = 51;
constexpr int kWorldDoppelganger1 = 65;

struct CameraPreset {
    float offset[3];
    float angles[3];
};
// Preset 0 is the starting pose, 1 to 4 are drawn at random in scene state 2, and 5 serves the
// other scenes.
const CameraPreset kPresets[6] = {
    {{0.0f, -1000.0f, 500.0f}, {-80.0f, 0.0f, 0.0f}},  {{0.0f, -1100.0f, 500.0f}, {-80.0f, 0.0f, 0.0f}},
    {{0.0f, -1100.0f, 500.0f}, {-80.0f, 0.0f, 0.0f}},  {{0.0f, -1100.0f, 500.0f}, {-80.0f, 0.0f, 0.0f}},
    {{0.0f, -1100.0f, 500.0f}, {-80.0f, 0.0f, 0.0f}},  {{200.0f, -800.0f, 250.0f}, {-87.0f, 0.0f, -10.0f}},
};

// Zoom steps of 2 within -12..12; the wheel is read once.
void ApplyMouseWheel() {
    if (g_iMouseWheel < 0) {
        if (g_fCameraZoom < 12.0f) g_fCameraZoom += 2.0f;
    } else if (g_iMouseWheel > 0) {
        if (g_fCameraZoom > -12.0f) g_fCameraZoom -= 2.0f;
    }
    g_iMouseWheel = 0;
}

// The tests run from special to general: siege area, world and field win over the distance level.
// Level 5 has no case of its own and gets 3200.
float FarClipByLevel(bool pkOrDoppelganger2, bool siegeArea) {
    const int world = g_MapManager.WorldActive;
    if (siegeArea) return 3000.0f;
    if (world == kWorldSiege && g_iSceneState == 5) return 2500.0f;
    if (world == kWorldWide) return 3220.0f;
    if (pkOrDoppelganger2) return 3700.0f;
    switch (g_iCameraDistanceLevel) {
        case 0:
            // This hands back the present value. Both scene 2 paths in UpdateCamera then overwrite
            // it; otherwise the addition at that function's end would make it grow every frame.
            if (g_iSceneState == 2) return g_fCameraViewFar;
            if (g_iSceneState == 4) return 3500.0f;
            if (CDirection::GetInstance()->m_ZedivezDirection.IsEarlyState()) return 2300.0f;
            return 2000.0f;
        case 1: return 2500.0f;
        case 2: return 2600.0f;
        case 3: return 2950.0f;
        default: return 3200.0f;
    }
}

float DistanceByLevel() {
    switch (g_iCameraDistanceLevel) {
        case 0: return 1000.0f;
        case 1: return 1100.0f;
        case 2: return 1200.0f;
        case 3: return 1300.0f;
        case 4: return 1400.0f;
        default: return CDirection::GetInstance()->m_fDirectedDistance;
    }
}

// The speeds cover the whole gap in 128 ticks, the length of a phase 1 leg. From preset 0 to 1 the
// second offset changes by (-1100 + 1000) / 128 = -0.78 a tick.
void AimAtPreset(SceneCameraAnimator& a) {
    const CameraPreset& p = kPresets[a.preset];
    for (int i = 0; i < 3; ++i) {
        a.offsetVelocity[i] = (p.offset[i] - a.offset[i]) / 128.0f;
        a.angleVelocity[i] = (p.angles[i] - a.angles[i]) / 128.0f;
    }
}

}  // namespace

// The game camera follows a flying catapult stone only while the effects keep setting its point.
void ResetCatapultCamera() {
    float* p = CNewUICatapultWindow::GetInstance()->m_vAimPoint;
    p[0] = p[1] = p[2] = 0.0f;
}

void SetCatapultCameraTarget(float x, float y, float z) {
    CNewUICatapultWindow::GetInstance()->SetCameraTarget(x, y, z);
}

// Only the yaw turns the offset. The pitch is written after the matrix is built, so it tilts the
// view without moving the camera, and angles[1] is not used.
void RotateCameraOffset(const float origin[3], const float offset[3], const float angles[3]) {
    g_vCameraAngle[0] = 0.0f;
    g_vCameraAngle[1] = 0.0f;
    g_vCameraAngle[2] = angles[2];
    mat34_t m;
    EulerToMatrix(g_vCameraAngle, m);
    vec3_t turned;
    InverseRotateVector(offset, m, turned);
    VectorAdd(origin, turned, g_vCameraPosition);
    g_vCameraAngle[0] = angles[0];
}

// Picks a target, sets the camera behind it on an arm turned by the yaw, then works out height,
// angles, slide and distance in that order. The hero's position is read in every scene, so g_pHero
// must be set. Distance and distance level are updated after their first use, so part of their
// effect shows one call later.
bool UpdateCamera() {
    const int world = g_MapManager.WorldActive;
    CCameraWalkScript* tour = CCameraWalkScript::GetInstance();
    CDirection* director = CDirection::GetInstance();
    const bool tourOn = tour->m_iTourMode != 0;
    float* hero = g_pHero->Object.Position;
    const bool pkField = g_MapManager.IsPKFieldWorld();

    if (world == WD_LOGIN_SCENE && tourOn) {
        g_fCameraFOV = 65.0f;
    } else {
        // The zoom starts anew on each call, which gives a field of view of 35 in the login and
        // character worlds and 47 elsewhere.
        g_fCameraZoom = (world == WD_LOGIN_SCENE || world == WD_CHARACTER_SCENE) ? 0.0f : 12.0f;
        g_fCameraFOV = 35.0f + g_fCameraZoom;
        if (!CUIManager::IsInputBlocked()) ApplyMouseWheel();
    }

    // Pitch and roll are zeroed but the yaw is kept from before, so the arm swings round the
    // target on the level.
    g_vCameraAngle[0] = 0.0f;
    g_vCameraAngle[1] = 0.0f;
    g_fCameraViewFar = FarClipByLevel(pkField || IsDoppelGanger2World(), IsInSiegeCameraArea(hero));

    mat34_t m;
    EulerToMatrix(g_vCameraAngle, m);
    const vec3_t back = {0.0f, -g_fCameraDistance, 0.0f};
    vec3_t arm;
    InverseRotateVector(back, m, arm);

    vec3_t target;
    bool loginWithoutTour = false;
    if (g_iSceneState == 5) {
        CNewUICatapultWindow::GetInstance()->GetAimPoint(target);
    } else if (tourOn) {
        tour->Update();
        tour->GetCameraPosition(target);
        g_fCameraViewFar = tour->GetCameraZoom() * 390.0f;
    } else if (g_iSceneState == 2) {
        // Without a tour the login world has nothing to follow: look at its middle, with the
        // near reach of a game camera rather than whatever far clip the last render left.
        loginWithoutTour = true;
        g_fCameraViewFar = 2000.0f;
        const float middle = TERRAIN_SIZE * TERRAIN_SCALE * 0.5f;
        target[0] = middle;
        target[1] = middle;
        target[2] = GetTerrainHeight(middle, middle);
    } else {
        VectorCopy(back, target);
    }

    if (director->LooksAtDirectedPoint()) {
        // `hero` points into the character itself, so this changes the hero's real height as well
        // as the camera height taken from it below.
        hero[2] = 300.0f;
        g_iCameraDistanceLevel = static_cast<int16_t>(director->GetCameraPosition(target));
    } else {
        // Level 5 makes DistanceByLevel take the distance from the director instead of the fixed
        // steps.
        g_iCameraDistanceLevel = (pkField || world == kWorldDoppelganger1 || IsDoppelGanger2World()) ? 5 : 0;
    }

    if (tourOn) arm[2] -= 100.0f;
    VectorAdd(target, arm, g_vCameraPosition);

    // The attribute is that of the hero's cell, not of the ground under the camera.
    const uint16_t attribute = GetTerrainAttributeAt(hero[0], hero[1]);
    if (world == kWorldSiege) {
        g_vCameraPosition[2] = 255.0f;
    } else if (!tourOn) {
        g_vCameraPosition[2] = loginWithoutTour ? target[2] : hero[2];
    }
    if (attribute & TW_HEIGHT) {
        g_DefaultTerrainHeight = 1201.0f;
        g_vCameraPosition[2] = 1201.0f;
    }
    // At distance 1000 the camera stands 850 above the base height chosen above; in world 30, at
    // 1100, it is 255 + 950 = 1205.
    g_vCameraPosition[2] += g_fCameraDistance - 150.0f;

    if (tourOn) {
        tour->SetCameraPitch(-112.5f);
        g_vCameraAngle[0] = tour->m_fPitch;
        g_vCameraAngle[1] = 0.0f;
        g_vCameraAngle[2] = tour->m_fYaw;
    } else if (g_iSceneState == 4) {
        // Scene 4 uses a fixed view, so the target and arm worked out above have no effect on it.
        g_vCameraAngle[0] = -84.5f;
        g_vCameraAngle[1] = 0.0f;
        g_vCameraAngle[2] = -75.0f;
        g_vCameraPosition[0] = 9758.93f;
        g_vCameraPosition[1] = 18913.11f;
        g_vCameraPosition[2] = 675.5f;
    } else {
        g_vCameraAngle[0] = -48.5f;
    }
    g_vCameraAngle[0] += g_fCameraShake;

    if (attribute & TW_CAMERA_UP) {
        // The test lets a shift of 200 take one more step, so it peaks at 210 after 21 calls. It
        // runs back at the same pace once the hero leaves such a cell.
        if (g_fCameraShift <= 200.0f) g_fCameraShift += 10.0f;
    } else if (g_fCameraShift > 0.0f) {
        g_fCameraShift -= 10.0f;
    }
    if (g_fCameraShift > 0.0f) {
        // The 45 degree turn splits the slide evenly over both ground axes, about 148 each at the
        // full 210.
        const vec3_t slideAngles = {0.0f, 0.0f, -45.0f};
        mat34_t slide;
        EulerToMatrix(slideAngles, slide);
        const vec3_t side = {0.0f, g_fCameraShift, 0.0f};
        vec3_t moved;
        InverseRotateVector(side, slide, moved);
        VectorAdd(g_vCameraPosition, moved, g_vCameraPosition);
    }

    // Both angles were set afresh above, so the sway swings about them by up to 2 and 2.5 without
    // drifting. This branch leaves the camera distance as it was.
    if (world == kWorldSwaying) {
        g_vCameraAngle[0] += std::sin(g_fWorldTime * 0.0005f) * 2.0f;
        g_vCameraAngle[1] += std::sin(g_fWorldTime * 0.0008f) * 2.5f;
    } else if (tourOn) {
        g_fCameraDistanceTarget = g_fCameraDistance = tour->GetCameraZoom() * 1100.0f * 0.1f;
    } else if (world == kWorldSiege) {
        g_fCameraDistanceTarget = g_fCameraDistance = 1100.0f;
    } else {
        g_fCameraDistanceTarget = DistanceByLevel();
        // Each call closes a third of the gap: from 1000 towards 1300 it goes to 1100, then to
        // about 1167.
        g_fCameraDistance += (g_fCameraDistanceTarget - g_fCameraDistance) / 3.0f;
    }

    // A zoom of 12 adds 458.33 * 13 = 5958.29, so a far clip of 2000 becomes 7958.29.
    g_fCameraViewFar += g_fCameraZoom > 0.0f ? 458.33f * g_fCameraZoom + 458.33f : 1458.33f;
    return false;
}

// Does nothing while a tour runs. A counter of -1 asks for a fresh start from preset 0. Phase 0
// then lasts 40 ticks towards preset 1, and phase 1 repeats legs of 128 ticks, picking a new
// preset after each.
void UpdateSceneCamera() {
    if (CCameraWalkScript::GetInstance()->m_iTourMode != 0) return;
    SceneCameraAnimator& a = g_SceneCameraAnimator;
    if (a.counter == -1) {
        VectorCopy(kPresets[0].offset, a.offset);
        VectorCopy(kPresets[0].angles, a.angles);
        a.preset = 1;
        a.mode = 1;
        AimAtPreset(a);
    }
    ++a.counter;
    if ((a.phase == 0 && a.counter >= 40) || (a.phase == 1 && a.counter >= 128)) {
        a.counter = 0;
        if (a.phase == 0) {
            a.phase = 1;
        } else if (g_iSceneState == 2) {
            a.preset = Random() % 4 + 1;
            a.mode = Random() % 2;
        } else {
            a.preset = 5;
            a.mode = 0;
        }
        // The speeds must be worked out again from the present offset. After the 40 ticks of phase
        // 0 the second offset is at -1031.25, so the rest of the way to -1100 is spread over the
        // next 128.
        AimAtPreset(a);
    }
    const CameraPreset& p = kPresets[a.preset];
    // Mode 1 glides at constant speed over the ground and holds height and angles. Mode 0 eases
    // everything by a sixth of the gap, so a height of 500 bound for 250 first drops to about 458.
    if (a.mode == 1) {
        a.offset[0] += a.offsetVelocity[0];
        a.offset[1] += a.offsetVelocity[1];
    } else {
        for (int i = 0; i < 3; ++i) {
            a.offset[i] += (p.offset[i] - a.offset[i]) / 6.0f;
            a.angles[i] += (p.angles[i] - a.angles[i]) / 6.0f;
        }
    }
    g_fCameraFOV = 45.0f;
    const float origin[3] = {0.0f, 0.0f, 0.0f};
    RotateCameraOffset(origin, a.offset, a.angles);
}
