// The archer's attack and skill animations, chosen by bow hand, mount and wings.
#include "receive/bow_actions.h"

#include "assets/bmd_model.h"
#include "characters/action_inputs.h"
#include "characters/animation_speed.h"
#include "characters/character_actions.h"
#include "data/class_rules.h"
#include "data/model_numbers.h"
#include "data/object_records.h"

namespace {

bool WearsWings(const CHARACTER& c) { return c.Wing.Type != -1; }

// The action for a bow (first) or a crossbow (second) of one row of the choice.
int ByHand(int hand, int bow, int crossbow) { return hand == 1 ? bow : crossbow; }

}  // namespace

void SetBowAttackAction(CHARACTER* c) {
    if (!c || c->Object.Type != MODEL_PLAYER || (c->Class & 7) != 2 || c->SafeZone) return;
    UpdateAttackAnimationSpeeds();
    const int hand = CCharacterManager::GetBowHand(c);
    if (hand != 1 && hand != 2) return;
    const int mount = c->Helper.Type;
    int action;
    // Never in a safe zone here, so the crossbow keeps its mounted action too.
    if (mount == MODEL_MOUNT_7830) action = ByHand(hand, 101, 98);
    else if (IsFlyingMountModel(mount)) action = ByHand(hand, 58, 59);
    else if (WearsWings(*c)) action = ByHand(hand, 52, 53);
    else action = ByHand(hand, 50, 51);
    SetAction(&c->Object, action, true);
}

void SetBowSkillAction(CHARACTER* c) {
    if (!c) return;
    const int hand = CCharacterManager::GetBowHand(c);
    const int mount = c->Helper.Type;
    const bool mount7830 = mount == MODEL_MOUNT_7830;
    const bool flying = IsFlyingMountModel(mount);
    int action;
    if (hand == 1) action = mount7830 || flying ? 134 : WearsWings(*c) ? 132 : 130;
    else if (hand == 2) action = flying || RidesMount(c, MODEL_MOUNT_7830) ? 135 : WearsWings(*c) ? 133 : 131;
    else return;
    SetAction(&c->Object, action, true);
}
