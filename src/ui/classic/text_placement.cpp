// The observer of drawn text places.
#include "ui/classic/text_placement.h"

namespace {
// Keeps a single observer pointer; setting one hands back the old, so a caller can restore it,
// null included.
TextPlacementObserver s_Observer = nullptr;
}  // namespace

TextPlacementObserver SetTextPlacementObserver(TextPlacementObserver observer) {
    const TextPlacementObserver old = s_Observer;
    s_Observer = observer;
    return old;
}

void NotifyTextPlaced(const TextPlacement& placed) {
    if (s_Observer) s_Observer(placed);
}
