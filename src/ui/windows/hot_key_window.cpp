// The one item hot-key window of the game scene.
#include "ui/windows/hot_key_window.h"

#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/system_menu_msgbox.h"
#include "ui/framework/upcalls.h"

namespace {
constexpr int VK_ESCAPE = 27;
}

bool CNewUIHotKey::UpdateKeyEvent() {
    if (!IsKeyPressed(VK_ESCAPE) || !VORN3B::CNewUIMessageBoxMng::GetInstance()->IsEmpty()) return true;
    CLayoutHolder<VORN3B::CSystemMenuMsgBoxLayout> menu;
    OpenMsgBox(&menu);
    return false;
}

CNewUIHotKey* GetNewUIHotKey() {
    static CNewUIHotKey s_Window;
    return &s_Window;
}

void LockShortcuts() { GetNewUIHotKey()->SetLocked(true); }
