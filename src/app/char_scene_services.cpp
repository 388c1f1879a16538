// The character scene windows' calls above their folder: the name filter, the creation preview and
// the game scene's option settings.
#include "app/char_scene_services.h"

#include <cstdio>
#include <cstring>

#include "app/login_scene.h"
#include "app/scene_camera.h"
#include "app/settings.h"
#include "app/word_filter.h"
#include "assets/bmd_model.h"
#include "characters/animation_speed.h"
#include "characters/character_actions.h"
#include "characters/character_render.h"
#include "characters/character_table.h"
#include "core/camera.h"
#include "core/math_3d.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/object_records.h"
#include "hero/chat/chat_input.h"
#include "platform/gl_api.h"
#include "ui/login/upcalls.h"
#include "ui/windows/hud/option_window.h"

namespace {

constexpr int kFirstClassModel = 168;

// Where each class stands in the creation preview: its angles (class 6 keeps those of its set-up),
// scale and shift from the common place.
struct PreviewPlacement {
    float angles[3];
    bool keepAngles;
    float scale;
    float dx, dz;
};
constexpr PreviewPlacement kPreviewPlacements[] = {
    {{0, 0, -40}, false, 5.9f, 0, 0},     {{0, 0, -12}, false, 6.05f, 0, 0}, {{8, 0, 5}, false, 9.1f, 4.8f, 0},
    {{8, 0, -13}, false, 6.0f, 0, 1.8f},  {{8, 0, -18}, false, 6.0f, 0, 0},  {{2, 0, 2}, false, 9.1f, 4.8f, 4.0f},
    {{0, 0, 0}, true, 6.0f, 9.8f, -7.5f}};
constexpr int kPreviewClasses = static_cast<int>(sizeof kPreviewPlacements / sizeof kPreviewPlacements[0]);
constexpr float kPreviewFov = 10.0f;

CHARACTER s_PreviewCharacter;

}  // namespace

bool NameIsForbidden(const char* name) {
    // The filter reads the name where the creation window puts it: the first chat input line.
    std::snprintf(g_ChatInputLines.text[0], sizeof(g_ChatInputLines.text[0]), "%s", name);
    return IsForbiddenName();
}

void SetupPreview(int classNumber) {
    SetupCharacter(&s_PreviewCharacter, kFirstClassModel + classNumber, 0, 0, 0.0f);
    s_PreviewCharacter.Class = static_cast<uint8_t>(classNumber);
    s_PreviewCharacter.Object.Kind = 0;
    SetAction(&s_PreviewCharacter.Object, 1);
    SetCreationPreviewCharacter(&s_PreviewCharacter);
}

void AnimatePreview() {
    OBJECT& o = s_PreviewCharacter.Object;
    if (!o.Live) return;
    // The tick reads the action's keys from the model, which follows the record's action.
    if (BmdModel* model = GetModel(o.Type)) model->CurrentAction = o.CurrentAction;
    if (!AnimateCharacter(&s_PreviewCharacter, &o)) SetAction(&o, 0);
}

namespace {

// The camera looks along +y from the common place at the figure, which stands at the origin with its
// class's angles, scale and shift.
void PlacePreview(int classNumber) {
    OBJECT& o = s_PreviewCharacter.Object;
    for (float& l : o.Light) l = 1.0f;
    const vec3_t origin = {0.0f, 0.0f, 0.0f}, offset = {10.0f, -500.0f, 48.0f}, turn = {-90.0f, 0.0f, 0.0f};
    RotateCameraOffset(origin, offset, turn);
    VectorCopy(origin, o.Position);
    if (classNumber < 0 || classNumber >= kPreviewClasses) return;
    const PreviewPlacement& p = kPreviewPlacements[classNumber];
    if (!p.keepAngles)
        for (int k = 0; k < 3; ++k) o.Angle[k] = p.angles[k];
    o.Scale = p.scale;
    o.Position[0] += p.dx;
    o.Position[2] += p.dz;
}

// Window pixels to the interface units of the 3D set-up, rounded up so it lands back on the pixel.
unsigned ToUnits(int pixels, unsigned windowSize, unsigned units) {
    if (pixels <= 0 || windowSize == 0) return 0;
    return static_cast<unsigned>((static_cast<unsigned long long>(pixels) * units + windowSize - 1) / windowSize);
}

// The scene's camera as its own render left it, put back once the preview is drawn.
struct SavedCamera {
    vec3_t position, angle;
    float fov;
    mat34_t matrix;
};

SavedCamera SaveCamera() {
    SavedCamera s;
    VectorCopy(g_vCameraPosition, s.position);
    VectorCopy(g_vCameraAngle, s.angle);
    s.fov = g_fCameraFOV;
    std::memcpy(s.matrix, g_mCameraMatrix, sizeof(s.matrix));
    return s;
}

void RestoreCamera(const SavedCamera& s) {
    VectorCopy(s.position, g_vCameraPosition);
    VectorCopy(s.angle, g_vCameraAngle);
    g_fCameraFOV = s.fov;
    std::memcpy(g_mCameraMatrix, s.matrix, sizeof(s.matrix));
}

// The scene drawn from the other camera left its depth here; only the preview's rectangle is cleared.
void ClearDepthOf(int x, int y, int width, int height) {
    const int H = static_cast<int>(g_iWindowHeight);
    gl.Enable(GL_SCISSOR_TEST);
    gl.Scissor(x, H - y - height, width, height);
    gl.Clear(GL_DEPTH_BUFFER_BIT);
    gl.Disable(GL_SCISSOR_TEST);
}

}  // namespace

void RenderPreview(int classNumber, int x, int y, int width, int height) {
    OBJECT& o = s_PreviewCharacter.Object;
    if (!o.Live) return;
    const SavedCamera saved = SaveCamera();
    PlacePreview(classNumber);
    g_fCameraFOV = kPreviewFov;
    const unsigned W = g_iWindowWidth, H = g_iWindowHeight;
    SetupCamera3D(ToUnits(x, W, 640), ToUnits(y, H, 480), ToUnits(width, W, 640), ToUnits(height, H, 480));
    ClearDepthOf(x, y, width, height);
    RenderCharacter(&s_PreviewCharacter, &o, false);
    SetViewport(0, 0, static_cast<int>(W), static_cast<int>(H));
    EndCamera3D();
    // Back to the 2D pass the window draws in: its sprites are not depth tested.
    DisableDepthTest();
    RestoreCamera(saved);
}

bool GetCharSceneOption(int which) {
    const CNewUIOptionWindow* o = GetNewUIOptionWindow();
    if (!o) return false;
    switch (which) {
    case OPTION_AUTO_ATTACK: return o->IsAutoAttack();
    case OPTION_WHISPER_SOUND: return o->IsWhisperSound();
    default: return o->IsSlideHelp();
    }
}

void SetCharSceneOption(int which, bool on) {
    CNewUIOptionWindow* o = GetNewUIOptionWindow();
    if (!o) return;
    switch (which) {
    case OPTION_AUTO_ATTACK: o->SetAutoAttack(on); break;
    case OPTION_WHISPER_SOUND: o->SetWhisperSound(on); break;
    default: o->SetSlideHelp(on); break;
    }
}

// The levels are the game scene's own: what is set here holds in the game.
int GetCharSceneLevel(int which) {
    const CNewUIOptionWindow* o = GetNewUIOptionWindow();
    if (!o) return 0;
    return which == LEVEL_RENDER ? o->GetRenderLevel() : o->GetVolumeLevel();
}

void SetCharSceneLevel(int which, int level) {
    CNewUIOptionWindow* o = GetNewUIOptionWindow();
    if (which == LEVEL_RENDER) {
        if (o) o->SetRenderLevel(level);
        return;
    }
    if (o) o->SetVolumeLevel(level);
    SetSoundVolume(level);
}


CHARACTER* GetCreationPreview() { return &s_PreviewCharacter; }

float GetPreviewScale(int classNumber) {
    return classNumber >= 0 && classNumber < kPreviewClasses ? kPreviewPlacements[classNumber].scale : 1.0f;
}
