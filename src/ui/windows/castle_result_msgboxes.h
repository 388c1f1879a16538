// The result boxes of the Vivar Urazid and Zivad Ivodov events: an OK box whose lines the match draws.
#pragma once

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"

namespace VORN3B {

// The common OK frame; inside it the current match draws its result every frame.
class CCastleResultMsgBox : public CNewUICommonMessageBox {
public:
    bool Render() override;
};
class CBloodCastleResultMsgBox : public CCastleResultMsgBox {};
class CChaosCastleResultMsgBox : public CCastleResultMsgBox {};

class CBloodCastleResultMsgBoxLayout : public TMsgBoxLayout<CBloodCastleResultMsgBox> {
public:
    bool SetLayout() override;
};
class CChaosCastleResultMsgBoxLayout : public TMsgBoxLayout<CChaosCastleResultMsgBox> {
public:
    bool SetLayout() override;
};

}  // namespace VORN3B
