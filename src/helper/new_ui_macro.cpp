// The helper's sub-settings window with its seven pages, and the helper windows' steps in the window system.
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
#include "core/draw_2d.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/edit_field.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/text_box_focus.h"

namespace {
// Runs one window whose seven pages share a single set of controls: the page number decides which
// of them are drawn, clicked and reset. Opening a page first takes the hero's base class, which
// picks the party-buff controls, and then loads the settings of all pages from the helper. Edits
// stay in the controls until a save copies them back; closing drops them, because the next opening
// loads again. The last function registers this window and three others with the window system.
constexpr int VK_ESCAPE = 27;
// TEX_TABLE is the first of eight images in a row; the frame drawing adds 0 to 7 to it for corners
// and edges.
constexpr int TEX_BACK = 31322, TEX_TOP = 31350, TEX_LEFT = 31352, TEX_RIGHT = 31353, TEX_BOTTOM = 31354,
              TEX_TABLE = 31340, TEX_EXIT = 31367, TEX_CAPTION_BUTTON = 31689, TEX_NUMBER_BACK = 31681;
enum { CLOSE_BUTTON, RESET_BUTTON, SAVE_BUTTON };
}  // namespace

namespace {
// The sliders' places in the window: party heal, potion, self-heal, drain life.
constexpr int kSliderTop[MACRO_SLIDERS] = {104, 78, 140, 140};
// The check boxes' places: party heal, party buff on page 6, party buff on page 7.
constexpr int kCheckTop[MACRO_SUB_CHECKS] = {79, 171, 81};
constexpr int kCheckText[MACRO_SUB_CHECKS] = {3539, 3540, 3540};
constexpr int kPartyBuffIntervalDefault = 7;
// Counted in tens of percent like the sliders, so 5 is saved as 50.
constexpr int kPercentDefault = 5;
constexpr int kSubWidth = 190;
constexpr int kSubHeight = 429;

int TitleOfPage(int page) {
    if (page == 1 || page == 2) return 3552;
    if (page == 6 || page == 7) return 3554;
    return 3553;
}
}  // namespace

// The buffer must hold 16 bytes. The result is vsnprintf's: the length the whole text needs, so 16
// or more means it was cut, and a negative value means it failed.
int FormatText16(char* buffer, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, 16, format, args);
    va_end(args);
    return n;
}

CNewUIMacroSub::CNewUIMacroSub() {
    for (CUITextInputBox& box : m_NumberBoxes) {
        box.Init(platform::NativeMainWindow(), 30, 14, 2, 0);
        box.SetTextLimit(2);
        box.SetTextColor(255, 0, 0, 0);
        box.SetBackColor(0, 0, 0, 0);
    }
    for (CUISliderBar& slider : m_Sliders) slider.Reset();
    for (int i = 0; i < MACRO_SUB_CHECKS; ++i) {
        m_Checks[i].SetImage(31606);
        m_Checks[i].SetText(g_TextTable.GetText(kCheckText[i]));
    }
    m_Buttons[CLOSE_BUTTON].SetImageStates(true, TEX_EXIT, false, false, false);
    m_Buttons[CLOSE_BUTTON].SetToolTipText(g_TextTable.GetText(229), true);
    const int captions[3] = {0, 3542, 3541};
    for (int b = RESET_BUTTON; b <= SAVE_BUTTON; ++b) {
        m_Buttons[b].SetImageStates(true, TEX_CAPTION_BUTTON, true, false, true);
        m_Buttons[b].SetCaptionFont(g_hFontNormal);
        m_Buttons[b].ChangeText(g_TextTable.GetText(captions[b]));
        m_Buttons[b].SetCaptionOffset(0, -1);
    }
    // Groups come in pairs, 0 and 1 for the first activation skill, 2 and 3 for the second. The
    // even one has two boxes for the condition's source, the odd one four for its count.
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
    // Sliders 2 and 3 share a place, which works because no page shows both.
    for (int i = 0; i < MACRO_SLIDERS; ++i)
        m_Sliders[i].Init(TEXTURE_MACRO_SLIDER_BAR, TEXTURE_MACRO_SLIDER_FILL, x + 33, y + kSliderTop[i], 124, 16, 10, 1);
    for (int i = 0; i < MACRO_SUB_CHECKS; ++i) m_Checks[i].SetRect(x + 20, y + kCheckTop[i], 15, 15);
    // The press test in UpdateMouseEvent repeats these offsets and the 30 x 14 size; change them
    // together.
    m_NumberBoxes[0].SetPosition(x + 122, y + 190);
    m_NumberBoxes[1].SetPosition(x + 122, y + 100);
    m_Buttons[CLOSE_BUTTON].SetButtonRect(x + 20, y + 388, 36, 29, 36, 29, 0);
    m_Buttons[RESET_BUTTON].SetButtonRect(x + 65, y + 388, 52, 26, 52, 26, 0);
    m_Buttons[SAVE_BUTTON].SetButtonRect(x + 120, y + 388, 52, 26, 52, 26, 0);
}

// The state is set just when it differs from the field's own, so calling this on every update does
// not keep resetting the box. A box without a field is left alone.
void ShowHelperInput(CUITextInputBox& box, bool shown) {
    if (box.GetHandle() && platform::IsEditFieldVisible(box.GetHandle()) != shown) box.SetState(shown ? 0 : UI_STATE_HIDDEN);
}

bool CNewUIMacroSub::Update() {
    ShowHelperInput(m_NumberBoxes[0], IsVisible() && m_iPage == 6);
    ShowHelperInput(m_NumberBoxes[1], IsVisible() && m_iPage == 7);
    FollowTextBoxFocus(*this, {&m_NumberBoxes[0], &m_NumberBoxes[1]});
    return true;
}

// The base class must be set before the load, because SetCheck and SetNumber choose their control
// by it. Without a hero it is 0. The title stays as it was for a page outside 1 to 7. The window
// is not made visible here.
void CNewUIMacroSub::OpenPage(int page) {
    m_iBaseClass = g_pHero ? CCharacterManager::GetBaseClass(g_pHero->Class) : 0;
    m_iPage = page;
    if (page >= 1 && page <= MACRO_SUB_PAGES) m_iTitleText = TitleOfPage(page);
    LoadFromHelper();
}

// A save writes the settings of all pages, so all are loaded here, whichever page opens; otherwise
// saving one page would overwrite the others with stale values. Without a helper the controls keep
// their values.
void CNewUIMacroSub::LoadFromHelper() {
    if (!g_pHelper) return;
    const CNewUIHelper& h = *g_pHelper;
    SetCheck(0, h.m_bPartyHeal != 0);
    SetCheck(1, h.m_bPartyBuff != 0);
    SetNumber(0, h.m_iPartyBuffInterval);
    // Integer division drops the ones: 55 gives slider value 5, and a save then stores 50.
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
    // SetCheck and SetNumber go by base class, not by page, so this reaches page 7's own controls
    // for base class 0.
    case 7: SetCheck(1, false); SetNumber(0, kPartyBuffIntervalDefault); break;
    default: break;
    }
}

// Closed through the system, so the windows that follow the free width are placed again; hidden
// also when it is not the system's own window.
void CNewUIMacroSub::Close() {
    CNewUISystem::GetInstance()->Hide(GetInterfaceId());
    Show(false);
}

void CNewUIMacroSub::SaveAndClose() {
    SaveToHelper();
    Close();
}

// i is the setting's number, not the index in m_Checks: setting 1 reads box 2 for base class 0 and
// box 1 for the others.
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
    // atoi reads the leading digits, so "7a" gives 7 and an empty box 0.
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

namespace {
struct Frame {
    int x, y, w, h;
};
struct PageText {
    int text, x, y;
};
// Each page's frames and texts.
struct PageLayout {
    Frame frames[2];
    PageText texts[5];
};
// Page n is entry n - 1. Entries left out are zero, which the drawing loops skip: page 5 gives one
// frame and two texts, so its second frame has width 0.
const PageLayout kPages[MACRO_SUB_PAGES] = {
    {{{12, 53, 170, 61}, {12, 112, 170, 65}}, {{3543, 27, 59}, {3544, 27, 118}}},
    {{{12, 53, 170, 61}, {12, 112, 170, 65}}, {{3543, 27, 59}, {3544, 27, 118}}},
    {{{12, 53, 170, 62}, {12, 115, 170, 62}}, {{3545, 22, 59}, {3546, 24, 122}, {3547, 77, 98}, {3547, 77, 160}}},
    {{{12, 53, 170, 62}, {12, 115, 170, 62}}, {{3545, 22, 59}, {3517, 17, 122}, {3547, 77, 98}, {3547, 77, 160}}},
    {{{12, 53, 170, 62}}, {{3545, 22, 59}, {3547, 77, 98}}},
    {{{12, 53, 170, 90}, {12, 145, 170, 67}},
     {{3548, 20, 60}, {3549, 20, 152}, {3550, 45, 123}, {3551, 20, 190}, {3528, 146, 190}}},
    {{{12, 55, 170, 67}}, {{3549, 20, 60}, {3551, 20, 100}, {3528, 146, 100}}},
};
}  // namespace

void RenderHelperWindowBack(int x, int y, int titleText) {
    const auto f = [](int v) { return static_cast<float>(v); };
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderImage(TEX_BACK, f(x), f(y), kSubWidth, kSubHeight);
    RenderImage(TEX_TOP, f(x), f(y), kSubWidth, 64);
    RenderImage(TEX_LEFT, f(x), f(y + 64), 21, 320);
    RenderImage(TEX_RIGHT, f(x + 169), f(y + 64), 21, 320);
    RenderImage(TEX_BOTTOM, f(x), f(y + 384), kSubWidth, 45);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontBold);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    if (titleText) text->RenderText(x, y + 11, g_TextTable.GetText(titleText), kSubWidth, 0, 3);
}

// Draws a box with a title tab on its top left corner: the tab is tw x th and the body below it is
// w wide. w must exceed tw + 6 and h must exceed th + 14, or some edge pieces get no size.
void CNewUIMacroSub::RenderFrame(int x, int y, int w, int h, int tw, int th) const {
    const auto f = [](int v) { return static_cast<float>(v); };
    EnableAlphaBlend(true);
    // The two fills meet without overlapping, so no strip is shaded twice: with th 20 the tab's
    // ends at y + 22, where the body's starts.
    RenderColorRect(f(x + 3), f(y + 2), f(tw - 8), f(th), 0.4f, 1);
    RenderColorRect(f(x + 3), f(y + 2 + th), f(w - 7), f(h - th - 7), 0.4f, 1);
    EndRenderColor();
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderImage(TEX_TABLE + 0, f(x), f(y), 14, 14);
    RenderImage(TEX_TABLE + 1, f(x + tw - 14), f(y), 14, 14);
    RenderImage(TEX_TABLE + 1, f(x + w - 14), f(y + th), 14, 14);
    RenderImage(TEX_TABLE + 2, f(x), f(y + h - 14), 14, 14);
    RenderImage(TEX_TABLE + 3, f(x + w - 14), f(y + h - 14), 14, 14);
    // Three strips form the stepped top. With w 170, tw 60 and th 20 they run over the tab from x
    // + 6 for 48, under it from x + 3 to x + 55, and on from x + 55 to x + 159.
    RenderImage(TEX_TABLE + 4, f(x + 6), f(y), f(tw - 12), 14);
    RenderImage(TEX_TABLE + 4, f(x + 3), f(y + th), f(tw - 8), 14);
    RenderImage(TEX_TABLE + 4, f(x + tw - 5), f(y + th), f(w - tw - 6), 14);
    RenderImage(TEX_TABLE + 7, f(x + tw - 14), f(y + 6), 14, f(th - 6));
    RenderImage(TEX_TABLE + 7, f(x + w - 14), f(y + th + 6), 14, f(h - th - 14));
    RenderImage(TEX_TABLE + 5, f(x + 6), f(y + h - 14), f(w - 12), 14);
    RenderImage(TEX_TABLE + 6, f(x), f(y + 6), 14, f(h - 14));
}

void CNewUIMacroSub::RenderPage() const {
    // Without this check a page of 0, the value before the first opening, would read before the
    // table.
    if (m_iPage < 1 || m_iPage > MACRO_SUB_PAGES) return;
    const int x = GetX(), y = GetY();
    const PageLayout& page = kPages[m_iPage - 1];
    for (const Frame& frame : page.frames)
        if (frame.w) RenderFrame(x + frame.x, y + frame.y, frame.w, frame.h, 60, 20);
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    text->SetTextColorRGBA(255, 255, 255, 255);
    text->SetBgColor(0);
    for (const PageText& t : page.texts)
        if (t.text) text->RenderText(x + t.x, y + t.y, g_TextTable.GetText(t.text), 0, 0, 1);
}

// Later parts cover earlier ones: back, buttons, frames and texts, then the page's controls. The
// switch must match the one in UpdateMouseEvent, so that what is seen is what can be clicked.
bool CNewUIMacroSub::Render() {
    const int x = GetX(), y = GetY();
    const auto f = [](int v) { return static_cast<float>(v); };
    RenderHelperWindowBack(x, y, m_iTitleText);
    for (VORN3B::CNewUIButton& button : m_Buttons) button.Render();
    RenderPage();
    EnableAlphaBlend(true);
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
        RenderImage(TEX_NUMBER_BACK, f(x + 115), f(y + 186), 28, 15);
        m_NumberBoxes[0].Render();
        break;
    case 7:
        m_Checks[2].Render();
        RenderImage(TEX_NUMBER_BACK, f(x + 115), f(y + 96), 28, 15);
        m_NumberBoxes[1].Render();
        break;
    default: break;
    }
    DisableAlphaBlend();
    return true;
}

// Returns false when a button acted or the pointer is over the window, and true otherwise. The
// buttons are asked first, and each returns at once, so the click that closes, saves or resets
// does not also reach a page control.
bool CNewUIMacroSub::UpdateMouseEvent() {
    const int x = GetX(), y = GetY();
    if ((IsKeyReleased(1) && IsMouseInRect(x + 169, y + 7, 13, 12)) || m_Buttons[CLOSE_BUTTON].UpdateMouseEvent()) {
        Close();
        return false;
    }
    if (m_Buttons[SAVE_BUTTON].UpdateMouseEvent()) {
        SaveAndClose();
        return false;
    }
    if (m_Buttons[RESET_BUTTON].UpdateMouseEvent()) {
        ResetPage();
        return false;
    }
    // A press outside the page's number box takes the keyboard back to the game window.
    const int box = m_iPage == 6 ? 0 : m_iPage == 7 ? 1 : -1;
    if (box >= 0 && IsKeyPressed(1) && !IsMouseInRect(x + 122, y + (box == 0 ? 190 : 100), 30, 14))
        platform::SetFocusEditField(nullptr);
    // Controls of other pages must not be asked, because they share places: check box 0 at height
    // 79 and check box 2 at 81 overlap, as do sliders 2 and 3.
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
    // Tested for visibility first, so a hidden window leaves Escape to others. Closing this way
    // drops the edits.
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

// Each step pairs a step number with an interface number; 80 and 81 must match the windows'
// GetInterfaceId. The first two windows are made into members of w, the last two come from their
// own getters.
void RegisterHelperWindows() {
    RegisterNewUIWindowStep(69, 80, [](W& w, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow(w.macro, m, 450, 0);
    }, true, &CNewUIMacro::VisitPictures);
    // At x 260 with a width of 190 it ends at 450, where the main settings window begins.
    RegisterNewUIWindowStep(70, 81, [](W& w, M* m, R3D*) {
        return VORN3B::MakeNewUIWindow(w.macroSub, m, 260, 0);
    });
    RegisterNewUIWindowStep(71, 82, [](W&, M* m, R3D*) {
        return VORN3B::TakeNewUIWindow(GetNewUIHuntingLog(), m, 534, 330);
        }, false, &CNewUIHuntingLog::VisitPictures);
    RegisterNewUIWindowStep(72, 83, [](W&, M* m, R3D*) {
        return VORN3B::TakeNewUIWindow(GetNewUIEventTimer(), m, 250, 33);
        }, false, &CNewUIEventTimer::VisitPictures);
}
