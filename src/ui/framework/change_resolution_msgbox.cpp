// The change-resolution box, in the box manager over the game; the platform's box where there is none.
#include "ui/framework/change_resolution_msgbox.h"

#include <string>

#include "assets/sound_effects.h"
#include "core/screen_size.h"
#include "platform/message_box.h"
#include "ui/framework/upcalls.h"

using namespace VORN3B;

namespace {
// Both ways of asking share these lines: one AddText each in the game's box, joined by a line
// break in the platform's.
const char* const kTooLarge = "This resolution is larger than your desktop!";
const char* const kKeepIt = "Do you want to keep it?";
}  // namespace

bool CChangeResolutionMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL, CHANGE_RESOLUTION_BOX_DEPTH)) return false;
    box->AddText(kTooLarge);
    box->AddText(kKeepIt);
    box->AddMsgHandler(MSGBOX_MSG_CANCEL, Cancel);
    return true;
}

// True on both paths; on the first it comes before the player has answered.
bool CChangeResolutionMsgBoxLayout::Build() {
    if (SetLayout()) return true;
    const std::string text = std::string(kTooLarge) + "\n" + kKeepIt;
    // Whatever the call returns other than OK counts as Cancel and restores the old resolution.
    if (platform::ShowMessageBox(text.c_str(), "", platform::MB_OKCANCEL) == platform::ID_OK)
        OnOk();
    else
        OnCancel();
    return true;
}

// Reads the previous resolution when the answer comes, not when the box opens, so that global must
// keep its value while the box is up.
int CChangeResolutionMsgBoxLayout::Cancel(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    SaveResolution(g_iPrevResolution);
    return CloseMsgBoxWithSound(box);
}

void CChangeResolutionMsgBoxLayout::OnOk() { PlaySoundEffect(CHANGE_RESOLUTION_BUTTON_SOUND); }

// Unlike Cancel it posts no close message, as there is no managed box to close.
void CChangeResolutionMsgBoxLayout::OnCancel() {
    SaveResolution(g_iPrevResolution);
    PlaySoundEffect(CHANGE_RESOLUTION_BUTTON_SOUND);
}
