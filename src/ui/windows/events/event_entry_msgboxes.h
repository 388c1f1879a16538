// The boxes of an event entry by ticket: the Zivad Ivodov wait, whose OK asks to enter again.
#pragma once

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"

// C1 AF 01 [ticket level][inventory slot]: plain.
void SendRequestEnterChaosCastle(int ticketLevel, int inventorySlot);

namespace VORN3B {

// OK and Cancel under the opener's line of the time left; OK asks again with the ticket the bag still
// holds (the standby item), Cancel only closes.
class CChaosCastleTimeCheckMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};

}  // namespace VORN3B
