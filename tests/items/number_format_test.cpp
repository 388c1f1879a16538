// Wide amounts with separators and the repair cost of one item by where it is repaired.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fakes/ui_framework/data_calls.h"
#include "fakes/ui_windows/items_calls.h"
#include "items/number_format.h"

namespace {

std::string Wide(int64_t v) {
    char out[40];
    FormatNumber64(v, out, sizeof out);
    return out;
}

TEST(NumberFormat, WideAmountsKeepEveryGroupAndTheirSign) {
    const struct {
        int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {999999999999, "999,999,999,999"},
        {1000000000000000, "1,000,000,000,000,000"},
        {9223372036854775807, "9,223,372,036,854,775,807"},
        {-5, "-5"},
        {-1234, "-1,234"},  // not "-234": the top groups of a negative amount stay
        {-1000000, "-1,000,000"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(Wide(c.value), c.text) << c.value;
    char small[6];
    FormatNumber64(-1234567, small, sizeof small);
    EXPECT_STREQ(small, "-1,23");  // cut to the buffer, never past it
}

enum Place { AT_REPAIRING_NPC, FROM_INVENTORY, ELSEWHERE };

void RepairAt(Place place) {
    fakes::g_bWindowVisible[12] = place == AT_REPAIRING_NPC;
    fakes::g_bNPCRepairShop = place == AT_REPAIRING_NPC;
    fakes::g_bWindowVisible[13] = place == FROM_INVENTORY;
}

TEST(RepairCost, WearValueAndPlaceOfRepair) {
    const struct {
        int value, durability, maximum;
        int16_t type;
        Place place;
        int cost;
        const char* text;
    } cases[] = {
        {1000000, 10, 10, 0, AT_REPAIRING_NPC, 0, "0"},          // nothing worn
        {1000000, 0, 0, 0, AT_REPAIRING_NPC, 0, "0"},            // no maximum
        {1000000, 5, 10, 0, AT_REPAIRING_NPC, 47400, "47,400"},  // 47,435.1 rounded down by hundreds
        {1000000, 5, 10, 0, FROM_INVENTORY, 118500, "118,500"},  // two and a half times
        {1000000, 5, 10, 0, ELSEWHERE, 47400, "47,400"},
        {1000000, 0, 10, 0, AT_REPAIRING_NPC, 132800, "132,800"},     // broken: 94,869.3 x 1.4
        {1000000, 0, 10, 6660, AT_REPAIRING_NPC, 189700, "189,700"},  // 13:4 doubles instead
        {400000000, 5, 10, 0, AT_REPAIRING_NPC, 4242600, "4,242,600"},
        {900000000, 5, 10, 0, AT_REPAIRING_NPC, 4242600, "4,242,600"},  // costs as 400,000,000
        {10, 5, 10, 0, AT_REPAIRING_NPC, 9, "9"},                       // below 100: not rounded
        {400, 5, 10, 0, AT_REPAIRING_NPC, 130, "130"},                // 100 to 999: by tens
        {-1, 5, 10, 0, AT_REPAIRING_NPC, 1, "1"},                     // a negative value counts as none
        {INT32_MIN, 0, 10, 0, FROM_INVENTORY, 3, "3"},                // 1 x 1.4 x 2.5
    };
    for (const auto& c : cases) {
        RepairAt(c.place);
        char out[32] = "untouched";
        const int cost = ComputeRepairCost(c.value, c.durability, c.maximum, c.type, out, sizeof out);
        EXPECT_EQ(cost, c.cost) << c.value << " " << c.durability << "/" << c.maximum << " place " << c.place;
        EXPECT_STREQ(out, c.text);
    }
}

}  // namespace
