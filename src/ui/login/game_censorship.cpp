// The age-rating mark: five small pictures laid out by kind, switched on during start-up, off with
// the login scene and timed out in the game scene. Nothing draws it.
#include "ui/login/game_censorship.h"

#include "assets/texture_registry.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"

namespace VORN3A {

namespace {
// Loads five pictures under consecutive texture ids and lays a sprite over each in an 800 x 600
// space scaled to the window. SetKind places the sprites and Render picks by the same kind which
// of them to draw, so SetKind has to run before the first Render. SetVisible starts the timer, and
// the timeout takes effect only through Update, because Render looks at the flag alone.
const char* const kFiles[CENSORSHIP_MARKS] = {
    "Interface\\gamecensorship_12.tga", "Interface\\gamecensorship_15.tga", "Interface\\gamecensorship_18.tga",
    "Interface\\gamecensorship_fear.tga", "Interface\\gamecensorship_vio.tga",
};
constexpr int kSide = 50;  // the mark's width in the 800 x 600 space
}  // namespace

CGameCensorship& CGameCensorship::GetInstance() {
    static CGameCensorship s_Instance;
    return s_Instance;
}

CGameCensorship::CGameCensorship() {
    for (int i = 0; i < CENSORSHIP_MARKS; ++i)
        LoadBitmap(kFiles[i], static_cast<uint32_t>(CENSORSHIP_FIRST_TEXTURE + i), GL_LINEAR, GL_CLAMP_TO_EDGE, true);
    // Taken once, when the instance is built: a 1024 x 768 window gives 1.28 on both axes.
    m_fScaleX = static_cast<float>(g_iWindowWidth) / 800.0f;
    m_fScaleY = static_cast<float>(g_iWindowHeight) / 600.0f;
    for (int i = 0; i < CENSORSHIP_MARKS; ++i) {
        m_aSprite[i].Create(99, 116, CENSORSHIP_FIRST_TEXTURE + i, 0, nullptr, 0, 0, false, 0, m_fScaleX, m_fScaleY);
        m_aSprite[i].SetSize(kSide, 58);
        m_aSprite[i].Show(true);
    }
}

void CGameCensorship::SetVisible(bool visible) {
    m_bVisible = visible;
    if (visible) m_Timer.ResetTimer();
}

void CGameCensorship::SetKind(int kind) {
    m_iKind = kind;
    if (kind == 0) {
        // Five marks side by side end at the right edge: x runs from 550 for mark 0 to 750 for
        // mark 4.
        for (int i = 0; i < CENSORSHIP_MARKS; ++i) m_aSprite[i].SetPosition(800 - kSide * (CENSORSHIP_MARKS - i), 62);
    } else if (kind >= 1 && kind <= 3) {
        // Marks 2 to 4 go to x 650, 700 and 750; marks 0 and 1 keep their old place, as Render
        // leaves them out for these kinds.
        for (int i = 2; i < CENSORSHIP_MARKS; ++i) m_aSprite[i].SetPosition(800 - kSide * (CENSORSHIP_MARKS - i), 0);
    }
}

void CGameCensorship::Update() {
    if (m_bVisible && m_Timer.GetTimeElapsed() >= CENSORSHIP_SHOW_MS) m_bVisible = false;
}

void CGameCensorship::Render() const {
    if (!m_bVisible) return;
    static const int kKind0[] = {0, 1, 2, 3, 4};
    // Without mark 3, the place from x 700 to 750 stays empty between the two marks.
    static const int kKind12[] = {2, 4};
    static const int kKind3[] = {2, 3, 4};
    const int* marks = nullptr;
    int count = 0;
    if (m_iKind == 0) marks = kKind0, count = 5;
    else if (m_iKind == 1 || m_iKind == 2) marks = kKind12, count = 2;
    else if (m_iKind == 3) marks = kKind3, count = 3;
    // A kind outside 0 to 3 leaves the count at 0, so the null list is not read.
    for (int i = 0; i < count; ++i) m_aSprite[marks[i]].Render();
}

void CGameCensorship::ReleaseImages() {
    for (int i = 0; i < CENSORSHIP_MARKS; ++i) DeleteBitmap(static_cast<uint32_t>(CENSORSHIP_FIRST_TEXTURE + i), false);
}

}  // namespace VORN3A
