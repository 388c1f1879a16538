// What a player character wears: the 17 equipment bytes of other players and the hero's own items
// turned into parts, the class default parts, the visible head and body scale, and the full-set check.
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;

constexpr int EQUIPMENT_BYTES = 17;
constexpr int MODEL_DARK_SPIRIT_PART = 7798;

// Model bases of the body slots (1137 + group x 512) and the class default parts (+ skin index).
constexpr int MODEL_HELM = 4721;
constexpr int MODEL_ARMOUR = 5233;
constexpr int MODEL_PANTS = 5745;
constexpr int MODEL_GLOVES = 6257;
constexpr int MODEL_BOOTS = 6769;
constexpr int MODEL_DEFAULT_HELM = 9355;
constexpr int MODEL_DEFAULT_ARMOUR = 9379;
constexpr int MODEL_DEFAULT_PANTS = 9403;
constexpr int MODEL_DEFAULT_GLOVES = 9427;
constexpr int MODEL_DEFAULT_BOOTS = 9451;

// Level code 0..7 -> item level 0, 3, 5, 7, 9, 11, 13, 15; any other code 0.
int LevelFromCode(int code);
// With a null character record index (0..399) is dressed; another index, or the spare record, is
// logged and dropped. Only player bodies (model 1129) change.
void ApplyViewportEquipment(int index, const uint8_t bytes[EQUIPMENT_BYTES], CHARACTER* character, OBJECT* preview);
// From the hero's twelve equipped items.
void SetHeroPartsFromEquipment(CHARACTER* character);
void SetCharacterHeadAndScale(CHARACTER* character);
// After a class change the default body parts follow the new class.
void RefreshDefaultBodyParts(CHARACTER* character);
// Also keeps g_FullSetLevel and g_FullSetBonus for the callers.
bool CheckFullArmorSet(CHARACTER* character);
// A character whose pet part is the dark spirit gets its pet object made again; others are left alone.
void CreatePetDarkSpiritIfEquipped(CHARACTER* character);
