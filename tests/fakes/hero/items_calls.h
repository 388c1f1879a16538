// Hero control as the item code's upward calls meet it in a program that does not link it.
#pragma once

struct ITEM;

namespace fakes {

// The weapon in transit GetHeroWeaponInTransit answers and its hand (none, 0, before each test).
extern const ITEM* g_pWeaponInTransit;
extern int g_iWeaponInTransitHand;

}  // namespace fakes
