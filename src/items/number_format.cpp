// Money, prices and counts with thousands separators.
#include "items/number_format.h"

#include <cstdio>
#include <string>

#include "data/upcalls.h"
#include "items/upcalls.h"

void FormatNumber(uint32_t v, char* out, size_t size) {
    if (!out || !size) return;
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

void FormatDecimalNumber(double value, char* out, size_t size, int /*decimals*/) {
    if (!out || !size) return;
    // Values outside the unsigned range saturate rather than convert with undefined results.
    const uint32_t whole = value <= 0 ? 0u : value >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(value);
    uint32_t q = whole;
    int n = 0;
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
    const int64_t tax = static_cast<int64_t>(price) * GetNPCShopTaxRate() / 100;
    FormatNumber(static_cast<uint32_t>(price + static_cast<uint32_t>(tax)), out, size);
}
