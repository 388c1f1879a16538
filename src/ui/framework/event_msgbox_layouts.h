// The yes-or-no boxes of the seasonal events the server offers: the answer OK goes back as C1 D0.
#pragma once
#include <cstdint>

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"

namespace VORN3B {

// An OK-and-Cancel box with its own text (0: none, the opener adds it); OK sends C1 D0 with the
// event's answer byte. Both buttons close the box.
template <int Text, uint8_t Answer>
class CEventAnswerLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};

bool LayOutEventAnswerBox(CNewUICommonMessageBox* box, int text, MsgBoxCallback onOk);
// Sends C1 D0 with the answer byte and closes the box.
int AnswerEventBox(CNewUIMessageBoxBase* box, uint8_t answer);

template <int Text, uint8_t Answer>
bool CEventAnswerLayout<Text, Answer>::SetLayout() {
    return LayOutEventAnswerBox(GetMsgBox(), Text,
                                [](CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
                                    return AnswerEventBox(box, Answer);
                                });
}

// The tournament's question (text 3196); OK answers C1 F3 77 01.
class CVedoziTournamentMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};

// The offer of the wing combination (texts 2223 and 2224) with OK alone, which opens the combining
// window on that combination.
class CVezivodeMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};

using CWhiteAngelEventLayout = CEventAnswerLayout<2020, 0x03>;
using CHarvestEventLayout = CEventAnswerLayout<2020, 0x09>;
using CSantaTownSantaMsgBoxLayout = CEventAnswerLayout<0, 0x10>;
using CSantaTownLeaveMsgBoxLayout = CEventAnswerLayout<2586, 0x0A>;

}  // namespace VORN3B
