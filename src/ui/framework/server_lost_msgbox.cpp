// The server-lost box, in the box manager over the game; the platform's box where there is none.
#include "ui/framework/server_lost_msgbox.h"

#include "assets/sound_effects.h"
#include "data/text_table.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/window.h"

using namespace VORN3B;

bool CServerLostMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OK)) return false;
    box->AddText(g_TextTable.GetText(SERVER_LOST_TEXT));
    box->AddMsgHandler(MSGBOX_MSG_OK, Ok);
    return true;
}

bool CServerLostMsgBoxLayout::Build() {
    if (SetLayout()) return true;
    platform::ShowMessageBox(g_TextTable.GetText(SERVER_LOST_TEXT), "", platform::MB_OK);
    EndRun();
    PlaySoundEffect(SERVER_LOST_BUTTON_SOUND);
    return true;
}

int CServerLostMsgBoxLayout::Ok(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    EndRun();
    return CloseMsgBoxWithSound(box);
}

// A lost connection ends the run as a failure.
void CServerLostMsgBoxLayout::EndRun() {
    if (platform::HasMainWindow())
        platform::DestroyMainWindow(platform::DESTROY_AFTER_FAILURE);
    else
        platform::SendMessage(platform::MSG_DESTROY, platform::DESTROY_AFTER_FAILURE, 0);
}
