// The jewel operation's state, its bag check and price, its requests and the un-mix list it fills.
#include "ui/windows/items/jewel_mix.h"

#include "data/items/item_record.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "ui/classic/unmix_list_boxes.h"
#include "ui/classic/upcalls.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"

// Prepares one jewel operation at a time in s_State and turns it into a request. Callers set the
// mode, the jewel and the count or target; CheckUnmixTarget then looks through the bag and fills
// in the found number and price, or refuses. SendJewelMixRequest does not look at the bag again,
// so the check has to come first; a refusal drops the jewel, and that is what holds back a later
// send. g_bJewelMixWaiting blocks a second request until the selection is cleared or the state
// reset.
uint8_t g_bJewelMixWaiting = 0;

namespace {

// In these fields -1 means not chosen or not yet computed. The count is a signed byte, enough for
// the 10, 20 or 30 of GetJewelCountOfChoice.
struct JewelMixState {
    int mode = JEWEL_MIX_COMBINE;
    uint8_t error = JEWEL_MIX_ERROR_NONE;
    int8_t jewel = -1;
    int8_t count = -1;
    uint8_t found = 0;
    int price = -1;
    int targetSlot = -1;
    int targetLevel = -1;
};
JewelMixState s_State;

constexpr int kUnmixPrice = 1000000;
constexpr int kCombinePricePerJewel = 50000;
constexpr int kBagSlots = 192;
constexpr int kMaxBagWalk = 204;

CNewUIMyInventory* Bag() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    return ui ? ui->GetNewUIMyInventory() : nullptr;
}

// Every item of every open bag page once, with its page.
template <typename F>
void ForEachBagItem(F visit) {
    CNewUIMyInventory* bag = Bag();
    if (!bag) return;
    const CNewUIInventoryCtrl* first = bag->GetInventoryCtrl(0);
    if (!first) return;
    const int firstPageSize = first->GetNumberOfColumn() * first->GetNumberOfRow();
    for (int i = 0; i < kMaxBagWalk; ++i) {
        const int page = CNewUIMyInventory::GetPageOfSlot(i);
        // A page past the open ones ends the walk, while a gap within a page is only skipped
        // below; this relies on pages rising with the slot number.
        if (page < 0 || page >= bag->GetPageCount()) return;
        CNewUIInventoryCtrl* grid = bag->GetInventoryCtrl(page);
        const int inPage = CNewUIMyInventory::GetSlotInPage(i, firstPageSize);
        if (!grid || inPage < 0 || inPage >= grid->GetNumberOfItems()) continue;
        // inPage serves as an index into the page's items, not as a cell, which is why it is
        // bounded by the item count.
        if (ITEM* item = grid->GetItem(inPage)) visit(item, page);
    }
}

void ComputePrice() {
    // Combining costs by the jewel, so 20 come to 1000000; un-mixing has one fixed price. It runs
    // only after a passed check, when the count is known to be positive.
    s_State.price = s_State.mode == JEWEL_MIX_UNMIX ? kUnmixPrice : s_State.count * kCombinePricePerJewel;
}

bool CheckJewelMixRequirements() {
    s_State.found = 0;
    if (s_State.mode == JEWEL_MIX_COMBINE) {
        bool enough = false;
        ForEachBagItem([&](ITEM* item, int) {
            // The walk cannot be broken off, so the flag makes the remaining visits do nothing and
            // found stops at the wanted count.
            if (enough || s_State.jewel < 0 || GetUnpackedJewelIndex(item->type, 0) != s_State.jewel) return;
            if (++s_State.found == s_State.count) enough = true;
        });
        if (enough) {
            ComputePrice();
            return true;
        }
        // A count that was never set is still -1 and is reported as too few.
        s_State.error = s_State.count <= 0 || s_State.found < s_State.count ? JEWEL_MIX_ERROR_TOO_FEW
                                                                             : JEWEL_MIX_ERROR_OTHER;
        return false;
    }
    if (s_State.mode == JEWEL_MIX_UNMIX) {
        CNewUIMyInventory* bag = Bag();
        // The target is a bag slot from 0 to 191 here, without the offset added when the request
        // is sent.
        const ITEM* item = bag && s_State.targetSlot >= 0 && s_State.targetSlot < kBagSlots
                               ? bag->FindItemBySlot(s_State.targetSlot)
                               : nullptr;
        if (item && IsJewelBundle(item)) {
            s_State.found = 1;
            ComputePrice();
            return true;
        }
        s_State.error = JEWEL_MIX_ERROR_NO_BUNDLE;
        return false;
    }
    s_State.error = JEWEL_MIX_ERROR_OTHER;
    return false;
}

}  // namespace

int GetJewelCountOfChoice(int choice) { return choice >= 0 && choice <= 2 ? (choice + 1) * 10 : -1; }

void ResetJewelMixState() {
    s_State = JewelMixState();
    g_bJewelMixWaiting = 0;
}

void SetJewelMixMode(int mode) { s_State.mode = mode; }
void SetJewelMixJewel(int index) { s_State.jewel = static_cast<int8_t>(index); }
void SetJewelMixCount(int count) { s_State.count = static_cast<int8_t>(count); }
int GetJewelMixMode() { return s_State.mode; }
int GetJewelMixJewel() { return s_State.jewel; }
int GetJewelMixFound() { return s_State.found; }
int GetJewelMixPrice() { return s_State.price; }
int GetJewelMixError() { return s_State.error; }
int GetUnmixTargetSlot() { return s_State.targetSlot; }
int GetUnmixTargetLevel() { return s_State.targetLevel; }

void SendRequestJewelMixClose() {
    ResetJewelMixState();
    SendByteRequest(0x31, {});
}

void ClearJewelMixSelection() {
    g_bJewelMixWaiting = 0;
    s_State.error = JEWEL_MIX_ERROR_NONE;
    s_State.jewel = -1;
    // In any other mode there is nothing left to choose, so the whole operation is closed.
    if (s_State.mode != JEWEL_MIX_COMBINE && s_State.mode != JEWEL_MIX_UNMIX) SendRequestJewelMixClose();
}

// Serves combining as well as un-mixing. A refusal also clears the error, so GetJewelMixError
// gives none afterwards; the chat line is the only trace of the reason.
bool CheckUnmixTarget() {
    if (CheckJewelMixRequirements()) return true;
    if (s_State.error == JEWEL_MIX_ERROR_TOO_FEW) AddChatLogText(g_TextTable.GetText(1817));
    else if (s_State.error == JEWEL_MIX_ERROR_NO_BUNDLE) AddChatLogText(g_TextTable.GetText(1818));
    ClearJewelMixSelection();
    return false;
}

// The jewel is not set here; without SetJewelMixJewel the later request is not sent.
bool SelectUnmixTarget(int slot, int level) {
    s_State.targetSlot = slot;
    s_State.targetLevel = level;
    return CheckUnmixTarget();
}

bool BuildUnmixList() {
    ClearUnmixList();
    bool added = false;
    ForEachBagItem([&](ITEM* item, int page) {
        if (!IsJewelBundle(item)) return;
        const int level = ItemLevelOf(item);
        GetUnmixgemList().AddText(CNewUIMyInventory::ToBagSlotXY(item->posX, item->posY, page),
                                  static_cast<int8_t>(level));
        added = true;
    });
    return added;
}

void ClearUnmixList() { GetUnmixgemList().Clear(); }
void RenderUnmixList() { GetUnmixgemList().Render(); }
// The list takes the arrow keys while its update runs; whichever control held them before has them back.
void UpdateUnmixList() {
    CUIUnmixgemList& list = GetUnmixgemList();
    const int focus = g_iFocusControlId;
    g_iFocusControlId = list.GetControlId();
    list.Update();
    g_iFocusControlId = focus;
}

void SendJewelMixRequest() {
    // A refused check clears the jewel: nothing is asked for without one.
    if (g_bJewelMixWaiting || s_State.error != JEWEL_MIX_ERROR_NONE || s_State.jewel < 0) return;
    g_bJewelMixWaiting = 1;
    // Two neighbouring jewel indices share one kind: 6 and 7 both give 3.
    const uint8_t kind = static_cast<uint8_t>(s_State.jewel / 2);
    if (s_State.mode == JEWEL_MIX_COMBINE) {
        // Turns the count back into its choice: 10, 20 and 30 go out as 0, 1 and 2.
        SendByteRequest(0xBC, {0x00, kind, static_cast<uint8_t>(s_State.count / 10 - 1)});
    } else if (s_State.mode == JEWEL_MIX_UNMIX) {
        // Bag slot to wire slot: 5 becomes 17, and the highest, 191, becomes 203 and still fits
        // the byte. The shifted number stays in the state, so GetUnmixTargetSlot gives it from
        // here on.
        s_State.targetSlot += 12;
        SendByteRequest(0xBC, {0x01, kind, static_cast<uint8_t>(s_State.targetLevel),
                               static_cast<uint8_t>(s_State.targetSlot)});
    }
}
