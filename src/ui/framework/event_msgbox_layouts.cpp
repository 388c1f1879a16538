// The yes-or-no boxes of the seasonal events.
#include "ui/framework/event_msgbox_layouts.h"

#include "data/text_table.h"
#include "net/packet_builder.h"

namespace VORN3B {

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

}  // namespace VORN3B
