// The helper's targets, skills and items: target choice, skill aiming, potions, heals, buffs,
// pick-ups and repairs.
#include <cmath>
#include <cstring>
#include <sstream>

#include "assets/sound_effects.h"
#include "characters/character_table.h"
#include "characters/path_finder.h"
#include "core/math_3d.h"
#include "core/mouse_state.h"
#include "data/hero_attributes.h"
#include "data/items/item_durability.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/object_records.h"
#include "data/party_list.h"
#include "data/skill_manager.h"
#include "data/skill_table.h"
#include "data/text_table.h"
#include "helper/new_ui_helper.h"
#include "hero/hero_control.h"
#include "hero/pending_action.h"
#include "hero/requests/hero_requests.h"
#include "hero/requests/hero_walk.h"
#include "hero/skills/skill_range.h"
#include "items/item_predicates.h"
#include "platform/clock.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/items/window_item_rules.h"
#include "world/ground_items.h"
#include "world/terrain_grids.h"

namespace {
constexpr int kMonsterKind = 2;
// ChooseTarget leaves a target it has held longer than this out of one pass, so a monster that
// can't be killed doesn't hold the hero for good.
constexpr uint32_t kTargetHoldMs = 3000;
constexpr uint32_t kIdleActionMs = 5000;
// The shortest gap between two uses of the same kind: potions, heals, own buffs, party buffs and
// each activation skill keep their own time against it.
constexpr uint32_t kRepeatGapMs = 500;
constexpr int kRepairLevel = 50;
constexpr int kPartyReach = 8;
// In world units, 100 to a tile, so 200 is two tiles; the ranges compared with GetDistance are in
// tiles.
constexpr float kPickWalkDistance = 200.0f;
// The health potions, smallest first.
constexpr int kHealthPotions[] = {7168, 7169, 7170, 7171, 7206, 7207, 7208, 7238, 7262};

uint32_t Now() { return platform::GetTickCount(); }
// Unsigned subtraction keeps the test right when the tick count wraps: since 0xFFFFFF00 and a
// clock of 0x50 give 336 ms, which is within 500. A difference equal to the gap is no longer
// within it.
bool Within(uint32_t since, uint32_t gap) { return Now() - since < gap; }

CNewUIMyInventory* Bag() { return CNewUISystem::GetInstance()->GetNewUIMyInventory(); }

// World position to tile index, with the fraction dropped: 1250.0 lies on tile 12.
int TileOf(float position) { return static_cast<int>(position / 100.0f); }

bool IsAttackAction(int action) { return action == 3 || action == 4 || action == 8 || action == 9 || action == 11; }

// Every blank-separated word of the name occurs in the label; an empty name matches nothing.
bool NameMatches(const std::string& name, const char* label) {
    std::istringstream words(name);
    std::string word;
    bool any = false;
    // strstr respects case and finds a word inside a longer one, and the order of the words
    // doesn't matter: "Bless Jewel" matches the label "Jewel of Bless", "jewel" does not.
    while (words >> word) {
        if (!std::strstr(label, word.c_str())) return false;
        any = true;
    }
    return any;
}
}  // namespace

// Returns the index in the hero's skill list, or -1 when the skill is 0, not learned, or the
// attributes aren't there yet. UseSkill relies on that last case: a slot of 0 or more proves
// g_HeroAttributes is set before it reads mana.
int CNewUIHelper::GetSkillSlot(int skill) const {
    if (skill == 0 || !g_HeroAttributes) return -1;
    for (int i = 0; i < g_HeroAttributes->skillCount; ++i)
        if (g_HeroAttributes->skills[i] == skill) return i;
    return -1;
}

// Tile distance with the fraction cut off: 6 across and 2 down is 6.32 and returns 6, so it still
// passes a range of 6.
int CNewUIHelper::GetDistance(const CHARACTER* character) const {
    const float dx = static_cast<float>(m_pOwner->PositionX - character->PositionX);
    const float dy = static_cast<float>(m_pOwner->PositionY - character->PositionY);
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

// Like GetDistance, but measured to the object's exact world position, divided by 100 to get
// tiles, while the hero's side stays a whole tile number.
int CNewUIHelper::GetDistanceToObject(const OBJECT* object) const {
    const float dx = static_cast<float>(m_pOwner->PositionX) - object->Position[0] / 100.0f;
    const float dy = static_cast<float>(m_pOwner->PositionY) - object->Position[1] / 100.0f;
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

// True when the monster aims at the hero and its current action is one of the attack actions. The
// index is checked against the table first, as a monster without a target may hold a value outside
// it.
bool CNewUIHelper::IsAttackingHero(const CHARACTER* monster) const {
    const int aim = monster->TargetIndex;
    if (aim < 0 || aim >= MAX_CHARACTERS || &g_Characters[aim] != m_pOwner) return false;
    return IsAttackAction(monster->Object.CurrentAction);
}

// Supplies the count for activation skills whose condition source is 1. Attackers beyond the
// hunting range are left out, unlike in IsHeroUnderAttack.
int CNewUIHelper::CountMonstersAttackingHero() const {
    int count = 0;
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        const CHARACTER& c = g_Characters[i];
        if (c.Object.Live && c.Object.Kind == kMonsterKind && GetDistance(&c) <= m_iHuntingRange &&
            IsAttackingHero(&c))
            ++count;
    }
    return count;
}

// Stops at the first attacker and sets no limit on distance, so a monster shooting from beyond the
// hunting range counts too.
bool CNewUIHelper::IsHeroUnderAttack() const {
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        const CHARACTER& c = g_Characters[i];
        const int action = c.Object.CurrentAction;
        if (c.Object.Live && c.Object.Kind == kMonsterKind && action != 6 && action != 7 && IsAttackingHero(&c))
            return true;
    }
    return false;
}

// One step of ChooseTarget's search. A candidate without line of sight is dropped, and best may be
// null on the first step. The current target wins over a nearer monster, so the hero doesn't
// switch back and forth; otherwise the smaller distance wins and a tie keeps best.
CHARACTER* CNewUIHelper::PickNearer(CHARACTER* best, CHARACTER* candidate) const {
    if (candidate && !HasLineOfSight(m_pOwner->PositionX, m_pOwner->PositionY, candidate->PositionX,
                                     candidate->PositionY))
        candidate = nullptr;
    if (!best) return candidate;
    if (m_pTarget && (m_pTarget == candidate || m_pTarget == best)) return m_pTarget;
    if (best && candidate) return GetDistance(best) <= GetDistance(candidate) ? best : candidate;
    return best ? best : candidate;
}

// Sets m_pTarget, null when nothing fits, and returns how many monsters passed the filters. It
// first drops a target that is no monster or is out of sight, then one the hero has stood idle
// over, and then scans the whole character table. UseActivationSkill uses both the count and the
// target.
int CNewUIHelper::ChooseTarget() {
    CHARACTER* hero = m_pOwner;
    if (m_pTarget && (m_pTarget->Object.Kind != kMonsterKind ||
                      !HasLineOfSight(hero->PositionX, hero->PositionY, m_pTarget->PositionX, m_pTarget->PositionY)))
        m_pTarget = nullptr;
    const uint32_t now = Now();
    // The time moves on while the current and prior action differ. If they stay equal for more
    // than 5000 ms the hero is taken to be stuck, and the target is given up.
    if (hero->Object.CurrentAction != hero->Object.PriorAction) m_dwActionChangeTime = now;
    if (now - m_dwActionChangeTime > kIdleActionMs) {
        m_dwActionChangeTime = now;
        m_pTarget = nullptr;
    }
    if (!m_pTarget) g_SelectedCharacter = -1;
    // Taken before the scan, so it holds the target that survived the checks above, not the one
    // chosen below.
    m_pComboTarget = m_pTarget;
    const bool targetHeldTooLong = now > static_cast<uint32_t>(m_dwTargetTime) + kTargetHoldMs;
    int count = 0;
    CHARACTER* best = nullptr;
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        CHARACTER* c = &g_Characters[i];
        const OBJECT& o = c->Object;
        if (!o.Live || c->Dying != 0 || o.Kind != kMonsterKind || o.CurrentAction == 6 ||
            o.PriorAction == 7)
            continue;
        // The overdue target is neither counted nor chosen. If it was the sole candidate,
        // m_pTarget becomes null and the next call may take the same monster again with a fresh
        // hold time.
        if (c == m_pTarget && targetHeldTooLong) continue;
        // With the long-range counter on, a monster beyond the hunting range still qualifies while
        // it attacks the hero.
        if (GetDistanceToObject(&o) > m_iHuntingRange && !(m_bLongRangeCounter && IsAttackingHero(c))) continue;
        // Counted before PickNearer tests the line of sight, so a count above 0 can go with a null
        // m_pTarget; UseSkill answers that with false.
        ++count;
        best = PickNearer(best, c);
    }
    // The hold time starts again when the choice changes, or when ResetSettings has left -1 as the
    // mark for no time yet.
    if (m_dwTargetTime == -1 || best != m_pTarget) m_dwTargetTime = static_cast<int32_t>(now);
    m_pTarget = best;
    return count;
}

// Aims a skill, walking closer first if needed. It sends no cast itself: it leaves the skill slot,
// the selected character and a pressed right mouse button behind, so true means aimed, not cast.
// mustBeMonster is false for heals and buffs, whose target is the hero or a party member.
bool CNewUIHelper::UseSkill(int skill, CHARACTER* target, bool mustBeMonster) {
    if (!target || (mustBeMonster && target->Object.Kind != kMonsterKind)) {
        g_SelectedCharacter = -1;
        return false;
    }
    const int slot = GetSkillSlot(skill);
    if (slot < 0) return false;
    int mana = 0, range = 0, ability = 0;
    CSkillManager::GetSkillInfo(skill, nullptr, &mana, &range, &ability);
    // Too little mana is no obstacle while the bag holds a mana potion; too little ability on the
    // next line has no such way out.
    if (mana > g_HeroAttributes->mana && (!Bag() || Bag()->FindManaPotion() < 0)) return false;
    if (ability > g_HeroAttributes->ability) return false;
    CHARACTER* hero = m_pOwner;
    // Reach is the skill code's own test, not the truncated distance: a target 6.3 tiles off is beyond a
    // reach of 6 there, and a hero left standing would face it for ever without a shot.
    const float reach = static_cast<float>(range);
    // No walk is started during a combo or when m_iMaxSecondsAway is 0, the setting that keeps the
    // hero in place. The skill is still aimed in those cases, and also when no path is found.
    if (!m_bCombo && m_iMaxSecondsAway != 0 && !IsWithinRange(hero, target->PositionX, target->PositionY, reach) &&
        FindPathTo(hero->PositionX, hero->PositionY, target->PositionX, target->PositionY, &hero->Path,
                   reach, 2)) {
        hero->Moving = 1;
        BeginHeroWalk(hero, &hero->Object);
    }
    hero->SkillSlot = static_cast<uint8_t>(slot);
    g_SelectedCharacter = FindCharacterByKey(target->Key);
    g_bMouseRightPressed = true;
    return true;
}

// Handles one activation slot, where skill 0 means unused. The delay option is tested first and
// returns either way, so the condition is looked at just when useByDelay is off. time is the
// caller's own stamp for this slot.
bool CNewUIHelper::UseActivationSkill(const ActivationSkill& slot, uint32_t& time) {
    if (slot.skill == 0) return false;
    if (Within(time, kRepeatGapMs)) return true;
    if (slot.useByDelay) {
        // The delay is in seconds. It is tested before ChooseTarget, so the character scan and its
        // change of target are skipped while the slot still waits.
        if (Now() - time > static_cast<uint32_t>(slot.delay) * 1000u && ChooseTarget() > 0 &&
            UseSkill(slot.skill, m_pTarget, true)) {
            time = Now();
            return true;
        }
        return false;
    }
    if (slot.useByCondition) {
        const int count = slot.conditionSource == 0   ? ChooseTarget()
                          : slot.conditionSource == 1 ? CountMonstersAttackingHero()
                                                      : 0;
        // conditionCount is an offset from two: 0 asks for at least 2 monsters, 3 for at least 5.
        if (count < 2 + slot.conditionCount) return false;
        UseSkill(slot.skill, m_pTarget, true);
        return true;
    }
    return false;
}

// Takes the first type of kHealthPotions found in the bag, so smaller potions are used up before
// larger ones. False means too soon, no bag or no potion.
bool CNewUIHelper::UseHealthPotion() {
    if (Within(m_dwPotionTime, kRepeatGapMs)) return false;
    CNewUIMyInventory* bag = Bag();
    if (!bag) return false;
    int slot = -1;
    for (int type : kHealthPotions)
        if ((slot = bag->FindItemReverseIndex(type)) >= 0) break;
    if (slot < 0) return false;
    // With a trade or the storage open a chat line replaces the drink. The time is stamped below
    // in this case too, which keeps the line from repeating more than once in 500 ms.
    if (!IsTradeAndStorageClosed()) {
        if (CNewUIChatLogWindow* chat = CNewUISystem::GetInstance()->GetNewUIChatLogWindow())
            chat->AddText("", g_TextTable.GetText(474), 4);
    } else if (g_PotionUseDelay < 1 && SendRequestUseItem(slot)) {
        // The item is looked up again after the request and may be gone; type -1 then matches
        // neither sound.
        const ITEM* item = bag->FindItemBySlot(slot);
        const int type = item ? static_cast<int>(item->type) : -1;
        if (type == 7168) PlaySoundEffect(33);
        else if (type >= 7169 && type <= 7177) PlaySoundEffect(32);
    }
    m_dwPotionTime = Now();
    return true;
}

// Tries skill 26 first and falls back to 413 when 26 isn't learned or UseSkill refuses it, for
// instance for lack of mana. HealParty shares m_dwHealTime, so own and party heals keep one common
// gap.
bool CNewUIHelper::HealCharacter(CHARACTER* character) {
    if (Within(m_dwHealTime, kRepeatGapMs)) return false;
    if ((GetSkillSlot(26) >= 0 && UseSkill(26, character, false)) ||
        (GetSkillSlot(413) >= 0 && UseSkill(413, character, false))) {
        m_dwHealTime = Now();
        return true;
    }
    return false;
}

// Heals at most one member per call, the first in party order that needs it. The hero itself,
// members in a safe zone and those more than 8 tiles away are passed over.
bool CNewUIHelper::HealParty() {
    if (Within(m_dwHealTime, kRepeatGapMs) || (GetSkillSlot(26) < 0 && GetSkillSlot(413) < 0)) return false;
    const int members = g_iPartyCount < MAX_PARTY_MEMBERS ? g_iPartyCount : MAX_PARTY_MEMBERS;
    for (int m = 0; m < members; ++m) {
        CHARACTER* c = GetCharacterByIndex(g_PartyList[m].characterIndex);
        if (!c || c == m_pOwner || !c->Object.Live || c->SafeZone || GetDistance(c) > kPartyReach) continue;
        // hpLevel is compared in tenths: a setting of 50 gives 5, so a member at level 4 is healed
        // and one at 5 is not.
        if (g_PartyList[m].hpLevel < m_byPartyHealPercent / 10 && HealCharacter(c)) {
            m_dwHealTime = Now();
            return true;
        }
    }
    return false;
}

// A skill below 1 is never looked up, and one whose record has buff number 0 counts as not active,
// so CastBuffs will offer it again.
bool CNewUIHelper::IsSkillBuffActive(const CHARACTER* character, int skill) const {
    const int buff = skill < 1 ? 0 : SkillInfoOf(skill).buffNumber;
    return buff != 0 && character->Object.Buffs.IsBuffed(buff);
}

// Casts the first configured buff the hero lacks and returns, so several missing buffs take
// several calls, at least 500 ms apart.
bool CNewUIHelper::CastBuffs() {
    if (Within(m_dwBuffTime, kRepeatGapMs)) return false;
    for (int skill : m_iBuffSkill) {
        if (skill <= 0 || IsSkillBuffActive(m_pOwner, skill) || !UseSkill(skill, m_pOwner, false)) continue;
        m_dwBuffTime = Now();
        m_dwTickInterval = 600;
        return true;
    }
    return false;
}

// Casts one buff on one member per call, going through the members in party order and the skills
// in slot order.
bool CNewUIHelper::BuffParty() {
    if (Within(m_dwPartyBuffTime, kRepeatGapMs)) return false;
    const int members = g_iPartyCount < HELPER_PARTY_MEMBERS ? g_iPartyCount : HELPER_PARTY_MEMBERS;
    const CHARACTER* hero = m_pOwner;
    for (int m = 0; m < members; ++m) {
        CHARACTER* c = GetCharacterByIndex(g_PartyList[m].characterIndex);
        if (!c || c == hero || GetDistance(c) > kPartyReach) continue;
        for (int j = 0; j < HELPER_BUFF_SKILLS; ++j) {
            const int skill = m_iPartyBuffSkill[j];
            if (!c->Object.Live || c->SafeZone || skill == 0 ||
                !HasLineOfSight(hero->PositionX, hero->PositionY, c->PositionX, c->PositionY))
                continue;
            // The interval is in seconds: 7 makes a buff due after 7000 ms, and a due buff is
            // renewed even while still active. The times are kept by skill slot and party
            // position, not by character.
            const bool due = Now() - m_dwMemberBuffTime[j][m] >= static_cast<uint32_t>(m_iPartyBuffInterval) * 1000u;
            if ((due || !IsSkillBuffActive(c, skill)) && UseSkill(skill, c, false)) {
                m_dwMemberBuffTime[j][m] = m_dwPartyBuffTime = Now();
                return true;
            }
        }
    }
    return false;
}

// Returns 100 for an item to pick up and 0 for one to leave. "Pick all" overrides the separate
// choices, which count just while m_bPickSelected is on. The excellent choice takes set items as
// well.
int CNewUIHelper::GetItemPickScore(const GROUND_ITEM& ground) const {
    const ITEM& item = ground.Item;
    const int type = item.type;
    const bool money = type == ITEM_TYPE_MONEY;
    const bool setItem = (item.setOption & 3) == 1 || (item.setOption & 3) == 2;
    bool wanted = m_bPickAll;
    if (!wanted && m_bPickSelected) {
        wanted = (m_bPickJewel && GetJewelIndex(type, 0, 0) != -1) || (m_bPickSetItem && setItem) ||
                 (m_bPickExcellent && ((item.excellent & 0x3F) != 0 || setItem)) || (m_bPickMoney && money);
        for (int i = 0; !wanted && m_bPickNamed && i < HELPER_PICK_NAMES; ++i)
            wanted = NameMatches(m_strPickName[i], ground.Label);
    }
    if (!wanted) return 0;
    // Money needs no room in the bag; anything else must have a slot that fits it, or the hero
    // would keep going for an item it can't take.
    if (!money && (!Bag() || Bag()->FindEmptySlotForItem(&item) == -1)) return 0;
    return 100;
}

// Leaves its choice in m_pPickCandidate, which is to be read after a true result, as a false one
// doesn't clear it. As the scores are 0 or 100, the first fitting item in table order wins, not
// the nearest.
bool CNewUIHelper::ChoosePickUpItem() {
    GROUND_ITEM* best = nullptr;
    int bestScore = 0;
    for (int i = 0; i < MAX_GROUND_ITEMS; ++i) {
        GROUND_ITEM* g = &g_GroundItems[i];
        // The item last requested by PickUpItem is passed over so that others get their turn. When
        // nothing else is left, m_pPickTarget is cleared below and the next call may choose it
        // again.
        if (g == m_pPickTarget || !g->Object.Live || !g->Object.Visible) continue;
        if (GetDistanceToObject(&g->Object) > m_iPickRange) continue;
        const int x = TileOf(g->Object.Position[0]), y = TileOf(g->Object.Position[1]);
        // The tile must lie inside the terrain before it is used as an index into the attribute
        // grid.
        if (x < 0 || y < 0 || x >= TERRAIN_SIZE || y >= TERRAIN_SIZE) continue;
        if (g_TerrainAttribute[y * TERRAIN_SIZE + x] & 1) continue;
        const int score = GetItemPickScore(*g);
        if (score > bestScore) {
            best = g;
            bestScore = score;
        }
    }
    if (!best) {
        m_pPickTarget = nullptr;
        return false;
    }
    m_pPickCandidate = best;
    return true;
}

bool CNewUIHelper::PickUpItem(GROUND_ITEM* item) {
    CHARACTER* hero = m_pOwner;
    // The index comes from the pointer, so item must point into g_GroundItems.
    const int index = static_cast<int>(item - g_GroundItems);
    hero->PendingAction = 1;
    g_SelectedItem = index;
    float d[3];
    for (int i = 0; i < 3; ++i) d[i] = item->Object.Position[i] - hero->Object.Position[i];
    // Beyond two tiles this call just starts the walk, and a later call from nearby sends the
    // request. With m_iMaxSecondsAway at 0 the hero doesn't walk and the request goes out from
    // where it stands.
    if (m_iMaxSecondsAway != 0 && VectorLength(d) > kPickWalkDistance) {
        if (FindPathTo(hero->PositionX, hero->PositionY, TileOf(item->Object.Position[0]),
                       TileOf(item->Object.Position[1]), &hero->Path, 0.0f, 2)) {
            hero->Moving = 1;
            BeginHeroWalk(hero, &hero->Object);
        }
        return true;
    }
    g_PickupItemIndex = index;
    // -1 means no pick-up request is open; while one is, no second one is sent.
    if (g_PickupRequest == -1) SendPickupRequest(index);
    m_pPickTarget = item;
    return true;
}

// Asks for one repair per call, for the first worn item below 70 percent, and does nothing for a
// hero under level 50.
void CNewUIHelper::RepairEquipment() {
    if (!g_HeroAttributes || g_HeroAttributes->level < kRepairLevel || !g_ItemInfo) return;
    for (int slot = 0; slot < MAX_EQUIPMENT; ++slot) {
        const ITEM& item = g_HeroAttributes->equipment[slot];
        // A negative type marks an empty slot and must be skipped before the type indexes
        // g_ItemInfo.
        if (item.type < 0 || IsUnrepairableItem(&item)) continue;
        const int level = ItemLevelOf(&item);
        // Multiplying before dividing keeps the whole-number result close: a maximum of 90 gives
        // 63, so 62 is repaired and 63 is not.
        if (item.durability < GetItemMaxDurability(&item, &g_ItemInfo[item.type], level) * 7 / 10) {
            SendRequestRepair(slot, 1);
            return;
        }
    }
}

// Does nothing when the hero is already near the tile or no path leads there.
void CNewUIHelper::WalkTo(int x, int y) {
    CHARACTER* hero = m_pOwner;
    if (IsNearTile(x, y) || !FindPathTo(hero->PositionX, hero->PositionY, x, y, &hero->Path, 0.0f, 2)) return;
    hero->Moving = 1;
    // Takes back the pending action that PickUpItem sets to 1, so this walk isn't tied to an item.
    hero->PendingAction = 0;
    BeginHeroWalk(hero, &hero->Object);
}
