// The actions picked by what each hand holds: the cast of skill 76, and the hit, run and walk on mount 7830.
#include "characters/hand_table_actions.h"

#include "characters/action_inputs.h"
#include "characters/character_actions.h"
#include "data/class_rules.h"
#include "data/object_records.h"

namespace {

// Columns in the order both, right only, left only, none.
using HandRow = int[4];

// The hand case is used directly as the column, so the values of HandCase must run 0 to 3 in the
// order of HandRow.
void SetByHands(CHARACTER* c, const HandRow& row, HandCase hands) { SetAction(&c->Object, row[hands], true); }

bool IsBaseClass6(const CHARACTER* c) { return CCharacterManager::GetBaseClass(c->Class) == 6; }

}  // namespace

void SetActionByWeaponsA(CHARACTER* c, OBJECT*) {
    if (!c) return;
    // A right hand weapon alone picks 264 for class 6 and 104 for the others.
    static constexpr HandRow kClass6 = {263, 264, 265, 262}, kOthers = {103, 104, 105, 102};
    SetByHands(c, IsBaseClass6(c) ? kClass6 : kOthers, GetHandCase(c));
}

void SetActionByWeaponsB(CHARACTER* c, OBJECT*) {
    if (!c) return;
    static constexpr HandRow kClass6 = {279, 280, 281, 278}, kOthers = {107, 108, 109, 106};
    SetByHands(c, IsBaseClass6(c) ? kClass6 : kOthers, GetHandCaseWithoutAmmunition(c));
}

void SetActionByWeaponsC(CHARACTER* c, OBJECT*) {
    if (!c) return;
    // Must come before the table: with arrows in slot 1 or bolts in slot 0 the action is 120 or
    // 121 for every class, where the both-hands column would give 119 for class 2.
    if (GetHandCase(c) == HANDS_BOTH) {
        if (c->Weapon[1].Type == MODEL_ARROWS) return SetAction(&c->Object, 120, true);
        if (c->Weapon[0].Type == MODEL_BOLTS) return SetAction(&c->Object, 121, true);
    }
    static constexpr HandRow kClass2 = {119, 120, 121, 118}, kClass3 = {115, 116, 117, 114},
                             kClass6 = {271, 272, 273, 270}, kOthers = {111, 112, 113, 110};
    const int base = CCharacterManager::GetBaseClass(c->Class);
    const HandRow& row = base == 2 ? kClass2 : base == 3 ? kClass3 : base == 6 ? kClass6 : kOthers;
    SetByHands(c, row, GetHandCase(c));
}

void SetActionByWeaponsD(CHARACTER* c, OBJECT*) {
    if (!c) return;
    // The class 6 row does not rise like the others: both hands take 269, while right, left and
    // none take 267, 268 and 266.
    static constexpr HandRow kClass6 = {269, 267, 268, 266}, kOthers = {127, 128, 129, 126};
    SetByHands(c, IsBaseClass6(c) ? kClass6 : kOthers, GetHandCaseWithoutAmmunition(c));
}

bool IsMountSkillAction(int action) {
    return action == 161 || action == 162 || action == 165 || action == 166 || action == 169 || action == 170;
}

// Each number follows a pair from IsMountSkillAction, as 163 follows 161 and 162; no action
// satisfies both tests.
bool IsMount7830SkillAction(int action) { return action == 163 || action == 167 || action == 171; }
