// Using items from the bag: the one use procedure every sender shares, and the item being asked about.
#pragma once
#include <cstdint>

class CNewUIPickedItem;

// The use of the item in a bag slot: with the trade or storage window open text 474 in the chat log
// and nothing sent; else the request (one at a time) and the apple's or a potion's sound.
void UseBagItem(int bagSlot);
// The use of the item a confirmation box asks about, when it is still in the bag.
void UseStandbyItem();
// A jewel in a bag slot applied to the item in a wire slot, under the same rules as UseBagItem.
void UseJewelOnItem(int jewelBagSlot, int targetWireSlot);
// C1 0x91 [kind][level]: the entry of an event by its ticket.
void SendRequestEventEntry(int kind, int level);
// C1 FF 23 [wire slot, 32 bits]: the server's own item command.
void SendRequestCustomItemCommand(int wireSlot);
// The cursor item of the storage, the trade, the own personal shop or the combining window sent to the
// inventory's wire slot target (an equipment slot or a bag place); false when it came from none of them.
bool SendPickedItemToInventory(const CNewUIPickedItem* held, int target);
