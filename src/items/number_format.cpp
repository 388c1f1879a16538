// Money, prices and counts with thousands separators.
#include "items/number_format.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "data/upcalls.h"
#include "items/upcalls.h"

namespace {

// Groups of three digits, the top one without leading zeros.
void FormatUnsigned64(uint64_t v, char* out, size_t size) {
    // The loop leaves the leading group in top and its place value in power: 1234567 ends with top
    // 1 and power 1000000.
    uint64_t top = v, power = 1;
    while (top >= 1000) {
        top /= 1000;
        power *= 1000;
    }
    int used = std::snprintf(out, size, "%d", static_cast<int>(top));
    // snprintf returns the length it wanted to write, so used can pass size when the text is cut.
    // Stopping then keeps size - used from wrapping to a huge count.
    while (power > 1 && used >= 0 && static_cast<size_t>(used) < size) {
        // The remainder drops the groups already printed and the division isolates the next:
        // 1234567 gives 234567 / 1000 = 234, then 567.
        const uint64_t group = v % power / (power / 1000);
        used += std::snprintf(out + used, size - used, ",%03d", static_cast<int>(group));
        power /= 1000;
    }
}

}  // namespace

void FormatNumber(uint32_t v, char* out, size_t size) {
    if (!out || !size) return;
    // The size picks the number of groups; those after the first are padded to three digits, so
    // 1000005 reads 1,000,005.
    if (v >= 1000000000u)
        std::snprintf(out, size, "%d,%03d,%03d,%03d", static_cast<int>(v / 1000000000u),
                      static_cast<int>(v % 1000000000u / 1000000u), static_cast<int>(v % 1000000u / 1000u),
                      static_cast<int>(v % 1000u));
    else if (v >= 1000000u)
        std::snprintf(out, size, "%d,%03d,%03d", static_cast<int>(v % 1000000000u / 1000000u),
                      static_cast<int>(v % 1000000u / 1000u), static_cast<int>(v % 1000u));
    else if (v >= 1000u)
        std::snprintf(out, size, "%d,%03d", static_cast<int>(v / 1000u), static_cast<int>(v % 1000u));
    else
        std::snprintf(out, size, "%d", static_cast<int>(v));
}

void FormatNumber64(int64_t v, char* out, size_t size) {
    if (!out || !size) return;
    // A negative amount keeps all its groups behind its sign (grouped on its magnitude).
    if (v < 0) {
        // Negated as unsigned because the lowest int64_t has no positive counterpart and negating
        // it directly would overflow.
        const uint64_t magnitude = 0 - static_cast<uint64_t>(v);
        char digits[40];
        FormatUnsigned64(magnitude, digits, sizeof digits);
        std::snprintf(out, size, "-%s", digits);
        return;
    }
    FormatUnsigned64(static_cast<uint64_t>(v), out, size);
}

void FormatDecimalNumber(double value, char* out, size_t size, int /*decimals*/) {
    if (!out || !size) return;
    // Values outside the unsigned range saturate rather than convert with undefined results.
    const uint32_t whole = value <= 0 ? 0u : value >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(value);
    uint32_t q = whole;
    int n = 0;
    // n counts the digits behind the leading group: 12345678 leaves q at 12 and n at 6, and the
    // later loop appends 345 and 678.
    while (q / 1000 > 0) {
        n += 3;
        q /= 1000;
    }
    std::string text = std::to_string(q);
    uint64_t power = 1;
    for (int i = 0; i < n; ++i) power *= 10;
    while (n > 0) {
        const uint64_t group = whole % power / (power / 1000);
        char part[8];
        std::snprintf(part, sizeof part, ",%03d", static_cast<int>(group));
        text += part;
        n -= 3;
        power /= 1000;
    }
    std::snprintf(out, size, "%s", text.c_str());
}

void FormatPriceWithTax(uint32_t price, char* out, size_t size) {
    // Widened to 64 bits before the multiplication so that a large price does not overflow. The
    // division drops the fraction: 150 at a rate of 3 adds 4.
    const int64_t tax = static_cast<int64_t>(price) * GetNPCShopTaxRate() / 100;
    FormatNumber(static_cast<uint32_t>(price + static_cast<uint32_t>(tax)), out, size);
}

int ComputeRepairCost(int value, int durability, int maxDurability, int16_t type, char* out, size_t size) {
    if (value >= 400000000) value = 400000000;
    // A negative value has no root to take: it costs as a value of none.
    if (value < 0) value = 0;
    // A maximum of 0 leaves nothing worn to pay for.
    const float worn =
        maxDurability != 0 ? 1.0f - static_cast<float>(durability) / static_cast<float>(maxDurability) : 0.0f;
    float c = 0.0f;
    // Full or higher durability skips the formula and costs 0.
    if (worn > 0.0f) {
        const float v = static_cast<float>(value);
        const float a = static_cast<float>(std::sqrt(static_cast<double>(v)));
        const float b = static_cast<float>(std::sqrt(std::sqrt(static_cast<double>(v))));
        // The price grows with the value to the power 3/4. A value of 10000 at durability 50 of
        // 100 gives 3 * 100 * 10 * 0.5 + 1 = 1501.
        c = 3.0f * a * b;
        c *= worn;
        c += 1.0f;
        // Fully worn items pay extra: that same value at durability 0 goes from 3001 to about
        // 4201.
        if (durability <= 0) {
            if (type == 6660 || type == 6661)
                c *= 2.0f;
            else
                c = static_cast<float>(c + c * 0.4);
        }
    }
    int cost;
    if (IsWindowVisible(12) && IsNPCRepairShop())
        cost = static_cast<int>(c);
    else if (IsWindowVisible(13) && !IsWindowVisible(12))
        cost = static_cast<int>(c + c * 1.5);  // repaired from the inventory: two and a half times
    else
        cost = static_cast<int>(c);
    // Rounds down to hundreds from 1000 and to tens from 100: 1501 becomes 1500, 567 becomes 560,
    // and 99 stays. The text and the returned cost both use the rounded figure.
    if (cost >= 1000)
        cost = cost / 100 * 100;
    else if (cost >= 100)
        cost = cost / 10 * 10;
    FormatDecimalNumber(cost, out, size, 0);
    return cost;
}
