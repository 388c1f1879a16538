// Receive handlers of the hero's statistics: level-up, life and mana, the skill list, master skills, PK levels.
#include "receive/hero_stat_handlers.h"

#include "assets/sound_effects.h"
#include "characters/character_table.h"
#include "core/error_report.h"
#include "data/class_rules.h"
#include "data/effect_type_numbers.h"
#include "data/hero_attributes.h"
#include "data/master_level.h"
#include "data/object_records.h"
#include "data/ribbon_type_numbers.h"
#include "data/skill_table.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "effects/effect_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "net/frame_reader.h"
#include "receive/handler_trace.h"
#include "receive/hero_handlers.h"
#include "receive/upcalls.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud/master_skill_tree.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/hud/system_log_window.h"

namespace {

constexpr int kLevelUpSound = 152;
// Receive_Master_LevelGetSkill searches and fills the list only below this bound. Slots 150 to
// 153, which ReceiveMagicList fills for class code 4, are therefore never cleared or overwritten
// by a newly learned master skill.
constexpr int kListedSlots = 150;  // slots above hold the pet commands

// The ribbons start and end at the hero's own position and are tied to his object. g_pHero is
// dereferenced without a test, so callers check it first.
void SpawnLevelRibbons(int subType, int count, float width) {
    OBJECT& o = g_pHero->Object;
    for (int i = 0; i < count; ++i) SpawnRibbon(RIBBON_FLARE, o.Position, o.Position, o.Angle, subType, &o, width);
}

// Which skill a master skill takes the place of.
int ReplacedSkill(int skill) {
    // Several master skills can stand for the same plain skill: 330, 332 and 481 all give 41. Each
    // master skill appears once in the table, so the order of the rows does not matter.
    static const struct {
        int skill, replaced;
    } kReplacements[] = {
        {330, 41},  {332, 41},  {481, 41},  {331, 42},  {333, 42},  {336, 43},  {342, 43},  {356, 48},
        {360, 48},  {363, 48},  {382, 13},  {484, 13},  {385, 9},   {487, 9},   {388, 10},  {403, 16},
        {404, 16},  {406, 16},  {413, 26},  {414, 24},  {418, 24},  {417, 27},  {423, 27},  {420, 28},
        {422, 28},  {454, 219}, {455, 215}, {456, 230}, {458, 214}, {462, 214}, {482, 56},  {490, 55},
        {493, 55},  {512, 62},  {516, 62},  {5445, 39}, {5515, 61}, {5520, 78},
    };
    for (const auto& r : kReplacements)
        if (r.skill == skill) return r.replaced;
    // The "none" value is -1 and not 0, because 0 marks an empty slot in the skill list. The
    // caller tests for a value of 0 or more before it clears anything.
    return -1;
}

// Scans the whole array and not just the first skillCount slots, because the list can have gaps
// and a skill may stand behind one.
bool AnySlotHolds(const uint16_t* skills, std::initializer_list<int> wanted) {
    for (int i = 0; i < MAX_HERO_SKILLS; ++i)
        for (int w : wanted)
            if (skills[i] == w) return true;
    return false;
}

// Counts the filled slots, so skillCount is a number of skills and not the index of the last one:
// skills in slots 0 and 3 alone give 2. It must run before CorrectSelectedSkill, which reads
// skillCount.
void CountHeroSkills(HeroAttributes& h) {
    int count = 0, useKind = 0;
    for (int i = 0; i < MAX_HERO_SKILLS; ++i) {
        if (h.skills[i] == 0) continue;
        ++count;
        if (SkillInfoOf(h.skills[i]).useKind == 1) ++useKind;
    }
    h.skillCount = static_cast<uint8_t>(count);
    h.useKindSkillCount = static_cast<uint8_t>(useKind);
}

// The selection stays on a listed skill and steps past the summon skills 67 to 72.
void CorrectSelectedSkill(const HeroAttributes& h) {
    if (!g_pHero) return;
    int slot = g_pHero->SkillSlot;
    // The selection falls back to slot 0 when it is past the count, when just one skill is listed
    // or when its slot is empty. With 5 skills, a selection of 7 becomes 0.
    if (slot >= h.skillCount || h.skillCount == 1 || h.skills[slot] == 0) slot = 0;
    // The step count ends the loop even if every slot held a summon skill, and the modulo wraps
    // from the last slot to the first. With 67 and 68 in slots 2 and 3 and 41 in slot 4, a
    // selection of 2 ends at 4.
    for (int steps = 0; steps < MAX_HERO_SKILLS && h.skills[slot] >= 67 && h.skills[slot] <= 72; ++steps)
        slot = (slot + 1) % MAX_HERO_SKILLS;
    g_pHero->SkillSlot = static_cast<uint8_t>(slot);
}

// A pair of maxima: the 16-bit ones are the master level's for a third-class hero (a plain hero's
// would be overwritten at once); the 32-bit ones are the hero's in every case.
void StoreMaxima(const HeroAttributes& h, uint16_t first16, uint16_t second16, uint16_t& masterFirst,
                 uint16_t& masterSecond, int32_t first32, int32_t second32, int32_t& heroFirst, int32_t& heroSecond) {
    // ReceiveLife and ReceiveMana share this for their kind 0xFE. The caller chooses by reference
    // which pair is written: life and SD, or mana and AG.
    if (CCharacterManager::IsThirdClassByte(h.classCode)) {
        masterFirst = first16;
        masterSecond = second16;
    }
    heroFirst = first32;
    heroSecond = second32;
}

CNewUIMyInventory* Inventory() { return CNewUISystem::GetInstance()->GetNewUIMyInventory(); }

// A potion of the wire slot was drunk: one less; the last one goes from the bag.
void UsePotion(int wireSlot, bool deleteAtZero) {
    CNewUIMyInventory* inventory = Inventory();
    // Wire slots count the twelve worn slots first, so bag cells begin at 12: wire slot 40 is cell
    // 28. An empty cell or a missing inventory ends the call with nothing changed.
    ITEM* item = inventory ? inventory->FindItemBySlot(wireSlot - 12, 0) : nullptr;
    if (!item) return;
    // For a potion the durability is the number left in the stack. 3 becomes 2 and the item stays;
    // 1 becomes 0 and it goes. A stack already at 0 is not lowered further but still goes on to
    // the removal below.
    if (item->durability > 0) --item->durability;
    if (item->durability != 0) return;
    if (deleteAtZero) {
        inventory->DeleteItem(wireSlot - 12);
    } else {
        // This is ReceiveMana's way: the item is not deleted from the inventory, its record is
        // only marked empty by type -1. ReceiveLife passes true and has the cell deleted.
        item->type = -1;
    }
}

}  // namespace

bool IsHeroMasterMode() {
    // The level must be exactly 400, and without hero attributes the answer is false. It reads the
    // stored level, so a handler that changes the level has to store it before asking.
    return g_HeroAttributes && CCharacterManager::IsThirdClassByte(g_HeroAttributes->classCode) &&
           g_HeroAttributes->level == 400;
}

void AddSystemLogNumber(int textIndex, int64_t value) {
    if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow())
        log->AddText(FormatTextNumber(g_TextTable.GetText(textIndex), value).c_str(), 3);
}

void SpawnMasterLevelRibbons() {
    // This test is what allows SpawnLevelRibbons to use g_pHero. One ribbon of subtype 45 and
    // nineteen of 46 follow.
    if (!g_pHero) return;
    SpawnLevelRibbons(45, 1, 80.0f);
    SpawnLevelRibbons(46, 19, 80.0f);
}

// Reads the complete frame into locals first and stores afterwards, so a short frame leaves the
// hero's statistics exactly as they were. The last value ends at byte 51, so a frame needs 52
// bytes.
void ReceiveLevelUp(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveLevelUp");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint16_t level = r.Word();
    r.Skip(2);
    const uint16_t life = r.Word();
    const uint16_t mana = r.Word();
    r.Skip(4);
    uint16_t points[4];
    for (uint16_t& p : points) p = r.Word();
    int32_t v[7];  // level-up points, max life, max mana, max AG, max SD, experience, next experience
    for (int32_t& x : v) x = r.Int();
    // One test after the last read covers all the reads above. A new field has to be read before
    // this line.
    if (r.Overrun() || !g_HeroAttributes) return;
    HeroAttributes& h = *g_HeroAttributes;
    h.level = level;
    h.life = life;
    h.mana = mana;
    h.addedPoints = points[0];
    h.maxAddedPoints = points[1];
    h.removedPoints = points[2];
    h.maxRemovedPoints = points[3];
    h.levelUpPoints = v[0];
    h.maxLife = v[1];
    h.maxMana = v[2];
    h.maxAbility = v[3];
    h.maxShield = v[4];
    h.experience = v[5];
    h.nextExperience = v[6];
    // Logs the experience still missing for the next level: next 5000 and current 3200 give 1800.
    // One side is widened first, so that the subtraction is done in 64 bits. Both values must be
    // stored by now.
    AddSystemLogNumber(486, static_cast<int64_t>(h.nextExperience) - h.experience);
    HuntingLogResetLevelTimer();
    if (g_pHero) {
        // The new level is already stored, so the very level-up that reaches 400 shows the master
        // ribbons of a third-class hero instead of the plain ones.
        if (IsHeroMasterMode()) {
            SpawnMasterLevelRibbons();
        } else {
            OBJECT& o = g_pHero->Object;
            SpawnLevelRibbons(0, 15, 40.0f);
            SpawnEffect(EFFECT_MAGIC_GROUND2, o.Position, o.Angle, o.Light, 0, &o);
        }
    }
    PlaySoundEffect(kLevelUpSound);
}

void Receive_Master_LevelGetSkill(const uint8_t* packet) {
    TraceReceive(packet, "Receive_Master_LevelGetSkill");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t result = r.Byte();
    // Byte 5 is skipped: the points lie at 6 and the skill number at 8, which makes a whole frame
    // 12 bytes.
    r.Seek(6);
    const uint16_t points = r.Word();
    const int32_t skill = r.Int();
    if (r.Overrun()) return;
    // Only result 100 changes the skill list. Any other result still delivers the remaining
    // points, which are stored below.
    if (result == 100 && skill >= 0 && g_HeroAttributes) {
        uint16_t* skills = g_HeroAttributes->skills;
        const int replaced = ReplacedSkill(skill);
        // The replaced skill is cleared before a place is sought, so its slot can serve the new
        // one. Skill 385 clears 9 and may land in that same slot.
        for (int i = 0; i < kListedSlots; ++i)
            if (replaced >= 0 && skills[i] == replaced) skills[i] = 0;
        int placed = -1;
        // A number not divisible by 5 takes the slot of the number just before it: 386 overwrites
        // 385 where it stands. A multiple of 5 has no such predecessor and goes straight to the
        // search for an empty slot.
        if (skill % 5 != 0) {
            for (int i = 0; i < kListedSlots && placed < 0; ++i)
                if (skills[i] == skill - 1) placed = i;
        }
        for (int i = 0; i < kListedSlots && placed < 0; ++i)
            if (skills[i] == 0) placed = i;
        // If there was neither a predecessor nor an empty slot, placed is still -1 and the list
        // stays as it is.
        if (placed >= 0) skills[placed] = static_cast<uint16_t>(skill);
    }
    g_wMasterPoint = points;
}

void ReceiveMasterSkillList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMasterSkillList");
    PacketReader r = FrameReader(packet);
    r.Seek(8);
    const uint32_t count = r.Dword();
    if (r.Overrun()) return;
    CNewUIMasterSkillTree* tree = GetNewUIMasterSkillTree();
    // The tree is emptied only once the count has been read, so a frame too short for it keeps the
    // old tree, while a count of 0 clears it.
    tree->ClearSkills();
    tree->ResetPoints();
    // No more entries than the frame holds.
    const uint32_t held = static_cast<uint32_t>(FrameSize(packet) > 12 ? (FrameSize(packet) - 12) / 12 : 0);
    // Entries are 12 bytes each and start at byte 12. A frame of 48 bytes holds (48 - 12) / 12 = 3
    // of them, so a declared count of 10 still gives 3 rounds.
    for (uint32_t i = 0; i < count && i < held; ++i) {
        r.Seek(12 + static_cast<int>(i) * 12);
        const uint8_t index = r.Byte();
        const uint8_t level = r.Byte();
        r.Skip(2);
        const float value = r.Float();
        const float next = r.Float();
        if (r.Overrun()) break;
        tree->SetSkill(index, level, value, next);
    }
}

void ReceiveMagicList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMagicList");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    // The count byte doubles as a command: 0xFE writes one skill into one slot and 0xFF empties
    // one slot. Other values are the number of entries, unless the kind is 2, which also empties
    // one slot.
    const uint8_t count = r.Byte();
    const uint8_t kind = r.Byte();
    if (r.Overrun() || !g_HeroAttributes) return;
    HeroAttributes& h = *g_HeroAttributes;
    // The one-slot forms name their slot at byte 6; a whole list may hold no entry at all.
    const bool oneSlot = count == 0xFF || count == 0xFE || kind == 2;
    const uint8_t slot = oneSlot ? r.Byte() : 0;
    const uint16_t skill = count == 0xFE ? r.Word() : 0;
    if (r.Overrun()) return;
    if (oneSlot) {
        h.skills[slot] = skill;
    } else {
        // Kind 0 is a full list and starts from empty slots. Any other kind that reaches this
        // point adds its entries to the list already held.
        if (kind == 0)
            for (uint16_t& s : h.skills) s = 0;
        for (int i = 0; i < count; ++i) {
            // An entry takes four bytes: the slot, the skill number in two bytes and one byte that
            // is not read. Entry 2 therefore starts at byte 14. A frame that ends early keeps the
            // entries read so far.
            r.Seek(6 + i * 4);
            const uint8_t at = r.Byte();
            const uint16_t number = r.Word();
            if (r.Overrun()) break;
            h.skills[at] = number;
        }
        // Class code 4 in the low three bits gets skills 150 to 153 in the slots of the same
        // numbers. This comes after the entries because a kind 0 list has just zeroed those slots.
        if ((h.classCode & 7) == 4)
            for (int s = 150; s <= 153; ++s) h.skills[s] = static_cast<uint16_t>(s);
    }
    CountHeroSkills(h);
    CorrectSelectedSkill(h);
    // ReplacedSkill pairs 414 and 418 with 24, and 482 with 56. When a list brings the stronger
    // one, a single slot holding 24 or 56 is emptied, the highest one found.
    if (AnySlotHolds(h.skills, {414, 418, 482})) {
        for (int i = MAX_HERO_SKILLS - 1; i >= 0; --i) {
            if (h.skills[i] == 56 || h.skills[i] == 24) {
                h.skills[i] = 0;
                break;
            }
        }
    }
}

void ReceiveLife(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveLife");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const uint8_t kind = r.Byte();
    if (r.Overrun() || !g_HeroAttributes) return;
    HeroAttributes& h = *g_HeroAttributes;
    // Kind 0xFD carries no values at all: it only ends the potion delay. 0xFF brings the current
    // life and SD, 0xFE the maxima, and any other kind is the wire slot of a potion.
    if (kind == 0xFD) {
        ResetPotionUseDelay();
        return;
    }
    if (kind != 0xFF && kind != 0xFE) {
        UsePotion(kind, true);
        return;
    }
    const uint16_t life = r.WordBE();
    r.Skip(1);
    const uint16_t sd = r.WordBE();
    // The 16-bit pair ends at byte 8 and the 32-bit pair starts at 12, so both value kinds need a
    // frame of 20 bytes.
    r.Seek(12);
    const int32_t life32 = r.Int();
    const int32_t sd32 = r.Int();
    if (r.Overrun()) return;
    if (kind == 0xFF) {
        h.life = life;
        h.shield = sd;
        // A 16-bit life of 0 wins over the 32-bit field: 0 beside 500 leaves the hero's life at 0.
        // For any other 16-bit value the 32-bit one is stored.
        if (life != 0) h.life = life32;
        h.shield = sd32;
    } else {
        StoreMaxima(h, life, sd, g_wMasterMaxLife, g_wMasterMaxSD, life32, sd32, h.maxLife, h.maxShield);
    }
}

void ReceiveMana(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMana");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const uint8_t kind = r.Byte();
    const uint16_t mana = r.WordBE();
    const uint16_t ag = r.WordBE();
    if (r.Overrun() || !g_HeroAttributes) return;
    HeroAttributes& h = *g_HeroAttributes;
    if (kind != 0xFF && kind != 0xFE) {
        // Any other kind names the bag's wire slot of the potion drunk.
        if (kind < 12 || kind > 203) {
            g_ErrorReport.Write("[ReceiveMana] slot %d outside the bag dropped\r\n", kind);
            return;
        }
        // The mana is stored only after the slot has passed the range test, so a dropped message
        // changes neither the mana nor the bag.
        h.mana = mana;
        UsePotion(kind, false);
        return;
    }
    const int32_t mana32 = r.Int();
    if (kind == 0xFF) {
        // The current AG comes from this word at byte 12 and not from the one at byte 6. Kind 0xFF
        // therefore needs 14 bytes, and the maxima, with a 32-bit AG here, need 16.
        const uint16_t ag16 = r.Word();
        if (r.Overrun()) return;
        h.mana = mana32;
        h.ability = ag16;
        return;
    }
    const int32_t ag32 = r.Int();
    if (r.Overrun()) return;
    StoreMaxima(h, mana, ag, g_wMasterMaxMana, g_wMasterMaxAG, mana32, ag32, h.maxMana, h.maxAbility);
}

void ReceivePKLevelChange(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePKLevelChange");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint16_t key = r.WordBE();
    const uint8_t level = r.Byte();
    if (r.Overrun()) return;
    CHARACTER& c = g_Characters[FindCharacterByKey(key)];
    // The level and the body variant are stored before the chat window is asked for, so they
    // change even when there is no window to show a line.
    c.PKLevel = level;
    c.Level = level >= 6 ? 1 : 0;  // the variant number: a dark body from level 6
    CNewUIChatLogWindow* chat = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
    if (!chat) return;
    switch (level) {
    case 1:
    case 2: chat->AddText(c.Name, g_TextTable.GetText(487), 3, 0); break;
    case 3: chat->AddText(c.Name, g_TextTable.GetText(488), 4, 0); break;
    case 4: chat->AddText(c.Name, g_TextTable.GetText(489), 3, 0); break;
    case 5:
    case 6: {
        // Levels 5 and 6 share one text, with the stage put between its two halves: level 5 prints
        // 1 and level 6 prints 2.
        const std::string line = std::string(g_TextTable.GetText(490)) + " " + std::to_string(level - 4) +
                                 g_TextTable.GetText(491);
        chat->AddText(c.Name, line.c_str(), 4, 0);
        break;
    }
    // A level of 0 or above 6 is stored on the character but writes no line.
    default: break;
    }
}
