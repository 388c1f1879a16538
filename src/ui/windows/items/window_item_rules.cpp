// Rules windows ask before they act: open windows, shop names and prices, how two items compare, item resets.
#include "ui/windows/items/window_item_rules.h"

#include <cstring>

#include "core/text_search.h"
#include "data/items/item_record.h"
#include "data/small_tables.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/shops/my_shop_inventory.h"
#include "ui/windows/shops/personal_shop_prices.h"
#include "ui/windows/shops/personal_shop_titles.h"
#include "ui/windows/upcalls.h"

namespace {

// Answers windows' questions from state that the window system, the word filter and the shop
// objects hold, and keeps none of its own. A caller asks first and acts on the answer; the reset
// at the end is the part that changes state. The item comparison takes its two records by value
// and walks a chain of criteria in which a later one counts only while the earlier ones tie.
constexpr int kClassicOwnShop = 12, kClassicOtherShop = 18;
constexpr int kFirstShopWireSlot = 204;

// The value of the last additional option (codes 80 to 84) of the list; false when it has none.
bool AdditionalOption(const ITEM& item, int count, int* value) {
    // The value is written only on a hit, so the caller presets it. At most eight entries are
    // read, whatever count says.
    bool found = false;
    for (int i = 0; i < count && i < 8; ++i)
        if (item.specialId[i] >= 80 && item.specialId[i] <= 84) {
            found = true;
            *value = item.specialValue[i];
        }
    return found;
}

int Order(int a, int b) { return a > b ? 1 : a < b ? -1 : 0; }

}  // namespace

bool IsTradeAndStorageClosed() {
    const CNewUISystem* ui = CNewUISystem::GetInstance();
    return !ui->IsVisible(8) && !ui->IsVisible(7);
}

bool IsNameAllowed(const char* name) {
    if (!name) return false;
    char packed[2048];
    size_t n = 0;
    for (const char* p = name; *p; ++p) {
        if (*p == ' ') continue;
        // One byte stays reserved for the terminator, so a name with more than 2047 non-blank
        // characters is refused, not cut.
        if (n + 1 >= sizeof(packed)) return false;
        packed[n++] = *p;
    }
    packed[n] = '\0';
    for (int i = 0; i < g_FilterNameWordCount && i < MAX_FILTER_NAME_WORDS; ++i) {
        // The extra zero byte ends a word that fills its whole table entry.
        char word[FILTER_WORD_LENGTH + 1] = {};
        std::memcpy(word, g_FilterNameWords[i], FILTER_WORD_LENGTH);
        if (word[0] && ContainsText(packed, word, 0)) return false;
    }
    int run = 0;
    for (size_t i = 0; name[i]; ++i) {
        // Counts the blanks ending at i. In "a  b" the pair completes at i 2 and the b sets the
        // count back to 0, so the name passes this test.
        run = name[i] == ' ' ? run + 1 : 0;
        if (i == 1 && run == 2) return false;
    }
    return run < 2;
}

bool IsOldUiWindow12Or18Closed() {
    return !IsClassicUiWindowOpen(kClassicOwnShop) && !IsClassicUiWindowOpen(kClassicOtherShop);
}

bool HasUnpricedShopItems() {
    const CNewUIMyShopInventory* shop = GetNewUIMyShopInventory();
    bool any = false;
    for (int n = 0; n < MY_SHOP_SLOTS; ++n) {
        const ITEM* item = shop ? shop->FindItem(n) : nullptr;
        if (!item) continue;
        any = true;
        // The price map is keyed by wire slot, not by n: column 3, row 2 gives 204 + 3 + 16 = 223.
        const int slot = kFirstShopWireSlot + item->posX + 8 * item->posY;
        const int kind = GetPersonalShopWindowKind();
        int price = 0;
        if (!GetPersonalShopItemPrice(slot, &price, kind) || price < 1) return true;
    }
    return !any;
}

int8_t CompareItems(ITEM a, ITEM b) {
    if (a.type != b.type) return 2;
    // Kinds that differ in this derived byte are not ranked against each other.
    if (a.twoHanded != b.twoHanded) return 0;
    int result = Order(ItemLevelOf(&a), ItemLevelOf(&b));
    if (!result) result = Order((a.levelOption >> 7) & 1, (b.levelOption >> 7) & 1);
    // The six option bits compare as one number, so 0x20 alone outranks 0x1F.
    if (!result) result = Order(a.excellent & 0x3F, b.excellent & 0x3F);
    if (!result) result = Order(a.specialCount, b.specialCount);
    if (!result) {
        int valueA = 0, valueB = 0;
        const bool hasA = AdditionalOption(a, a.specialCount, &valueA);
        const bool hasB = AdditionalOption(b, b.specialCount, &valueB);
        if ((!hasA && hasB) || valueA < valueB)
            result = -1;
        else if (hasA != hasB && valueA != valueB)
            result = 1;
    }
    if (!result) result = Order(a.durability, b.durability);
    return static_cast<int8_t>(result);
}

void ResetItemUiState() {
    if (CNewUIMyShopInventory* shop = GetNewUIMyShopInventory()) shop->ClearTitle();
    if (CPersonalShopTitleMng* titles = GetPersonalShopTitleMng()) titles->RemoveAllTitles();
}
