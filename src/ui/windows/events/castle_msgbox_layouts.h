// The castle window's two boxes: the confirmation that carries out the pending action, and the amount
// box of the treasury withdrawal.
#pragma once
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/text_input_msgbox.h"

namespace VORN3B {

// OK and Cancel without text; the window adds its lines.
class CCastleMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
    // Carries out the castle window's pending action as it stands when OK is pressed.
    static int OkBtnDown(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
};

// One digits-only field of at most 8 characters; an empty field or 0 sends nothing and keeps the box.
class CCastleWithdrawMsgBoxLayout : public TMsgBoxLayout<CNewUITextInputMsgBox> {
public:
    bool SetLayout() override;
    static int OkBtnDown(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
};

}  // namespace VORN3B
