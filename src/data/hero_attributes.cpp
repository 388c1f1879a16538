// The hero's attribute record and its recalculation from statistics, equipment, sets, sockets and buffs.
#include "data/hero_attributes.h"

#include <algorithm>

#include "data/class_rules.h"
#include "data/items/item_add_options.h"
#include "data/items/item_record.h"
#include "data/items/item_rules.h"
#include "data/items/item_table.h"
#include "data/object_records.h"
#include "data/items/set_item_options.h"
#include "data/items/socket_items.h"
#include "net/keep_alive.h"
#include "net/upcalls.h"

// Turns the hero's base statistics, worn equipment, set options, socket totals and active buffs
// into the derived attack, defence, rate and speed values of one shared record.
// RecalculateHeroAttributes drives the work: it first settles the added statistics, then runs the
// Calculate methods, which read the totals through GetStatTotals. The small helpers above them
// decide whether an item counts, what its options give and how much its wear takes away. Set
// options, sockets and the full-set level come from shared state that must be up to date
// beforehand. Results are cut to 16 bits and wrap instead of saturating.
HeroAttributes* g_HeroAttributes = nullptr;
int g_FullSetLevel = 0;
int32_t g_HeroDisplayValues[HERO_DISPLAY_VALUES] = {};
uint8_t g_FullSetBonus = 0;

void InitHeroAttributes(HeroAttributes* hero) {
    if (!hero) return;
    // Type -1 marks a slot as empty, and IsItemType then keeps it from being used as an index into
    // the item table. Only the fields named here are set; the rest of the record keeps its values.
    for (ITEM& e : hero->equipment) e.type = -1;
    hero->money = 0;
    hero->storageMoney = 0;
    hero->effectFlag = 0;
    hero->statusFlags = 0;
    hero->skillFlag = 0;
    hero->extraSkillCost = 0;
}

int FindSkillInHeroList(int skill) {
    if (!g_HeroAttributes) return -1;
    // The whole list is searched and skillCount is not consulted, so an entry beyond the count can
    // match too.
    for (int slot = 0; slot < MAX_HERO_SKILLS; ++slot)
        if (g_HeroAttributes->skills[slot] == skill) return slot;
    return -1;
}

static bool HeroHasBuff(int number) { return g_pHero && g_pHero->Object.Buffs.IsBuffed(number); }
// This range check must come before any use of the type as an index into g_ItemInfo.
static bool IsItemType(const ITEM& item) { return item.type >= 0 && item.type < MAX_ITEM_TYPES; }
// A slot whose item is there and not broken.
static bool HasDurability(const ITEM& item) { return IsItemType(item) && item.durability != 0; }
// Keeps the low 16 bits, so sums wrap: 65530 + 10 becomes 4.
static uint16_t U16(int v) { return static_cast<uint16_t>(v); }

void AddSpecialOptionValue(uint16_t* value, int id, const ITEM* item) {
    // An item the hero cannot use gives no options, although GetItemDefense and the weapon damage
    // still count its plain values.
    if (!item || !IsItemType(*item) || !CanHeroUseItem(item)) return;
    // The bound of 8 protects the option arrays from a larger count. An id listed twice counts
    // twice: values 4 and 7 add 11. A broken item adds nothing.
    for (int i = 0; i < item->specialCount && i < 8; ++i)
        if (item->specialId[i] == id && item->durability != 0) *value = U16(*value + item->specialValue[i]);
}

void AddSpecialOptionPercent(uint16_t* value, int id, const ITEM* item, int percent) {
    // Unlike AddSpecialOptionValue, this does not look at durability, so callers that care test
    // HasDurability first.
    if (!item || !IsItemType(*item) || !CanHeroUseItem(item)) return;
    // The percentage is of the current value, so repeated matches compound: 10 percent turns 200
    // into 220, then 242. The division truncates, so 10 percent of 9 adds nothing.
    for (int i = 0; i < item->specialCount && i < 8; ++i)
        if (item->specialId[i] == id) *value = U16(*value * percent / 100 + *value);
}

uint16_t GetItemDefense(const ITEM* item) {
    if (!item || !IsItemType(*item)) return 0;
    uint16_t v = item->defense;
    // Option 84 is added before the wear penalty, because CalculateDefense passes this whole sum
    // to Worn.
    AddSpecialOptionValue(&v, 84, item);
    return v;
}

uint16_t GetItemMagicDefense(const ITEM* item) { return (item && IsItemType(*item)) ? item->magicDefense : 0; }
uint16_t GetItemWalkSpeed(const ITEM* item) { return (item && IsItemType(*item)) ? item->walkSpeed : 0; }

// v less the share its wear takes; slot 7 wears without its excellent and set options.
static int Worn(int v, const ITEM& item, bool slot7) {
    // Without a known type or a loaded item table there is no full durability to compare with, so
    // the value is returned unreduced.
    if (!IsItemType(item) || !g_ItemInfo) return v;
    float f = GetDurabilityPenalty(item.durability, g_ItemInfo[item.type].durability, static_cast<int>(item.levelOption),
                                   slot7 ? 0 : item.excellent, slot7 ? 0 : item.setOption);
    // The loss is truncated, not the result: 51 with a penalty of 0.5 loses 25 and leaves 26.
    return v - static_cast<int>(static_cast<float>(v) * f);
}

static int OptionValue(int id, const ITEM& item) {
    // Starting from zero isolates the option's own amount, so that Worn can reduce it before it is
    // added to a total. It stays zero for a broken or unusable item.
    uint16_t v = 0;
    AddSpecialOptionValue(&v, id, &item);
    return v;
}

static void HandsOptions(uint16_t* a, uint16_t* b, const ITEM& item, int valueId, int percentId) {
    // The flat value goes in first, so the 2 percent below covers it: 100 with a flat 10 becomes
    // 110, then 112.
    AddSpecialOptionValue(a, valueId, &item);
    AddSpecialOptionValue(b, valueId, &item);
    AddSpecialOptionPercent(a, percentId, &item, 2);
    AddSpecialOptionPercent(b, percentId, &item, 2);
}

static int BaseClass(const HeroAttributes& h) { return CCharacterManager::GetBaseClass(h.classCode); }

void HeroAttributes::ClearAddedStats() {
    addedStrength = addedAgility = addedVitality = addedEnergy = 0;
    addedExtra1 = addedExtra2 = 0;
    addedCommand = 0;
}

// The first of buffs 50 to 54 the hero has: its stat and the add-option value of its potion.
static int FirstStatBuff() {
    // The lowest buff number wins and the others are ignored, so at most one of these five potions
    // counts at a time.
    for (int i = 0; i < 5; ++i)
        if (HeroHasBuff(50 + i)) return i;
    return -1;
}

void HeroAttributes::ApplyBuffStatBonuses() {
    int i = FirstStatBuff();
    if (i >= 0) {
        // The order must follow buffs 50 to 54 and options 7246 to 7250, since one index selects
        // all three. GetBuffStatBonuses keeps the same order in its own list.
        uint16_t* targets[5] = {&addedStrength, &addedAgility, &addedVitality, &addedEnergy, &addedCommand};
        *targets[i] = U16(*targets[i] + GetAddOptionValue(7246 + i));
    }
    // Uses the base energy, not the total, so added energy does not feed into vitality. Energy
    // 1132 gives 100 + 30 = 130, and the cap of 200 is reached at 1832. The 64-bit step keeps the
    // subtraction from overflowing.
    if (HeroHasBuff(130))
        addedVitality = U16(addedVitality + static_cast<int>(std::min<int64_t>((int64_t{energy} - 132) / 10 + 30, 200)));
}

void GetBuffStatBonuses(int* strength, int* agility, int* vitality, int* energy, int* command) {
    // Amounts are added to what the caller passes in, so the caller must set the five values
    // first. None of the pointers may be null.
    int* outs[5] = {strength, agility, vitality, energy, command};
    int i = FirstStatBuff();
    if (i >= 0) *outs[i] += GetAddOptionValue(7246 + i);
    *strength += g_SocketItemMgr.Total(10);
    *agility += g_SocketItemMgr.Total(11);
    *vitality += g_SocketItemMgr.Total(12);
    *energy += g_SocketItemMgr.Total(13);
}

bool HeroAttributes::HasBrokenEquipment() const {
    for (const ITEM& e : equipment)
        if (e.durability == 0) return true;
    return false;
}

static void AddAll(uint16_t* values[], int n, int add) {
    for (int i = 0; i < n; ++i) *values[i] = U16(*values[i] + add);
}

// Keeps two minimum and maximum pairs: slot 0 normally feeds the first and slot 1 the second. Both
// start from the same statistics, then take item damage, set options, bow growth, buffs and
// sockets in that order. The percentage steps scale only what was added before them.
void HeroAttributes::CalculateAttackDamage() {
    const StatTotals t = GetStatTotals(*this);
    const int c = BaseClass(*this);
    ITEM* eq = equipment;
    int mn, mx;
    // A bow kind counts only in its matching slot, kind 1 in slot 1 or kind 2 in slot 0, and
    // replaces the class formula. Agility 280 and strength 140 give 40 + 10 = 50 minimum and 70 +
    // 17 = 87 maximum.
    if ((HasDurability(eq[1]) && CCharacterManager::GetBowKind(eq[1].type) == 1) ||
        (HasDurability(eq[0]) && CCharacterManager::GetBowKind(eq[0].type) == 2)) {
        mn = t.agility / 7 + t.strength / 14;
        mx = t.agility / 4 + t.strength / 8;
    } else {
        switch (c) {
            case 0: mn = t.strength / 8; mx = t.strength / 4; break;
            case 1: mn = t.strength / 6; mx = t.strength / 4; break;
            case 2:
            // Strength and agility are summed before the division, so remainders combine: 10 and
            // 11 give 21 / 7 = 3, where separate divisions would give 2.
            case 5: mn = (t.strength + t.agility) / 7; mx = (t.strength + t.agility) / 4; break;
            case 3: mn = t.strength / 6 + t.energy / 12; mx = t.strength / 4 + t.energy / 9; break;
            case 4: mn = t.strength / 7 + t.energy / 14; mx = t.strength / 5 + t.energy / 10; break;
            case 6: mn = t.strength / 7 + t.vitality / 15; mx = t.strength / 5 + t.vitality / 12; break;
            default: mn = mx = 0; break;
        }
    }
    attackDamageMin1 = attackDamageMin2 = U16(mn);
    attackDamageMax1 = attackDamageMax2 = U16(mx);
    uint16_t* all[4] = {&attackDamageMin1, &attackDamageMax1, &attackDamageMin2, &attackDamageMax2};

    if (IsItemType(eq[7]) && g_ItemInfo && g_ItemInfo[eq[7].type].durability != 0)
        AddAll(all, 4, Worn(OptionValue(80, eq[7]), eq[7], true));
    if (HasDurability(eq[0])) {
        const int o = OptionValue(80, eq[0]);
        // A slot 0 item in this type range puts its damage into the second pair instead of the
        // first.
        const bool second = eq[0].type >= 2560 && eq[0].type <= 3072;
        uint16_t* pmin = second ? &attackDamageMin2 : &attackDamageMin1;
        uint16_t* pmax = second ? &attackDamageMax2 : &attackDamageMax1;
        *pmin = U16(*pmin + Worn(eq[0].minDamage + o, eq[0], false));
        *pmax = U16(*pmax + Worn(eq[0].maxDamage + o, eq[0], false));
        HandsOptions(&attackDamageMin1, &attackDamageMax1, eq[0], 94, 95);
    }
    if (HasDurability(eq[1])) {
        const int o = OptionValue(80, eq[1]);
        attackDamageMin2 = U16(attackDamageMin2 + Worn(eq[1].minDamage + o, eq[1], false));
        attackDamageMax2 = U16(attackDamageMax2 + Worn(eq[1].maxDamage + o, eq[1], false));
        HandsOptions(&attackDamageMin2, &attackDamageMax2, eq[1], 94, 95);
    }
    if (HasDurability(eq[9])) {
        HandsOptions(&attackDamageMin1, &attackDamageMax1, eq[9], 94, 95);
        HandsOptions(&attackDamageMin2, &attackDamageMax2, eq[9], 94, 95);
    }
    // Here the percentage is the item's own second option value, not the fixed 2 of HandsOptions.
    // The magic calculation reads the first value for the same slots.
    for (int s : {10, 11})
        if (HasDurability(eq[s]))
            for (uint16_t* v : all) AddSpecialOptionPercent(v, 95, &eq[s], eq[s].specialValue[1]);

    CSItemOption* so = CSItemOption::GetInstance();
    so->ClearAppliedFlags();
    // Each set bonus is gathered from zero in a temporary, so it is asked for once and the same
    // amount reaches both pairs.
    uint16_t tmp = 0;
    so->ApplySetOption(&tmp, 171);
    attackDamageMin1 = U16(attackDamageMin1 + tmp);
    attackDamageMin2 = U16(attackDamageMin2 + tmp);
    tmp = 0;
    so->ApplySetOption(&tmp, 172);
    attackDamageMax1 = U16(attackDamageMax1 + tmp);
    attackDamageMax2 = U16(attackDamageMax2 + tmp);
    tmp = 0;
    so->ApplySetOptionPerCount(&tmp, t.agility, 191);
    AddAll(all, 4, tmp);
    tmp = 0;
    so->ApplySetOptionPerCount(&tmp, t.strength, 190);
    AddAll(all, 4, tmp);

    // Both hands must hold a type from this range before the growth below applies, which excludes
    // a bow carried alone.
    auto inBows = [](const ITEM& it) { return it.type >= 2048 && it.type <= 2559; };
    if (inBows(eq[0]) && inBows(eq[1])) {
        // Adds 2L + 1 percent plus one point, truncated. At level 3, 100 gains 7 + 1 and becomes
        // 108.
        auto grow = [](uint16_t* v, int L) { *v = U16(*v + static_cast<int>(*v * (2 * L + 1) * 0.01 + 1)); };
        const int L1 = ItemLevelOf(&eq[1]);
        const int L0 = ItemLevelOf(&eq[0]);
        // Type 2055 in slot 1 grows the first pair, and type 2063 in slot 0 grows the second. Each
        // item strengthens the other hand's pair, and level 0 gives nothing.
        if (eq[1].type == 2055 && L1 > 0) {
            grow(&attackDamageMin1, L1);
            grow(&attackDamageMax1, L1);
        } else if (eq[0].type == 2063 && L0 > 0) {
            grow(&attackDamageMin2, L0);
            grow(&attackDamageMax2, L0);
        }
    }

    // These flat bonuses come after the bow growth, so they are not scaled by it.
    if (HeroHasBuff(46)) AddAll(all, 4, GetAddOptionValue(7242));
    if (HeroHasBuff(36)) AddAll(all, 4, GetAddOptionValue(7215));
    if (HeroHasBuff(80)) AddAll(all, 4, GetAddOptionValue(7255));
    attackDamageMin1 = U16(attackDamageMin1 + g_SocketItemMgr.Total(1));
    attackDamageMin2 = U16(attackDamageMin2 + g_SocketItemMgr.Total(1));
    attackDamageMax1 = U16(attackDamageMax1 + g_SocketItemMgr.Total(2));
    attackDamageMax2 = U16(attackDamageMax2 + g_SocketItemMgr.Total(2));
    // Depends on the level by whole thirds: level 300 gives 100 + 45 = 145.
    if (HeroHasBuff(91)) AddAll(all, 4, level / 3 + 45);
    if (HeroHasBuff(94)) AddAll(all, 4, 30);
}

void HeroAttributes::CalculateMagicDamage() {
    const StatTotals t = GetStatTotals(*this);
    const int c = BaseClass(*this);
    ITEM* eq = equipment;
    // Total energy 360 gives 40 minimum and 90 maximum before items.
    magicDamageMin = U16(t.energy / 9);
    magicDamageMax = U16(t.energy / 4);
    uint16_t* both[2] = {&magicDamageMin, &magicDamageMax};

    if (IsItemType(eq[7])) AddAll(both, 2, Worn(OptionValue(81, eq[7]), eq[7], true));
    if (HasDurability(eq[0])) {
        const int ty = eq[0].type;
        // The listed slot 0 types carry their magic bonus under option 80, which
        // CalculateAttackDamage also reads; other types use 81.
        const int id = (ty == 21 || ty == 23 || ty == 25 || ty == 28 || ty == 31) ? 80 : 81;
        AddAll(both, 2, Worn(OptionValue(id, eq[0]), eq[0], false));
        HandsOptions(&magicDamageMin, &magicDamageMax, eq[0], 96, 97);
    }
    // Class 5 is left out because CalculateClass5Damage counts slot 1 towards the second magic
    // pair. Types above 3071 in this slot add nothing here.
    if (HasDurability(eq[1]) && c != 5 && eq[1].type <= 3071) {
        // Class 3 skips the flat option of slot 1 but still gets the options applied by the next
        // line.
        if (c != 3) AddAll(both, 2, Worn(OptionValue(eq[1].type == 28 ? 80 : 81, eq[1]), eq[1], false));
        HandsOptions(&magicDamageMin, &magicDamageMax, eq[1], 96, 97);
    }
    if (HasDurability(eq[9])) HandsOptions(&magicDamageMin, &magicDamageMax, eq[9], 96, 97);
    for (int s : {10, 11})
        if (HasDurability(eq[s]))
            for (uint16_t* v : both) AddSpecialOptionPercent(v, 97, &eq[s], eq[s].specialValue[0]);

    uint16_t tmp = 0;
    CSItemOption::GetInstance()->ApplySetOptionPerCount(&tmp, t.energy, 194);
    AddAll(both, 2, tmp);

    if (HeroHasBuff(47)) AddAll(both, 2, GetAddOptionValue(7243));
    if (HeroHasBuff(36)) AddAll(both, 2, GetAddOptionValue(7215));
    if (HeroHasBuff(80)) AddAll(both, 2, GetAddOptionValue(7255));
    // Raises only the minimum, from base energy: 1000 / 9 is 111, and a fifth of that, truncated,
    // is 22.
    if (HeroHasBuff(82)) magicDamageMin = U16(magicDamageMin + static_cast<int>((energy / 9) * 0.2));
    AddAll(both, 2, g_SocketItemMgr.Total(4) + g_SocketItemMgr.Total(6));
    if (HeroHasBuff(94)) AddAll(both, 2, 30);
}

void HeroAttributes::CalculateClass5Damage() {
    // For other classes the second magic pair is left as it was, not cleared.
    if (BaseClass(*this) != 5) return;
    const StatTotals t = GetStatTotals(*this);
    ITEM* eq = equipment;
    secondMagicDamageMin = U16(t.energy / 9);
    secondMagicDamageMax = U16(t.energy / 4);
    uint16_t* both[2] = {&secondMagicDamageMin, &secondMagicDamageMax};
    if (IsItemType(eq[7])) AddAll(both, 2, Worn(OptionValue(82, eq[7]), eq[7], true));
    if (HasDurability(eq[1])) {
        AddAll(both, 2, Worn(OptionValue(82, eq[1]), eq[1], false));
        HandsOptions(&secondMagicDamageMin, &secondMagicDamageMax, eq[1], 96, 97);
    }
    if (HeroHasBuff(94)) AddAll(both, 2, 30);
}

void HeroAttributes::CalculateAttackRate() {
    const StatTotals t = GetStatTotals(*this);
    const int c = BaseClass(*this);
    int v;
    // Products are formed before dividing, which keeps precision: agility 101 gives 505 / 2 = 252
    // here. Only this class draws on command.
    if (c == 4)
        v = 5 * level + 5 * t.agility / 2 + t.strength / 6 + t.command / 10;
    else if (c == 6)
        v = 3 * level + 5 * t.agility / 4 + t.strength / 6;
    else
        v = 5 * level + 3 * t.agility / 2 + t.strength / 4;
    attackRate = U16(v);
    CSItemOption::GetInstance()->ApplySetOption(&attackRate, 175);
    attackRate = U16(attackRate + g_SocketItemMgr.Total(3));
}

void HeroAttributes::CalculateDefenseRate() {
    const StatTotals t = GetStatTotals(*this);
    const int c = BaseClass(*this);
    ITEM* eq = equipment;
    int v = (c == 2 || c == 5) ? t.agility / 4 : c == 4 ? t.agility / 7 : c == 6 ? t.agility / 10 : t.agility / 3;
    defenseRate = U16(v);
    if (HasDurability(eq[1])) {
        defenseRate = U16(defenseRate + Worn(eq[1].defenseRate, eq[1], false));
        defenseRate = U16(defenseRate + Worn(OptionValue(83, eq[1]), eq[1], false));
        // The 10 percent covers the statistic share and the slot 1 item's rate added above, so it
        // must follow them.
        AddSpecialOptionPercent(&defenseRate, 91, &eq[1], 10);
    }
    // Each matching item raises the result of the one before: two of them turn 200 into 220, then
    // 242.
    for (int s : {2, 3, 4, 5, 6, 11, 10}) AddSpecialOptionPercent(&defenseRate, 91, &eq[s], 10);
    // The socket factor multiplies the finished sum, so anything added after this line would
    // escape it.
    defenseRate = U16(static_cast<int>(defenseRate * g_SocketItemMgr.DefenseRateFactor()));
}

void HeroAttributes::CalculateDefense() {
    const StatTotals t = GetStatTotals(*this);
    const int c = BaseClass(*this);
    ITEM* eq = equipment;
    int v;
    switch (c) {
        case 2: v = t.agility / 10; break;
        case 1:
        case 5: v = t.agility / 3; break;
        case 0: v = t.agility / 4; break;
        case 4: v = t.agility / 7; break;
        case 6: v = t.agility / 8; break;
        case 3: v = t.agility / 5; break;
        default: v = 0; break;
    }
    // Wear is taken from each item separately before the sum. Only slot 7 asks Worn to ignore its
    // excellent and set options.
    for (int s = 1; s <= 7; ++s)
        if (HasDurability(eq[s])) v += Worn(GetItemDefense(&eq[s]), eq[s], s == 7);
    defense = U16(v);
    // Each level above 9 adds 5 percent: level 12 turns 400 into 460. It covers agility and items
    // only, because buffs, set options and sockets are added afterwards.
    if (g_FullSetLevel >= 10 && g_FullSetLevel <= 15)
        defense = U16(defense + defense * (g_FullSetLevel - 9) * 5 / 100);
    if (HeroHasBuff(45)) defense = U16(defense + GetAddOptionValue(7241));
    if (HeroHasBuff(37)) defense = U16(defense + GetAddOptionValue(7216));
    if (HeroHasBuff(91)) defense = U16(defense + level / 5 + 50);
    if (HeroHasBuff(95)) defense = U16(defense + 100);

    CSItemOption* so = CSItemOption::GetInstance();
    so->ApplySetOption(&defense, 176);
    so->ApplySetOptionPerCount(&defense, t.agility, 192);
    so->ApplySetOptionPerCount(&defense, t.vitality, 193);
    if (eq[1].type >= 3072 && eq[1].type <= 3583) so->ApplySetOptionPercent(&defense, 188);

    AddSpecialOptionValue(&defense, 176, &eq[8]);
    // Slot 7 gives option 176 for these two types only, while slot 8 gives it for whatever type it
    // holds.
    if (eq[7].type == 6686 || eq[7].type == 6193) AddSpecialOptionValue(&defense, 176, &eq[7]);

    defense = U16(defense + g_SocketItemMgr.Total(7));
    // Socket total 9 is a percentage of the slot 1 item's own defence, not of the hero's: an item
    // with 55 and a total of 10 adds 5, truncated. A broken item gives nothing.
    if (HasDurability(eq[1]))
        defense = U16(defense + static_cast<int>(static_cast<float>(eq[1].defense) * g_SocketItemMgr.Total(9) * 0.01f));
}

void HeroAttributes::CalculateMagicDefense() {
    magicDefense = 0;
    for (int s = 2; s <= 7; ++s)
        if (equipment[s].durability != 0) magicDefense = GetItemMagicDefense(&equipment[s]);
}

void HeroAttributes::CalculateWalkSpeed() {
    // Only slots 6 and 7 contribute, and a slot with durability 0 is skipped. Wear short of that
    // does not lower the speed.
    int v = equipment[6].durability != 0 ? GetItemWalkSpeed(&equipment[6]) : 0;
    if (equipment[7].durability != 0) v += GetItemWalkSpeed(&equipment[7]);
    walkSpeed = U16(v);
}

void HeroAttributes::CalculateLevelAttackRate() {
    // Indexed by base class 0 to 5. Class 6 has its own formula, and a higher number falls back to
    // entry 0, so the index stays in bounds.
    static const float kAgility[6] = {4.0f, 4.5f, 0.6f, 3.5f, 4.0f, 3.5f};
    const StatTotals t = GetStatTotals(*this);
    const int c = BaseClass(*this);
    // For class 0, level 100 and agility 500 give 300 + 2000 = 2300.
    float v = c == 6 ? level * 2.6f + t.agility * 3.6f : level * 3.0f + t.agility * kAgility[c < 6 ? c : 0];
    attackRateByLevel = U16(static_cast<int>(v));
}

void HeroAttributes::CalculateLevelDefenseRate() {
    static const float kAgility[6] = {0.25f, 0.5f, 0.1f, 0.25f, 0.5f, 0.5f};
    const StatTotals t = GetStatTotals(*this);
    const int c = BaseClass(*this);
    // For class 0, level 100 and agility 500 give 200 + 125 = 325.
    float v = c == 6 ? level * 1.5f + t.agility * 0.2f : level * 2.0f + t.agility * kAgility[c < 6 ? c : 0];
    defenseRateByLevel = U16(static_cast<int>(v));
}

void RecalculateHeroAttributes() {
    HeroAttributes* h = g_HeroAttributes;
    if (!h) return;
    CSItemOption* so = CSItemOption::GetInstance();
    h->ApplyBuffStatBonuses();
    so->CheckItemSetOptions();
    so->ClearAppliedFlags();
    // The code below adds to these fields, so without clearing them each recalculation would pile
    // its bonuses on top of the last.
    h->ClearAddedStats();
    // The combinations are refreshed before the totals, and both before the first Total call, so
    // that the added statistics use the current equipment.
    g_SocketItemMgr.UpdateSocketCombinations();
    g_SocketItemMgr.CalculateSocketTotals();
    h->addedStrength = U16(h->addedStrength + g_SocketItemMgr.Total(10));
    h->addedAgility = U16(h->addedAgility + g_SocketItemMgr.Total(11));
    h->addedVitality = U16(h->addedVitality + g_SocketItemMgr.Total(12));
    h->addedEnergy = U16(h->addedEnergy + g_SocketItemMgr.Total(13));
    h->ApplyBuffStatBonuses();

    uint16_t s = 0, a = 0, e = 0, v = 0, c = 0;
    // This call takes energy before vitality, while GetBuffStatBonuses takes vitality before
    // energy. Within each call the types are alike, so the compiler would not notice a swap.
    so->ResetSetStatBonuses(&s, &a, &e, &v, &c);
    int bs = 0, ba = 0, bv = 0, be = 0, bc = 0;
    GetBuffStatBonuses(&bs, &ba, &bv, &be, &bc);
    s = U16(s + bs);
    a = U16(a + ba);
    v = U16(v + bv);
    e = U16(e + be);
    // The last three arguments are base statistics plus the set, buff and socket bonuses gathered
    // in the locals, not the record's own added fields.
    so->AddSetStatBonusesWithin(&h->addedStrength, &h->addedAgility, &h->addedEnergy, &h->addedVitality,
                                &h->addedCommand, StatTotal(h->strength, s), StatTotal(h->agility, a),
                                StatTotal(h->energy, e));
    so->CheckItemSetOptions();
    // The recount above resets the added statistics to the set bonuses; the socket statistics of
    // step 4 are given back, as the buffs are below.
    h->addedStrength = U16(h->addedStrength + g_SocketItemMgr.Total(10));
    h->addedAgility = U16(h->addedAgility + g_SocketItemMgr.Total(11));
    h->addedVitality = U16(h->addedVitality + g_SocketItemMgr.Total(12));
    h->addedEnergy = U16(h->addedEnergy + g_SocketItemMgr.Total(13));
    if (h->equipment[7].type == 6686) AddSpecialOptionValue(&h->addedCommand, 170, &h->equipment[7]);
    // Must follow the recount, which resets the added statistics and would otherwise drop the
    // buffs.
    h->ApplyBuffStatBonuses();

    // The added statistics are final from here on, which the Calculate methods rely on.
    // CalculateAttackDamage comes first because it clears the applied flags of the set options,
    // and the later methods apply theirs without clearing again.
    h->CalculateAttackDamage();
    h->CalculateMagicDamage();
    h->CalculateClass5Damage();
    h->CalculateAttackRate();
    h->CalculateDefenseRate();
    h->CalculateDefense();
    h->CalculateMagicDefense();
    h->CalculateWalkSpeed();
    h->CalculateLevelDefenseRate();
    h->CalculateLevelAttackRate();
}

bool ReadHeroSpeeds(HeroSpeeds* speeds) {
    // With no record the output is left untouched, so the caller must check the result before
    // reading it.
    if (!g_HeroAttributes) return false;
    speeds->attackSpeed = g_HeroAttributes->attackSpeed;
    speeds->magicSpeed = g_HeroAttributes->magicSpeed;
    speeds->effectFlag = g_HeroAttributes->effectFlag;
    return true;
}
