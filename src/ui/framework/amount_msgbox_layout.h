// The box in which the player types an amount of zen or a price: one text over a digits-only field;
// its layouts differ only in the text, the field's digits and what OK does with the amount.
#pragma once
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/text_input_msgbox.h"

namespace VORN3B {

class CAmountMsgBoxLayout : public TMsgBoxLayout<CNewUITextInputMsgBox> {
protected:
    // Text number `text` over a field of at most maxDigits digits with the dark backdrop. OK on an
    // empty field or one of zeros leaves the box open; any other amount goes to ok.
    bool SetAmountLayout(int text, int maxDigits, AmountAction ok);
};

}  // namespace VORN3B
