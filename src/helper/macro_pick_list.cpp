// The helper's pick-up name list: adding, deleting, scrolling and drawing its rows.
#include "helper/macro_pick_list.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "core/mouse_state.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/key_state_table.h"

namespace {
constexpr int kRowHeight = 12;
constexpr int kFullText = 3570;
constexpr int kEmptyListText = 3571;
constexpr int kNoSelectionText = 3572;
}  // namespace

void CMacroPickList::Create(int x, int y, int width, int height, int visibleRows, int maxCount) {
    m_iX = x;
    m_iY = y;
    m_iWidth = width;
    m_iHeight = height;
    m_iVisibleRows = visibleRows;
    m_iMaxCount = maxCount;
    m_pSelected = nullptr;
    m_pScrollBar = std::make_unique<VORN3B::CNewUIScrollBar>();
    // The bar takes the last 10 pixels of the width, which is why the row and wheel tests use
    // m_iWidth - 10.
    m_pScrollBar->Create(x + width - 10, y + 4, height - 5);
    m_pScrollBar->SetPercent(0.0f);
}

void CMacroPickList::Clear() {
    m_Rows.clear();
    m_pSelected = nullptr;
}

bool CMacroPickList::AddName(const std::string& name) {
    // Duplicates are looked for before the count, so a name already held answers false even when
    // the list is full.
    for (const Row& row : m_Rows)
        if (row.name == name) return false;
    if (!IsFull()) {
        // This place is provisional: Update works out x and y again for every row from the scroll
        // offset.
        m_Rows.push_back({name, m_iX + 10, m_iY + kRowHeight * GetCount()});
        return true;
    }
    char text[256];
    std::snprintf(text, sizeof text, "%s", FormatTextNumber(g_TextTable.GetText(kFullText), m_iMaxCount).c_str());
    VORN3B::CreateOkMessageBox(text);
    return true;
}

std::string CMacroPickList::GetName(int i) const {
    if (i < 0 || i >= GetCount()) return std::string();
    return std::next(m_Rows.begin(), i)->name;
}

// Rows are compared by address, not by name. A std::list keeps its elements in place while others
// come and go, so m_pSelected stays good until its own row is erased or the list is cleared.
int CMacroPickList::GetSelectedIndex() const {
    int i = 0;
    for (const Row& row : m_Rows) {
        if (&row == m_pSelected) return i;
        ++i;
    }
    return -1;
}

void CMacroPickList::Select(int i) {
    m_pSelected = i >= 0 && i < GetCount() ? &*std::next(m_Rows.begin(), i) : nullptr;
}

int CMacroPickList::DeleteSelected() {
    int refusal = 0;
    if (m_Rows.empty()) refusal = kEmptyListText;
    else if (!m_pSelected) refusal = kNoSelectionText;
    if (refusal) {
        VORN3B::CreateOkMessageBox(g_TextTable.GetText(refusal));
        return refusal;
    }
    // The index is taken before the erase, because afterwards m_pSelected points at a row that is
    // gone until Select replaces it. The row above becomes selected: deleting row 3 selects row 2,
    // deleting row 0 calls Select(-1) and leaves none.
    const int i = GetSelectedIndex();
    m_Rows.erase(std::next(m_Rows.begin(), i));
    Select(i - 1);
    return 0;
}

int CMacroPickList::GetScrollOffset() const {
    if (GetCount() <= m_iVisibleRows || !m_pScrollBar) return 0;
    // With 12 rows, 5 of them shown, 7 can be scrolled past: a bar at 0.5 gives 3.5, cut to 3, and
    // a bar at 1.0 gives 7.
    return static_cast<int>((GetCount() - m_iVisibleRows) * m_pScrollBar->GetPercent());
}

void CMacroPickList::Update() {
    if (GetCount() > m_iVisibleRows && m_pScrollBar) m_pScrollBar->Update();
    const int offset = GetScrollOffset();
    int k = 0;
    for (Row& row : m_Rows) {
        row.x = m_iX + 10;
        // With an offset of 3, row 3 stands at m_iY + 12. The rows before it get places further
        // up, and UpdateMouseEvent and Render skip them.
        row.y = m_iY + kRowHeight * (k - offset + 1);
        ++k;
    }
}

void CMacroPickList::UpdateMouseEvent() {
    const int offset = GetScrollOffset();
    if (IsKeyPressed(1)) {
        auto it = m_Rows.begin();
        std::advance(it, std::min(offset, GetCount()));
        for (int shown = 0; it != m_Rows.end() && shown < m_iVisibleRows; ++it, ++shown) {
            if (IsMouseInRect(it->x, it->y, m_iWidth - 10, kRowHeight)) {
                m_pSelected = &*it;
                break;
            }
        }
    }
    if (m_pScrollBar && IsMouseInRect(m_iX, m_iY, m_iWidth - 10, m_iHeight) && g_iMouseWheel != 0) {
        // Turning the wheel up moves the bar back by a tenth. The wheel value is then zeroed so
        // that no later reader acts on the same turn.
        const float step = g_iMouseWheel > 0 ? -0.1f : 0.1f;
        m_pScrollBar->SetPercent(std::clamp(m_pScrollBar->GetPercent() + step, 0.0f, 1.0f));
        g_iMouseWheel = 0;
    }
    if (GetCount() > m_iVisibleRows && m_pScrollBar) m_pScrollBar->UpdateMouseEvent();
}

void CMacroPickList::Render() {
    CUIRenderText* r = CUIRenderText::GetInstance();
    // The text renderer is shared, so the background colour found here is put back after the rows.
    const uint32_t previous = r->GetBgColor();
    auto it = m_Rows.begin();
    std::advance(it, std::min(GetScrollOffset(), GetCount()));
    for (int shown = 0; it != m_Rows.end() && shown < m_iVisibleRows; ++it, ++shown) {
        if (&*it == m_pSelected) r->SetBgColorRGBA(255, 255, 0, 128);
        else r->SetBgColor(0);
        r->RenderText(it->x, it->y, it->name.c_str(), m_iWidth - 20, 0, 0, nullptr);
    }
    r->SetBgColor(previous);
    if (GetCount() > m_iVisibleRows && m_pScrollBar) m_pScrollBar->Render();
}
