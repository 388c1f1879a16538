// The party's message boxes: the invitation box and its answer, the password box of a party search join.
#pragma once
#include <cstdint>

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/text_input_msgbox.h"

// The inviter's name and text 425 over OK and Cancel; either answer goes back as C1 41 (encrypted)
// with the inviter's key.
class CPartyMsgBoxLayout : public VORN3B::TMsgBoxLayout<VORN3B::CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};

// Texts 3437 and 3438 over a masked field of ten characters; OK joins the party whose leader the
// party window stored with the typed password, Cancel closes.
class CPartySearchJoinPasswordMsgBoxLayout : public VORN3B::TMsgBoxLayout<VORN3B::CNewUITextInputMsgBox> {
public:
    bool SetLayout() override;
};

// C1 41 [accept][key, high byte first], sent encrypted.
void SendRequestPartyAnswer(bool accept, int key);
