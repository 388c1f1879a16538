// The Dododa Ridevido timer's drawing.
#include "ui/windows/events/empire_guardian_timer.h"

#include <cstdio>
#include <string>

#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_text_helpers.h"

namespace {
// Draws the timer panel from the public fields, which are written from outside and only read here.
// Each Render works out the time's text and its colour from the same m_dwTimeLeft, so the two
// agree. The mode picks the state line between the header and the time.
constexpr int TEX_PANEL = 31698;
const WindowImage kImages[] = {{TEX_PANEL, "Interface\\newui_Figure_blood.tga"}};
}  // namespace

CNewUIEmpireGuardianTimer::CNewUIEmpireGuardianTimer() : CNewUIPictureWindow(kImages) {}

void CNewUIEmpireGuardianTimer::FormatTime(char* out, int size) const {
    // Whole seconds only: 125500 ms gives 125, shown as 02:05. Minutes do not roll over into
    // hours, so 3600000 ms reads 60:00.
    const uint32_t seconds = m_dwTimeLeft / 1000;
    std::snprintf(out, static_cast<size_t>(size), "%.2d:%.2d(%d)", static_cast<int>(seconds / 60),
                  static_cast<int>(seconds % 60), m_iBracketNumber);
}

uint32_t CNewUIEmpireGuardianTimer::TimeColor() const {
    // The division drops the remainder, so the colour changes exactly at the full minute: 180000
    // ms is still orange, 179999 ms counts as two minutes and is red-orange, and 59999 ms is red.
    const uint32_t minutes = m_dwTimeLeft / 1000 / 60;
    if (minutes >= 3) return MakeColorRGBA(255, 150, 0, 255);
    if (minutes >= 1) return MakeColorRGBA(255, 70, 0, 255);
    return MakeColorRGBA(255, 0, 0, 255);
}

bool CNewUIEmpireGuardianTimer::Render() {
    const int x = GetX(), y = GetY();
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderImage(TEX_PANEL, static_cast<float>(x), static_cast<float>(y), WIDTH, HEIGHT);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    text->SetBgColor(0);
    // The header keeps a colour of its own rather than whatever the renderer last held.
    text->SetTextColorRGBA(255, 255, 255, 255);
    const int64_t header[2] = {m_iFirstNumber, m_iSecondNumber};
    text->RenderText(x + 7, y + 13, FormatTextNumbers(g_TextTable.GetText(2805), header, 2).c_str(), 110, 0, 3);
    // Modes 0 and 1 share one line; a mode outside 0 to 2 draws no state line, while the time
    // below is still drawn.
    if (m_iMode == 0 || m_iMode == 1) {
        text->SetTextColorRGBA(10, 200, 10, 255);
        text->RenderText(x + 7, y + 38, g_TextTable.GetText(2844), 110, 0, 3);
    } else if (m_iMode == 2) {
        const std::string line = std::string(g_TextTable.GetText(865)) + " (" + g_TextTable.GetText(2845) + ")";
        text->SetTextColorRGBA(255, 150, 0, 255);
        text->RenderText(x + 7, y + 38, line.c_str(), 110, 0, 3);
    }
    // Large enough for extreme values: the biggest 32-bit time has 71582 minutes, which with
    // seconds, brackets and an eleven-character count makes 21 characters and the terminator.
    char time[32];
    FormatTime(time, sizeof time);
    text->SetTextColor(TimeColor());
    text->SetFont(g_hFontLarge);
    text->RenderText(x + 7, y + 50, time, 110, 0, 3);
    DisableAlphaBlend();
    return true;
}

void CNewUIEmpireGuardianTimer::VisitPictures(AssetLoadVisitor& visitor) {
    VisitWindowImages(visitor, kImages);
}
