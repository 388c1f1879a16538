// The one item hot-key window of the game scene.
#include "ui/windows/hot_key_window.h"

#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/system_menu_msgbox.h"
#include "ui/framework/upcalls.h"

namespace {
constexpr int VK_ESCAPE = 27;

template <size_t N>
bool AnyVisible(const int (&ids)[N]) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    for (int id : ids)
        if (ui->IsVisible(id)) return true;
    return false;
}
}  // namespace

bool CNewUIHotKey::IsNoNpcWindowOpen() {
    static const int kNpcWindows[] = {5,  19, 20, 21, 22, 23, 24, 25, 26, 29, 30, 58,
                                      59, 60, 61, 62, 63, 67, 69, 70, 71, 74, 76};
    return !AnyVisible(kNpcWindows);
}

bool CNewUIHotKey::IsItemExchangeWindowOpen() {
    static const int kExchangeWindows[] = {7, 8, 9, 12, 14, 15};
    return AnyVisible(kExchangeWindows);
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
