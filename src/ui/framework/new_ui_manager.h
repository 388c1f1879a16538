// The registry of the game-scene windows by interface id, and its mouse, key, update and render passes.
#pragma once
#include <map>
#include <vector>

#include "ui/framework/new_ui_base.h"

namespace VORN3B {

// Holds window pointers only: the window owner makes and deletes the windows.
class CNewUIManager {
public:
    CNewUIManager() = default;
    ~CNewUIManager() { RemoveAllUIObjs(); }
    CNewUIManager(const CNewUIManager&) = delete;
    CNewUIManager& operator=(const CNewUIManager&) = delete;

    // An id already registered keeps its first window.
    void AddUIObj(int id, CNewUIObj* window);
    // The window's first id (in id order) and its first place in the pass order; nothing when unknown.
    void RemoveUIObj(CNewUIObj* window);
    void RemoveAllUIObjs();
    CNewUIObj* FindUIObj(int id) const;
    bool IsRegistered(const CNewUIObj* window) const;

    // Flags alone, no opening or closing steps; unknown ids are ignored (and not visible).
    bool IsVisible(int id) const;
    void Show(int id, bool visible);
    void Enable(int id, bool enabled);
    void ShowAll(bool visible);

    // The window that took the mouse in the last mouse pass, or null.
    CNewUIObj* GetActiveMouseUIObj() const { return m_pActiveMouseUIObj; }
    void ClearActiveMouseUIObj() { m_pActiveMouseUIObj = nullptr; }

    // Visible windows from the top layer down until one takes the mouse.
    bool UpdateMouseEvent();
    // Enabled windows whose focus window has the keyboard, highest key order first, until one takes the keys.
    bool UpdateKeyEvent();
    // Enabled windows from the bottom layer up until one answers false.
    bool Update();
    // Visible windows from the bottom layer up.
    bool Render();

    // The windows in their current pass order.
    const std::vector<CNewUIObj*>& GetWindows() const { return m_Windows; }

private:
    void SortByDepth(bool descending);
    void SortByKeyOrder();
    int IndexOf(const CNewUIObj* window) const;

    std::vector<CNewUIObj*> m_Windows;
    std::map<int, CNewUIObj*> m_Ids;
    CNewUIObj* m_pActiveMouseUIObj = nullptr;
};

}  // namespace VORN3B
