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

void CServerLostMsgBoxLayout::OnButton() {
    if (platform::HasMainWindow())
        platform::DestroyMainWindow();
    else
        platform::SendMessage(platform::MSG_DESTROY, 0, 0);
    PlaySoundEffect(SERVER_LOST_BUTTON_SOUND);
}
