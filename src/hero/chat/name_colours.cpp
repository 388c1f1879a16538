// The colours of a name label: no relation, hostile (2, 8) and any other relation.
#include "hero/chat/name_colours.h"

#include "ui/classic/interface_drawing.h"

namespace {
bool IsHostile(unsigned char kind) { return kind == 2 || kind == 8; }
}  // namespace

uint32_t GetNameColorByType(unsigned char kind) {
    if (kind == 0) return MakeColorRGBA(230, 230, 255, 255);
    if (IsHostile(kind)) return MakeColorRGBA(255, 30, 0, 255);
    return MakeColorRGBA(200, 255, 0, 255);
}

uint32_t GetNameBackColorByType(unsigned char kind) {
    if (kind == 0) return MakeColorRGBA(10, 30, 50, 150);
    if (IsHostile(kind)) return MakeColorRGBA(0, 0, 0, 150);
    return MakeColorRGBA(20, 50, 80, 150);
}
