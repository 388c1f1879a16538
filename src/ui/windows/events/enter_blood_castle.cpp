// The Vivar Urazid entry window: its castle ranges, description, ticket order and enter request.
#include "ui/windows/events/enter_blood_castle.h"

#include "data/text_table.h"
#include "data/text_wrap.h"
#include "net/packet_builder.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/my_inventory.h"

namespace {
// Supplies the castle's own part of the levelled entry window: ranges, text numbers, description,
// ticket search and request. The base picks the button from the hero's level and class, asks
// FindTicketSlot for it and hands a found slot to SendEnterRequest. Both ends of a range count;
// the eighth button has no row because the base chooses it by class and level 400.
const EntryLevelRange kCastleLevels[] = {{15, 80},   {81, 130},  {131, 180}, {181, 230},
                                         {231, 280}, {281, 330}, {331, 399}};
constexpr int kDescriptionLines = 7, kDescriptionBytes = 38;
}  // namespace

void SendRequestEnterBloodCastle(int castle, int inventorySlot) {
    SendByteRequest(0x9A, {static_cast<uint8_t>(castle), static_cast<uint8_t>(inventorySlot)});
}

CNewUIEnterBloodCastle::CNewUIEnterBloodCastle()
    : CNewUIEventEntryWindow(Layout{8, 125, 55, kCastleLevels, 847, 1779, 846}) {}

void CNewUIEnterBloodCastle::RenderDescription(int x, int y) {
    char lines[kDescriptionLines][kDescriptionBytes] = {};
    const int count = WrapTextToBuffer(g_TextTable.GetText(832), &lines[0][0], kDescriptionLines, kDescriptionBytes);
    // The second test keeps the loop inside the array even if the wrap reports more lines than it
    // has rows.
    for (int i = 0; i < count && i < kDescriptionLines; ++i)
        CUIRenderText::GetInstance()->RenderText(x, y + 20 * i, lines[i], WIDTH, 0, 3);
}

int CNewUIEnterBloodCastle::FindTicketSlot(int button) const {
    const CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    if (!bag) return -1;
    // Buttons count from 0 and ticket levels from 1, so button 2 needs a ticket of level 3. The
    // pass is only the fallback.
    const int slot = bag->FindItemIndex(ITEM_TYPE_BLOOD_CASTLE_TICKET, button + 1);
    return slot >= 0 ? slot : bag->FindItemIndex(ITEM_TYPE_BLOOD_CASTLE_PASS, -1);
}

void CNewUIEnterBloodCastle::SendEnterRequest(int button, int bagSlot) {
    // The request numbers slots 12 higher than the bag does: button 0 with bag slot 5 becomes
    // castle 1, slot 17.
    SendRequestEnterBloodCastle(button + 1, bagSlot + 12);
}
