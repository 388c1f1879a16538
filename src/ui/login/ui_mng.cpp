// The window manager of the login and character scenes (least form: the message window's kind, the
// Escape toggle and the cursor flag; the windows themselves come with the login windows).
#include "ui/login/ui_mng.h"

#include "core/camera.h"
#include "core/draw_2d.h"
#include "core/screen_size.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "assets/texture_registry.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"

void CUIMng::PopUpMsgWin(int kind, const char* /*text*/) {
    if (g_iSceneState == 0 || g_iSceneState == 1 || g_iSceneState == 3 || g_iSceneState == 5) return;
    m_iMsgWinKind = kind;
}

void CUIMng::Update(double /*elapsedMs*/) {
    if (IsKeyPressed(platform::VK_ESCAPE)) m_bEscapeToggle = !m_bEscapeToggle;
    // No window exists that could hold the cursor.
    m_bCursorOnWindow = false;
}

void CUIMng::Release() { m_iMsgWinKind = 0; }

void CUIMng::ClearStateFlags() {
    m_iMsgWinKind = 0;
    m_bEscapeToggle = false;
    m_bCursorOnWindow = false;
}

CUIMng& GetUIMng() {
    static CUIMng s_Manager;
    return s_Manager;
}

namespace {

// One title sprite: size and position in its scaled space.
struct TitleSprite {
    float width, height;
    int texture;
    float x, y;
    int space;  // 0: 800 x 600 over the window; 1: 1280 x 1024; 2: width / 1280 on both axes
};

const TitleSprite kTitleSprites[13] = {
    {400, 69, 31117, 0, 0, 0},       {400, 69, 31118, 400, 0, 0},    {216, 138, 31119, 532, 663, 2},
    {256, 206, 31120, 544, 60, 0},   {187, 151, 31121, 307, 225, 0}, {400, 100, 31123, 0, 500, 0},
    {400, 100, 31124, 400, 500, 0},  {512, 512, 31125, 0, 119, 1},   {512, 512, 31126, 512, 119, 1},
    {256, 512, 31127, 1024, 119, 1}, {512, 223, 31128, 0, 631, 1},   {512, 223, 31129, 512, 631, 1},
    {256, 223, 31130, 1024, 631, 1},
};
constexpr int kTitleHiddenSprite = 3;  // made and then hidden again
constexpr int kTitleTopSprite = 2;     // drawn last, over the others
constexpr int kGaugeTexture = 31122;

// A textured rectangle in window pixels; uWidth x vHeight texels of the padded texture are shown.
void DrawTitleQuad(int texture, float x, float y, float w, float h, float uWidth, float vHeight) {
    BitmapEntry* e = g_GlobalBitmap.GetTexture(static_cast<uint32_t>(texture));
    const float u = e->Width > 0 ? uWidth / e->Width : 0.0f;
    const float v = e->Height > 0 ? vHeight / e->Height : 0.0f;
    RenderBitmap(texture, x, y, w, h, 0.0f, 0.0f, u, v, false, false);
}

void DrawTitleSprite(const TitleSprite& s) {
    const float W = static_cast<float>(g_iWindowWidth), H = static_cast<float>(g_iWindowHeight);
    float sx = W / 800.0f, sy = H / 600.0f, y = s.y;
    if (s.space == 1) sx = W / 1280.0f, sy = H / 1024.0f;
    if (s.space == 2) {
        sx = sy = W / 1280.0f;
        if (g_iWindowWidth == 1280) y = 716;
    }
    DrawTitleQuad(s.texture, s.x * sx, y * sy, s.width * sx, s.height * sy, s.width, s.height);
}

}  // namespace

void CUIMng::Create() {
    ReleaseTitle();
    m_bTitle = true;
    m_iTitleStep = 0;
    m_iTitleSteps = 0;
}

void CUIMng::RenderTitleProgress(void* /*dc*/, int step, int steps) {
    m_iTitleStep = step;
    m_iTitleSteps = steps;
    SetupCamera3D(0, 0, 640, 480);
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Begin2DMode();
    if (m_bTitle) {
        EnableTexture2D();
        EnableAlphaBlend(true);
        gl.Color4f(1, 1, 1, 1);
        for (int i = 0; i < 13; ++i)
            if (i != kTitleHiddenSprite && i != kTitleTopSprite) DrawTitleSprite(kTitleSprites[i]);
        DrawTitleSprite(kTitleSprites[kTitleTopSprite]);
        // The gauge: a 656 x 15 bar at (72, 540) of the 800 x 600 space, filled from the left.
        const int done = step < 0 ? 0 : (step > steps ? steps : step);
        const float fill = steps > 0 ? 656.0f * static_cast<float>(done) / static_cast<float>(steps) : 0.0f;
        const float sx = static_cast<float>(g_iWindowWidth) / 800.0f, sy = static_cast<float>(g_iWindowHeight) / 600.0f;
        if (fill > 0) DrawTitleQuad(kGaugeTexture, 72 * sx, 540 * sy, fill * sx, 15 * sy, fill, 15);
    }
    End2DMode();
    EndCamera3D();
    gl.Flush();
    platform::SwapGlBuffers();
}

void CUIMng::ReleaseTitle() { m_bTitle = false; }
