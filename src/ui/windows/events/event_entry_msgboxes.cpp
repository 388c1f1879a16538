// The event entry boxes: the Zivad Ivodov wait and its second entry request.
#include "ui/windows/events/event_entry_msgboxes.h"

#include "data/items/item_record.h"
#include "net/packet_builder.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/my_inventory.h"

// Lets a player ask for entry again from the waiting box. SetLayout ties OK to EnterAgain, which
// reads the bag's standby item at the moment of the click, sends its level and slot, and closes
// the box.
void SendRequestEnterChaosCastle(int ticketLevel, int inventorySlot) {
    SendByteRequest(0xAF, {0x01, static_cast<uint8_t>(ticketLevel), static_cast<uint8_t>(inventorySlot)});
}

namespace VORN3B {

namespace {
int EnterAgain(CNewUIMessageBoxBase* box) {
    const CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    // Without a bag or a standby item nothing is sent, yet the box still closes. Bag slot 5 goes
    // out as 17.
    if (const ITEM* ticket = bag ? bag->GetStandbyItem() : nullptr)
        SendRequestEnterChaosCastle(ItemLevelOf(ticket), bag->GetStandbyItemSlot() + 12);
    return CloseMsgBoxWithSound(box);
}
}  // namespace

bool CChaosCastleTimeCheckMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    box->AddMsgHandler(MSGBOX_MSG_OK, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return EnterAgain(b); });
    return true;
}

}  // namespace VORN3B
