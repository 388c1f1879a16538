// How the fakes write a character or a point into the text of a recorded call.
#pragma once
#include <cstdio>
#include <string>

#include "data/object_records.h"

namespace fakes {

// The record's index in g_Characters, -1 for none or a record outside the table.
inline int CharacterIndex(const CHARACTER* c) {
    const long index = c ? static_cast<long>(c - g_Characters) : -1;
    return index >= 0 && index <= MAX_CHARACTERS ? static_cast<int>(index) : -1;
}
inline std::string CharacterText(const CHARACTER* c) { return std::to_string(CharacterIndex(c)); }

inline std::string PointText(const float p[3]) {
    char text[96];
    std::snprintf(text, sizeof text, "%g,%g,%g", p[0], p[1], p[2]);
    return text;
}

}  // namespace fakes
