// Radio buttons and the group that keeps one of its buttons on (tabs and exclusive choices).
#pragma once
#include <map>
#include <string>
#include <vector>

#include "ui/framework/new_ui_button.h"

namespace VORN3B {

// The id the texture registry answers for a picture that failed to load: drawn as nothing.
constexpr int TEXTURE_FAILED_PICTURE = 30000;

class CNewUIRadioButton : public CNewUIBaseButton {
public:
    CNewUIRadioButton();
    void SetImage(int picture, bool on, bool pressShift);
    void SetRect(int x, int y, int width, int height) {
        SetPos(x, y);
        SetSize(width, height);
    }
    // The state with its picture, row and colour; a caption turns white when on, grey when off.
    void SetState(int state);
    void SetStateRow(int state, int row);
    void SetStateImage(int picture, int state, int row);
    void RegisterImageState(int state, int picture, int row);
    void ClearImageStates() { m_StateImages.clear(); }
    void SetCaption(const std::string& text) { m_Caption = text; }
    void SetCaptionColor(uint32_t colour) { m_dwCaptionColour = colour; }
    void SetFont(platform::Font* font) { m_pFont = font; }
    // True when the mouse turned the button on; with keepOn an on button stays on.
    bool UpdateMouseEvent(bool keepOn);
    bool Render();

    const std::string& GetCaption() const { return m_Caption; }
    uint32_t GetCaptionColor() const { return m_dwCaptionColour; }
    int GetRow() const { return m_iRow; }

private:
    std::map<int, ButtonStateImage> m_StateImages;
    std::string m_Caption;
    uint32_t m_dwCaptionColour;
    uint32_t m_dwCaptionBackColour = 0;
    int m_iPicture = 0;
    int m_iRow = 0;
    uint32_t m_dwPictureColour = 0xFFFFFFFFu;
    platform::Font* m_pFont;
    bool m_bPressShift = false;
};

class CNewUIRadioGroupButton {
public:
    virtual ~CNewUIRadioGroupButton() { DeleteButtons(); }
    void CreateButtons(int count, int picture, bool pressShift);
    void SetButtonsPos(bool horizontal, int x, int y, int width, int height, int spacing);
    // Captions in order; stops at the end of either list.
    void SetButtonTexts(const std::vector<std::string>& texts);
    void SelectButton(int index);
    void SetFont(platform::Font* font);
    void SetStateRowAll(int state, int row);
    void SetImageOf(int index, int picture, int state, int row);
    // (0, 0) when there is no such button.
    void GetButtonPos(int index, int* x, int* y) const;
    void AddButton(CNewUIRadioButton* button) { m_Buttons.push_back(button); }
    void DeleteButtons();
    // The index turned on in this tick, or -1.
    int UpdateMouseEvent();
    bool Render();

    int GetSelectedIndex() const { return m_iSelected; }
    CNewUIRadioButton* GetButton(int index) const {
        return index >= 0 && index < static_cast<int>(m_Buttons.size()) ? m_Buttons[index] : nullptr;
    }

private:
    std::vector<CNewUIRadioButton*> m_Buttons;
    int m_iSelected = 0;
    int m_iSpacing = 1;
};

}  // namespace VORN3B
