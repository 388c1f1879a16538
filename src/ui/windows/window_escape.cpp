// Escape closes a shown window.
#include "ui/windows/window_escape.h"

#include "assets/sound_effects.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"

// Hides the window before the optional click sound and returns false on that path alone; a hidden
// window or an unpressed Escape returns true with nothing changed.
bool HideWindowOnEscape(int window, bool clickSound) {
    constexpr int kClickSound = 25;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (!ui->IsVisible(window) || !IsKeyPressed(platform::VK_ESCAPE)) return true;
    ui->Hide(window);
    if (clickSound) PlaySoundEffect(kClickSound);
    return false;
}
