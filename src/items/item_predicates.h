// Item rule predicates that item windows and tooltips ask (least form: those the tooltip asks).
#pragma once

struct ITEM;

// The types of the special trade list that several predicates share.
bool IsSpecialTradeItem(const ITEM* item);
// The item may not be offered in a personal shop.
bool IsPersonalShopRestrictedItem(const ITEM* item);
// The item's tooltip lists the classes that may use it.
bool ShowsClassRequirement(int type);
// A world of team battles, where the hero wears the guild ring (least form: none is).
bool IsTeamBattleWorld(int world);
