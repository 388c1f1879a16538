// The pets' definitions of the data code's upward calls, for programs that do not link them.
#include <string>

#include "data/items/item_record.h"
#include "data/upcalls.h"
#include "fakes/fake_calls.h"

void BuildPetInfoTooltip(int x, int y, const ITEM* item, int slotKind) {
    fakes::Record("BuildPetInfoTooltip", std::to_string(x) + "," + std::to_string(y) + " type " +
                                             std::to_string(item ? item->type : -1) + " slot kind " +
                                             std::to_string(slotKind));
}
