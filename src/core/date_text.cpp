// Turns a digit text "YYYYMMDDhhmmss" (or a prefix of it) into calendar fields.
#include "core/date_text.h"

#include <cstdlib>
#include <cstring>
#include <string>

// Copies one fixed-width part out of the text before converting it, since atoi on the text itself
// would run on into the next part's digits.
static int PartAt(const char* text, size_t offset, size_t length) {
    return std::atoi(std::string(text + offset, length).c_str());
}

void ParseDateTimeText(struct tm* out, const char* text) {
    if (!out) return;
    const size_t len = text ? std::strlen(text) : 0;
    // struct tm counts years from 1900 and months from 0: "202403" stores 124 and 2.
    if (len > 3) out->tm_year = PartAt(text, 0, 4) - 1900;
    if (len > 5) out->tm_mon = PartAt(text, 4, 2) - 1;
    if (len > 7) out->tm_mday = PartAt(text, 6, 2);
    if (len > 9) out->tm_hour = PartAt(text, 8, 2);
    if (len > 11) out->tm_min = PartAt(text, 10, 2);
    if (len > 13) out->tm_sec = PartAt(text, 12, 2);
    std::mktime(out);
}
