// The hero's attack damage range from both hands' damage pairs, by class and weapons.
#include "items/hero_damage.h"

#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "items/upcalls.h"

namespace {

// Picks the hero's attack range from one hand's damage pair, or blends both pairs when certain
// classes hold two fitting weapons, then adds the effect bonus. Item types are compared as group *
// 512 + index, so a group is one unbroken range and an empty hand's -1 falls in none. Without hero
// attributes the answer is false and the outputs stay untouched.
bool HoldsIn(const ITEM& item, int first, int last) { return item.type >= first && item.type <= last; }
constexpr int T(int group, int index) { return group * 512 + index; }

}  // namespace

bool GetHeroDamageRange(int* minimum, int* maximum) {
    if (!g_HeroAttributes) return false;
    const HeroAttributes& h = *g_HeroAttributes;
    ITEM right = h.equipment[0], left = h.equipment[1];
    // A weapon the hero moved itself stands in its new hand until the server answers.
    int hand = 0;
    if (const ITEM* moving = GetHeroWeaponInTransit(&hand)) (hand == 1 ? left : right) = *moving;

    int lo, hi;
    const int bowHand = CCharacterManager::GetHeroBowHand();
    const bool leftPair = bowHand == 1 || (bowHand == 0 && (right.type == -1 || HoldsIn(right, T(5, 0), T(5, 511))));
    if (bowHand == 2 || !leftPair) {
        lo = h.attackDamageMin1;
        hi = h.attackDamageMax1;
    } else {
        lo = h.attackDamageMin2;
        hi = h.attackDamageMax2;
    }

    bool highlight = false;
    const int heroClass = g_pHero ? g_pHero->Class & 7 : 0;
    if (heroClass == 1 || heroClass == 3) {
        if (HoldsIn(right, 0, T(5, 511)) && HoldsIn(left, 0, T(5, 511))) {
            highlight = true;
            // Each share is cut to a whole number before adding: 101 and 101 give 55 + 55 = 110,
            // not the 111 of a joint sum.
            lo = h.attackDamageMin1 * 55 / 100 + h.attackDamageMin2 * 55 / 100;
            hi = h.attackDamageMax1 * 55 / 100 + h.attackDamageMax2 * 55 / 100;
        }
    } else if (heroClass == 2) {
        highlight = HoldsIn(right, T(4, 0), T(4, 511)) && HoldsIn(left, T(4, 0), T(4, 511)) &&
                    ((left.type == T(4, 7) && ItemLevelOf(&left) >= 1) ||
                     (right.type == T(4, 15) && ItemLevelOf(&right) >= 1));
    } else if (heroClass == 6) {
        if (HoldsIn(right, 0, T(2, 511)) && HoldsIn(left, 0, T(2, 511))) {
            highlight = true;
            // Here the sum comes first: 101 and 102 give 203 * 60 / 100 = 121.
            lo = (h.attackDamageMin1 + h.attackDamageMin2) * 60 / 100;
            hi = (h.attackDamageMax1 + h.attackDamageMax2) * 65 / 100;
        }
    }
    // Added after the two-weapon shares, so the 15 is not scaled down.
    if (h.effectFlag & 2) {
        lo += 15;
        hi += 15;
    }
    if (minimum) *minimum = lo;
    if (maximum) *maximum = hi;
    return highlight;
}
