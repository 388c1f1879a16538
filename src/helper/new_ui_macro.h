// The auto-play helper's settings windows, interfaces 80 and 81.
#pragma once
#include "ui/framework/new_ui_check_box.h"
#include "ui/framework/new_ui_empty_window.h"
#include "helper/macro_pick_list.h"
#include "ui/classic/slider_bar.h"
#include "ui/classic/text_input_box.h"

constexpr int MACRO_NUMBER_BOXES = 2;
constexpr int MACRO_SLIDERS = 4;
// The sliders' bar and fill: the option window's volume-bar images.
constexpr int TEXTURE_MACRO_SLIDER_BAR = 31609;
constexpr int TEXTURE_MACRO_SLIDER_FILL = 31610;

class CNewUIMacro : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 80; }
    float GetLayerDepth() override { return 3.4f; }
    float GetKeyEventOrder() override { return 3.4f; }
    CNewUIMacro();
    // The number boxes back at 30 x 14 and the name box at 100 x 14 after a change of resolution.
    void ResetInputSizes();
    CUITextInputBox& GetNumberBox(int i) { return m_NumberBoxes[i]; }
    CUITextInputBox& GetNameBox() { return m_NameBox; }
    CMacroPickList& GetPickList() { return m_PickList; }

    using CNewUIEmptyWindow::Create;
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;
    bool Render() override;
    int GetPage() const { return m_iPage; }
    // Loads the helper's pick-up names and ranges into the window's copy.
    void OpeningProcess() override;
    // The typed name, trimmed of spaces, into the list; the text of the refusal shown, 0 when added.
    int AddPickName();
    // The window's copy into the helper, which sends it to the server.
    void SaveSettings();
    // A detail button: the sub-settings window on its page, or hidden when it shows that page already.
    void OpenSubPage(int page);
    // The party-buff detail page of the hero's base class; 0 for a class without one.
    static int PartyBuffPage(int baseClass);
    int GetHuntingRange() const { return m_iHuntingRange; }
    int GetPickRange() const { return m_iPickRange; }

private:
    CUITextInputBox m_NumberBoxes[MACRO_NUMBER_BOXES];
    CUITextInputBox m_NameBox;
    CMacroPickList m_PickList;
    int m_iHuntingRange = 1;
    int m_iPickRange = 1;
    int m_iPage = 0;
    int m_iClassPage = 0;
};

constexpr int MACRO_SUB_CHECKS = 3;
constexpr int MACRO_SUB_OPTIONS = 4;
constexpr int MACRO_SUB_PAGES = 7;

class CNewUIMacroSub : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 81; }
    float GetLayerDepth() override { return 2.3f; }
    CNewUIMacroSub();
    // Both number boxes back at 30 x 14 after a change of resolution.
    void ResetInputSizes();
    CUITextInputBox& GetNumberBox(int i) { return m_NumberBoxes[i]; }
    // The controls follow the window.
    void SetPos(int x, int y) override;
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;
    // Slider 0 to 3; other numbers read 0 and write nothing.
    int GetSliderValue(int slider) const;
    void SetSliderValue(int slider, int value);
    const CUISliderBar& GetSlider(int slider) const { return m_Sliders[slider]; }
    const VORN3B::CNewUICheckBox& GetCheckBox(int i) const { return m_Checks[i]; }

    // Shows page 1..7 loaded from the helper; the hero's base class picks the party-buff controls.
    void OpenPage(int page);
    int GetPage() const { return m_iPage; }
    int GetTitleText() const { return m_iTitleText; }
    void LoadFromHelper();
    void SaveToHelper();
    // The page's controls back at their defaults; the helper is left alone until a save.
    void ResetPage();
    // The buttons: close discards, save writes into the helper; both hide the window.
    void Close();
    void SaveAndClose();

    // 0: party heal, 1: the party-buff box of the base class.
    bool GetCheck(int i) const;
    void SetCheck(int i, bool checked);
    // 0: the party-buff interval box of the base class; text that is no number reads 0.
    int GetNumber(int i);
    void SetNumber(int i, int value);
    // Slider 0..3 in tens of percent.
    int GetPercent(int i) const { return GetSliderValue(i); }
    void SetPercent(int i, int value) { SetSliderValue(i, value); }
    // Option group 0..3, its selected box.
    int GetOption(int i) const;
    void SetOption(int i, int value);

private:
    // Base class 0 edits the party buff on page 7's controls, every other on page 6's.
    int PartyBuffCheck() const { return m_iBaseClass == 0 ? 2 : 1; }
    int PartyBuffBox() const { return m_iBaseClass == 0 ? 1 : 0; }

    CUITextInputBox m_NumberBoxes[MACRO_NUMBER_BOXES];
    CUISliderBar m_Sliders[MACRO_SLIDERS];
    VORN3B::CNewUICheckBox m_Checks[MACRO_SUB_CHECKS];
    VORN3B::COptionButtonGroup m_Options[MACRO_SUB_OPTIONS];
    int m_iPage = 0;
    int m_iBaseClass = 0;
    int m_iTitleText = 0;
};

// Prints into a 16-byte buffer: at most 15 characters and the terminator.
int FormatText16(char* buffer, const char* format, ...);

// Registers the two windows with the window system, which makes them with the game-scene windows.
void RegisterHelperWindows();
