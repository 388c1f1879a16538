// The OK-only boxes of the Doppelganger and fortress events; their openers add the lines.
#pragma once
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"

namespace VORN3B {

// An empty box with OK alone.
class CEventOkMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};

using CDoppelGangerMsgBoxLayout = CEventOkMsgBoxLayout;
using CEmpireGuardianMsgBoxLayout = CEventOkMsgBoxLayout;

}  // namespace VORN3B
