// The one item hot-key window of the game scene.
#include "ui/windows/hot_key_window.h"

CNewUIHotKey* GetNewUIHotKey() {
    static CNewUIHotKey s_Window;
    return &s_Window;
}
