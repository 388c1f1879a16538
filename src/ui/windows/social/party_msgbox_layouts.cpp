// The party's message boxes: the invitation box and its answer, the password box of a party search join.
#include "ui/windows/social/party_msgbox_layouts.h"

#include "characters/character_table.h"
#include "data/object_records.h"
#include "data/party_list.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/party_info_window.h"

namespace {

// Fills the two boxes and turns the pressed button into a request. Each SetLayout creates its box,
// adds texts and registers handlers; these run later, on the button, and go through Answer or
// JoinWithPassword, which send first and close the box last. Answer prefers the key kept in the
// box, so the reply goes to the inviter shown there even if g_iPartyRequestKey has changed since;
// the global serves only when the box is of another type.
int Answer(VORN3B::CNewUIMessageBoxBase* box, bool accept) {
    const auto* common = dynamic_cast<VORN3B::CNewUICommonMessageBox*>(box);
    SendRequestPartyAnswer(accept, common ? common->GetRequesterKey() : g_iPartyRequestKey);
    return VORN3B::CloseMsgBoxWithSound(box);
}

int JoinWithPassword(VORN3B::CNewUIMessageBoxBase* box) {
    // Zeroed so that a box of another type yields an empty password; the join is requested even
    // then.
    char password[20] = {};
    if (auto* input = dynamic_cast<VORN3B::CNewUITextInputMsgBox*>(box)) input->GetInputText(password, sizeof password);
    if (CNewUIPartyInfoWindow* window = CNewUISystem::GetInstance()->GetNewUIPartyInfoWindow())
        window->RequestJoinParty(window->GetStoredLeaderName(), password, true);
    return VORN3B::CloseMsgBoxWithSound(box);
}

}  // namespace

void SendRequestPartyAnswer(bool accept, int key) {
    // Only the low 16 bits of the key travel: accepting key 0x1234 sends 1, 0x12, 0x34.
    SendByteRequest(0x41, {static_cast<uint8_t>(accept ? 1 : 0), static_cast<uint8_t>(key >> 8),
                           static_cast<uint8_t>(key)},
                    true);
}

bool CPartyMsgBoxLayout::SetLayout() {
    VORN3B::CNewUICommonMessageBox* box = GetMsgBox();
    if (!box || !box->CreateEmpty(VORN3B::MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    // The requester must be stored first, since the next line reads the name back from the box.
    box->SetRequester(g_iPartyRequestKey, g_Characters[FindCharacterByKey(g_iPartyRequestKey)].Name);
    box->AddText(box->GetRequesterName());
    box->AddText(g_TextTable.GetText(425));
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_OK,
                       [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return Answer(b, true); });
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_CANCEL,
                       [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return Answer(b, false); });
    return true;
}

bool CPartySearchJoinPasswordMsgBoxLayout::SetLayout() {
    VORN3B::CNewUITextInputMsgBox* box = GetMsgBox();
    if (!box || !box->Create(VORN3B::MSGBOX_COMMON_TYPE_OKCANCEL, 100, 12, 10, true)) return false;
    box->SetOption(TEXTBOX_DARK_BACKDROP);
    box->AddText(g_TextTable.GetText(3437));
    box->AddText(g_TextTable.GetText(3438));
    // Only OK gets a handler here, so this layout sends nothing on Cancel.
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_OK,
                       [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return JoinWithPassword(b); });
    return true;
}
