// The tooltip lines naming the classes (and their grade) that may use an item kind.
#pragma once

struct ItemInfo;

// Appends a separator, then, unless every class may use the kind from its base grade, one line per
// class that may, white when it is the hero's class at that grade or above, on dark red otherwise.
void AddItemClassRequirementLines(const ItemInfo* info);
