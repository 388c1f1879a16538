// What a player character wears: the 17 equipment bytes of other players and the hero's own items
// turned into parts, the class default parts, the visible head and body scale, and the full-set check.
#include "characters/passes/equipment_parts.h"

#include "assets/bmd_model.h"
#include "characters/character_actions.h"
#include "characters/passes/decoration_parts.h"
#include "characters/upcalls.h"
#include "core/error_report.h"
#include "core/scene_state.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/pet_info.h"
#include "data/world_number.h"
#include "world/followers.h"

namespace {

// Indexed by the three-bit level codes of the equipment bytes. Code 4 gives level 9, the lowest
// that CheckFullArmorSet accepts.
constexpr int kLevels[8] = {0, 3, 5, 7, 9, 11, 13, 15};
constexpr int kEmptyHand = 4095;  // 12-bit hand type of an empty hand
constexpr int kEmptyBody = 511;   // 9-bit body index of an empty slot
// 6661 needs 13 bits, so the hand field carries only 6661 - 4096 = 2565. Another item may share
// that value, so the reader also asks for base class 4.
constexpr int kDarkSpiritLow12 = 2565;  // the dark spirit pet item 6661 in 12 bits
constexpr int kBodyBase[5] = {MODEL_HELM, MODEL_ARMOUR, MODEL_PANTS, MODEL_GLOVES, MODEL_BOOTS};
constexpr int kDefaultBase[5] = {MODEL_DEFAULT_HELM, MODEL_DEFAULT_ARMOUR, MODEL_DEFAULT_PANTS, MODEL_DEFAULT_GLOVES,
                                 MODEL_DEFAULT_BOOTS};
// Helms that leave the head visible.
constexpr int kOpenHelms[6] = {4721, 4723, 4731, 4732, 4733, 4734};
// Body scale by base class 0..6: character selection, other scenes with a body variant, without.
constexpr float kScaleSelect[7] = {1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.35f};
constexpr float kScaleVariant[7] = {0.93f, 0.93f, 0.86f, 0.95f, 0.92f, 0.9f, 1.03f};
constexpr float kScalePlain[7] = {0.9f, 0.9f, 0.88f, 0.95f, 0.92f, 0.9f, 1.03f};
// Armour item types of base class 3 whose full set keeps the bonus.
constexpr int kClass3BonusArmours[7] = {4111, 4116, 4119, 4128, 4133, 4143, 4144};

bool IsChaosCastleWorld() { return CMapManager::IsChaosCastle(g_MapManager.WorldActive); }

// The actions a new stand action would cut short.
bool KeepsCurrentAction(int action) { return (action >= 233 && action <= 240) || (action >= 38 && action <= 155); }


// An equipped item's type, -1 for an empty slot or a type outside the item table.
int ItemType(const ITEM& item) {
    // An empty slot is normal and returns quietly; any other type outside the table is logged, and
    // both then count as empty for the callers.
    if (item.type == -1) return -1;
    if (item.type < 0 || item.type >= MAX_ITEM_TYPES) {
        g_ErrorReport.Write("Equipped item type %d is outside the item table\r\n", static_cast<int>(item.type));
        return -1;
    }
    return item.type;
}

void EmptyPart(CharacterPart& p) {
    p.Type = -1;
    p.Level = 0;
    p.Option1 = 0;
    p.ExtOption = 0;
}

// w is the low three bits of byte 8, so 0..7. The exceptions come first because their models lie
// outside the tier's consecutive run.
int WingModel(int tier, int w, int byte16) {
    switch (tier) {
        case 1: return w == 4 ? 7322 : 7280 + w;
        case 2:
            if (w == 5) return 7823;
            if (w == 6) return 7323;
            if (w == 7) return 7330;
            return 7283 + w;
        case 3: {
            if (w == 0) {
                // Bit 0 of byte 16 belongs to the mount option in ApplyHelper, so it is shifted
                // out here. Byte 16 = 14 gives v = 7 and model 7493; any v below 7 falls back to
                // 7410.
                const int v = byte16 >> 1;
                return v >= 7 ? 7486 + v : 7410;
            }
            if (w == 6) return 7324;
            if (w == 7) return 7331;
            return 7316 + w;
        }
        default: return -1;
    }
}

// The helper model of a pet code, -1 for none (0 and 6 leave it to the helper code).
int PetHelperModel(int pet) {
    switch (pet) {
        case 1: return 7793 + 64;
        case 2: return 7793 + 65;
        case 3: return 7793 + 123;
        case 4: return 7793 + 67;
        case 5: return 7793 + 106;
        case 7: return 7793 + 80;
        default: return -1;
    }
}

// A preview has one object that receives the follower; without it the follower is attached to the
// character's own object.
void MakeFollower(CHARACTER* c, OBJECT* preview, int model) {
    if (preview)
        CreateFollower(model, c->Object.Position, &c->Object, preview);
    else
        CreateFollowers(model, c->Object.Position, &c->Object);
}

// Settles the helper in order of precedence: code 3, then a pet code, then codes 0 to 2. The two
// bits of byte 11 are tested afterwards, so a set bit replaces the type chosen before it, and bit
// 2 wins over bit 0.
void ApplyHelper(CHARACTER* c, const uint8_t* b, OBJECT* preview) {
    const int h = b[4] & 3;
    const int pet = b[15] >> 5;
    CharacterPart& helper = c->Helper;
    if (h == 3) {
        if (b[9] & 1) {
            helper.Type = MODEL_MOUNT_7796;
            MakeFollower(c, preview, 323);
        } else {
            // Code 3 without the bit in byte 9 means no helper, and the pet code is not looked at.
            EmptyPart(helper);
        }
    } else if (PetHelperModel(pet) != -1) {
        helper.Type = static_cast<int16_t>(PetHelperModel(pet));
        // CreatePet takes the item type as well as the model, hence the subtraction of MODEL_ITEM.
        CreatePet(helper.Type - MODEL_ITEM, helper.Type, c->Object.Position, c);
    } else if (h == 0) {
        helper.Type = 7793;
        MakeFollower(c, preview, 7793);
    } else if (h == 1) {
        helper.Type = 7794;
    } else {
        helper.Type = MODEL_MOUNT_7795;
        MakeFollower(c, preview, 233);
    }
    if (b[11] & 1) {
        helper.Type = MODEL_MOUNT_7797;
        MakeFollower(c, preview, 226);
    }
    if (b[11] & 4) {
        // Bit 0 of byte 16 outranks the low two bits of byte 15. The values 1, 2 and 4 pick
        // followers 384, 386 and 387; 0 and 3 both give 385.
        const int v = (b[16] & 1) ? 4 : (b[15] & 3);
        helper.Type = MODEL_MOUNT_7830;
        helper.Option1 = static_cast<uint8_t>(v);
        MakeFollower(c, preview, v == 1 ? 384 : v == 2 ? 386 : v == 4 ? 387 : 385);
    }
}

// The 9-bit index of body slot s (0 helm .. 4 boots) from its three places in the bytes.
int BodyIndex(const uint8_t* b, int s) {
    // Each table is indexed by slot: the low four bits and the high four bits sit in half bytes,
    // while bit 4 comes from byte 8, bit 7 for the helm down to bit 3 for the boots. The bits
    // below that hold the wing code.
    static constexpr int kLowByte[5] = {2, 2, 3, 3, 4};
    static constexpr int kLowShift[5] = {4, 0, 4, 0, 4};
    static constexpr int kHighByte[5] = {12, 13, 13, 14, 14};
    static constexpr int kHighShift[5] = {0, 4, 0, 4, 0};
    const int low = (b[kLowByte[s]] >> kLowShift[s]) & 15;
    const int bit4 = (b[8] >> (7 - s)) & 1;
    const int high = (b[kHighByte[s]] >> kHighShift[s]) & 15;
    // For the helm, b[2] = 0x30, b[8] = 0x80 and b[12] = 0x01 give 3 + 16 + 32 = 51. With all nine
    // bits set the result is 511, kEmptyBody.
    return low | bit4 << 4 | high << 5;
}

int SkinIndex(const CHARACTER* c) { return CCharacterManager::GetSkinIndex(c->Class); }

bool IsOpenHelm(int type) {
    for (int t : kOpenHelms)
        if (t == type) return true;
    return false;
}

}  // namespace

int LevelFromCode(int code) { return code >= 0 && code < 8 ? kLevels[code] : 0; }

void ApplyViewportEquipment(int index, const uint8_t b[EQUIPMENT_BYTES], CHARACTER* c, OBJECT* preview) {
    if (!c) {
        if (index < 0 || index >= MAX_CHARACTERS) {
            g_ErrorReport.Write("Equipment for record %d dropped: outside the table\r\n", index);
            return;
        }
        c = &g_Characters[index];
    }
    // The index test cannot catch this case, because a caller may pass a pointer to the spare
    // record directly.
    if (c == &g_Characters[MAX_CHARACTERS]) {
        g_ErrorReport.Write("Equipment for the spare record dropped\r\n");
        return;
    }
    if (!b || c->Object.Type != MODEL_PLAYER) return;

    // The upper half of byte 11 extends byte 0 to 12 bits: b[0] = 5 with an upper half of 2 is
    // item 517. Byte 12 does the same for the left hand.
    const int right = (b[11] >> 4) * 256 + b[0];
    if (right == kEmptyHand) {
        EmptyPart(c->Weapon[0]);
    } else {
        c->Weapon[0].Type = static_cast<int16_t>(right + MODEL_ITEM);
    }
    const int left = (b[12] >> 4) * 256 + b[1];
    if (left == kEmptyHand) {
        EmptyPart(c->Weapon[1]);
    } else if (left == kDarkSpiritLow12 && CCharacterManager::GetBaseClass(c->Class) == 4) {
        CreatePetDarkSpirit(c);
        if (!IsChaosCastleWorld() && g_HeroAttributes)
            SetPetInfo(c, GetPetInfoOfItem(&g_HeroAttributes->equipment[1]));
    } else {
        c->Weapon[1].Type = static_cast<int16_t>(left + MODEL_ITEM);
    }

    // Byte 4 is shared: bits 0-1 are the helper code, bits 2-3 the wing tier and bits 4-7 the low
    // part of the boots index.
    const int tier = (b[4] >> 2) & 3;
    if (tier == 0)
        EmptyPart(c->Wing);
    else
        c->Wing.Type = static_cast<int16_t>(WingModel(tier, b[8] & 7, b[16]));

    // The old followers and pets must go before ApplyHelper runs; afterwards, the removal would
    // also hit the ones it has just made.
    if (preview) {
        preview->Live = 0;
    } else {
        RemoveFollowers(&c->Object);
        DeletePets(c);
    }
    ApplyHelper(c, b, preview);

    DeleteCharacterMarks(c);
    // Mark kinds 1 to 3 are kept as they are. Any other value is decided anew by bit 1 of byte 11,
    // so a kind 4 ends when the bit is clear.
    if (c->MarkKind < 1 || c->MarkKind > 3) c->MarkKind = (b[11] & 2) ? 4 : 0;

    // Three bits per part, lowest first: right hand, left hand, then helm to boots from bit 6. A
    // last byte of 0x25 gives right code 5 (level 11) and left code 4 (level 9).
    const uint32_t levels = static_cast<uint32_t>(b[5]) << 16 | static_cast<uint32_t>(b[6]) << 8 | b[7];
    c->Weapon[0].Level = static_cast<uint8_t>(LevelFromCode(levels & 7));
    c->Weapon[1].Level = static_cast<uint8_t>(LevelFromCode((levels >> 3) & 7));
    c->Wing.Level = 0;
    c->Helper.Level = 0;
    // A transformed character has its hands, wings and helper updated, but its body parts, option
    // flags and scale stay untouched.
    if (c->Transformed) return;

    const int skin = SkinIndex(c);
    for (int s = 0; s < 5; ++s) {
        // BodyPart[0] is the head, so slot s is stored one place further on.
        CharacterPart& part = c->BodyPart[s + 1];
        const int i = BodyIndex(b, s);
        // With skin 2 an empty helm slot becomes 9355 + 2 = 9357; index 10 becomes 4731, one of
        // the open helms.
        part.Type = static_cast<int16_t>(i == kEmptyBody ? kDefaultBase[s] + skin : kBodyBase[s] + i);
        part.Level = static_cast<uint8_t>(LevelFromCode((levels >> (6 + 3 * s)) & 7));
        part.Option1 = (b[9] >> (7 - s)) & 1;
        part.ExtOption = (b[10] >> (7 - s)) & 1;
    }
    c->Weapon[0].Option1 = (b[9] >> 2) & 1;
    c->Weapon[1].Option1 = (b[9] >> 1) & 1;
    c->Weapon[0].ExtOption = (b[10] >> 2) & 1;
    c->Weapon[1].ExtOption = (b[10] >> 1) & 1;
    c->FullSetOption = b[10] & 1;

    SetChaosCastleWeapons(c);
    // Must follow the loop above, since the head depends on the helm just stored in BodyPart[1].
    SetCharacterHeadAndScale(c);
}

// Works on full item types, so no 12-bit special case is needed: the dark spirit 6661 becomes
// model 7798, MODEL_DARK_SPIRIT_PART, by plain addition.
void SetHeroPartsFromEquipment(CHARACTER* c) {
    if (!c || c->Object.Type != MODEL_PLAYER || !g_HeroAttributes) return;
    const ITEM* eq = g_HeroAttributes->equipment;
    // Slots 0 right hand, 1 left hand, 7 wings, 8 helper.
    CharacterPart* held[4] = {&c->Weapon[0], &c->Weapon[1], &c->Wing, &c->Helper};
    const int heldSlots[4] = {0, 1, 7, 8};
    for (int i = 0; i < 4; ++i) {
        const ITEM& item = eq[heldSlots[i]];
        const int type = ItemType(item);
        CharacterPart& part = *held[i];
        part.Type = static_cast<int16_t>(type == -1 ? -1 : type + MODEL_ITEM);
        part.Level = static_cast<uint8_t>(type == -1 ? 0 : ItemLevelOf(&item));
        // Only the two hands take option flags; those of the wing and helper parts are left as
        // they were.
        if (i < 2) {
            part.Option1 = type == -1 ? 0 : item.excellent;
            part.ExtOption = type == -1 ? 0 : item.setOption;
        }
    }
    if (!IsChaosCastleWorld() && !KeepsCurrentAction(c->Object.CurrentAction)) SetCharacterStandAction(c);

    const int skin = SkinIndex(c);
    for (int s = 0; s < 5; ++s) {
        // Equipment slots 2 to 6 are helm, armour, pants, gloves and boots, the same order as
        // kDefaultBase.
        const ITEM& item = eq[2 + s];
        const int type = ItemType(item);
        CharacterPart& part = c->BodyPart[s + 1];
        if (type == -1) {
            part.Type = static_cast<int16_t>(kDefaultBase[s] + skin);
            part.Level = part.Option1 = part.ExtOption = 0;
            continue;
        }
        part.Type = static_cast<int16_t>(type + MODEL_ITEM);
        part.Level = static_cast<uint8_t>(ItemLevelOf(&item));
        part.Option1 = item.excellent;
        part.ExtOption = item.setOption;
    }
    SetChaosCastleWeapons(c);
    SetCharacterHeadAndScale(c);
    // The check writes the global set level and bonus, so it runs here only for the hero.
    if (c == g_pHero) CheckFullArmorSet(c);
    RecalculateHeroAttributes();
}

void SetCharacterHeadAndScale(CHARACTER* c) {
    if (!c || c->Transformed) return;
    const int skin = SkinIndex(c);
    // A closed helm hides the head with -1. An empty helm slot does too, because BodyPart[1] then
    // already holds this same default model.
    c->BodyPart[0].Type = static_cast<int16_t>(IsOpenHelm(c->BodyPart[1].Type) ? MODEL_DEFAULT_HELM + skin : -1);
    const int base = CCharacterManager::GetBaseClass(c->Class);
    // The scale tables have seven entries, so base class 7 must leave before the lookup and keeps
    // its present scale.
    if (base == 7) return;
    const float* scales = g_iSceneState == 4 ? kScaleSelect : c->BodyVariant != 0 ? kScaleVariant : kScalePlain;
    c->Object.Scale = scales[base];
}

void RefreshDefaultBodyParts(CHARACTER* c) {
    if (!c || c->Object.Type != MODEL_PLAYER) return;
    if (!KeepsCurrentAction(c->Object.CurrentAction)) SetCharacterStandAction(c);
    const int skin = SkinIndex(c);
    for (int s = 0; s < 5; ++s) {
        CharacterPart& part = c->BodyPart[s + 1];
        // Item models lie below the default bases and an absent part is -1, so this skips both. A
        // default helm 9358 moves to 9360 when the new skin index is 5.
        if (part.Type < kDefaultBase[s]) continue;
        part.Type = static_cast<int16_t>(kDefaultBase[s] + skin);
        part.Level = part.Option1 = part.ExtOption = 0;
    }
    SetCharacterHeadAndScale(c);
}

// The hero is judged by the equipped items, anyone else by the drawn parts. Every call with a
// character overwrites g_FullSetLevel and g_FullSetBonus, whoever it is about.
bool CheckFullArmorSet(CHARACTER* c) {
    if (!c) return false;
    const bool hero = c == g_pHero && g_HeroAttributes;
    const int base = CCharacterManager::GetBaseClass(c->Class);
    // Body slots 4 boots .. 0 helm; the helm of base class 3 and the hero's gloves of base class 6
    // are not asked.
    struct Piece {
        int type;  // item type, -1 missing
        int level;
    };
    Piece pieces[5];
    int count = 0;
    // Counting down from the boots makes pieces[0] the boots for every class, and the other pieces
    // are compared with it.
    for (int s = 4; s >= (base == 3 ? 1 : 0); --s) {
        if (hero && base == 6 && s == 3) continue;
        if (hero) {
            const ITEM& item = g_HeroAttributes->equipment[2 + s];
            const int type = ItemType(item);
            pieces[count++] = {type, type == -1 ? 0 : ItemLevelOf(&item)};
        } else {
            const CharacterPart& part = c->BodyPart[s + 1];
            // A default body part is not -1 and so counts as present; at level 0 it fails the
            // level test below.
            pieces[count++] = {part.Type == -1 ? -1 : part.Type - MODEL_ITEM, part.Level};
        }
    }
    // A missing or failing piece ends the set: level and bonus both go, so no stale bonus remains.
    g_FullSetBonus = 0;
    // Missing pieces are ruled out first, so that the index below is taken from a real type.
    for (int i = 0; i < count; ++i) {
        if (pieces[i].type == -1) {
            g_FullSetLevel = 0;
            return false;
        }
    }
    // Each item group spans 512 types, so the remainder is the index within the group: armour 4111
    // and boots 5647 both give 15 and match.
    const int index = pieces[0].type % 512;
    int level = pieces[0].level;
    for (int i = 0; i < count; ++i) {
        if (pieces[i].level < 9 || pieces[i].type % 512 != index) {
            g_FullSetLevel = 0;
            return false;
        }
        // The set is as strong as its weakest piece: levels 13, 11 and 9 make a set of level 9.
        if (pieces[i].level < level) level = pieces[i].level;
    }
    g_FullSetLevel = level;
    g_FullSetBonus = 1;
    // For base class 3 an armour outside the list only withdraws the bonus; the set level stays
    // and the result is still true.
    if (base == 3) {
        const int armour = hero ? ItemType(g_HeroAttributes->equipment[3])
                                : (c->BodyPart[2].Type == -1 ? -1 : c->BodyPart[2].Type - MODEL_ITEM);
        g_FullSetBonus = 0;
        for (int t : kClass3BonusArmours)
            if (armour == t) g_FullSetBonus = 1;
    }
    if (IsChaosCastleWorld()) SetChaosCastleWeapons(c);
    return true;
}

void CreatePetDarkSpiritIfEquipped(CHARACTER* character) {
    if (!character || character->Weapon[1].Type != MODEL_DARK_SPIRIT_PART) return;
    RemakePetDarkSpirit(character);
}
