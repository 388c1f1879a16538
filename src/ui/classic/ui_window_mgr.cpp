// The friend system's window manager and its framed window (least form).
#include "ui/classic/ui_window_mgr.h"

#include <algorithm>
#include <cstdint>

#include "platform/gl_api.h"

int g_iModalWindowId = 0;

void CUIBaseWindow::Init(const char* title, int /*param*/) { m_Title = title ? title : ""; }

CUIWindowMgr::~CUIWindowMgr() { RemoveAllWindows(); }

int CUIWindowMgr::AddWindow(int type, int x, int y, const char* title, int param, int /*flags*/) {
    const bool modal = type == 4 || type == 5 || type == 8;
    if (type < 0 || type > 10) return 0;
    if ((modal || type == 7) && g_iModalWindowId != 0) return 0;
    CUIBaseWindow* window = new CUIBaseWindow();
    const int id = window->GetControlId();
    if (modal) g_iModalWindowId = id;
    window->Init(title, param);
    window->SetPosition(x == -1 ? 0 : x, y == -1 ? 332 : y);
    m_mapWindows[id] = window;
    m_listZOrder.push_back(id);
    return id;
}

void CUIWindowMgr::RemoveWindow(int id) {
    auto it = m_mapWindows.find(id);
    if (it == m_mapWindows.end()) return;
    delete it->second;
    m_mapWindows.erase(it);
    m_listZOrder.remove(id);
    if (g_iModalWindowId == id) g_iModalWindowId = 0;
}

void CUIWindowMgr::RemoveAllWindows() {
    for (auto& w : m_mapWindows) delete w.second;
    m_mapWindows.clear();
    m_listZOrder.clear();
    g_iModalWindowId = 0;
}

CUIBaseWindow* CUIWindowMgr::GetWindow(int id) {
    auto it = m_mapWindows.find(id);
    if (it != m_mapWindows.end()) return it->second;
    auto page = m_mapPageWindows.find(id);
    return page != m_mapPageWindows.end() ? page->second : nullptr;
}

bool CUIWindowMgr::IsWindow(int id) const { return m_mapWindows.count(id) != 0 || m_mapPageWindows.count(id) != 0; }

void CUIWindowMgr::AddPageWindow(CUIBaseWindow* window) {
    if (window) m_mapPageWindows[window->GetControlId()] = window;
}

void CUIWindowMgr::RemovePageWindow(int id) { m_mapPageWindows.erase(id); }

int CUIWindowMgr::GetTopWindowId() const { return m_listZOrder.empty() ? 0 : m_listZOrder.back(); }

void CUIWindowMgr::SendUIMessage(int windowId, int messageId, int param, void* data) {
    if (CUIBaseWindow* window = GetWindow(windowId)) window->PostUIMessage(messageId, param, data);
}

void CUIWindowMgr::Update() {
    if (g_iModalWindowId != 0 && !m_mapWindows.count(g_iModalWindowId)) g_iModalWindowId = 0;
    // Top window first: it takes the mouse before the ones below it. Minimized and hidden windows rest.
    std::list<int> order = m_listZOrder;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto w = m_mapWindows.find(*it);
        if (w == m_mapWindows.end()) continue;
        const int state = w->second->GetState();
        if (state != UI_STATE_HIDDEN && state != 5) w->second->Update(0);
    }
    while (HasUIMessage()) {
        FetchUIMessage();
        const int id = GetMessageParam();
        auto w = m_mapWindows.find(id);
        if (GetMessageId() != UI_MSG_ACTIVATE_WINDOW || w == m_mapWindows.end()) continue;
        if (w->second->GetState() == UI_STATE_HIDDEN) w->second->SetState(0);
        if (GetTopWindowId() != id) {
            m_listZOrder.remove(id);
            m_listZOrder.push_back(id);
            w->second->PostUIMessage(UI_MSG_WINDOW_ACTIVATED, 0, nullptr);
        }
    }
    m_bRendered = false;
}

void CUIWindowMgr::Render() {
    for (int id : m_listZOrder) {
        auto w = m_mapWindows.find(id);
        if (w == m_mapWindows.end()) continue;
        const int state = w->second->GetState();
        if (state != UI_STATE_HIDDEN && state != 5) w->second->Render();
    }
    m_bRendered = true;
}

void SetWindowColor(int entry, float alphaFactor) {
    // Entries 0, 2 and 7 are the frame, line and shadow colours; the others were drawn at random.
    static const uint8_t kPalette[14][3] = {
        {146, 134, 121}, {115, 152, 163}, {106, 97, 88},  {41, 148, 135}, {89, 116, 202},
        {150, 49, 114},  {159, 90, 188},  {0, 0, 0},      {154, 57, 209}, {211, 63, 132},
        {83, 219, 227},  {61, 54, 134},   {53, 118, 58},  {81, 74, 165},
    };
    const int i = std::max(0, std::min(entry, 13));
    const int alpha = std::max(0, std::min(static_cast<int>(255 * alphaFactor), 255));
    gl.Color4ub(kPalette[i][0], kPalette[i][1], kPalette[i][2], static_cast<GLubyte>(alpha));
}

void CUIBaseWindow::SetInputText(const char* text) {
    m_InputText = text ? text : "";
    m_bInputFocus = true;
}

void SetWindowInputText(CUIBaseWindow* window, const char* text) {
    if (window) window->SetInputText(text);
}
