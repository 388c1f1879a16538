// The auto-play helper's settings windows and their boxes.
#include "helper/new_ui_macro.h"

#include "helper/event_timer.h"
#include "helper/hunting_log.h"
#include "ui/framework/new_ui_system.h"

CNewUIMacro::CNewUIMacro() {
    for (CUITextInputBox& box : m_NumberBoxes) box.Init(nullptr, 30, 14, 3, 0);
    m_NameBox.Init(nullptr, 100, 14, 10, 0);
}

void CNewUIMacro::ResetInputSizes() {
    for (CUITextInputBox& box : m_NumberBoxes) box.SetSize(30, 14);
    m_NameBox.SetSize(100, 14);
}

namespace {
// The sliders' tops below the window's top.
constexpr int kSliderTop[MACRO_SLIDERS] = {96, 136, 176, 216};
}  // namespace

CNewUIMacroSub::CNewUIMacroSub() {
    for (CUITextInputBox& box : m_NumberBoxes) box.Init(nullptr, 30, 14, 3, 0);
    for (CUISliderBar& slider : m_Sliders) slider.Reset();
}

void CNewUIMacroSub::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    for (int i = 0; i < MACRO_SLIDERS; ++i)
        m_Sliders[i].Init(TEXTURE_MACRO_SLIDER_BAR, TEXTURE_MACRO_SLIDER_FILL, x + 33, y + kSliderTop[i], 124, 16, 10, 1);
}

bool CNewUIMacroSub::Render() {
    for (CUISliderBar& slider : m_Sliders) slider.Render();
    return true;
}

bool CNewUIMacroSub::UpdateMouseEvent() {
    for (CUISliderBar& slider : m_Sliders) slider.UpdateMouseEvent();
    return true;
}

int CNewUIMacroSub::GetSliderValue(int slider) const {
    return slider >= 0 && slider < MACRO_SLIDERS ? m_Sliders[slider].GetValue() : 0;
}

void CNewUIMacroSub::SetSliderValue(int slider, int value) {
    if (slider >= 0 && slider < MACRO_SLIDERS) m_Sliders[slider].SetValue(value);
}

void CNewUIMacroSub::ResetInputSizes() {
    for (CUITextInputBox& box : m_NumberBoxes) box.SetSize(30, 14);
}

namespace {
using W = NewUIMainSceneWindows;
using M = VORN3B::CNewUIManager;
using R3D = VORN3B::CNewUI3DRenderMng;
}  // namespace

void RegisterHelperWindows() {
    RegisterNewUIWindowStep(69, 80, [](W& w, M* m, R3D*) { return VORN3B::MakeNewUIWindow(w.macro, m, 450, 0); });
    RegisterNewUIWindowStep(70, 81, [](W& w, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow(w.macroSub, m, 260, 0);
    });
    RegisterNewUIWindowStep(71, 82, [](W&, M* m, R3D*) {
        return VORN3B::TakeNewUIWindow(GetNewUIHuntingLog(), m, 534, 330);
        }, false);
    RegisterNewUIWindowStep(72, 83, [](W&, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow<CNewUIEventTimer>(m, 250, 33);
    });
}
