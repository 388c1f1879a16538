// The server-lost box. Shown modally by the platform; in headless runs its default answer, the one
// button, is taken at once.
#include "ui/framework/server_lost_msgbox.h"

#include "assets/sound_effects.h"
#include "data/text_table.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/window.h"

bool CServerLostMsgBoxLayout::Build() {
    platform::ShowMessageBox(g_TextTable.GetText(SERVER_LOST_TEXT), "", platform::MB_OK);
    OnButton();
    return true;
}

// A lost connection ends the run as a failure.
void CServerLostMsgBoxLayout::OnButton() {
    if (platform::HasMainWindow())
        platform::DestroyMainWindow(platform::DESTROY_AFTER_FAILURE);
    else
        platform::SendMessage(platform::MSG_DESTROY, platform::DESTROY_AFTER_FAILURE, 0);
    PlaySoundEffect(SERVER_LOST_BUTTON_SOUND);
}
