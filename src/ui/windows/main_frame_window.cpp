// The bottom frame window's item hot keys.
#include "ui/windows/main_frame_window.h"

#include "assets/option_save.h"

void CNewUIItemHotKey::SetHotKey(int key, int type, int level) {
    if (key < 0 || key >= ITEM_HOT_KEYS) return;
    m_iTypes[key] = type;
    m_iLevels[key] = level;
}

void CNewUIMainFrameWindow::BindItemHotKey(int key, int type, int level) {
    SetItemHotKey(key, type, level);
    SaveOption();
}

CNewUIMainFrameWindow* GetNewUIMainFrameWindow() {
    static CNewUIMainFrameWindow s_Window;
    return &s_Window;
}
