// The auto-play helper's settings windows and their boxes.
#include "helper/new_ui_macro.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "assets/sound_effects.h"
#include "data/class_rules.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "helper/event_timer.h"
#include "helper/hunting_log.h"
#include "helper/new_ui_helper.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"

namespace {
constexpr int kEmptyNameText = 3567;
constexpr int kDuplicateNameText = 3568;
constexpr int kListFullText = 3570;
}  // namespace

CNewUIMacro::CNewUIMacro() {
    for (CUITextInputBox& box : m_NumberBoxes) box.Init(nullptr, 30, 14, 2, 0);
    m_NameBox.Init(nullptr, 100, 14, HELPER_PICK_NAME_SIZE, 0);
}

bool CNewUIMacro::Create(VORN3B::CNewUIManager* manager, int x, int y) {
    if (!CNewUIEmptyWindow::Create(manager, x, y)) return false;
    m_PickList.Create(x + 18, y + 230, 154, 78, 5, HELPER_PICK_NAMES);
    return true;
}

void CNewUIMacro::OpeningProcess() {
    m_iClassPage = g_pHero ? CCharacterManager::GetBaseClass(g_pHero->Class) : 0;
    m_iPage = 0;
    if (!g_pHelper) return;
    m_iHuntingRange = g_pHelper->m_iHuntingRange;
    m_iPickRange = g_pHelper->m_iPickRange;
    m_PickList.Clear();
    for (const std::string& name : g_pHelper->m_strPickName)
        if (!name.empty()) m_PickList.AddName(name);
}

int CNewUIMacro::AddPickName() {
    char typed[HELPER_PICK_NAME_SIZE + 1] = {};
    m_NameBox.GetText(typed, sizeof typed);
    std::string name(typed);
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) {
        VORN3B::CreateOkMessageBox(g_TextTable.GetText(kEmptyNameText));
        return kEmptyNameText;
    }
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    m_NameBox.SetText("");
    const bool full = m_PickList.IsFull();
    if (!m_PickList.AddName(name)) {
        VORN3B::CreateOkMessageBox(g_TextTable.GetText(kDuplicateNameText));
        return kDuplicateNameText;
    }
    return full ? kListFullText : 0;
}

void CNewUIMacro::SaveSettings() {
    if (!g_pHelper) return;
    g_pHelper->m_iHuntingRange = m_iHuntingRange;
    g_pHelper->m_iPickRange = m_iPickRange;
    for (int i = 0; i < HELPER_PICK_NAMES; ++i) g_pHelper->m_strPickName[i] = m_PickList.GetName(i);
    g_pHelper->SendSettings();
}

namespace {
constexpr int VK_ESCAPE = 27;
constexpr int VK_RETURN = 13;
constexpr int kMacroWidth = 190;
constexpr int kMacroHeight = 429;

void HideHelperWindows() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ui->Hide(80);
    ui->Hide(81);
}
}  // namespace

bool CNewUIMacro::Update() {
    if (IsVisible()) m_PickList.Update();
    return true;
}

bool CNewUIMacro::UpdateMouseEvent() {
    const int x = GetX(), y = GetY();
    const bool released = IsKeyReleased(1);
    const auto over = [&](int dx, int dy, int w, int h) { return released && IsMouseInRect(x + dx, y + dy, w, h); };
    if (over(169, 7, 13, 12) || over(20, 388, 36, 29)) {
        HideHelperWindows();
        return false;
    }
    if (over(10, 48, 56, 22)) m_iPage = 0;
    if (over(67, 48, 56, 22)) m_iPage = 1;
    if (over(120, 388, 52, 26)) {
        SaveSettings();
        return false;
    }
    if (m_iPage == 0) {
        if (over(132, 191, 38, 24)) {
            OpenSubPage(1);
            return false;
        }
        if (over(17, 234, 38, 24) && PartyBuffPage(m_iClassPage)) {
            OpenSubPage(PartyBuffPage(m_iClassPage));
            return false;
        }
    } else {
        if (over(132, 207, 38, 24)) {
            AddPickName();
            return false;
        }
        if (over(132, 309, 38, 24)) {
            m_PickList.DeleteSelected();
            return false;
        }
        if (IsKeyPressed(1) && IsMouseInRect(x + 40, y + 219, 100, 14)) m_NameBox.GiveFocus(0);
        m_NameBox.UpdateMouse();
        m_PickList.UpdateMouseEvent();
    }
    return !IsMouseInRect(x, y, kMacroWidth, kMacroHeight);
}

bool CNewUIMacro::UpdateKeyEvent() {
    if (!IsVisible()) return true;
    if (IsKeyPressed(VK_ESCAPE)) {
        HideHelperWindows();
        PlaySoundEffect(25);
        return false;
    }
    if (IsKeyPressed(VK_RETURN) && m_NameBox.HaveFocus()) {
        AddPickName();
        return false;
    }
    return true;
}

bool CNewUIMacro::Render() {
    if (m_iPage == 1) {
        m_NameBox.Render();
        m_PickList.Render();
    }
    return true;
}

int CNewUIMacro::PartyBuffPage(int baseClass) {
    if (baseClass == 0) return 7;
    if (baseClass == 2) return 6;
    return 0;
}

void CNewUIMacro::OpenSubPage(int page) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUIMacroSub* sub = ui->GetNewUIMacroSub();
    if (!sub) return;
    if (sub->IsVisible() && sub->GetPage() == page) {
        ui->Hide(sub->GetInterfaceId());
        return;
    }
    sub->OpenPage(page);
    ui->Show(sub->GetInterfaceId());
}

void CNewUIMacro::ResetInputSizes() {
    for (CUITextInputBox& box : m_NumberBoxes) box.SetSize(30, 14);
    m_NameBox.SetSize(100, 14);
}

namespace {
// The sliders' places in the window: party heal, potion, self-heal, drain life.
constexpr int kSliderTop[MACRO_SLIDERS] = {104, 78, 140, 140};
// The check boxes' places: party heal, party buff on page 6, party buff on page 7.
constexpr int kCheckTop[MACRO_SUB_CHECKS] = {79, 171, 81};
constexpr int kCheckText[MACRO_SUB_CHECKS] = {3539, 3540, 3540};
constexpr int kPartyBuffIntervalDefault = 7;
constexpr int kPercentDefault = 5;
constexpr int kSubWidth = 190;
constexpr int kSubHeight = 429;

int TitleOfPage(int page) {
    if (page == 1 || page == 2) return 3552;
    if (page == 6 || page == 7) return 3554;
    return 3553;
}
}  // namespace

int FormatText16(char* buffer, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, 16, format, args);
    va_end(args);
    return n;
}

CNewUIMacroSub::CNewUIMacroSub() {
    for (CUITextInputBox& box : m_NumberBoxes) {
        box.Init(nullptr, 30, 14, 2, 0);
        box.SetTextLimit(2);
    }
    for (CUISliderBar& slider : m_Sliders) slider.Reset();
    for (int i = 0; i < MACRO_SUB_CHECKS; ++i) {
        m_Checks[i].SetImage(31606);
        m_Checks[i].SetText(g_TextTable.GetText(kCheckText[i]));
    }
    for (int i = 0; i < MACRO_SUB_OPTIONS; ++i) {
        const bool count = i % 2 == 1;
        m_Options[i].CreateBoxes(31680, 20, count ? 134 : 74, 15, 15, count ? 4 : 2);
        if (count) {
            m_Options[i].SetBoxText(0, 0, 0, g_TextTable.GetText(3557));
            m_Options[i].SetBoxText(1, 80, 0, g_TextTable.GetText(3558));
            m_Options[i].SetBoxText(2, 0, 17, g_TextTable.GetText(3559));
            m_Options[i].SetBoxText(3, 80, 17, g_TextTable.GetText(3560));
        } else {
            m_Options[i].SetBoxText(0, 0, 0, g_TextTable.GetText(3555));
            m_Options[i].SetBoxText(1, 0, 17, g_TextTable.GetText(3556));
        }
    }
}

void CNewUIMacroSub::SetPos(int x, int y) {
    CNewUIEmptyWindow::SetPos(x, y);
    for (int i = 0; i < MACRO_SLIDERS; ++i)
        m_Sliders[i].Init(TEXTURE_MACRO_SLIDER_BAR, TEXTURE_MACRO_SLIDER_FILL, x + 33, y + kSliderTop[i], 124, 16, 10, 1);
    for (int i = 0; i < MACRO_SUB_CHECKS; ++i) m_Checks[i].SetRect(x + 20, y + kCheckTop[i], 15, 15);
    m_NumberBoxes[0].SetPosition(x + 122, y + 190);
    m_NumberBoxes[1].SetPosition(x + 122, y + 100);
}

void CNewUIMacroSub::OpenPage(int page) {
    m_iBaseClass = g_pHero ? CCharacterManager::GetBaseClass(g_pHero->Class) : 0;
    m_iPage = page;
    if (page >= 1 && page <= MACRO_SUB_PAGES) m_iTitleText = TitleOfPage(page);
    LoadFromHelper();
}

void CNewUIMacroSub::LoadFromHelper() {
    if (!g_pHelper) return;
    const CNewUIHelper& h = *g_pHelper;
    SetCheck(0, h.m_bPartyHeal != 0);
    SetCheck(1, h.m_bPartyBuff != 0);
    SetNumber(0, h.m_iPartyBuffInterval);
    SetPercent(0, h.m_byPartyHealPercent / 10);
    SetPercent(1, h.m_byPotionPercent / 10);
    SetPercent(2, h.m_byHealPercent / 10);
    SetPercent(3, h.m_byDrainLifePercent / 10);
    SetOption(0, h.m_ActivationSkill[0].conditionSource);
    SetOption(1, h.m_ActivationSkill[0].conditionCount);
    SetOption(2, h.m_ActivationSkill[1].conditionSource);
    SetOption(3, h.m_ActivationSkill[1].conditionCount);
}

void CNewUIMacroSub::SaveToHelper() {
    if (!g_pHelper) return;
    CNewUIHelper& h = *g_pHelper;
    h.m_bPartyHeal = GetCheck(0);
    h.m_bPartyBuff = GetCheck(1);
    h.m_iPartyBuffInterval = GetNumber(0);
    h.m_byPartyHealPercent = static_cast<uint8_t>(GetPercent(0) * 10);
    h.m_byPotionPercent = static_cast<uint8_t>(GetPercent(1) * 10);
    h.m_byHealPercent = static_cast<uint8_t>(GetPercent(2) * 10);
    h.m_byDrainLifePercent = static_cast<uint8_t>(GetPercent(3) * 10);
    h.m_ActivationSkill[0].conditionSource = GetOption(0);
    h.m_ActivationSkill[0].conditionCount = GetOption(1);
    h.m_ActivationSkill[1].conditionSource = GetOption(2);
    h.m_ActivationSkill[1].conditionCount = GetOption(3);
}

void CNewUIMacroSub::ResetPage() {
    switch (m_iPage) {
    case 1: SetOption(0, 0); SetOption(1, 0); break;
    case 2: SetOption(2, 0); SetOption(3, 0); break;
    case 3: SetPercent(1, kPercentDefault); SetPercent(2, kPercentDefault); break;
    case 4: SetPercent(1, kPercentDefault); SetPercent(3, kPercentDefault); break;
    case 5: SetPercent(1, kPercentDefault); break;
    case 6:
        SetCheck(0, false);
        SetCheck(1, false);
        SetNumber(0, kPartyBuffIntervalDefault);
        SetPercent(0, kPercentDefault);
        break;
    case 7: SetCheck(1, false); SetNumber(0, kPartyBuffIntervalDefault); break;
    default: break;
    }
}

void CNewUIMacroSub::Close() { Show(false); }

void CNewUIMacroSub::SaveAndClose() {
    SaveToHelper();
    Show(false);
}

bool CNewUIMacroSub::GetCheck(int i) const {
    if (i == 0) return m_Checks[0].IsChecked();
    if (i == 1) return m_Checks[PartyBuffCheck()].IsChecked();
    return false;
}

void CNewUIMacroSub::SetCheck(int i, bool checked) {
    if (i == 0) m_Checks[0].SetChecked(checked);
    if (i == 1) m_Checks[PartyBuffCheck()].SetChecked(checked);
}

int CNewUIMacroSub::GetNumber(int i) {
    if (i != 0) return 0;
    char text[16] = {};
    m_NumberBoxes[PartyBuffBox()].GetText(text, sizeof text);
    return std::atoi(text);
}

void CNewUIMacroSub::SetNumber(int i, int value) {
    if (i != 0) return;
    char text[16];
    FormatText16(text, "%d", value);
    m_NumberBoxes[PartyBuffBox()].SetText(text);
}

int CNewUIMacroSub::GetOption(int i) const {
    return i >= 0 && i < MACRO_SUB_OPTIONS ? m_Options[i].GetSelected() : 0;
}

void CNewUIMacroSub::SetOption(int i, int value) {
    if (i >= 0 && i < MACRO_SUB_OPTIONS) m_Options[i].SetSelected(value);
}

bool CNewUIMacroSub::Render() {
    switch (m_iPage) {
    case 1: m_Options[0].Render(); m_Options[1].Render(); break;
    case 2: m_Options[2].Render(); m_Options[3].Render(); break;
    case 3: m_Sliders[1].Render(); m_Sliders[2].Render(); break;
    case 4: m_Sliders[1].Render(); m_Sliders[3].Render(); break;
    case 5: m_Sliders[1].Render(); break;
    case 6:
        m_Sliders[0].Render();
        m_Checks[0].Render();
        m_Checks[1].Render();
        m_NumberBoxes[0].Render();
        break;
    case 7: m_Checks[2].Render(); m_NumberBoxes[1].Render(); break;
    default: break;
    }
    return true;
}

bool CNewUIMacroSub::UpdateMouseEvent() {
    const int x = GetX(), y = GetY();
    const bool released = IsKeyReleased(1);
    if ((released && IsMouseInRect(x + 169, y + 7, 13, 12)) || (released && IsMouseInRect(x + 20, y + 388, 36, 29))) {
        Close();
        return false;
    }
    if (released && IsMouseInRect(x + 120, y + 388, 52, 26)) {
        SaveAndClose();
        return false;
    }
    if (released && IsMouseInRect(x + 65, y + 388, 52, 26)) {
        ResetPage();
        return false;
    }
    switch (m_iPage) {
    case 1: m_Options[0].UpdateMouseEvent(); m_Options[1].UpdateMouseEvent(); break;
    case 2: m_Options[2].UpdateMouseEvent(); m_Options[3].UpdateMouseEvent(); break;
    case 3: m_Sliders[1].UpdateMouseEvent(); m_Sliders[2].UpdateMouseEvent(); break;
    case 4: m_Sliders[1].UpdateMouseEvent(); m_Sliders[3].UpdateMouseEvent(); break;
    case 5: m_Sliders[1].UpdateMouseEvent(); break;
    case 6:
        m_Sliders[0].UpdateMouseEvent();
        m_Checks[0].UpdateMouseEvent();
        m_Checks[1].UpdateMouseEvent();
        m_NumberBoxes[0].UpdateMouse();
        break;
    case 7: m_Checks[2].UpdateMouseEvent(); m_NumberBoxes[1].UpdateMouse(); break;
    default: break;
    }
    return !IsMouseInRect(x, y, kSubWidth, kSubHeight);
}

bool CNewUIMacroSub::UpdateKeyEvent() {
    if (IsVisible() && IsKeyPressed(VK_ESCAPE)) {
        Close();
        PlaySoundEffect(25);
        return false;
    }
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
