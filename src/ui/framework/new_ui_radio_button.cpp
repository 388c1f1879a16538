// Radio buttons and their group: on and off states from presses, captions, pictures.
#include "ui/framework/new_ui_radio_button.h"

#include "core/screen_size.h"
#include "ui/classic/interface_drawing.h"

namespace VORN3B {

namespace {
// Draws buttons that are on (state 1) or off (state 0) and lets a group switch them so that one is
// on. Each button maps a state to a picture, row and colour; SetState copies that entry into the
// fields Render draws, so edits to the map show only after the next SetState. In a tick the group
// offers the mouse to its buttons in order, and the first one turned on goes through SelectButton,
// which switches the others off. CreateButtons puts only a button that starts on through SetState,
// so SelectButton has to follow it to give the others their picture.
const uint32_t kCaptionOff = MakeColorRGBA(181, 181, 181, 255);
}

CNewUIRadioButton::CNewUIRadioButton() : m_dwCaptionColour(kCaptionOff), m_pFont(g_hFontNormal) {}

void CNewUIRadioButton::RegisterImageState(int state, int picture, int row) {
    ButtonStateImage image;
    image.picture = picture;
    image.row = row;
    // Replaces the whole entry, so a colour stored earlier for this state is not kept.
    m_StateImages[state] = image;
}

void CNewUIRadioButton::SetImage(int picture, bool on, bool pressShift) {
    m_bPressShift = pressShift;
    RegisterImageState(0, picture, 0);
    RegisterImageState(1, picture, 1);
    if (on) SetState(1);
}

void CNewUIRadioButton::SetState(int state) {
    m_iState = state;
    auto it = m_StateImages.find(state);
    // A state without an entry still becomes the current state, but the button keeps the picture
    // it last had.
    if (it != m_StateImages.end()) {
        m_iPicture = it->second.picture;
        m_iRow = it->second.row;
        m_dwPictureColour = it->second.colour;
    }
    // Overwrites a colour given by SetCaptionColor. While the caption is empty the colour stays,
    // so a caption set after the state is drawn in the earlier colour until the next SetState.
    if (!m_Caption.empty()) m_dwCaptionColour = state != 0 ? 0xFFFFFFFFu : kCaptionOff;
}

void CNewUIRadioButton::SetStateRow(int state, int row) {
    auto it = m_StateImages.find(state);
    if (it != m_StateImages.end()) it->second.row = row;
}

void CNewUIRadioButton::SetStateImage(int picture, int state, int row) {
    auto it = m_StateImages.find(state);
    if (it == m_StateImages.end()) return;
    it->second.picture = picture;
    it->second.row = row;
}

bool CNewUIRadioButton::UpdateMouseEvent(bool keepOn) {
    if (m_bLocked) return false;
    // Leaving before the toggle is what stops a second press from turning an on button off.
    if (keepOn && m_iState == 1) return false;
    const int before = m_iState;
    const bool turnedOn = UpdateMouseToggle();
    // The picture, row and caption colour follow the state only through SetState, so it runs again
    // when the toggle changed the number.
    if (m_iState != before) SetState(m_iState);
    return turnedOn;
}

bool CNewUIRadioButton::Render() {
    // The rows lie one below another in the picture, each as tall as the button: at height 22, row
    // 1 starts at 22.
    if (!m_StateImages.empty() && m_iPicture != TEXTURE_FAILED_PICTURE)
        RenderImageColored(m_iPicture, static_cast<float>(m_iX), static_cast<float>(m_iY), static_cast<float>(m_iWidth),
                           static_cast<float>(m_iHeight), 0, static_cast<float>(m_iRow * m_iHeight), m_dwPictureColour);
    if (!m_Caption.empty()) {
        float w = 0, h = 0;
        GetVirtualTextExtent(m_pFont, m_Caption, &w, &h);
        const int shift = m_bPressShift && m_iState == 1 ? 1 : 0;
        // Centres the text in the button: x 100, width 60 and a text 20 wide give 100 + 30 - 10 =
        // 120, or 121 when the on state shifts it.
        RenderTextColored(m_Caption.c_str(), static_cast<int>(m_iX + m_iWidth / 2.0f - w / 2.0f) + shift,
                          static_cast<int>(m_iY + m_iHeight / 2.0f - h / 2.0f) + shift, m_iWidth, 0, m_pFont,
                          m_dwCaptionColour, m_dwCaptionBackColour, 1);
    }
    return true;
}

void CNewUIRadioGroupButton::CreateButtons(int count, int picture, bool pressShift) {
    for (int i = 0; i < count; ++i) {
        auto* button = new CNewUIRadioButton();
        // The list is empty only before the first push_back, so the first button alone starts on,
        // matching the selected index 0.
        button->SetImage(picture, m_Buttons.empty(), pressShift);
        m_Buttons.push_back(button);
    }
    m_iSelected = 0;
}

void CNewUIRadioGroupButton::SetButtonsPos(bool horizontal, int x, int y, int width, int height, int spacing) {
    m_iSpacing = spacing;
    for (size_t i = 0; i < m_Buttons.size(); ++i) {
        const int step = static_cast<int>(i);
        if (horizontal) m_Buttons[i]->SetRect(x + (width + spacing) * step, y, width, height);
        else m_Buttons[i]->SetRect(x, y + (height + spacing) * step, width, height);
    }
}

void CNewUIRadioGroupButton::SetButtonTexts(const std::vector<std::string>& texts) {
    for (size_t i = 0; i < m_Buttons.size() && i < texts.size(); ++i) m_Buttons[i]->SetCaption(texts[i]);
}

void CNewUIRadioGroupButton::SelectButton(int index) {
    // An index out of range turns every button off but leaves m_iSelected at the last valid
    // choice.
    if (index >= 0 && index < static_cast<int>(m_Buttons.size())) m_iSelected = index;
    for (size_t i = 0; i < m_Buttons.size(); ++i) m_Buttons[i]->SetState(static_cast<int>(i) == index ? 1 : 0);
}

void CNewUIRadioGroupButton::SetFont(platform::Font* font) {
    for (CNewUIRadioButton* b : m_Buttons) b->SetFont(font);
}

void CNewUIRadioGroupButton::SetStateRowAll(int state, int row) {
    for (CNewUIRadioButton* b : m_Buttons) b->SetStateRow(state, row);
}

void CNewUIRadioGroupButton::SetImageOf(int index, int picture, int state, int row) {
    if (CNewUIRadioButton* b = GetButton(index)) b->SetStateImage(picture, state, row);
}

void CNewUIRadioGroupButton::GetButtonPos(int index, int* x, int* y) const {
    const CNewUIRadioButton* b = GetButton(index);
    *x = b ? b->GetX() : 0;
    *y = b ? b->GetY() : 0;
}

// The group owns its buttons, those handed to AddButton included, so they must come from new and
// not be deleted elsewhere.
void CNewUIRadioGroupButton::DeleteButtons() {
    while (!m_Buttons.empty()) {
        delete m_Buttons.back();
        m_Buttons.pop_back();
    }
}

int CNewUIRadioGroupButton::UpdateMouseEvent() {
    for (size_t i = 0; i < m_Buttons.size(); ++i) {
        // Buttons after the one turned on get no mouse update in this tick.
        if (m_Buttons[i]->UpdateMouseEvent(true)) {
            SelectButton(static_cast<int>(i));
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool CNewUIRadioGroupButton::Render() {
    for (CNewUIRadioButton* b : m_Buttons) b->Render();
    return true;
}

}  // namespace VORN3B
