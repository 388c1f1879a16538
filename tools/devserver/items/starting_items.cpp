// The dev server's starting items, read from the run folder's table and laid out in the bag.
#include "devserver/items/starting_items.h"

#include "devserver/items/bag.h"
#include "platform/paths.h"
#include "devserver/request_log.h"
#include "common/text_rows.h"

namespace {

// Replaced as a whole by InitDevStartingItems; DevStartingItems returns a reference to this list,
// not a copy.
std::vector<DevStoredItem> s_Items;

}  // namespace

void InitDevStartingItems(const std::string& dataDir) {
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Server\\starting_items.txt").c_str());
    // item group, item index, level, durability
    const TextRows table = ReadTextRows(path, 4);
    for (const std::string& error : table.errors) LogEvent("starting items: %s", error.c_str());
    std::vector<DevStoredItem> items;
    for (const TextRow& row : table.rows) {
        long v[4] = {};
        static const long kMax[4] = {15, 511, 15, 255};
        size_t read = 0;
        while (read < 4 && ParseTextNumber(row.fields[read], 10, 0, kMax[read], &v[read])) ++read;
        // The loop stops at the first field that is no number in its range, so a short count means
        // a bad row; it is logged and the rest still load.
        if (read < 4) {
            LogEvent("starting items: %s", TextRowError(path, row, "not a starting item row").c_str());
            continue;
        }
        // Place 0 is only a filler until LayOutDevBag sets the places. A durability of 0 stays 0
        // here, unlike in the shop table, where it means full.
        items.push_back({0, static_cast<int>(v[0] * 512 + v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])});
    }
    s_Items = LayOutDevBag(items);
}

const std::vector<DevStoredItem>& DevStartingItems() { return s_Items; }
