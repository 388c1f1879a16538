// Item attribute, durability and price rules: what an item instance derives from its kind.
#include "data/items/item_rules.h"

#include <algorithm>
#include <cmath>

#include "core/one_of.h"
#include "data/class_rules.h"
#include "data/items/harmony_options.h"
#include "data/hero_attributes.h"
#include "data/items/item_durability.h"
#include "data/items/item_price.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/object_records.h"
#include "data/pet_info.h"
#include "data/items/socket_items.h"

// Type sets of the rules.
static bool IsW2(int t) { return InRange(t, 6147, 6150) || t == 6186; }
// The four sets IsW2, IsK, IsW3 and IsW4 share no type, so the branches that test them in turn do
// not depend on their order. Each of their types is also in IsNoExcellentBonus and has a row in
// kWingRows; a new type of this sort needs all three places.
static bool IsK(int t) { return t == 6193 || t == 6686; }
static bool IsW3(int t) { return InRange(t, 6180, 6184) || t == 6187 || t == 6194; }
static bool IsW4(int t) { return InRange(t, 6356, 6362); }
// For these types DeriveItemAttributes treats the excellent bits as absent when it computes
// damage, defense and requirements. The bits still choose special options there.
static bool IsNoExcellentBonus(int t) {
    return InRange(t, 6147, 6150) || InRange(t, 6180, 6184) || InRange(t, 6186, 6187) || t == 19 || t == 2066 || t == 2570 ||
           t == 1037 || t == 6686 || InRange(t, 6274, 6278) || InRange(t, 6193, 6194) || InRange(t, 6356, 6362) || t == 6279 ||
           t == 2596;
}
// Types that are spared the 20 extra required levels of excellent and set items.
static bool IsNoExcellentRequirement(int t) {
    return InRange(t, 3613, 3617) || InRange(t, 4125, 4129) || InRange(t, 4637, 4641) || InRange(t, 5149, 5153) || InRange(t, 5661, 5665) ||
           t == 22 || t == 23 || t == 2572 || t == 2069 || t == 1038 || t == 2579 || t == 3627 || t == 4139 ||
           t == 4651 || t == 5163 || t == 5675;
}

// Extra gain from level 10 on, growing by one more each level: 1 at 10, 3 at 11, 6 at 12, up to 21
// at 15.
static int LevelBonus(int L) { return L >= 10 ? (L - 9) * (L - 8) / 2 : 0; }

// Appends to the item's eight special places. A ninth entry is dropped silently, so earlier calls
// win. Without a value the place keeps whatever specialValue held; readers must go by the id for
// such entries.
static void AddSpecial(ITEM* item, int id, int value = -1) {
    if (item->specialCount >= 8) return;
    item->specialId[item->specialCount] = static_cast<uint16_t>(id);
    if (value >= 0) item->specialValue[item->specialCount] = static_cast<uint8_t>(value);
    ++item->specialCount;
}

// The additional-option entries of the winged kinds: (id, multiplier) per column m=1, k=0, k=1.
struct WingOptionRow {
    // Unused places hold -1, which no valid type equals.
    int types[4];
    int m1Id, m1Mul;  // 0: column absent, m = 1 reads as m = 0
    int k0Id, k0Mul;
    int k1Id, k1Mul;
};
// The types of IsW2 and type 6193 have no m = 1 column. For IsW2 that bit already gives special 98
// in DeriveItemAttributes.
static const WingOptionRow kWingRows[] = {
    {{6147, -1, -1, -1}, 0, 0, 80, 4, 86, 1},
    {{6148, -1, -1, -1}, 0, 0, 86, 1, 81, 4},
    {{6149, -1, -1, -1}, 0, 0, 86, 1, 80, 4},
    {{6150, -1, -1, -1}, 0, 0, 81, 4, 80, 4},
    {{6686, -1, -1, -1}, 80, 4, 80, 4, 80, 4},
    {{6193, -1, -1, -1}, 0, 0, 86, 1, 80, 4},
    {{6186, -1, -1, -1}, 0, 0, 82, 4, 81, 4},
    {{6180, 6182, 6184, 6194}, 80, 4, 86, 1, 84, 4},
    {{6181, -1, -1, -1}, 81, 4, 86, 1, 84, 4},
    {{6183, -1, -1, -1}, 80, 4, 86, 1, 81, 4},
    {{6187, -1, -1, -1}, 81, 4, 86, 1, 82, 4},
    {{6356, 6358, 6361, 6362}, 80, 4, 86, 1, 84, 5},
    {{6357, -1, -1, -1}, 81, 4, 86, 1, 84, 5},
    {{6359, -1, -1, -1}, 80, 4, 86, 1, 81, 4},
    {{6360, -1, -1, -1}, 81, 4, 86, 1, 82, 4},
};

// Picks one option by bits 4 and 5 of the excellent byte and scales it by the add-option level A.
// For type 6180 with A = 3, bit 4 gives id 80 with 12, bit 5 alone gives id 84 with 12, and
// neither gives id 86 with 3. A type without a row gets nothing.
static void AddWingOption(ITEM* item, int t, int A, int excellent) {
    const bool m = (excellent >> 4) & 1;
    const bool k = (excellent >> 5) & 1;
    for (const WingOptionRow& row : kWingRows) {
        if (std::find(std::begin(row.types), std::end(row.types), t) == std::end(row.types)) continue;
        int id, mul;
        // Bit 4 goes before bit 5, but only where the row has that column; otherwise bit 5 alone
        // decides.
        if (m && row.m1Id) {
            id = row.m1Id;
            mul = row.m1Mul;
        } else if (!k) {
            id = row.k0Id;
            mul = row.k0Mul;
        } else {
            id = row.k1Id;
            mul = row.k1Mul;
        }
        AddSpecial(item, id, mul * A);
        return;
    }
}

static int HeroLevel() { return g_HeroAttributes ? g_HeroAttributes->level : 0; }

// Rebuilds the derived fields from the table row and the three wire bytes, so it can run again on
// the same item without adding bonuses twice. It leaves the item untouched when the type is out of
// range or the item table is not loaded. Requirements must be computed before the add-option
// block, which raises strength further.
void DeriveItemAttributes(ITEM* item, int levelOptionArg, int excellent, int setOption) {
    if (!item || item->type < 0 || item->type >= MAX_ITEM_TYPES || !g_ItemInfo) return;
    const int t = item->type;
    ItemInfo& info = g_ItemInfo[t];
    item->levelOption = static_cast<uint32_t>(levelOptionArg & 0xFF);
    const int lo = static_cast<int>(item->levelOption);
    const int L = ItemLevelOfBits(lo);

    // E says whether the excellent terms apply. A set item (low two bits 1 or 2) forces it to 1,
    // even for the types just excluded, so a set item gets both the excellent and the set terms.
    int E = IsNoExcellentBonus(t) ? 0 : (excellent & 0x3F);
    bool S = false;
    if ((setOption & 3) == 1 || (setOption & 3) == 2) {
        S = true;
        E = 1;
    }

    item->twoHanded = info.twoHanded != 0 ? 1 : 0;
    item->attackSpeed = info.attackSpeed;
    item->minDamage = info.minDamage;
    item->maxDamage = info.maxDamage;
    item->defenseRate = info.defenseRate;
    item->defense = info.defense;
    item->magicDefense = info.magicDefense;
    item->walkSpeed = info.walkSpeed;
    item->magicPower = info.magicPower;
    const int lv = info.itemLevel;
    // Three types get a fixed excellent gain in place of the formula below.
    const int F = t == 1030 ? 15 : t == 2054 ? 30 : t == 2567 ? 25 : 0;

    // The test of lv also keeps the division from a zero item level. A base of 40 at item level 50
    // gives 40 * 25 / 50 + 5 = 25.
    auto excellentTerm = [&](int base) { return (E && lv) ? (F ? F : base * 25 / lv + 5) : 0; };

    if (info.minDamage) {
        // The gain is worked out from the minimum and added to both ends, so the spread stays the
        // same. Minimum 40, item level 50, a set item at level 11: 25 + 7 + 33 + 3 = 68, so the
        // minimum becomes 108.
        int add = excellentTerm(info.minDamage) + (S ? (lv + 30) / 40 + 5 : 0) + 3 * L + LevelBonus(L);
        item->minDamage = static_cast<uint16_t>(item->minDamage + add);
        if (info.maxDamage) item->maxDamage = static_cast<uint16_t>(item->maxDamage + add);
    } else if (info.maxDamage) {
        int add = excellentTerm(info.minDamage) + (S ? (lv + 30) / 40 + 5 : 0) + 3 * L + LevelBonus(L);
        item->maxDamage = static_cast<uint16_t>(item->maxDamage + add);
    }

    if (info.magicPower) {
        int mp = info.magicPower + excellentTerm(info.magicPower) + (S ? (lv + 30) / 60 + 2 : 0) + 3 * L + LevelBonus(L);
        // The sum is cut to eight bits, then halved, and only then do most types gain 2 per level.
        // A table value of 60 at level 9 without options gives 87, halved to 43, plus 18 = 61.
        mp = (mp & 0xFF) / 2;
        if (!IsItemInGroup2Set(t)) mp += 2 * L;
        item->magicPower = static_cast<uint8_t>(mp);
    }

    if (info.defenseRate) {
        // Set items get no term of their own here, only the excellent one through E.
        int add = ((E && lv) ? info.defenseRate * 25 / lv + 5 : 0) + 3 * L + LevelBonus(L);
        item->defenseRate = static_cast<uint8_t>(item->defenseRate + add);
    }

    if (t == 6686 || t == 6193) {
        // This writes the shared table row as well as the item. The block below tests and reads
        // info.defense, so it runs for these two types whatever the table held.
        info.defense = 15;
        item->defense = 15;
    }
    if (info.defense) {
        if (!InRange(t, 3072, 3583)) {
            // The order matters: the set term below is a share of the defense already raised here.
            // Defense 30 at item level 60 gains 6 + 12 + 4 and becomes 52; the set term then adds
            // 52 * 3 / 90 + 3 + 2 = 6.
            if (E && lv) item->defense = static_cast<uint16_t>(item->defense + info.defense * 12 / lv + lv / 5 + 4);
            if (S) item->defense = static_cast<uint16_t>(item->defense + item->defense * 3 / (lv + 30) + (lv + 30) / 30 + 2);
            // The winged sets stop their linear gain at level 9 and grow on through LevelBonus
            // alone, while other types keep 3 per level. At level 11 an IsW3 type gains 36 + 3 =
            // 39, an ordinary one 33 + 3 = 36.
            int steps = std::min(L, 9);
            if (IsW2(t) || IsK(t))
                item->defense = static_cast<uint16_t>(item->defense + 2 * steps);
            else if (IsW3(t) || IsW4(t))
                item->defense = static_cast<uint16_t>(item->defense + 4 * steps);
            else
                item->defense = static_cast<uint16_t>(item->defense + 3 * L);
            item->defense = static_cast<uint16_t>(item->defense + LevelBonus(L));
        } else {
            // Types 3072 to 3583 gain just 1 per level, without LevelBonus or an excellent term.
            item->defense = static_cast<uint16_t>(item->defense + L);
            if (S) item->defense = static_cast<uint16_t>(item->defense + item->defense * 20 / (lv + 30) + 2);
        }
    }

    if (info.magicDefense) {
        static const int kHighLevel[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 5, 6, 7, 0, 9};
        item->magicDefense = static_cast<uint16_t>(item->magicDefense + 3 * std::min(L, 9) + kHighLevel[L]);
    }

    // Excellent and set items count as 25 item levels higher for the stat requirements.
    const int RB = E ? lv + 25 : lv;
    // Required levels added per item level, used only by types outside the ranges below. A
    // requirement of 180 at level 9 becomes 225 for an IsW2 type and 216 for another such type.
    const int D = IsW2(t) ? 5 : 4;

    if (info.requiredLevel == 0)
        item->requiredLevel = 0;
    else if ((InRange(t, 0, 6143) || InRange(t, 6151, 6184) || InRange(t, 6187, 6655) || t == 6693) && t != 6193)
        item->requiredLevel = info.requiredLevel;
    else
        item->requiredLevel = static_cast<uint16_t>(info.requiredLevel + D * L);

    const int Q = 3 * L + RB;
    // A zero base stays zero, so a stat the kind does not ask for gets no flat 20. The product is
    // taken in 64 bits. Strength 80 at item level 50 and level 9 has Q = 77: 80 * 231 / 100 + 20 =
    // 204.
    auto stat = [&](int64_t base, int64_t factor) { return base ? static_cast<uint16_t>(base * factor / 100 + 20) : 0; };
    item->requiredStrength = stat(info.requiredStrength, Q * 3);
    item->requiredAgility = stat(info.requiredAgility, Q * 3);
    item->requiredVitality = stat(info.requiredVitality, Q * 3);
    if (InRange(t, 2581, 2589))
        item->requiredEnergy = stat(info.requiredEnergy, (L + RB) * 3);
    else if (InRange(t, 7680, 8191) && info.requiredLevel)
        item->requiredEnergy = stat(info.requiredEnergy, info.requiredLevel * 4);
    else
        item->requiredEnergy = stat(info.requiredEnergy, Q * 4);
    item->requiredCommand = info.requiredCommand;
    // The same 15 per step plus 185 that CanHeroUseItem asks for type 6661 by its pet's level.
    if (t == 7798 && info.requiredCommand) item->requiredCommand = static_cast<uint16_t>(info.requiredCommand * 15 + 185);

    // Overrides the formula above: the energy depends on the level alone, and levels above 7 ask
    // for none.
    if (t == 6155) {
        static const int kEnergy[8] = {30, 60, 90, 130, 170, 210, 300, 500};
        item->requiredEnergy = static_cast<uint16_t>(L <= 7 ? kEnergy[L] : 0);
    }
    if (t == 6666) item->requiredLevel = L <= 2 ? 20 : 50;

    // An item without a level requirement stays without one. This follows the per-type values
    // above, so the 20 is added on top of them.
    if (E && !IsNoExcellentRequirement(t) && t != 6693 && item->requiredLevel)
        item->requiredLevel = static_cast<uint16_t>(item->requiredLevel + 20);

    // Special options.
    item->specialCount = 0;
    // The option bits come from the argument, not from E, which is 0 for the winged types and 1
    // for set items.
    auto b = [&](int bit) { return (excellent >> bit) & 1; };
    if (IsW2(t)) {
        if (b(0)) AddSpecial(item, 101, 5 * L + 50);
        if (b(1)) AddSpecial(item, 102, 5 * L + 50);
        if (b(2)) AddSpecial(item, 103, 3);
        if (b(3)) AddSpecial(item, 104, 50);
        if (b(4)) AddSpecial(item, 98, 5);
    } else if (IsK(t)) {
        if (b(0)) AddSpecial(item, 101, 5 * L + 50);
        if (b(1)) AddSpecial(item, 102, 5 * L + 50);
        if (b(2)) AddSpecial(item, 103, 3);
        if (b(3) && t != 6193) AddSpecial(item, 170, 5 * L + 10);
    } else if (IsW3(t)) {
        if (b(0)) AddSpecial(item, 103, 5);
        if (b(1)) AddSpecial(item, 106, 5);
        if (b(2)) AddSpecial(item, 107, 5);
        if (b(3)) AddSpecial(item, 108, 5);
    } else if (IsW4(t)) {
        if (b(0)) AddSpecial(item, 107, 7);
        if (b(1)) AddSpecial(item, 108, 7);
        if (b(2)) AddSpecial(item, 106, 7);
        if (b(3)) AddSpecial(item, 103, 6);
    }

    if ((lo & 0x80) && info.skillNumber) AddSpecial(item, info.skillNumber);

    if (lo & 4) {
        if ((InRange(t, 0, 6143) && t != 2055 && t != 2063) || InRange(t, 6144, 6150) || InRange(t, 6185, 6186) || IsK(t) || IsW3(t) ||
            IsW4(t))
            AddSpecial(item, 85);
    }

    // Add-option level 0 to 7: two bits of the level byte plus 4 from bit 6 of the excellent byte.
    const int A = (lo & 3) + 4 * b(6);
    if (A) {
        // For this type A is read as separate bits, so A = 7 gives all three options.
        if (t == 6659) {
            if (A & 1) AddSpecial(item, 105, 5);
            if (A & 2) AddSpecial(item, 104, 50);
            if (A >= 4) AddSpecial(item, 98, 5);
        } else {
            bool weaponOrArmour = true;
            if (InRange(t, 0, 2559) && t != 2055 && t != 2063)
                AddSpecial(item, 80, 4 * A);
            else if (InRange(t, 2560, 3071))
                AddSpecial(item, InRange(t, 2581, 2589) ? 82 : 81, 4 * A);
            else if (InRange(t, 3072, 3583))
                AddSpecial(item, 83, 5 * A);
            else if (InRange(t, 3584, 6143))
                AddSpecial(item, 84, 4 * A);
            else
                weaponOrArmour = false;
            // Comes after the requirement formula and is a flat addition: A = 4 asks for 20 more
            // strength.
            if (weaponOrArmour) item->requiredStrength = static_cast<uint16_t>(item->requiredStrength + 5 * A);
            // Type 6686 lies in this range but takes its option from kWingRows, so it is left out
            // here.
            if (InRange(t, 6664, 7167) && t != 6686) AddSpecial(item, t == 6680 ? 202 : t == 6684 ? 203 : 86, A);
            if (t == 6144) AddSpecial(item, 86, A);
            if (t == 6145 || t == 6185) AddSpecial(item, 81, 4 * A);
            if (t == 6146) AddSpecial(item, 80, 4 * A);
            AddWingOption(item, t, A, excellent);
        }
    }

    if (t == 6660) UpdatePetItemInfo(item, GetPetInfoOfItem(item));

    // The types of this block and of the next do not overlap, so an item gets options from at most
    // one of them. Both run from bit 5 down to bit 0, and that order fills the remaining special
    // places.
    if (InRange(t, 3072, 6143) || InRange(t, 6664, 6665) || InRange(t, 6677, 6680)) {
        if (b(5)) AddSpecial(item, 87);
        if (b(4)) AddSpecial(item, 88);
        if (b(3)) AddSpecial(item, 89);
        if (b(2)) AddSpecial(item, 90);
        if (b(1)) AddSpecial(item, 91);
        if (b(0)) AddSpecial(item, 92);
    }
    if (InRange(t, 0, 3071) || InRange(t, 6668, 6669) || InRange(t, 6681, 6684)) {
        if (b(5)) AddSpecial(item, 93);
        const bool magic = InRange(t, 2560, 3071) || t == 6668 || t == 6681 || t == 6683;
        // The value is fixed from the hero's level at this moment: level 400 stores 20, no hero
        // stores 0. It follows a later level only when the item is derived again.
        if (b(4)) AddSpecial(item, magic ? 96 : 94, HeroLevel() / 20);
        if (b(3)) AddSpecial(item, magic ? 97 : 95, 2);
        if (b(2)) AddSpecial(item, 98, 7);
        if (b(1)) AddSpecial(item, 99);
        if (b(0)) AddSpecial(item, 100);
    }
    if (t == 6676 && (L == 0 || L == 3)) {
        AddSpecial(item, 97, 10);
        AddSpecial(item, 95, 10);
        AddSpecial(item, 98, 10);
    }
    if (t == 6763) {
        AddSpecial(item, 97, 15);
        AddSpecial(item, 95, 15);
        AddSpecial(item, 98, 10);
    }

    // The first match wins, so narrow cases stand before the ranges that contain them: 2581 to
    // 2589 before 0 to 3071, and 6661 before 6656 to 6663. Type 6676 is 10 at levels 0 and 3 and
    // falls through to 9 at other levels.
    uint8_t kind;
    if (InRange(t, 2581, 2589)) kind = 1;
    else if (InRange(t, 0, 3071)) kind = 0;
    else if (InRange(t, 3072, 3583)) kind = 1;
    else if (InRange(t, 3584, 4095)) kind = 2;
    else if (InRange(t, 4096, 4607)) kind = 3;
    else if (InRange(t, 4608, 5119)) kind = 4;
    else if (InRange(t, 5120, 5631)) kind = 5;
    else if (InRange(t, 5632, 6143)) kind = 6;
    else if (InRange(t, 6144, 6150) || InRange(t, 6180, 6187)) kind = 7;
    else if (t == 6661) kind = 1;
    else if (InRange(t, 6656, 6663)) kind = 8;
    else if (InRange(t, 6664, 6667) || (t == 6676 && (L == 0 || L == 3)) || InRange(t, 6677, 6680)) kind = 10;
    else if (InRange(t, 6681, 6684) || InRange(t, 6668, 7167)) kind = 9;
    else if (InRange(t, 6193, 6194) || InRange(t, 6356, 6362)) kind = 7;
    else kind = 255;
    item->equipKind = kind;
}

// Turns the share of durability lost into a penalty of 0, 0.2, 0.3 or 0.5. The full durability is
// the base f plus gains by level and options. With f = 60, level 9 and an excellent bit it is 60 +
// 14 + 15 = 89; at d = 30 about 66% is lost, which gives 0.2.
float GetDurabilityPenalty(int d, int f, int levelOption, int excellent, int setOption) {
    const int L = ItemLevelOfBits(levelOption);
    int T = f;
    for (int level = 1; level <= L; ++level) T += level <= 4 ? 1 : 2;
    if ((setOption & 3) == 1 || (setOption & 3) == 2)
        T += 20;
    else if (excellent & 0x3F)
        T += 15;
    // Keeps the division below from a zero total.
    if (T <= 0) return 0.0f;
    const float w = 1.0f - static_cast<float>(d) / static_cast<float>(T);
    if (w > 0.8f) return 0.5f;
    if (w > 0.7f) return 0.3f;
    if (w > 0.5f) return 0.2f;
    return 0.0f;
}

// Every step after the base price only raises it, so capping on the way gives the same result as
// capping at the end and keeps the arithmetic inside 64 bits.
static int64_t CapPrice(int64_t p) { return std::min<int64_t>(p, 3000000000LL); }

// Rounds down to hundreds from 1000 on and to tens from 100 on: 12345 gives 12300, 987 gives 980,
// 99 stays.
static int64_t StepPrice(int64_t p) {
    if (p >= 1000) return p - p % 100;
    if (p >= 100) return p - p % 10;
    return p;
}

static bool HasSpecialIn(const ITEM* item, int lo, int hi) {
    // The second bound keeps the read inside the eight places whatever the count byte holds.
    for (int i = 0; i < item->specialCount && i < 8; ++i)
        if (InRange(item->specialId[i], lo, hi)) return true;
    return false;
}

// Levels above 7 take the last price, so the list must have eight entries.
static int64_t ByMinLevel(std::initializer_list<int64_t> v, int L) { return v.begin()[std::min(L, 7)]; }

// The fixed kinds: true with the price when the type is one of them (0 at a level it does not name).
static bool FixedKindPrice(const ITEM* item, int L, int d, int64_t* p) {
    const int t = item->type;
    // Unlike ByMinLevel, a level outside the list gives 0. The list starts at level from: with
    // from 1, level 1 takes the first price.
    auto byLevel = [&](std::initializer_list<int64_t> v, int from) -> int64_t {
        int i = L - from;
        return (i >= 0 && i < static_cast<int>(v.size())) ? *(v.begin() + i) : 0;
    };
    switch (t) {
        // These are full prices; ComputeItemPrice takes the third for selling and repair, so
        // 9000000 sells for 3000000.
        case 7181: *p = 9000000; return true;
        case 7182: *p = 6000000; return true;
        case 6159: *p = 810000; return true;
        case 7184: *p = 45000000; return true;
        case 7190: *p = 36000000; return true;
        case 7309: *p = 672000; return true;
        case 7310: *p = 546000; return true;
        case 7311: *p = 471000; return true;
        case 7312: *p = 363000; return true;
        case 6670: *p = byLevel({180000, 7500000}, 0); return true;
        case 6659: {
            int64_t v = 960000;
            for (int i = 0; i < item->specialCount && i < 8; ++i) {
                int id = item->specialId[i];
                if (id == 98 || id == 104 || id == 105) v += 300000;
            }
            *p = v;
            return true;
        }
        case 6671: *p = 33000000; return true;
        case 6672:
        case 6673: *p = byLevel({10000, 50000, 100000, 300000, 500000, 800000, 1000000, 1200000}, 1); return true;
        case 6674: *p = 3 * (L == 1 ? 50000 : 200000 + static_cast<int64_t>(L - 1) * 20000); return true;
        case 7196:
        case 7279: *p = 600000; return true;
        case 7197:
        case 7278:
        case 7269:
        case 7271: case 7272: case 7273: case 7274: case 7275: case 7276: *p = static_cast<int64_t>(d) * 10000 * 3; return true;
        case 7270:
        case 7277: *p = 30000; return true;
        case 6685: *p = 5000; return true;
        case 7189: *p = L <= 2 ? 9000 : L == 3 ? static_cast<int64_t>(d) * 3900 : 0; return true;
        case 7185: *p = ByMinLevel({30000, 10000, 50000, 100000, 300000, 500000, 800000, 1000000}, L); return true;
        case 7186: *p = ByMinLevel({30000, 15000, 75000, 150000, 450000, 750000, 1200000, 1500000}, L); return true;
        case 7187: *p = ByMinLevel({120000, 60000, 84000, 120000, 180000, 240000, 300000, 180000}, L); return true;
        case 6705:
        case 6706:
        case 6707: *p = (L >= 1 && L <= 6) ? byLevel({500000, 600000, 800000, 1000000, 1200000, 1400000}, 1) : 9000; return true;
        case 7191: case 7192: case 7193: case 7194:
        case 7233: case 7234: case 7235: case 7236: *p = 9000; return true;
        case 7177:
            // At other levels the type counts as not fixed, and the caller goes on to its later
            // rules.
            if (L != 1) return false;
            *p = 1000;
            return true;
        case 7188: *p = 900; return true;
        case 7219:
        case 7231: *p = 200000; return true;
        case 7220: *p = 99; return true;
        case 7178: *p = 750; return true;
        case 7199: *p = 60000000; return true;
        case 7175: *p = L == 0 ? static_cast<int64_t>(d) * 900000 : L == 1 ? static_cast<int64_t>(d) * 450000 : 0; return true;
        case 6663: *p = byLevel({1500000, 1200000}, 0); return true;
        case 6667: *p = byLevel({100000, 2400000}, 0); return true;
        case 7203: *p = static_cast<int64_t>(d) * 2000; return true;
        case 7204: *p = static_cast<int64_t>(d) * 4000; return true;
        case 7205: *p = static_cast<int64_t>(d) * 6000; return true;
        case 7206: *p = static_cast<int64_t>(d) * 2500; return true;
        case 7207: *p = static_cast<int64_t>(d) * 5000; return true;
        case 7208: *p = static_cast<int64_t>(d) * 7500; return true;
        case 7268: case 7258: case 7253: case 7254: case 7255: *p = static_cast<int64_t>(d) * 300; return true;
        default: return false;
    }
}

static bool IsPriceSkill(int id) {
    return InRange(id, 18, 24) || id == 56 || id == 234 || id == 235 || id == 238 || id == 260 || id == 261 || id == 270 ||
           id == 414 || id == 418 || id == 482;
}

// Types that sell without a cut for lost durability. For several of them durability is a factor
// that already multiplies the price.
static bool IsWithoutWear(int t) {
    return t == 6666 || t == 6676 || t == 6685 || t == 2055 || t == 2063 || InRange(t, 6151, 6163) || t == 6663 ||
           t == 6667 || InRange(t, 6670, 6675) || InRange(t, 6705, 6707) || InRange(t, 6688, 6693) || t >= 7168 ||
           InRange(t, 6274, 6279) || t == 6720 || t == 6721 || t == 6732 || t == 6736 || InRange(t, 6765, 6771) || t == 6778 ||
           t == 6779 || InRange(t, 6784, 6790);
}

// Tries the price sources in order and the first that fits decides: the override list, the table's
// fixed price, then the rules by type. The last rules read the item's special options, so
// DeriveItemAttributes must have filled them. An item it cannot price for lack of a valid type or
// table costs 0.
uint32_t ComputeItemPrice(const ITEM* item, int mode) {
    if (!item || item->type < 0 || item->type >= MAX_ITEM_TYPES || !g_ItemInfo) return 0;
    const int t = item->type;
    const ItemInfo& info = g_ItemInfo[t];
    const int L = ItemLevelOf(item);
    const int d = item->durability;

    int64_t sell = 0, buy = 0;
    // The first call loads the list. An override is returned as it is, without rounding or a cut
    // for wear, and modes other than PRICE_SELL take the buy price.
    if (CItemPrice::GetInstance()->FindPrice(item, &sell, &buy)) return static_cast<uint32_t>(mode == PRICE_SELL ? sell : buy);

    // Also returns early, without a cut for wear: 10000 sells for 3333, rounded to 3300.
    if (info.fixedPrice) {
        int64_t p = info.fixedPrice;
        if (mode == PRICE_SELL || mode == PRICE_REPAIR) p /= 3;
        return static_cast<uint32_t>(StepPrice(p));
    }

    const int G = t / 512;
    const bool X = HasSpecialIn(item, 87, 100);
    int64_t B = info.itemLevel + 3 * L + (X ? 25 : 0);
    int64_t p = 0;
    if (t == 2055 || t == 2063) {
        static const int64_t kBolts[4] = {100, 1400, 2200, 3000};
        static const int64_t kArrows[4] = {70, 1200, 2000, 2800};
        int64_t base = L <= 3 ? (t == 2055 ? kBolts[L] : kArrows[L]) : 0;
        // The price is for a full durability and shrinks in proportion to what is left.
        p = info.durability ? base * d / info.durability : 0;
    } else if (IsJewelBundle(item)) {
        p = GetJewelBundlePrice(item);
    } else if (FixedKindPrice(item, L, d, &p)) {
    } else if (info.value) {
        const int64_t v = info.value;
        // A table value of 60 gives 3600 * 10 / 12 = 3000.
        p = v * v * 10 / 12;
        if (t == 7171 || t == 7174) p = 1500;
        if (InRange(t, 7168, 7176)) {
            // Each level doubles the price of one piece, which is cut to tens before the count d
            // multiplies it. A value of 20 at level 2 gives 333, 1332, then 1330; three pieces
            // cost 3990 and sell for 1330. These types return here and skip StepPrice.
            if (L > 0) p = static_cast<int64_t>(static_cast<double>(p) * std::pow(2.0, L));
            p = p / 10 * 10;
            p *= d;
            if (mode == PRICE_SELL || mode == PRICE_REPAIR) p = p / 3 / 10 * 10;
            return static_cast<uint32_t>(p);
        }
    } else if (t == 6676) {
        p = L == 0 ? 3000 : 0;
    } else if (t == 6708 || t == 6709) {
        p = 3000000;
    } else if (t == 6687) {
        p = L == 0 ? 30000000 : L == 1 ? 15000000 : 0;
    } else if ((G == 12 && t > 6150 && !InRange(t, 6180, 6187) && t != 6194) || G == 13 || G == 15) {
        // The cube of B, where each special 86 adds its value times the price: B = 40 gives 64100,
        // and a value of 3 makes it 256400.
        p = B * B * B + 100;
        for (int i = 0; i < item->specialCount && i < 8; ++i)
            if (item->specialId[i] == 86) p = CapPrice(p + p * item->specialValue[i]);
    } else if (t == 7221) {
        p = 0;
    } else {
        static const int kLevelAdd[11] = {4, 10, 25, 45, 65, 95, 135, 185, 245, 305, 365};
        // Added to the 3 per level already in B: at level 9 the two come to 65 + 27.
        if (L >= 5) B += kLevelAdd[L - 5];
        const bool wing = (G == 12 && t < 6151) || t == 6686 || InRange(t, 6180, 6187) || t == 6194;
        if (wing) {
            p = (B + 40) * B * B * 11 + 40000000;
        } else {
            // Unsigned arithmetic makes an overflow wrap instead of being undefined, and the
            // result is then read as signed. B = 100 gives 1400000 / 8 + 100 = 175100.
            uint32_t cube = static_cast<uint32_t>(B + 40) * static_cast<uint32_t>(B) * static_cast<uint32_t>(B);
            p = static_cast<int32_t>(cube) / 8 + 100;
        }
        if (G >= 0 && G <= 6 && info.twoHanded == 0) p = p * 80 / 100;
        const bool wingValue = (G == 12 && t < 6151) || InRange(t, 6180, 6187) || InRange(t, 6193, 6194);
        for (int i = 0; i < item->specialCount && i < 8; ++i) {
            const int id = item->specialId[i];
            // Each option's gain is taken from the price after the options before it, so gains
            // compound: 100000 with 25% becomes 125000, and a doubling option then makes it
            // 250000.
            const double pd = static_cast<double>(p);
            int v = item->specialValue[i];
            // One to four units add 60%, 140%, 280% or 560%; other values add nothing.
            auto stepIncrease = [&](int value, int unit) {
                if (value == unit) p += static_cast<int64_t>(pd * 6 / 10);
                else if (value == 2 * unit) p += static_cast<int64_t>(pd * 14 / 10);
                else if (value == 3 * unit) p += static_cast<int64_t>(pd * 28 / 10);
                else if (value == 4 * unit) p += static_cast<int64_t>(pd * 56 / 10);
            };
            if (IsPriceSkill(id)) {
                p += static_cast<int64_t>(pd * 1.5);
            } else if (id == 80 || id == 81 || id == 82 || id == 84 || id == 86) {
                // Special 86 stores A itself, not 4 * A, so it is scaled to the unit of 4 here.
                if (id == 86 && wingValue) v *= 4;
                stepIncrease(v, 4);
            } else if (id == 83) {
                stepIncrease(v, 5);
            } else if (id == 85 || InRange(id, 101, 108)) {
                p += static_cast<int64_t>(pd * 25 / 100);
            } else if (InRange(id, 87, 100) || id == 110) {
                p *= 2;
            }
            p = CapPrice(p);
        }
        p += g_SocketItemMgr.CalcSocketPrice(item, p);
    }

    p = CapPrice(p);
    // Repair is rounded before the division as well as at the end: 1190 becomes 1100, 366, then
    // 360, while selling without wear gives 396, then 390.
    if (mode == PRICE_REPAIR) p = StepPrice(p);
    if (mode == PRICE_SELL || mode == PRICE_REPAIR) p /= 3;

    // From here on a matching type replaces the price after the division by three, so the new
    // value holds for selling as well as buying.
    switch (t) {
        case 6688: p = static_cast<int64_t>(d) * 50; break;
        case 6689: p = static_cast<int64_t>(d) * 100; break;
        case 6690: p = static_cast<int64_t>(d) * 1000; break;
        case 6691: p = static_cast<int64_t>(d) * 10000; break;
        case 6692: p = 30000; break;
        case 6693: p = 50000; break;
        default: break;
    }
    if (InRange(t, 7213, 7218)) p = static_cast<int64_t>(d) * 50;
    if (InRange(t, 6727, 6731)) p = 2000000;
    if (t == 6660 || t == 6661) {
        const PetInfoRecord* pet = GetPetInfoOfItem(item);
        // Without a pet record the result is 4294967295, returned before the cut for wear and the
        // rounding.
        if (!pet || pet->type == -1) return static_cast<uint32_t>(-1);
        p = GetPetItemValue(pet);
    }
    if (InRange(t, 6274, 6279)) p = 80;
    if (t == 6720 || t == 6721 || t == 6732 || t == 6736 || InRange(t, 6765, 6771) || t == 7280 || t == 7281 ||
        InRange(t, 7289, 7292))
        p = 1000;
    if (t == 6778 || t == 6779) p = 2000;

    // A worn item loses up to 60% of its sell price: 10000 at half durability sells for 7000. Type
    // 6687 is excepted here, outside IsWithoutWear.
    if (mode == PRICE_SELL && !IsWithoutWear(t) && t != 6687) {
        const int T = GetItemMaxDurability(item, &info, L);
        if (T > 0) {
            const float wear = static_cast<float>(p) * 0.6f * (1.0f - static_cast<float>(d) / static_cast<float>(T));
            p -= static_cast<int64_t>(wear);
        }
    }
    return static_cast<uint32_t>(StepPrice(p));
}

// Checks class, grade, stats and level in turn and refuses at the first that fails. Without the
// item table or the hero's attributes nothing can be used.
bool CanHeroUseItem(const ITEM* item) {
    if (!item || item->type < 0 || item->type >= MAX_ITEM_TYPES || !g_ItemInfo || !g_HeroAttributes) return false;
    const ItemInfo& info = g_ItemInfo[item->type];
    const uint8_t classByte = g_pHero ? g_pHero->Class : g_HeroAttributes->classCode;
    const int c = CCharacterManager::GetBaseClass(classByte);
    const int g = CCharacterManager::GetClassGrade(classByte);
    if (c > 6) return false;
    // A class grade of 0 bars the class, and a higher number is the least grade needed. Base class
    // 3 may also use what both class 0 and class 1 may; its own entry is then 0, so the grade test
    // below passes.
    const bool allowed = info.classGrade[c] != 0 || (c == 3 && info.classGrade[0] && info.classGrade[1]);
    if (!allowed || g < info.classGrade[c]) return false;

    const HeroAttributes& h = *g_HeroAttributes;
    const StatTotals totals = GetStatTotals(h);
    const int strength = totals.strength, agility = totals.agility, energy = totals.energy;
    const int vitality = totals.vitality, command = totals.command;

    const int L = ItemLevelOf(item);
    HarmonyOptionEffect effect;
    // A harmony option counts only while the item's level is at least the option's level. Its
    // reductions ease strength and agility, not the other requirements.
    if (item->harmonyLevel <= L && g_pJewelHarmonyInfo) g_pJewelHarmonyInfo->GetItemOption(&effect, item, HARMONY_USE_REQUIREMENT);

    // The reductions are values of the harmony file: the difference is taken in 64 bits.
    if (strength < int64_t{item->requiredStrength} - effect.strengthReduction) return false;
    if (agility < int64_t{item->requiredAgility} - effect.agilityReduction) return false;
    if (energy < item->requiredEnergy || vitality < item->requiredVitality || command < item->requiredCommand) return false;
    if (h.level < item->requiredLevel) return false;
    // This type's command requirement follows the pet's level on top of the table value: level 10
    // asks for 335, and a missing record counts as level 0 and asks for 185.
    if (item->type == 6661) {
        const PetInfoRecord* pet = GetPetInfoOfItem(item);
        if (command < 15 * (pet ? pet->level : 0) + 185) return false;
    }
    return true;
}
