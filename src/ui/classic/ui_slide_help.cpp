// One text ticker: queued showings by due second, the text scrolling right to left, the band fading.
#include "ui/classic/ui_slide_help.h"

#include <cstring>

#include "core/draw_2d.h"
#include "core/language_helper.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "core/screen_size.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_text_helpers.h"
#include "ui/classic/upcalls.h"

namespace {
// Counts the drawn frames of every ticker; the blink reads it.
unsigned s_DrawFrames = 0;
// Applied per drawn frame: the fade climbs from 0 to 205 in seven frames, the last step being cut
// from 210, and falls back in seven.
constexpr int FADE_STEP = 30;
// Measured on the ticker's own second count: an entry of kind -1 due at 20 is still shown at 80
// and dropped from 81 on.
constexpr int LATE_DROP_SECONDS = 60;
}  // namespace


CUISlideHelp::CUISlideHelp() = default;

void CUISlideHelp::SetUp(int fontKind, int blink) {
    m_pFont = fontKind == 1 ? g_hFontBold : g_hFontNormal;
    m_iBlink = blink;
    // Starting above 0 lets the kind 1 key of 0 sort ahead of scheduled entries.
    m_iSeconds = 10;
    m_dwLastTick = platform::TimeGetTime();
    m_szText[0] = 0;
    m_fX = 640.0f;
    m_fAcceleration = 1.0f;
    m_fSpeed = 0.0f;
    // A width or line height of 0 means not measured yet; drawing fills them in.
    m_iPrefixLength = m_iTextWidth = m_iLineHeight = m_iFade = 0;
}

void CUISlideHelp::QueueText(int count, int interval, const char* text, int kind, float speed, uint32_t colour) {
    if (g_iSceneState != 5 || !text || !*text || count > SLIDE_MAX_REPEAT) return;
    // All or nothing: with 90 waiting, 6 more showings are accepted and 7 are refused.
    if (count > 0 && m_Queue.size() + static_cast<size_t>(count) > SLIDE_MAX_QUEUED) return;
    auto shared = std::make_shared<const std::string>(text);
    for (int i = 0; i < count; ++i) {
        // At second 100, three showings with interval 20 fall due at 100, 120 and 140. Entries
        // with equal keys keep the order in which they were queued.
        const int due = kind == 1 ? 0 : m_iSeconds + i * interval;
        m_Queue.emplace(due, SlideQueueEntry{kind, shared, colour, speed});
    }
}

void CUISlideHelp::Tick() {
    const uint32_t now = platform::TimeGetTime();
    // Unsigned subtraction stays right when the millisecond clock wraps. One call adds at most one
    // second, however long the gap, and PopQueuedText calls this only while idle, so a running
    // text holds up the count on that path.
    if (now - m_dwLastTick > 1000u) {
        m_dwLastTick = now;
        ++m_iSeconds;
    }
}

void CUISlideHelp::PopQueuedText() {
    if (!IsIdle()) return;
    Tick();
    if (m_Queue.empty()) return;
    auto first = m_Queue.begin();
    // The map is sorted by due second, so if the first entry is not due, none is.
    if (first->first > m_iSeconds) return;
    const SlideQueueEntry& e = first->second;
    if (!(e.kind == -1 && first->first + LATE_DROP_SECONDS < m_iSeconds)) AppendText(e.text->c_str(), e.colour);
    SetSpeed(e.speed);
    // Erased last because e refers into this entry. An entry dropped as late is used up too.
    m_Queue.erase(first);
}

void CUISlideHelp::AppendText(const char* text, uint32_t colour) {
    if (!text || !*text) return;
    m_Colour = colour;
    CUIRenderText::GetInstance()->SetFont(m_pFont);
    const size_t used = std::strlen(m_szText);
    // The buffer keeps what fits; a longer text is cut rather than written past it.
    std::strncat(m_szText, text, sizeof(m_szText) - 1 - used);
}

// Zero or a negative speed selects the default. At a horizontal rate of 2, the default 2.5 becomes
// 5 units per frame.
void CUISlideHelp::SetSpeed(float speed) { m_fMaxSpeed = (speed > 0 ? speed : SLIDE_DEFAULT_SPEED) * g_fScreenRateX; }

int CUISlideHelp::IsIdle() const {
    const int length = static_cast<int>(std::strlen(m_szText));
    return length == 0 || length < m_iPrefixLength ? 1 : 0;
}

int CUISlideHelp::MeasureText(const char* text, int byteLimit) {
    if (!text || !*text) return 0;
    int last = 0;
    for (int p = 0; text[p];) {
        // A two-byte character is stepped over whole. A lead byte right before the terminator
        // counts as one byte, so the scan does not run past the end.
        const int n = platform::IsLeadByte(static_cast<uint8_t>(text[p])) && text[p + 1] != 0 ? 2 : 1;
        if (p + n > byteLimit) break;
        last = p;
        p += n;
    }
    // This is where the last fitting character starts, not where it ends: "ABCDEF" with a limit of
    // 4 gives 3. IsIdle treats any text shorter than this as no text.
    m_iPrefixLength = last;
    platform::TextSize size{0, 0};
    CLanguageHelper* helper = GetLanguageHelper();
    platform::TextDC* dc = CUIRenderText::GetInstance()->GetFontDC();
    if (!helper || !dc || !helper->GetTextExtent(dc, text, static_cast<int>(std::strlen(text)), &size)) return 0;
    return size.cx;
}

void CUISlideHelp::UpdateTextWidth() {
    // Converted to virtual units, as m_fX is. A failed measurement leaves 0 and is tried again on
    // the next call.
    if (m_iTextWidth == 0) m_iTextWidth = static_cast<int>(static_cast<float>(MeasureText(m_szText, 4)) / g_fScreenRateX);
    // Once the text has left the left edge it is emptied, which makes the ticker idle and lets
    // PopQueuedText take the next entry.
    if (m_fX < static_cast<float>(-m_iTextWidth)) {
        m_szText[0] = 0;
        m_fX = 640.0f;
        m_iTextWidth = 0;
    }
}

void CUISlideHelp::Advance() {
    const bool over = IsMouseInBox(0, m_iY - 3, static_cast<int>(g_iWindowWidth), m_iLineHeight + 6, 1) != 0;
    // The speed changes by 1 per drawn frame: with a maximum of 2.5 it runs 1, 2, 2.5, and under
    // the mouse 1.5, 0.5, 0. Clamping at 0 keeps the text from moving back to the right.
    m_fAcceleration = over ? -1.0f : 1.0f;
    m_fSpeed += m_fAcceleration;
    if (m_fSpeed > m_fMaxSpeed) m_fSpeed = m_fMaxSpeed;
    if (m_fSpeed < 0) m_fSpeed = 0;
    m_fX -= m_fSpeed;
}

// A black rectangle; one of alpha 0 is not drawn (the rectangle would take the current colour instead).
static void RenderBlackRect(float x, float y, float width, float height, int alpha) {
    if (alpha > 0) RenderColorRect(x, y, width, height, static_cast<float>(alpha) / 255.0f, 1);
}

void CUISlideHelp::Draw(int forcedFade) {
    if (!IsSlideHelpOptionOn()) return;
    const bool fading = IsIdle() || forcedFade == 1;
    if (fading) {
        m_iFade = m_iFade - FADE_STEP < 0 ? 0 : m_iFade - FADE_STEP;
    } else {
        m_iFade = m_iFade + FADE_STEP > SLIDE_FADE_MAX ? SLIDE_FADE_MAX : m_iFade + FADE_STEP;
    }
    // At zero fade nothing is drawn and Advance is not reached, so the text stands still.
    if (m_iFade <= 0) return;

    EnableAlphaBlend(true);
    // The edge lines stand out only near full fade: at 205 they have alpha 205 and the middle 180,
    // while at 150 all have 125.
    const int dimmed = m_iFade - 25 > 0 ? m_iFade - 25 : 0;
    const int band = m_iFade > 180 ? m_iFade : dimmed;
    const float width = static_cast<float>(g_iWindowWidth);
    RenderBlackRect(0, static_cast<float>(m_iY - 3), width, 1, band);
    RenderBlackRect(0, static_cast<float>(m_iY + m_iLineHeight + 2), width, 1, band);
    RenderBlackRect(0, static_cast<float>(m_iY - 2), width, static_cast<float>(m_iLineHeight + 4), dimmed);
    EndRenderColor();
    // An idle ticker draws just the fading band. A forced fade goes on, so its text fades and
    // scrolls along with the band.
    if (fading && forcedFade == 0) {
        DisableAlphaBlend();
        return;
    }

    CUIRenderText* renderer = CUIRenderText::GetInstance();
    renderer->SetFont(m_pFont);
    // Must follow SetFont, because the width is measured with the font selected in the shared text
    // bitmap.
    UpdateTextWidth();
    if (m_iLineHeight == 0) {
        platform::TextSize size{0, 0};
        CLanguageHelper* helper = GetLanguageHelper();
        if (helper && renderer->GetFontDC()) helper->GetTextExtent(renderer->GetFontDC(), "Z", 1, &size);
        m_iLineHeight = static_cast<int>(static_cast<float>(size.cy) / g_fScreenRateY);
        // Happens once, when the height is first known: a ticker at 480 with a line height of 12
        // moves up to 468.
        if (m_iY >= m_iLineHeight) m_iY -= m_iLineHeight;
    }
    // At the full band value of 205 the factor is 255 / 255, so the text has its own alpha; at 125
    // an alpha of 255 becomes 175.
    int alpha = static_cast<int>(ColorAlpha(m_Colour) * (band + 50) / 255);
    // Half alpha for five counts out of every ten. The counter is shared, so each ticker that
    // draws text moves it on.
    if (m_iBlink == 1 && s_DrawFrames % 10 < 5) alpha /= 2;
    renderer->SetTextColorRGBA(ColorRed(m_Colour), ColorGreen(m_Colour), ColorBlue(m_Colour), static_cast<uint8_t>(alpha));
    renderer->SetBgColor(0);
    renderer->RenderText(static_cast<int>(m_fX), m_iY, m_szText, 0, 0, 1);
    DisableAlphaBlend();
    Advance();
    ++s_DrawFrames;
}
