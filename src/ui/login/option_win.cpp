// The option window of the login and character scenes: automatic attack, whisper sound and slide
// help switches, the sound volume and the effect render level.
#include "ui/login/option_win.h"

#include <cstdio>

#include "assets/sound_effects.h"
#include "core/input.h"
#include "core/screen_size.h"
#include "data/text_table.h"
#include "ui/classic/ui_render_text.h"
#include "ui/login/upcalls.h"
#include "ui/login/sys_menu_win.h"
#include "ui/login/ui_mng.h"

namespace {
// Keeps the switches, the sliders and the stored settings in step. UpdateDisplay copies the
// settings into the controls, and Create does so once at its end; UpdateWhileActive goes the other
// way and stores a change while the window is open, so closing it has nothing left to save. The
// buttons are registered with the base window, while the sliders are not and are therefore
// updated, drawn and released here one by one.
constexpr int kClickSound = 25;
constexpr int kCloseCaption = 388;
constexpr int kCheckLabels[OPTWIN_CHECKS] = {386, 387, 919};
constexpr int kSliderLabels[OPTWIN_SLIDERS] = {389, 1840};
// The largest slider values: the volume runs from 0 to 9, the render level from 0 to 4, shown to
// the player as 5 to 13 through RenderLevelNumber.
constexpr int kSliderMax[OPTWIN_SLIDERS] = {9, 4};
constexpr SpriteImage kPanel[WINEX_PIECES] = {
    SYSMENU_PANEL[WINEX_FILL], {31768, 0, 0, 213, 65}, SYSMENU_PANEL[WINEX_BOTTOM], SYSMENU_PANEL[WINEX_LEFT],
    SYSMENU_PANEL[WINEX_RIGHT],
};
constexpr SpriteImage kThumb = {32207, 0, 0, 13, 13};
constexpr SpriteImage kTrack = {32209, 0, 0, 98, 13};
constexpr SpriteImage kGauge = {32208, 0, 0, 4, 7};
// Read as left, top, right and bottom, this leaves 3 pixels free on every side of the 98 x 13
// track and an inside 7 high, the height of kGauge.
constexpr GaugeRect kGaugeRect = {3, 3, 95, 10};
}  // namespace

void COptionWin::Create() {
    const CInput& input = CInput::GetInstance();
    CWin::Create(input.GetScreenWidth(), input.GetScreenHeight(), WIN_BACK_DIMMER);
    m_winPanel.Create(kPanel, 1, 30);
    m_winPanel.SetLine(30);
    for (CButton& b : m_aCheck) {
        b.Create(16, 16, 31769, 2, -1, -1, -1, 1);
        RegisterButton(&b);
    }
    m_btnClose.Create(108, 30, 31767, 4, 2, 1);
    m_btnClose.SetText(g_TextTable.GetText(kCloseCaption), SYSMENU_CAPTION_COLOURS);
    RegisterButton(&m_btnClose);
    for (int i = 0; i < OPTWIN_SLIDERS; ++i) {
        m_aSlider[i].Create(kThumb, kTrack, &kGauge, &kGaugeRect, false);
        // The range is set before UpdateDisplay puts the stored value in.
        m_aSlider[i].SetMaxValue(kSliderMax[i]);
    }
    SetPosition((input.GetScreenWidth() - m_winPanel.GetWidth()) / 2,
                (input.GetScreenHeight() - m_winPanel.GetHeight()) / 2);
    UpdateDisplay();
}

void COptionWin::SetPosition(int x, int y) {
    m_winPanel.SetPosition(x, y);
    const int c = x + 52;
    for (int i = 0; i < OPTWIN_CHECKS; ++i) m_aCheck[i].SetPosition(c, y + 52 + 41 * i);
    m_btnClose.SetPosition(x + (m_winPanel.GetWidth() - 108) / 2, y + 301);
    // The first slider starts 48 below the bottom of the last 16-high switch: 52 + 82 + 16 + 48 =
    // 198 from the panel's top. The second is at 259 and Close at 301.
    const int y0 = y + 52 + 41 * (OPTWIN_CHECKS - 1) + 16 + 48;
    for (int i = 0; i < OPTWIN_SLIDERS; ++i) m_aSlider[i].SetPosition(c, y0 + 61 * i);
}

void COptionWin::Show(bool show) {
    CWin::Show(show);
    m_winPanel.Show(show);
    for (CButton& b : m_aCheck) b.Show(show);
    m_btnClose.Show(show);
    for (CSlider& s : m_aSlider) s.Show(show);
}

bool COptionWin::CursorInWin(int area) const {
    if (!m_bShow || area == WIN_AREA_TITLE) return false;
    return CWin::CursorInWin(area);
}

void COptionWin::UpdateDisplay() {
    m_aCheck[OPTWIN_AUTO_ATTACK].SetCheck(GetCharSceneOption(OPTION_AUTO_ATTACK));
    m_aCheck[OPTWIN_WHISPER_SOUND].SetCheck(GetCharSceneOption(OPTION_WHISPER_SOUND));
    m_aCheck[OPTWIN_SLIDE_HELP].SetCheck(GetCharSceneOption(OPTION_SLIDE_HELP));
    m_aSlider[OPTWIN_VOLUME].SetValue(GetCharSceneLevel(LEVEL_VOLUME));
    m_aSlider[OPTWIN_RENDER_LEVEL].SetValue(GetCharSceneLevel(LEVEL_RENDER));
}

void COptionWin::ReleaseControls() {
    m_winPanel.Release();
    for (CSlider& s : m_aSlider) s.Release();
}

void COptionWin::UpdateWhileActive(double dt) {
    // The sliders are updated first, so the comparisons below see this frame's values.
    for (CSlider& s : m_aSlider) s.Update(dt);
    CUIMng& mng = GetUIMng();
    // Translates a switch index into its option id, so the order must be that of OptionCheck, as
    // in kCheckLabels.
    static const int kOptions[OPTWIN_CHECKS] = {OPTION_AUTO_ATTACK, OPTION_WHISPER_SOUND, OPTION_SLIDE_HELP};
    for (int i = 0; i < OPTWIN_CHECKS; ++i)
        if (m_aCheck[i].IsClicked()) {
            SetCharSceneOption(kOptions[i], m_aCheck[i].IsCheck());
            // A clicked switch ends the update, so Close, slider changes and Escape are not looked
            // at in that frame.
            return;
        }
    const CSlider& volume = m_aSlider[OPTWIN_VOLUME];
    const CSlider& render = m_aSlider[OPTWIN_RENDER_LEVEL];
    if (m_btnClose.IsClicked()) {
        mng.HideWin(this);
        mng.SetEscapeToggle(false);
    } else if (volume.GetState() != 0 && volume.GetValue() != GetCharSceneLevel(LEVEL_VOLUME)) {
        // The slider's state must not be 0 and its value must differ from the stored one, so an
        // unmoved slider does not write the setting every frame.
        SetCharSceneLevel(LEVEL_VOLUME, volume.GetValue());
    } else if (render.GetState() != 0 && render.GetValue() != GetCharSceneLevel(LEVEL_RENDER)) {
        SetCharSceneLevel(LEVEL_RENDER, render.GetValue());
    } else if (CInput::GetInstance().IsKeyPressed(27)) {
        PlaySoundEffect(kClickSound);
        mng.HideWin(this);
        mng.SetEscapeToggle(false);
    }
}

void COptionWin::RenderControls() {
    m_winPanel.Render();
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontFixed);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    auto at = [](int v, float rate) { return static_cast<int>(static_cast<float>(v) / rate); };
    text->RenderText(at(m_winPanel.GetXPos(), g_fScreenRateX), at(m_winPanel.GetYPos() + 10, g_fScreenRateY),
                     g_TextTable.GetText(385), at(m_winPanel.GetWidth(), g_fScreenRateX), 0, 3);
    for (int i = 0; i < OPTWIN_CHECKS; ++i)
        text->RenderText(at(m_aCheck[i].GetXPos() + 24, g_fScreenRateX), at(m_aCheck[i].GetYPos() + 4, g_fScreenRateY),
                         g_TextTable.GetText(kCheckLabels[i]), 0, 0, 1);
    for (int i = 0; i < OPTWIN_SLIDERS; ++i) {
        const CSlider& s = m_aSlider[i];
        text->RenderText(at(s.GetXPos(), g_fScreenRateX), at(s.GetYPos() - 18, g_fScreenRateY),
                         g_TextTable.GetText(kSliderLabels[i]), 0, 0, 1);
        char number[16];
        // The number comes from the stored setting, not from the slider, so it shows what is in
        // force; render level 2 is printed as 2 * 2 + 5 = 9.
        std::snprintf(number, sizeof(number), "%d",
                      i == OPTWIN_VOLUME ? GetCharSceneLevel(LEVEL_VOLUME) : RenderLevelNumber(GetCharSceneLevel(LEVEL_RENDER)));
        text->RenderText(at(s.GetXPos() + 85, g_fScreenRateX), at(s.GetYPos() - 18, g_fScreenRateY), number, 0, 0, 1);
        s.Render();
    }
    RenderButtons();
}
