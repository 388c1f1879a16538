// What the action choosers read of a character: weapon groups and hands, mounts, flying, the figure
// skins, the special movement worlds, and the model sounds they play.
#pragma once

struct CHARACTER;
struct OBJECT;

// Item models of fixed use in the choosers (the mounts come from data/model_numbers.h).
constexpr int MODEL_ARROWS = 3192;  // ammunition of a bow, left hand
constexpr int MODEL_BOLTS = 3200;   // ammunition of a crossbow, right hand

enum WeaponGroup { WEAPON_NONE, WEAPON_SWORD, WEAPON_SPEAR, WEAPON_BOW, WEAPON_STAFF, WEAPON_OTHER };
// Which hands hold something.
enum HandCase { HANDS_BOTH, HANDS_RIGHT, HANDS_LEFT, HANDS_NONE };

// By model number: swords 1137..2672, spears 2673..3184, bows 3185..3696, staffs 3697..4208.
WeaponGroup GetWeaponGroup(int model);
// The two-handed word of the item's record is non-zero; false without the item table.
bool IsTwoHandedWeapon(int model);
// The four two-handed swords with their own stand, walk, run and attack actions.
bool IsGreatSword(int model);
HandCase GetHandCase(const CHARACTER* character);
// The same, but an arrow bundle on the left or a bolt case on the right does not count as a second weapon.
HandCase GetHandCaseWithoutAmmunition(const CHARACTER* character);
bool HasNoWeapons(const CHARACTER* character);
// The helper is that mount and the character is outside a safe zone.
bool RidesMount(const CHARACTER* character, int mount);
// Any of the four mounts, outside a safe zone.
bool RidesAnyMount(const CHARACTER* character);
// 7795 or 7796, outside a safe zone.
bool RidesFlyingMount(const CHARACTER* character);
// Wings outside a safe zone on a body not in the skins 256 and 257.
bool HasFlyingWings(const CHARACTER* character);
bool IsRunnerSkin(int skin);  // 256 and 257
bool IsFigureSkin(int skin);  // 244..246: player-model figures with monster-style sounds
// Worlds 7, 24..29, 36 and 67.
bool IsSpecialMovementWorld(int world);
// Sound 210 + (5 for skin 9) + the model's sound entry, the body its source; nothing for entry -1.
void PlayModelSound(OBJECT* body, int entry);
// The model's sound entry (-1 when the model has none).
int GetModelSoundEntry(const OBJECT* body, int entry);
