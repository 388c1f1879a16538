// The OK-only boxes of the Doppelganger and fortress events; their openers add the lines.
#pragma once
#include <string>
#include <vector>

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

// Opens the event box and gives it the lines in the default colour; nothing when no box opens.
void OpenEventOkBox(const std::vector<std::string>& lines);

}  // namespace VORN3B
