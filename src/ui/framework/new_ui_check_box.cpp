// Check boxes and the option group over them.
#include "ui/framework/new_ui_check_box.h"

#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/key_state_table.h"

namespace VORN3B {

// A check box flips its own flag on a click, while the option group lays a single selection over
// several such boxes. The group's mouse pass turns a box that became checked into the selected
// index, and its Render writes that index back into every box's flag before drawing. The index is
// therefore what counts, and the flags follow it at the next Render.
CNewUICheckBox::CNewUICheckBox() : m_pFont(g_hFontNormal) {}

bool CNewUICheckBox::UpdateMouseEvent() {
    if (!IsMouseInRect(m_iX, m_iY, m_iWidth, m_iHeight) || !IsKeyReleased(1)) return false;
    m_bChecked = !m_bChecked;
    // True reports a flip in either direction; the caller reads IsChecked for the result.
    return true;
}

void CNewUICheckBox::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    const float sv = m_bChecked ? 0.0f : static_cast<float>(m_iHeight);
    for (int pass = 0; pass < 2; ++pass)
        RenderImageAt(m_iPicture, static_cast<float>(m_iX), static_cast<float>(m_iY), static_cast<float>(m_iWidth),
                      static_cast<float>(m_iHeight), 0, sv);
    RenderTextColored(m_Caption.c_str(), m_iX + m_iWidth + 1, m_iY + 4, 0, 0, m_pFont, m_dwCaptionColour,
                      m_dwCaptionBackColour, 1);
}

COptionButtonGroup::~COptionButtonGroup() {
    for (CNewUICheckBox* box : m_Boxes) delete box;
}

void COptionButtonGroup::CreateBoxes(int picture, int x, int y, int width, int height, int count) {
    m_iX = x;
    m_iY = y;
    m_iWidth = width;
    m_iHeight = height;
    // Boxes are appended and owned by the group; each stays at 0, 0 without a caption until
    // SetBoxText places it.
    for (int i = 0; i < count; ++i) {
        auto* box = new CNewUICheckBox();
        box->SetImage(picture);
        box->SetSize(width, height);
        m_Boxes.push_back(box);
    }
}

void COptionButtonGroup::SetBoxText(int index, int dx, int dy, const std::string& text) {
    CNewUICheckBox* box = GetBox(static_cast<uint8_t>(index));
    if (!box) return;
    box->SetPos(m_iX + dx, m_iY + dy);
    box->SetText(text);
}

bool COptionButtonGroup::UpdateMouseEvent() {
    // Clicking the selected box unchecks it, which leaves the index alone, and the next Render
    // checks it again.
    for (size_t i = 0; i < m_Boxes.size(); ++i)
        if (m_Boxes[i]->UpdateMouseEvent() && m_Boxes[i]->IsChecked()) m_iSelected = static_cast<int>(i);
    return true;
}

bool COptionButtonGroup::Render() {
    for (size_t i = 0; i < m_Boxes.size(); ++i) {
        // An index that matches no box, such as -1, draws them all unchecked.
        m_Boxes[i]->SetChecked(static_cast<int>(i) == m_iSelected);
        m_Boxes[i]->Render();
    }
    return true;
}

}  // namespace VORN3B
