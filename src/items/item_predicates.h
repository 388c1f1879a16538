// Item rule predicates that the item windows and tooltips ask before they act; the window shows the refusal.
#pragma once

struct ITEM;

// The types of the special trade list that several predicates share.
bool IsSpecialTradeItem(const ITEM* item);
// Dropping it on the ground is refused (text 1915).
bool IsDropRestrictedItem(const ITEM* item);
// Dropping it is refused (text 269); selling it asks the player first.
bool IsUndroppableItem(const ITEM* item);
// The NPC shop does not buy it (text 668).
bool IsUnsellableItem(const ITEM* item);
// It cannot go into a trade (text 494).
bool IsUntradeableItem(const ITEM* item);
// The storage does not take it.
bool IsStorageRestrictedItem(const ITEM* item);
// The item may not be offered in a personal shop.
bool IsPersonalShopRestrictedItem(const ITEM* item);
// Repair skips it.
bool IsUnrepairableItem(const ITEM* item);
// The item's tooltip lists the classes that may use it.
bool ShowsClassRequirement(int type);
// One of the wing kinds (the item grid's durability rule). Its own list: IsWornWingType's without
// type 6360; IsWingLikeKind and the grid's jewel rule leave out the first wings and 6274-6279.
bool IsWingItem(const ITEM* item);
// A jewel may be applied to it as to equipment.
bool IsJewelryItem(int type);
// A world of team battles: none is, so callers never let the team byte decide friend or foe.
bool IsTeamBattleWorld(int world);
