// The weapon skills of class code 2: a skill the hand's weapon carries, shot through the weapon.
#pragma once

struct CHARACTER;
struct ITEM;

// Spends the selected skill through the hand item when the item lists it (24 stands for 414 and
// 418): mana (else a potion), AG, the cool-down, ammunition and range, then the area request and
// the attack. True when a weapon skill was used; false at once when AG or the cool-down refuse.
bool UseClass2WeaponSkill(CHARACTER* hero, const ITEM* handItem);
