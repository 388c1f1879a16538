// The dev server's starting items: what a new character carries into the world.
#pragma once
#include <string>
#include <vector>

#include "devserver/store/store.h"

// Reads Data/Server/starting_items.txt of the run folder (a missing file: a new character carries
// nothing) and lays the items out in an empty bag; after InitDevBags, which knows their sizes.
void InitDevStartingItems(const std::string& dataDir);
// The items with their bag places, as a new character is stored with them.
const std::vector<DevStoredItem>& DevStartingItems();
