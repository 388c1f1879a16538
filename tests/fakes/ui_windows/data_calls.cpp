// The game-scene windows' definitions of the data code's upward calls, for programs that do not link them.
#include "fakes/ui_windows/data_calls.h"

#include <algorithm>

#include "data/items/tooltip_lines.h"
#include "data/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

// Keeps what the data code sends to the windows and answers its questions from values a test has
// set. Log lines and quest progress are stored as well as recorded, so a test can check either the
// call or its result. Bag, pointer and price lookups only read the shared variables, and the reset
// hook restores them all together.
std::vector<LogLine> g_SystemLogLines;
std::vector<LogLine> g_ChatLogLines;
std::map<int, uint32_t> g_QuestProgress;
std::vector<const ITEM*> g_BagItems;
int g_iPointedInventorySlot = -1;
int g_iPointedWindowCode = 0;
std::map<int, int> g_PersonalShopPrices;

namespace {
const ResetHook s_Reset([] {
    g_SystemLogLines.clear();
    g_ChatLogLines.clear();
    g_QuestProgress.clear();
    // Drops just the pointers; the items belong to whoever put them in the bag.
    g_BagItems.clear();
    g_iPointedInventorySlot = -1;
    g_iPointedWindowCode = 0;
    g_PersonalShopPrices.clear();
});
}  // namespace

}  // namespace fakes

void AddSystemLogLine(const char* text, int kind) {
    fakes::Record("AddSystemLogLine", std::string(text ? text : "") + " kind " + std::to_string(kind));
    fakes::g_SystemLogLines.push_back({"", text ? text : "", kind});
}

void AddChatLogLine(const char* name, const char* text, int type, int flag) {
    fakes::Record("AddChatLogLine", std::string(name ? name : "") + ": " + (text ? text : "") + " type " +
                                        std::to_string(type) + " flag " + std::to_string(flag));
    // The type is stored as the line's kind, while flag appears only in the recorded text.
    fakes::g_ChatLogLines.push_back({name ? name : "", text ? text : "", type});
}

void SetQuestProgressWindow(int id, uint32_t quest) {
    fakes::Record("SetQuestProgressWindow", std::to_string(id) + " quest " + std::to_string(quest));
    fakes::g_QuestProgress[id] = quest;
}

int GetBagItemCount() { return static_cast<int>(fakes::g_BagItems.size()); }

const ITEM* GetBagItem(int n) {
    return n >= 0 && n < static_cast<int>(fakes::g_BagItems.size()) ? fakes::g_BagItems[static_cast<size_t>(n)]
                                                                      : nullptr;
}

int PointedInventorySlot() { return fakes::g_iPointedInventorySlot; }
bool FindPointedItemPlace(int* windowCode, int* slot) {
    // A negative slot means nothing is pointed at, and both outputs are then left untouched.
    if (fakes::g_iPointedInventorySlot < 0) return false;
    *windowCode = fakes::g_iPointedWindowCode;
    *slot = fakes::g_iPointedInventorySlot;
    return true;
}

// Each piece between "#" on one line with its leading blank (no pixel width here); without
// doublePercent "%%" shows as "%".
int AddTooltipLines(const char* text, int mode, int line, int colour, int bold, bool doublePercent) {
    fakes::Record("AddTooltipLines", std::string(text ? text : "") + " mode " + std::to_string(mode) + " line " +
                                         std::to_string(line) + " colour " + std::to_string(colour) + " bold " +
                                         std::to_string(bold) + (doublePercent ? " literal" : ""));
    // Other modes, like null text, add nothing and hand back the line number they were given.
    if (!text || (mode != 0 && mode != 1)) return line;
    std::string all = text;
    size_t at = 0;
    while (at <= all.size()) {
        // Without a further "#", find returns npos and min turns it into the text's end; at then
        // becomes size + 1, which ends the loop.
        const size_t end = std::min(all.find('#', at), all.size());
        std::string piece = all.substr(at, end - at);
        if (!doublePercent)
            for (size_t p = piece.find("%%"); p != std::string::npos; p = piece.find("%%", p + 1)) piece.erase(p, 1);
        // Empty pieces are skipped, so "A##B" gives two lines, but a wholly empty text still gives
        // one blank line. PutTooltipLine gets the address of line, so the value returned is
        // whatever it leaves there.
        if (!piece.empty() || all.find('#') == std::string::npos) PutTooltipLine(&line, " " + piece, colour, bold);
        at = end + 1;
    }
    return line;
}

bool GetPersonalShopItemPrice(int slot, int* price, int kind) {
    fakes::Record("GetPersonalShopItemPrice", std::to_string(slot) + " kind " + std::to_string(kind));
    // The kind is recorded but plays no part in the lookup. A slot without an entry returns false
    // and leaves price unwritten.
    auto found = fakes::g_PersonalShopPrices.find(slot);
    if (found == fakes::g_PersonalShopPrices.end()) return false;
    if (price) *price = found->second;
    return true;
}
