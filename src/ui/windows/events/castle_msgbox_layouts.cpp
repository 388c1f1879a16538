// The castle window's confirmation and withdrawal boxes.
#include "ui/windows/events/castle_msgbox_layouts.h"

#include <cstdlib>

#include "data/text_table.h"
#include "ui/classic/text_input_box.h"
#include "ui/framework/senatus_info.h"
#include "ui/windows/siege/castle_window.h"

namespace VORN3B {

// Sets up the castle window's two boxes and turns their OK into requests sent through
// g_SenatusInfo. The confirmation box holds no action of its own: its OK handler asks the castle
// window which one is pending. The withdrawal box reads its amount from its own text field and
// closes only once a request has been sent.
bool CCastleMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    box->AddMsgHandler(MSGBOX_MSG_OK, OkBtnDown);
    box->AddMsgHandler(MSGBOX_MSG_CANCEL, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        return CloseMsgBoxWithSound(b);
    });
    return true;
}

int CCastleMsgBoxLayout::OkBtnDown(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    const CNewUICastleWindow* window = GetNewUICastleWindow();
    // With no castle window the action counts as NONE, so nothing is sent, yet the box still
    // closes.
    switch (window ? window->GetCastleAction() : CASTLE_ACTION_NONE) {
    // Buying and repairing share one request here, as they do for the statue below.
    case CASTLE_ACTION_GATE_BUY:
    case CASTLE_ACTION_GATE_REPAIR: g_SenatusInfo.SendGateBuyOrRepair(); break;
    case CASTLE_ACTION_GATE_HP: g_SenatusInfo.SendGateHPUpgrade(); break;
    case CASTLE_ACTION_GATE_DEFENSE: g_SenatusInfo.SendGateDefenseUpgrade(); break;
    case CASTLE_ACTION_STATUE_BUY:
    case CASTLE_ACTION_STATUE_REPAIR: g_SenatusInfo.SendStatueBuyOrRepair(); break;
    case CASTLE_ACTION_STATUE_HP: g_SenatusInfo.SendStatueHPUpgrade(); break;
    case CASTLE_ACTION_STATUE_DEFENSE: g_SenatusInfo.SendStatueDefenseUpgrade(); break;
    case CASTLE_ACTION_STATUE_RECOVERY: g_SenatusInfo.SendStatueRecoveryUpgrade(); break;
    case CASTLE_ACTION_TAX: g_SenatusInfo.SendRates(); break;
    default: break;
    }
    return CloseMsgBoxWithSound(box);
}

bool CCastleWithdrawMsgBoxLayout::SetLayout() {
    CNewUITextInputMsgBox* box = GetMsgBox();
    if (!box || !box->Create(MSGBOX_COMMON_TYPE_OKCANCEL, 50, 12, 8, false)) return false;
    box->SetOption(TEXTBOX_DIGITS_ONLY | TEXTBOX_DARK_BACKDROP);
    box->AddText(g_TextTable.GetText(1571));
    box->AddText(g_TextTable.GetText(1570));
    // The field's own Enter (message 8) answers as OK does.
    for (int answer : {MSGBOX_MSG_OK, 8}) box->AddMsgHandler(answer, OkBtnDown);
    box->AddMsgHandler(MSGBOX_MSG_CANCEL, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        return CloseMsgBoxWithSound(b);
    });
    return true;
}

int CCastleWithdrawMsgBoxLayout::OkBtnDown(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    // Handlers receive the base type, so the cast is needed to reach the text field; a box of
    // another class is left open.
    auto* input = dynamic_cast<CNewUITextInputMsgBox*>(box);
    if (!input) return MSGBOX_RESULT_STOP;
    char text[256] = {};
    input->GetInputText(text, sizeof text);
    // The field holds at most eight digits, so the amount stays within 99,999,999.
    const unsigned long amount = std::strtoul(text, nullptr, 10);
    // An empty field and one of zeros alone both parse to 0 and keep the box open for another try.
    // Leading zeros do no harm: "0500" sends 500.
    if (text[0] == '\0' || amount == 0) return MSGBOX_RESULT_STOP;
    g_SenatusInfo.SendWithdrawMoney(static_cast<uint32_t>(amount));
    return CloseMsgBoxWithSound(box);
}

}  // namespace VORN3B
