// The in-game shop's window: its place in the window system's creation order.
#include "shop/in_game_shop.h"

#include "ui/framework/new_ui_system.h"

void RegisterInGameShopWindow() {
    RegisterNewUIWindowStep(59, 66, [](NewUIMainSceneWindows&, VORN3B::CNewUIManager* m,
                                       VORN3B::CNewUI3DRenderMng*) {
        return VORN3B::MakeNewUIWindow<CNewUIInGameShop>(m, 0, 0);
    });
}
