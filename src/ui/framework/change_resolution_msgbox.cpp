// The change-resolution box; shown modally by the platform, in headless runs answered with OK.
#include "ui/framework/change_resolution_msgbox.h"

#include "assets/sound_effects.h"
#include "core/screen_size.h"
#include "platform/message_box.h"
#include "ui/framework/message_box_mng.h"
#include "ui/framework/upcalls.h"

bool CChangeResolutionMsgBoxLayout::Build() {
    const int answer = CNewUIMessageBoxMng::GetInstance()->ShowModalBox(
        "This resolution is larger than your desktop!\nDo you want to keep it?", "",
        platform::MB_OKCANCEL);
    if (answer == platform::ID_OK)
        OnOk();
    else
        OnCancel();
    return true;
}

void CChangeResolutionMsgBoxLayout::OnOk() { PlaySoundEffect(CHANGE_RESOLUTION_BUTTON_SOUND); }

void CChangeResolutionMsgBoxLayout::OnCancel() {
    SaveResolution(g_iPrevResolution);
    PlaySoundEffect(CHANGE_RESOLUTION_BUTTON_SOUND);
}
