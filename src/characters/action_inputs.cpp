// What the action choosers read of a character: weapon groups and hands, mounts, flying and model sounds.
#include "characters/action_inputs.h"

#include "assets/bmd_model.h"
#include "assets/sound_effects.h"
#include "data/items/item_table.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/world_number.h"

namespace {

// Classifies a character's equipment, mount and skin by comparing model numbers, and turns a
// model's sound entry into a sound slot to play. Nothing is cached, so each answer follows the
// fields as they stand at the call. The hand tests all build on GetHandCase, where type -1 means
// an empty hand, and the mount and wing tests are false inside a safe zone.
constexpr int kSoundBase = 210;
constexpr int kSkinSoundShift = 5;  // skin 9 plays the model's second sound set

}  // namespace

// Ammunition falls in the bow range too: arrows (3192) and bolts (3200) both give WEAPON_BOW.
WeaponGroup GetWeaponGroup(int model) {
    if (model < 0) return WEAPON_NONE;
    if (model >= 1137 && model <= 2672) return WEAPON_SWORD;
    if (model >= 2673 && model <= 3184) return WEAPON_SPEAR;
    if (model >= 3185 && model <= 3696) return WEAPON_BOW;
    if (model >= 3697 && model <= 4208) return WEAPON_STAFF;
    return WEAPON_OTHER;
}

bool IsTwoHandedWeapon(int model) {
    // The item table is indexed from MODEL_ITEM, so a lower model, -1 included, goes negative and
    // is rejected before the read.
    const int type = model - MODEL_ITEM;
    if (!g_ItemInfo || type < 0 || type >= MAX_ITEM_TYPES) return false;
    return g_ItemInfo[type].twoHanded != 0;
}

bool IsGreatSword(int model) { return model == 1158 || model == 1160 || model == 1162 || model == 1168; }

HandCase GetHandCase(const CHARACTER* c) {
    const bool right = c->Weapon[0].Type != -1, left = c->Weapon[1].Type != -1;
    if (right && left) return HANDS_BOTH;
    if (right) return HANDS_RIGHT;
    return left ? HANDS_LEFT : HANDS_NONE;
}

HandCase GetHandCaseWithoutAmmunition(const CHARACTER* c) {
    const HandCase hands = GetHandCase(c);
    if (hands != HANDS_BOTH) return hands;
    // Reached only with both hands filled: a lone arrow bundle has already returned HANDS_LEFT
    // above.
    if (c->Weapon[1].Type == MODEL_ARROWS) return HANDS_RIGHT;
    if (c->Weapon[0].Type == MODEL_BOLTS) return HANDS_LEFT;
    return HANDS_BOTH;
}

bool HasNoWeapons(const CHARACTER* c) { return GetHandCase(c) == HANDS_NONE; }

bool RidesMount(const CHARACTER* c, int mount) { return c->Helper.Type == mount && !c->SafeZone; }

bool RidesAnyMount(const CHARACTER* c) { return IsMountModel(c->Helper.Type) && !c->SafeZone; }

bool RidesFlyingMount(const CHARACTER* c) { return IsFlyingMountModel(c->Helper.Type) && !c->SafeZone; }

bool IsRunnerSkin(int skin) { return skin == 256 || skin == 257; }

bool IsFigureSkin(int skin) { return skin >= 244 && skin <= 246; }

bool HasFlyingWings(const CHARACTER* c) {
    return !IsRunnerSkin(c->Object.Skin) && !c->SafeZone && c->Wing.Type != -1;
}

bool IsSpecialMovementWorld(int world) { return world == 7 || world == 67 || CMapManager::IsWorld25Group(world); }

int GetModelSoundEntry(const OBJECT* body, int entry) {
    const BmdModel* model = GetModel(body->Type);
    if (!model || entry < 0 || entry >= 10) return -1;
    return model->SoundSet[entry];
}

void PlayModelSound(OBJECT* body, int entry) {
    const int sound = GetModelSoundEntry(body, entry);
    // Without this stop, -1 would be added to the base and play slot 209. Otherwise entry value 3
    // on skin 9 gives 210 + 5 + 3 = 218.
    if (sound == -1) return;
    PlaySoundEffect(kSoundBase + (body->Skin == 9 ? kSkinSoundShift : 0) + sound, body);
}
