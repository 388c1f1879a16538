// The point-reset box an NPC offers: a reset button that asks the server to reset the hero's points,
// and a close button.
#pragma once
#include "ui/framework/msgbox_base.h"
#include "ui/framework/msgbox_button.h"
#include "ui/framework/msgbox_layout.h"

namespace VORN3B {

constexpr int MSGBOX_MSG_RESET_POINT = 3884;

// C1 F2 00 02, sent plain.
void SendRequestResetPoints();

class CResetCharacterPointMsgBox : public CNewUIMessageBoxBase {
public:
    static constexpr int ROWS = 7;
    bool Create(float depth);
    using CNewUIMessageBoxBase::Create;
    bool Update() override;
    bool Render() override;
    CNewUIMessageBoxButton& GetResetButton() { return m_ResetButton; }
    CNewUIMessageBoxButton& GetCloseButton() { return m_CloseButton; }

    static int OnLeftClick(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int OnResetPoint(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int OnClose(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);

private:
    CNewUIMessageBoxButton m_ResetButton;
    CNewUIMessageBoxButton m_CloseButton;
};

class CResetCharacterPointMsgBoxLayout : public TMsgBoxLayout<CResetCharacterPointMsgBox> {
public:
    bool SetLayout() override;
};

}  // namespace VORN3B
