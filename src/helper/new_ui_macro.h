// The auto-play helper's settings windows, interfaces 80 and 81 (least form: their number and name boxes).
#pragma once
#include "ui/framework/new_ui_empty_window.h"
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

private:
    CUITextInputBox m_NumberBoxes[MACRO_NUMBER_BOXES];
    CUITextInputBox m_NameBox;
};

class CNewUIMacroSub : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 81; }
    float GetLayerDepth() override { return 2.3f; }
    CNewUIMacroSub();
    // Both number boxes back at 30 x 14 after a change of resolution.
    void ResetInputSizes();
    CUITextInputBox& GetNumberBox(int i) { return m_NumberBoxes[i]; }
    // The sliders follow the window: 33 in from its left edge.
    void SetPos(int x, int y) override;
    bool Render() override;
    bool UpdateMouseEvent() override;
    // Slider 0 to 3; other numbers read 0 and write nothing.
    int GetSliderValue(int slider) const;
    void SetSliderValue(int slider, int value);
    const CUISliderBar& GetSlider(int slider) const { return m_Sliders[slider]; }

private:
    CUITextInputBox m_NumberBoxes[MACRO_NUMBER_BOXES];
    CUISliderBar m_Sliders[MACRO_SLIDERS];
};

// Registers the two windows with the window system, which makes them with the game-scene windows.
void RegisterHelperWindows();
