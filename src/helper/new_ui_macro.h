// The auto-play helper's settings windows, interfaces 80 and 81.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_check_box.h"
#include "ui/framework/new_ui_radio_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "helper/macro_pick_list.h"
#include "ui/classic/slider_bar.h"
#include "ui/classic/text_input_box.h"
#include "ui/framework/window_image_set.h"

constexpr int MACRO_NUMBER_BOXES = 2;
constexpr int MACRO_SLIDERS = 4;
// The sliders' bar and fill: the option window's volume-bar images.
constexpr int TEXTURE_MACRO_SLIDER_BAR = 31609;
constexpr int TEXTURE_MACRO_SLIDER_FILL = 31610;

constexpr int MACRO_NUMBER_INPUTS = 3;
constexpr int MACRO_SKILL_SLOTS = 6;
constexpr int MACRO_CLASS_PAGES = 9;
// A class mask with every class page set.
constexpr uint16_t MACRO_ALL_CLASSES = 0x1FF;

class CNewUIMacro : public VORN3B::CNewUIEmptyWindow {
public:
    // The control registry: every entry belongs to a page (-1 every page) and to the class pages of
    // its mask, and is shown, drawn and clicked only there.
    struct ButtonEntry {
        int page;
        uint16_t mask;
        std::unique_ptr<VORN3B::CNewUIButton> button;
    };
    struct CheckEntry {
        int page;
        uint16_t mask;
        std::unique_ptr<VORN3B::CNewUICheckBox> box;
    };
    struct ImageEntry {
        int page, texture, slot, x, y, width, height;
        uint16_t mask;
    };
    struct TextEntry {
        int page, x, y;
        std::string text;
        uint16_t mask;
    };
    // One skill of a candidate list at its absolute place; index into the hero's skill list.
    struct SkillCell {
        int x, y, index;
    };

    int GetInterfaceId() const override { return 80; }
    float GetLayerDepth() override { return 3.4f; }
    float GetKeyEventOrder() override { return 3.4f; }
    CNewUIMacro();
    ~CNewUIMacro() override;
    // The number boxes back at 30 x 14 and the name box at 100 x 14 after a change of resolution.
    void ResetInputSizes();
    CUITextInputBox& GetNumberBox(int i) { return m_NumberBoxes[i]; }
    CUITextInputBox& GetNameBox() { return m_NameBox; }
    CMacroPickList& GetPickList() { return m_PickList; }

    using CNewUIEmptyWindow::Create;
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;
    bool Render() override;
    int GetPage() const { return m_iPage; }
    // The page with its tab selected, as a click on the tab leaves them.
    void SetPage(int page) {
        m_iPage = page;
        m_Tabs.SelectButton(page);
    }
    int GetClassPage() const { return m_iClassPage; }
    // Everything from the helper into the window's copy, the candidate lists built, the range shown.
    void OpeningProcess() override;
    // The choosers close, the candidate lists go, the party list shows again.
    bool ClosingProcess() override;
    // The typed name, trimmed of spaces, into the list; the text of the refusal shown, 0 when added.
    int AddPickName();
    // The window's copy into the helper, which sends it to the server; both windows close.
    void SaveSettings();
    // The controls at the defaults; the helper is left alone.
    void ResetSettings();
    // A detail button: the sub-settings window on its page, or hidden when it shows that page already.
    void OpenSubPage(int page);
    // The party-buff detail page of the hero's base class; 0 for a class without one.
    static int PartyBuffPage(int baseClass);
    int GetHuntingRange() const { return m_iHuntingRange; }
    int GetPickRange() const { return m_iPickRange; }
    // +1 or -1 within 1..8; a change shows the range marker. False at a bound.
    bool ChangeHuntingRange(int delta);
    bool ChangePickRange(int delta);

    bool IsShown(int page, uint16_t mask) const;
    bool IsCheckShown(int id) const;
    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked);
    // The rules after check box id changed; true when a delay or condition box was refused.
    bool ApplyCheckRules(int id);
    // Skill slots 0..5: an index into the hero's skill list or -1.
    int GetSlot(int slot) const { return m_iSlots[slot]; }
    void SetSlot(int slot, int index) { m_iSlots[slot] = index; }
    // A left press on a slot frame: its list and chooser; a right press: the slot empties.
    void PressSlot(int slot);
    void ClearSlot(int slot);
    bool IsChooserOpen(int slot) const { return m_bChooser[slot] != 0; }
    int OpenChooser() const;
    void CloseChoosers();
    // The open chooser's slot takes the skill of the list entry unless another slot holds it.
    void ChooseCandidate(int index);
    const std::vector<SkillCell>& GetCandidates(int list) const { return list == 1 ? m_AttackCells : m_BuffCells; }
    void BuildCandidateLists();
    int GetPetCommand() const { return m_PetCommand.GetSelected(); }
    void SetPetCommand(int option) { m_PetCommand.SetSelected(option); }
    const std::map<int, ButtonEntry>& GetButtons() const { return m_Buttons; }

private:
    void BuildControls();
    void RunButton(int id);
    void RenderGroupBox(int gx, int gy, int width, int height) const;
    static void RenderTooltip(uintptr_t window, uint32_t, uint32_t);

    std::map<int, ButtonEntry> m_Buttons;
    std::map<int, CheckEntry> m_Checks;
    std::map<int, ImageEntry> m_Images;
    std::map<int, TextEntry> m_Texts;
    VORN3B::CNewUIRadioGroupButton m_Tabs;
    CUITextInputBox m_NumberBoxes[MACRO_NUMBER_INPUTS];
    CUITextInputBox m_NameBox;
    VORN3B::COptionButtonGroup m_PetCommand;
    CMacroPickList m_PickList;
    std::vector<SkillCell> m_AttackCells;
    std::vector<SkillCell> m_BuffCells;
    int m_iSlots[MACRO_SKILL_SLOTS];
    uint8_t m_bChooser[MACRO_SKILL_SLOTS] = {};
    uint8_t m_bTooltip = 0;
    int m_iTooltipSkill = -1;
    int m_iTooltipX = 0, m_iTooltipY = 0;
    int m_iActiveList = -1;
    int m_iHighlight = -1;
    int m_iHuntingRange = 1;
    int m_iPickRange = 1;
    int m_iPage = 0;
    int m_iClassPage = 0;
    // The settings without a control: written back as opening found them, 0 after a reset.
    uint8_t m_bPartyNoAutoAnswer = 0, m_bPartyAutoAccept = 0, m_bSpareOption = 0;
    VORN3B::CWindowImageSet m_Pictures;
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
    // Shows each number box while its page is open; always true.
    bool Update() override;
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
    // The page's frame with its title tab.
    void RenderFrame(int x, int y, int width, int height, int tabWidth, int tabHeight) const;
    void RenderPage() const;

    // Base class 0 edits the party buff on page 7's controls, every other on page 6's.
    int PartyBuffCheck() const { return m_iBaseClass == 0 ? 2 : 1; }
    int PartyBuffBox() const { return m_iBaseClass == 0 ? 1 : 0; }

    CUITextInputBox m_NumberBoxes[MACRO_NUMBER_BOXES];
    CUISliderBar m_Sliders[MACRO_SLIDERS];
    VORN3B::CNewUICheckBox m_Checks[MACRO_SUB_CHECKS];
    VORN3B::COptionButtonGroup m_Options[MACRO_SUB_OPTIONS];
    // Close, reset and save.
    VORN3B::CNewUIButton m_Buttons[3];
    int m_iPage = 0;
    int m_iBaseClass = 0;
    int m_iTitleText = 0;
};

// The back, edges and bold title (a text number, 0 none) of the two settings windows, 190 x 429.
void RenderHelperWindowBack(int x, int y, int titleText);

// A hidden edit field draws nothing and takes no keys: an input box is shown exactly while its window
// and page are.
void ShowHelperInput(CUITextInputBox& box, bool shown);

// Prints into a 16-byte buffer: at most 15 characters and the terminator.
int FormatText16(char* buffer, const char* format, ...);

// Registers the two windows with the window system, which makes them with the game-scene windows.
void RegisterHelperWindows();
