// The helper's list of item names to pick up: at most a fixed count, five rows shown, one selected.
#pragma once
#include <list>
#include <memory>
#include <string>

#include "ui/framework/new_ui_scroll_bar.h"

class CMacroPickList {
public:
    struct Row {
        std::string name;
        int x = 0;
        int y = 0;
    };

    void Create(int x, int y, int width, int height, int visibleRows, int maxCount);
    void Clear();
    // False only for a name the list holds already (case counts); a full list shows its notice and
    // answers true.
    bool AddName(const std::string& name);
    std::string GetName(int i) const;
    int GetCount() const { return static_cast<int>(m_Rows.size()); }
    bool IsFull() const { return GetCount() >= m_iMaxCount; }
    // The text of the refusal shown, 0 when the selected row went.
    int DeleteSelected();
    // The selected row's index, -1 for none.
    int GetSelectedIndex() const;
    void Select(int i);
    int GetScrollOffset() const;
    void UpdateMouseEvent();
    void Update();
    void Render();

private:
    std::unique_ptr<VORN3B::CNewUIScrollBar> m_pScrollBar;
    int m_iX = 0, m_iY = 0, m_iWidth = 0, m_iHeight = 0;
    int m_iVisibleRows = 0;
    int m_iMaxCount = 0;
    std::list<Row> m_Rows;
    Row* m_pSelected = nullptr;
};
