// The amount box shared by trade, storage and the own shop.
#include "ui/framework/amount_msgbox_layout.h"

#include "data/text_table.h"
#include "ui/classic/text_input_box.h"

namespace VORN3B {

// Gives false for a missing box, an empty action or a failed Create, tested in that order, so the
// box is not built without an action.
bool CAmountMsgBoxLayout::SetAmountLayout(int text, int maxDigits, AmountAction ok) {
    CNewUITextInputMsgBox* box = GetMsgBox();
    if (!box || !ok || !box->Create(MSGBOX_COMMON_TYPE_OKCANCEL, 50, 12, maxDigits, false)) return false;
    box->SetOption(TEXTBOX_DIGITS_ONLY | TEXTBOX_DARK_BACKDROP);
    box->AddText(g_TextTable.GetText(text));
    box->SetAmountAction(ok);
    // The lambda captures nothing, so it reads the action back from the box. A box of another type
    // counts as amount 0, which returns before input is dereferenced.
    box->AddMsgHandler(MSGBOX_MSG_OK, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        auto* input = dynamic_cast<CNewUITextInputMsgBox*>(b);
        const int amount = input ? input->GetInputAmount() : 0;
        if (amount == 0 || !input->GetAmountAction()) return MSGBOX_RESULT_NEXT;
        return input->GetAmountAction()(b, amount);
    });
    return true;
}

}  // namespace VORN3B
