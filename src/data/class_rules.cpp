// Class rules of characters by class byte and item type: class steps, skins and names, bows and
// ammunition, the hero's wings and the damage ranges a skill shows for the hero.
#include "data/class_rules.h"

#include "data/hero_attributes.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/items/set_item_options.h"
#include "data/skill_table.h"
#include "data/text_table.h"

// Answers class questions from the bits of a class byte and equipment questions from item type
// ranges, and builds damage ranges from the hero's attributes, skill damage and set options.
// ClassFromServerByte makes the byte form the other class queries expect, so a server byte must
// pass through it first. The hero queries read g_HeroAttributes afresh on each call and keep no
// result.
CCharacterManager g_CharacterManager;

namespace {

constexpr int kBowAmmo = 2063;       // held in the right hand
constexpr int kCrossbowAmmo = 2055;  // held in the left hand

// Rows: base class 0..7; columns: plain, second, third.
constexpr int kClassSteps[8][3] = {{0, 7, 11}, {1, 8, 12}, {2, 9, 13}, {3, 3, 14},
                                   {4, 4, 15}, {5, 10, 16}, {6, 6, 17}, {0, 0, 0}};
constexpr int kClassNameTexts[18] = {20, 21, 22, 23, 24, 1687, 3150, 25, 26, 27, 1688, 1669, 1668, 1670, 1671, 1672,
                                     1689, 3151};
constexpr int kUnknownClassText = 2305;

// Without hero attributes, or with a slot outside the equipment, the type is -1, which lies in
// none of the ranges tested here, so the hero queries then answer no.
int HeroItemType(int slot) {
    return g_HeroAttributes && slot >= 0 && slot < MAX_EQUIPMENT ? g_HeroAttributes->equipment[slot].type : -1;
}

// A group-4 item in the range, other than the one excluded (the ammunition of the other weapon).
bool InRangeExcept(int type, int low, int high, int except) { return type >= low && type <= high && type != except; }

bool IsHeroBow(int leftType) { return InRangeExcept(leftType, 2048, 2559, kCrossbowAmmo); }
bool IsHeroCrossbow(int rightType) { return InRangeExcept(rightType, 2056, 2559, kBowAmmo); }

int SkillDamage(int skill) {
    return SkillInfoOf(skill).damage;
}

// The special set options of the skill plus set option 185, counted afresh.
int FlatSetBonus(int skill) {
    CSItemOption* options = CSItemOption::GetInstance();
    options->ClearAppliedFlags();
    int32_t special = 0;
    options->ApplySetOptionSpecial(&special, skill);
    uint16_t flat = 0;
    options->ApplySetOption(&flat, 185);
    return special + flat;
}

}  // namespace

// The two forms hold the second-class and third-class bits in opposite order, so each is moved on
// its own. For example 0x38 has base 1 and both bits set and becomes 1 + 8 + 16 = 25.
uint8_t CCharacterManager::ClassFromServerByte(uint8_t serverByte) {
    const int base = (serverByte >> 5) & 7;
    const int second = (serverByte >> 4) & 1;
    const int third = (serverByte >> 3) & 1;
    return static_cast<uint8_t>(base | second << 3 | third << 4);
}

int CCharacterManager::IsClassGroup25(uint8_t classByte) {
    const int base = GetBaseClass(classByte);
    return base == 2 || base == 5 ? 1 : 0;
}

int CCharacterManager::GetClassGrade(uint8_t classByte) {
    if (IsThirdClass(classByte)) return 3;
    if (IsSecondClass(classByte)) return 2;
    return 1;
}

int CCharacterManager::GetClassStep(uint8_t classByte) {
    // The third-class bit is asked first because a byte may carry both bits. Byte 25 reads row 1,
    // column 2 and gives step 12.
    const int column = IsThirdClass(classByte) ? 2 : IsSecondClass(classByte) ? 1 : 0;
    return kClassSteps[GetBaseClass(classByte)][column];
}

const char* CCharacterManager::GetClassName(uint8_t classByte) {
    const int step = GetClassStep(classByte);
    return g_TextTable.GetText(step >= 0 && step < 18 ? kClassNameTexts[step] : kUnknownClassText);
}

int CCharacterManager::GetSkinIndex(uint8_t classByte) {
    const int base = GetBaseClass(classByte);
    // These bases count both bits: 25 gives 1 + 7 * 2 = 15, while the third-class bit alone gives
    // 8. The other bases ignore the second-class bit.
    if (base == 0 || base == 1 || base == 2 || base == 5)
        return base + 7 * (IsSecondClass(classByte) + IsThirdClass(classByte));
    return IsThirdClass(classByte) ? base + 14 : base;
}

int CCharacterManager::GetBowHand(const CHARACTER* character) {
    if (!character) return 0;
    // Model numbers: group 4 spans 3185..3696; 3192 and 3200 are the two kinds of ammunition.
    if (InRangeExcept(character->Weapon[1].Type, 3185, 3696, MODEL_ITEM + kCrossbowAmmo)) return 1;
    if (InRangeExcept(character->Weapon[0].Type, 3193, 3696, MODEL_ITEM + kBowAmmo)) return 2;
    return 0;
}

int CCharacterManager::GetHeroBowHand() {
    if (IsHeroBow(HeroItemType(1))) return 1;
    if (IsHeroCrossbow(HeroItemType(0))) return 2;
    return 0;
}

int CCharacterManager::GetBowKind(int type) {
    if ((type >= 2048 && type <= 2054) || type == 2065 || (type >= 2068 && type <= 2072)) return 1;
    if ((type >= 2056 && type <= 2062) || type == 2064 || type == 2066 || type == 2067) return 2;
    return 0;
}

int CCharacterManager::GetHeroAmmoHand() {
    const int right = HeroItemType(0);
    const int left = HeroItemType(1);
    // The result names the weapon, not the hand that holds the ammunition: a bow on the left with
    // 2063 on the right gives 1. A bow without it ends the search with 0.
    if (IsHeroBow(left)) return right == kBowAmmo ? 1 : 0;
    if (IsHeroCrossbow(right)) return left == kCrossbowAmmo ? 2 : 0;
    return 0;
}

bool IsWornWingType(int t) {
    return (t >= 6144 && t <= 6150) || (t >= 6180 && t <= 6187) || t == 6686 || (t >= 6274 && t <= 6279) ||
           (t >= 6193 && t <= 6194) || (t >= 6356 && t <= 6362);
}

bool CCharacterManager::IsHeroWearingWings() { return IsWornWingType(HeroItemType(7)); }

void CCharacterManager::GetHeroSkillDamageRange(int skill, int* minimum, int* maximum) {
    if (!minimum || !maximum || !g_HeroAttributes) return;
    const HeroAttributes& h = *g_HeroAttributes;
    // These two skills show the plain magic range here; their skill damage goes into the second
    // range in GetClass5SkillDamageRange, which leaves it out for the other skills.
    if (skill == 223 || skill == 224) {
        *minimum = h.magicDamageMin;
        *maximum = h.magicDamageMax;
        return;
    }
    // Half the skill damage, rounded down, widens the top; the percentage scales attributes and
    // skill damage together, and the flat bonus is added last, unscaled. Magic damage 100..150
    // with skill damage 41 gives 141..211; 10 percent makes that 155..232, and a flat 5 ends at
    // 160..237.
    const int d = SkillDamage(skill);
    int low = h.magicDamageMin + d;
    int high = h.magicDamageMax + d + d / 2;
    uint16_t percent = 0;
    CSItemOption::GetInstance()->ApplySetOption(&percent, 173);
    if (percent != 0) {
        const float factor = static_cast<float>(percent) / 100.0f + 1.0f;
        low = static_cast<int>(static_cast<float>(low) * factor);
        high = static_cast<int>(static_cast<float>(high) * factor);
    }
    const int flat = FlatSetBonus(skill);
    *minimum = low + flat;
    *maximum = high + flat;
}

void CCharacterManager::GetClass5SkillDamageRange(int skill, int* minimum, int* maximum) {
    // When a check fails the outputs keep their old values, so a caller must set them beforehand.
    if (!minimum || !maximum || !g_HeroAttributes || GetBaseClass(g_HeroAttributes->classCode) != 5) return;
    const HeroAttributes& h = *g_HeroAttributes;
    if (skill == 223 || skill == 224) {
        const int d = SkillDamage(skill);
        *minimum = h.secondMagicDamageMin + d;
        *maximum = h.secondMagicDamageMax + d + d / 2;
        return;
    }
    *minimum = h.secondMagicDamageMin;
    *maximum = h.secondMagicDamageMax;
}

void CCharacterManager::GetSkillBaseDamageRange(int skill, int* minimum, int* maximum) {
    // Needs no hero attributes: skill damage 41 with a flat bonus of 5 gives 46..66.
    if (!minimum || !maximum) return;
    const int d = SkillDamage(skill);
    const int flat = FlatSetBonus(skill);
    *minimum = d + flat;
    *maximum = d + d / 2 + flat;
}
