// The camera globals, the 3D and 2D projections, and projecting between screen and world.
#include "core/camera.h"

#include <cmath>

#include "core/screen_size.h"
#include "core/render_state.h"
#include "platform/gl_api.h"

// Turns the camera globals into OpenGL's projection and modelview matrices, and keeps enough of
// both to project points without asking the driver again. SetupCamera3D calls SetViewport and then
// SetPerspective, which fill s_Proj, and last reads the modelview back into g_mCameraMatrix; the
// ray, projection and visibility functions work from those two. They therefore answer for the
// latest set-up, even after EndCamera3D has popped the matrices. Each Begin or Setup pushes both
// matrix stacks, so it must be paired with its End.
vec3_t g_vCameraPosition = {0, 0, 0};
vec3_t g_vCameraAngle = {0, 0, 0};
bool g_bCameraTopView = false;
float g_fCameraFOV = 55.0f;
float g_fCameraViewNear = 20.0f;
float g_fCameraViewFar = 2000.0f;
float g_fFogDensity = 0.0004f;
mat34_t g_mCameraMatrix = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
vec3_t g_vCameraEye = {0, 0, 0};
int16_t g_iCameraDistanceLevel = 0;
float g_fCameraZoom = 0.0f;
float g_fCameraDistance = 1000.0f;
float g_fCameraDistanceTarget = 1000.0f;

namespace {

// SetViewport writes the rectangle and SetPerspective derives the rest from it. Rows count down
// from the window's top, except centreRowFromBottom, which serves OpenGL's upward rows.
struct Projection {
    int left = 0, top = 0, width = 640, height = 480;
    int centreX = 320, centreY = 240;
    int centreRowFromBottom = 240;
    float scaleX = 1, scaleY = 1;  // eye-space slope per window pixel
};
Projection s_Proj;

// Drops the fraction toward zero; values beyond any window (a point on the eye plane) are clamped, low
// enough that the scalings to and from the virtual screen stay within an int.
int Trunc(float v) {
    // NaN (0 / 0 for a point on the eye plane) would pass both range tests below, and casting it
    // to int is undefined, so it is caught first.
    if (!(v == v)) return 0;
    if (v > 1e6f) return 1000000;
    if (v < -1e6f) return -1000000;
    return static_cast<int>(v);
}

// The eye is the world point the matrix takes to the origin: R * eye + t = 0, so it is -t turned
// back by the inverse of R.
void UpdateCameraEye() {
    vec3_t t = {-g_mCameraMatrix[0][3], -g_mCameraMatrix[1][3], -g_mCameraMatrix[2][3]};
    InverseRotateVector(t, g_mCameraMatrix, g_vCameraEye);
}

}  // namespace

void SetViewport(int left, int top, int width, int height) {
    s_Proj.left = left;
    s_Proj.top = top;
    s_Proj.width = width;
    s_Proj.height = height;
    gl.Viewport(left, static_cast<int>(g_iWindowHeight) - top - height, width, height);
}

// Call SetViewport first, as the centre and slopes come from the stored rectangle, and load the
// identity, as gluPerspective multiplies the current matrix. With fov 55 and a 640 x 480 viewport,
// halfTan is 0.5206 and scaleY is 0.5206 / 240 = 0.00217; an aspect of 4:3 makes scaleX the same.
void SetPerspective(float fov, float aspect, float zNear, float zFar) {
    gl.gluPerspective(fov, aspect, zNear, zFar);
    s_Proj.centreX = s_Proj.left + s_Proj.width / 2;
    s_Proj.centreY = s_Proj.top + s_Proj.height / 2;
    s_Proj.centreRowFromBottom = static_cast<int>(g_iWindowHeight) - s_Proj.centreY;
    float halfTan = std::tan(fov * 0.5f * 3.141592f / 180.0f);
    float w = s_Proj.width > 0 ? static_cast<float>(s_Proj.width) : 1.0f;
    float h = s_Proj.height > 0 ? static_cast<float>(s_Proj.height) : 1.0f;
    s_Proj.scaleX = halfTan / (w / 2) * aspect;
    // The vertical field spans the viewport's rows, not the window's: a view shorter than the window
    // (the game scene's, above its bottom frame) otherwise aims rays and labels a tenth off.
    s_Proj.scaleY = halfTan / (h / 2);
}

void GetModelViewMatrix(mat34_t out) {
    GLfloat m[16] = {};
    gl.GetFloatv(GL_MODELVIEW_MATRIX, m);
    // OpenGL stores a matrix column by column, so the translation in m[12] to m[14] lands in
    // column 3; the fourth row is dropped.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) out[r][c] = m[c * 4 + r];
}

void SetupCamera3D(unsigned x, unsigned y, unsigned width, unsigned height) {
    const unsigned W = g_iWindowWidth, H = g_iWindowHeight;
    gl.MatrixMode(GL_PROJECTION);
    gl.PushMatrix();
    gl.LoadIdentity();
    int pw = static_cast<int>(width * W / 640), ph = static_cast<int>(height * H / 480);
    SetViewport(static_cast<int>(x * W / 640), static_cast<int>(y * H / 480), pw, ph);
    float aspect = ph > 0 ? static_cast<float>(pw) / static_cast<float>(ph) : 1.0f;
    SetPerspective(g_fCameraFOV, aspect, g_fCameraViewNear, g_fCameraViewFar * 1.4f);

    gl.MatrixMode(GL_MODELVIEW);
    gl.PushMatrix();
    gl.LoadIdentity();
    // OpenGL applies the last call to a point first: the camera position is subtracted, then come
    // the turns about z, x and y.
    gl.Rotatef(g_vCameraAngle[1], 0, 1, 0);
    if (!g_bCameraTopView) gl.Rotatef(g_vCameraAngle[0], 1, 0, 0);
    gl.Rotatef(g_vCameraAngle[2], 0, 0, 1);
    gl.Translatef(-g_vCameraPosition[0], -g_vCameraPosition[1], -g_vCameraPosition[2]);

    // Set directly, so the cache is told at the same time.
    gl.Disable(GL_ALPHA_TEST);
    g_bAlphaTestEnabled = false;
    gl.Enable(GL_TEXTURE_2D);
    g_bTexture2DEnabled = true;
    gl.Enable(GL_DEPTH_TEST);
    g_bDepthTestEnabled = true;
    gl.Enable(GL_CULL_FACE);
    g_bCullFaceEnabled = true;
    gl.DepthMask(GL_TRUE);
    g_bDepthMaskEnabled = true;
    gl.DepthFunc(GL_LEQUAL);
    gl.AlphaFunc(GL_GREATER, 0.25f);

    if (g_bFogEnabled) {
        static const GLfloat kFogColour[4] = {0.82421875f, 0.828125f, 0.625f, 1.0f};
        gl.Enable(GL_FOG);
        gl.Fogi(GL_FOG_MODE, GL_LINEAR);
        gl.Fogf(GL_FOG_START, 1500.0f);
        gl.Fogf(GL_FOG_END, 2000.0f);
        gl.Fogf(GL_FOG_DENSITY, g_fFogDensity);
        gl.Fogfv(GL_FOG_COLOR, kFogColour);
    } else {
        gl.Disable(GL_FOG);
    }

    GetModelViewMatrix(g_mCameraMatrix);
}

void EndCamera3D() {
    gl.MatrixMode(GL_MODELVIEW);
    gl.PopMatrix();
    gl.MatrixMode(GL_PROJECTION);
    gl.PopMatrix();
    gl.MatrixMode(GL_MODELVIEW);
}

void SetCameraTransform() {
    gl.LoadIdentity();
    gl.Translatef(-g_vCameraPosition[0], -g_vCameraPosition[1], -g_vCameraPosition[2]);
    GetModelViewMatrix(g_mCameraMatrix);
    UpdateCameraEye();
}

void PushIdentityMatrix() {
    gl.PushMatrix();
    gl.LoadIdentity();
}

void PopMatrix() { gl.PopMatrix(); }

void Begin2DMode() {
    const int W = static_cast<int>(g_iWindowWidth), H = static_cast<int>(g_iWindowHeight);
    gl.MatrixMode(GL_PROJECTION);
    gl.PushMatrix();
    gl.LoadIdentity();
    // The 3D viewport kept for projecting stays as it is; only OpenGL's changes.
    gl.Viewport(0, 0, W, H);
    gl.gluOrtho2D(0, W, 0, H);
    gl.MatrixMode(GL_MODELVIEW);
    gl.PushMatrix();
    gl.LoadIdentity();
    DisableDepthTest();
}

void End2DMode() {
    gl.MatrixMode(GL_MODELVIEW);
    gl.PopMatrix();
    gl.MatrixMode(GL_PROJECTION);
    gl.PopMatrix();
    gl.MatrixMode(GL_MODELVIEW);
}

void ScreenToWorldRay(int x, int y, vec3_t out, bool farPlane) {
    const int64_t W = g_iWindowWidth, H = g_iWindowHeight;
    float px = static_cast<float>(x * W / 640 - s_Proj.centreX);
    float py = static_cast<float>(y * H / 480 - s_Proj.centreY);
    float d = farPlane ? g_fCameraViewFar : 2000.0f;
    // Pixels from the view's centre times the slope give the offset per unit of depth, hence the
    // factor d. The top row of a 480-row view has py = -240, which at d = 2000 and slope 0.00217
    // gives y = +1041; the minus turns downward rows into upward y.
    vec3_t eyePoint = {px * d * s_Proj.scaleX, -py * d * s_Proj.scaleY, -d};
    UpdateCameraEye();
    vec3_t world;
    InverseRotateVector(eyePoint, g_mCameraMatrix, world);
    VectorAdd(g_vCameraEye, world, out);
}

void ProjectPosition(const vec3_t position, int* outX, int* outY) {
    vec3_t e;
    TransformVector(position, g_mCameraMatrix, e);
    // In front of the eye e[2] is negative, so the quotient's sign is flipped: x is subtracted to
    // undo that, while y is added because rows grow downward. Eye point (100, 0, -1000) at scaleX
    // 0.00217 gives -46, so column 320 + 46 = 366.
    int sx = s_Proj.centreX - Trunc(e[0] / s_Proj.scaleX / e[2]);
    int sy = Trunc(e[1] / s_Proj.scaleY / e[2]) + s_Proj.centreY;
    const int64_t W = g_iWindowWidth > 0 ? g_iWindowWidth : 1, H = g_iWindowHeight > 0 ? g_iWindowHeight : 1;
    *outX = static_cast<int>(sx * 640 / W);
    *outY = static_cast<int>(sy * 480 / H);
}

float ProjectToWindow(const vec3_t position, int* windowX, int* windowY) {
    vec3_t rel, e;
    VectorSubtract(position, g_vCameraPosition, rel);
    RotateVector(rel, g_mCameraMatrix, e);
    *windowX = Trunc(e[0] / s_Proj.scaleX / -e[2]) + s_Proj.centreX;
    *windowY = Trunc(e[1] / s_Proj.scaleY / -e[2]) + s_Proj.centreRowFromBottom;
    return e[2];
}

bool TestDepthVisibility(const vec3_t position) {
    int wx, wy;
    float ez = ProjectToWindow(position, &wx, &wy);
    if (!(ez < 0)) return false;  // on or behind the eye plane
    // The row counts from the bottom, so the viewport's bounds are taken from the bottom too.
    int bottom = static_cast<int>(g_iWindowHeight) - s_Proj.top - s_Proj.height;
    if (wx < s_Proj.left || wy < bottom || wx >= s_Proj.left + s_Proj.width || wy >= bottom + s_Proj.height)
        return false;
    GLfloat depth = 0;
    gl.ReadPixels(wx, wy, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    // Stored depth grows roughly as 1 - near / distance, and near / far is added as a margin. With
    // near 20 and far 2000, a point 1000 away needs at least 1 - 0.02 + 0.01 = 0.99 in the buffer.
    // Beyond g_fCameraViewFar the threshold exceeds 1, which no stored depth reaches, so such
    // points count as hidden.
    return depth >= 1.0f - g_fCameraViewNear / -ez + g_fCameraViewNear / g_fCameraViewFar;
}
