// The registry of the game-scene windows by interface id, and its mouse, key, update and render passes.
#include "ui/framework/new_ui_manager.h"

#include <algorithm>

#include "platform/edit_field.h"
#include "platform/reach_log.h"

namespace VORN3B {

void CNewUIManager::AddUIObj(int id, CNewUIObj* window) {
    if (!window || m_Ids.count(id)) return;
    m_Windows.push_back(window);
    m_Ids[id] = window;
}

void CNewUIManager::RemoveUIObj(CNewUIObj* window) {
    for (auto it = m_Ids.begin(); it != m_Ids.end(); ++it) {
        if (it->second == window) {
            m_Ids.erase(it);
            break;
        }
    }
    auto at = std::find(m_Windows.begin(), m_Windows.end(), window);
    if (at != m_Windows.end()) m_Windows.erase(at);
    // A released window is no longer the one that used the mouse.
    if (m_pActiveMouseUIObj == window && !IsRegistered(window)) m_pActiveMouseUIObj = nullptr;
}

void CNewUIManager::RemoveAllUIObjs() {
    m_Windows.clear();
    m_Ids.clear();
    m_pActiveMouseUIObj = nullptr;
}

CNewUIObj* CNewUIManager::FindUIObj(int id) const {
    auto it = m_Ids.find(id);
    return it == m_Ids.end() ? nullptr : it->second;
}

bool CNewUIManager::IsRegistered(const CNewUIObj* window) const { return IndexOf(window) >= 0; }

int CNewUIManager::IndexOf(const CNewUIObj* window) const {
    for (size_t i = 0; i < m_Windows.size(); ++i)
        if (m_Windows[i] == window) return static_cast<int>(i);
    return -1;
}

bool CNewUIManager::IsVisible(int id) const {
    CNewUIObj* w = FindUIObj(id);
    return w && w->IsVisible();
}

void CNewUIManager::Show(int id, bool visible) {
    if (CNewUIObj* w = FindUIObj(id)) w->Show(visible);
}

void CNewUIManager::Enable(int id, bool enabled) {
    if (CNewUIObj* w = FindUIObj(id)) w->Enable(enabled);
}

void CNewUIManager::ShowAll(bool visible) {
    for (auto& [id, w] : m_Ids) w->Show(visible);
}

// Stable, so windows of equal keys keep one order from tick to tick.
void CNewUIManager::SortByDepth(bool descending) {
    std::stable_sort(m_Windows.begin(), m_Windows.end(), [descending](CNewUIObj* a, CNewUIObj* b) {
        return descending ? a->GetLayerDepth() > b->GetLayerDepth() : a->GetLayerDepth() < b->GetLayerDepth();
    });
}

void CNewUIManager::SortByKeyOrder() {
    std::stable_sort(m_Windows.begin(), m_Windows.end(),
                     [](CNewUIObj* a, CNewUIObj* b) { return a->GetKeyEventOrder() > b->GetKeyEventOrder(); });
}

bool CNewUIManager::UpdateMouseEvent() {
    m_pActiveMouseUIObj = nullptr;
    SortByDepth(true);
    for (size_t i = 0; i < m_Windows.size(); ++i) {
        CNewUIObj* w = m_Windows[i];
        if (!w->IsVisible()) continue;
        const bool passOn = w->UpdateMouseEvent();
        // The handler may have registered or released windows, itself included: the window can only
        // have moved towards the front, so its place is searched from where it was.
        int at = -1;
        for (size_t j = std::min(i + 1, m_Windows.size()); j-- > 0;) {
            if (m_Windows[j] == w) {
                at = static_cast<int>(j);
                break;
            }
        }
        if (at < 0) at = IndexOf(w);
        if (at < 0) return true;
        i = static_cast<size_t>(at);
        if (!passOn) {
            m_pActiveMouseUIObj = w;
            return false;
        }
    }
    return true;
}

// The key, update and render passes walk a copy of the order and skip windows that a call before them
// released, so a window may open or close others (a box's camera, say) from inside a pass.
bool CNewUIManager::UpdateKeyEvent() {
    SortByKeyOrder();
    const std::vector<CNewUIObj*> order = m_Windows;
    platform::EditField* focus = platform::GetFocusEditField();
    for (CNewUIObj* w : order) {
        if (!IsRegistered(w) || !w->IsEnabled() || w->GetFocusWindow() != focus) continue;
        if (!w->UpdateKeyEvent()) return false;
    }
    return true;
}

bool CNewUIManager::Update() {
    SortByDepth(false);
    const std::vector<CNewUIObj*> order = m_Windows;
    for (CNewUIObj* w : order) {
        if (!IsRegistered(w) || !w->IsEnabled()) continue;
        if (!w->Update()) return false;
    }
    return true;
}

bool CNewUIManager::Render() {
    SortByDepth(false);
    const std::vector<CNewUIObj*> order = m_Windows;
    for (CNewUIObj* w : order)
        if (IsRegistered(w) && w->IsVisible()) w->Render();
    if (platform::ReachLogOn())
        for (const auto& [id, w] : m_Ids)
            if (w->IsVisible()) platform::NoteReach("window", id);
    return true;
}

}  // namespace VORN3B
