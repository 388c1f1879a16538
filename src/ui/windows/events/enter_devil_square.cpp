// The Dovid Izured entry window: its square ranges, description, invitation order and enter request.
#include "ui/windows/events/enter_devil_square.h"

#include "data/text_table.h"
#include "net/packet_builder.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/my_inventory.h"

namespace {
// Supplies the square's own part of the levelled entry window, whose base chooses the button and
// calls the ticket search and the request in turn. There is one range fewer than buttons: the base
// reads a range for each button but the last, so a new square needs both a row here and a higher
// count in the Layout.
const EntryLevelRange kSquareLevels[] = {{15, 130}, {131, 180}, {181, 230}, {231, 280}, {281, 330}, {331, 399}};
}  // namespace

void SendRequestEnterDevilSquare(int squareIndex, int inventorySlot) {
    SendByteRequest(0x90, {static_cast<uint8_t>(squareIndex), static_cast<uint8_t>(inventorySlot)});
}

CNewUIEnterDevilSquare::CNewUIEnterDevilSquare()
    : CNewUIEventEntryWindow(Layout{7, 155, 45, kSquareLevels, 645, 1778, 39}) {}

void CNewUIEnterDevilSquare::RenderDescription(int x, int y) {
    // The description is six consecutive texts, 670 to 675, one per row without wrapping.
    for (int i = 0; i < 6; ++i)
        CUIRenderText::GetInstance()->RenderText(x, y + 15 * i, g_TextTable.GetText(670 + i), WIDTH, 0, 3);
}

int CNewUIEnterDevilSquare::FindTicketSlot(int button) const {
    const CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    if (!bag) return -1;
    // Three searches in order of preference: the level 0 invitation, then the one made for this
    // square, then the pass. For button 3 the second search asks for level 4.
    int slot = bag->FindItemIndex(ITEM_TYPE_DEVIL_SQUARE_INVITATION, 0);
    if (slot < 0) slot = bag->FindItemIndex(ITEM_TYPE_DEVIL_SQUARE_INVITATION, button + 1);
    return slot >= 0 ? slot : bag->FindItemIndex(ITEM_TYPE_DEVIL_SQUARE_PASS, -1);
}

void CNewUIEnterDevilSquare::SendEnterRequest(int button, int bagSlot) {
    SendRequestEnterDevilSquare(button, bagSlot + 24);
}
