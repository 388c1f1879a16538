// The yes-or-no boxes of the seasonal events.
#include "ui/framework/event_msgbox_layouts.h"

#include "data/items/mix_recipes.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "ui/framework/new_ui_system.h"

namespace VORN3B {

// Lays out the event boxes on the common message box and ties each OK to what it sends or opens. A
// layout's SetLayout gets its box, creates it empty, adds the text and then binds the OK handler;
// a missing box or a failed creation returns false before anything is added. The handlers capture
// nothing and receive the box as their parameter.
bool LayOutEventAnswerBox(CNewUICommonMessageBox* box, int text, MsgBoxCallback onOk) {
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    if (text) box->AddText(g_TextTable.GetText(text));
    box->AddMsgHandler(MSGBOX_MSG_OK, onOk);
    return true;
}

int AnswerEventBox(CNewUIMessageBoxBase* box, uint8_t answer) {
    SendByteRequest(0xD0, {answer});
    return CloseMsgBoxWithSound(box);
}

bool CVedoziTournamentMsgBoxLayout::SetLayout() {
    return LayOutEventAnswerBox(GetMsgBox(), 3196, [](CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
        SendByteRequest(0xF3, {0x77, 0x01});
        return CloseMsgBoxWithSound(box);
    });
}

bool CVezivodeMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OK, 3.0f)) return false;
    box->AddText(g_TextTable.GetText(2223), 0xFF0000FFu, true);
    // A line holding one space keeps a gap between the two coloured texts.
    box->AddText(" ");
    box->AddText(g_TextTable.GetText(2224), 0xFF67BFDFu, true);
    box->AddMsgHandler(MSGBOX_MSG_OK, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        constexpr int kWingMix = 5, kMixWindow = 9;
        // The type is set before the window is shown, so the window already finds the chosen
        // combination when it opens.
        g_MixRecipeMgr.SetMixType(kWingMix);
        CNewUISystem::GetInstance()->Show(kMixWindow);
        return CloseMsgBoxWithSound(b);
    });
    return true;
}

}  // namespace VORN3B
