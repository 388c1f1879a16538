// Receive handlers of the character list and hero statistics messages.
#include "receive/hero_handlers.h"

#include <cstring>

#include "assets/option_save.h"
#include "characters/character_table.h"
#include "characters/passes/equipment_parts.h"
#include "core/error_report.h"
#include "data/effect_type_numbers.h"
#include "effects/effect_pool.h"
#include "ui/framework/event_msgbox_layouts.h"
#include "ui/framework/new_ui_system.h"
#include "world/terrain_queries.h"
#include "core/scene_state.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/master_level.h"
#include "data/object_records.h"
#include "receive/guild_war_marks.h"
#include "ui/login/char_make_win.h"
#include "ui/login/char_sel_main_win.h"
#include "ui/login/ui_mng.h"
#include "ui/windows/hud/buff_window.h"
#include "ui/windows/hud/main_frame_window.h"
#include "ui/windows/hud/option_window.h"
#include "ui/windows/hud/master_skill_tree.h"
#include "ui/windows/hud/skill_list_window.h"
#include "net/answer_wait.h"
#include "receive/hero_stat_handlers.h"
#include "net/upcalls.h"
#include "net/frame_reader.h"
#include "receive/handler_trace.h"
#include "data/event_records.h"

// Character list, creation, statistics, equipment, option and master-level messages are turned
// here into character records, the hero's attributes and the windows that show them. Apart from
// ReceiveCharacterList, which fills records entry by entry, the handlers that store message fields
// read them into locals and test for an overrun before storing. The list and creation handlers
// also move the character scene on through g_iSceneStep and, like the deletion handler, report the
// awaited answer as arrived. Hero values go into g_HeroAttributes, and where that is null they are
// dropped.
uint8_t g_iEventTimerKind = 0;
uint16_t g_iEventTimerSeconds = 0;

// A handler whose message changes nothing leaves only its trace line; one that reports a result
// reports the message handled, so the pump logs no strange packet for it.

namespace {

struct StagePlace {
    float x, y, angle;
};
// Where the five characters of the account stand on the character scene's stage.
constexpr StagePlace kStage[CHARSEL_SLOTS] = {
    {8008, 18885, 115}, {7986, 19145, 90}, {8046, 19400, 75}, {8133, 19645, 60}, {8282, 19845, 35},
};
// Besides the equipment an entry holds 17 bytes of fields, so EQUIPMENT_BYTES can be at most 17 if
// the guild status at the end is still to lie inside the entry.
constexpr int kListEntryBytes = 34;
constexpr int kListFirstEntry = 8;

// A slot outside the stage gets a place of zeros instead of a read past the end of kStage.
StagePlace StageOf(int slot) { return slot >= 0 && slot < CHARSEL_SLOTS ? kStage[slot] : StagePlace{0, 0, 0}; }

}  // namespace

void ReceiveCharacterCard(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCharacterCard");
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    const uint8_t cards = r.Byte();
    r.Skip(7);
    const uint16_t level = r.Word();
    if (r.Overrun()) return;
    // The cards are set before the window is refreshed, so that its display is worked out from the
    // new ones.
    SetClassCards(cards);
    g_iDeleteLevelLimit = level;
    GetUIMng().m_CharMakeWin.UpdateDisplay();
}

void ReceiveCharacterList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCharacterList");
    // The row empties before any other step of the list.
    if (CNewUIBuffWindow* buffs = GetNewUIBuffWindow()) buffs->ClearTimers();
    // The hero is about to be chosen anew, so no war mark or enemy name may last into the next
    // game.
    ClearGuildWarState();
    Reconnection::OnCharacterList();
    const int size = FrameSize(packet);
    PacketReader head = FrameReader(packet);
    head.Skip(4);
    const int maxClass = head.Byte();
    head.Skip(1);
    const int count = head.Byte();
    g_ErrorReport.Write("[ReceiveList Count %d Max class %d]", count, maxClass);
    // The count is the server's; no entry is read past the frame's end.
    const int fit = size > kListFirstEntry ? (size - kListFirstEntry) / kListEntryBytes : 0;
    for (int i = 0; i < count && i < fit; ++i) {
        // Each entry has its own reader limited to its 34 bytes, so entry i starts at 8 + 34 * i
        // whatever the reads of the one before took.
        PacketReader r(packet + kListFirstEntry + i * kListEntryBytes, kListEntryBytes);
        const int slot = r.Byte();
        if (slot >= CHARSEL_SLOTS) return;  // the list stops here, the scene keeps waiting
        char name[11] = {};
        r.Bytes(name, 10);
        r.Skip(1);
        const uint16_t level = r.Word();
        const uint8_t flags = r.Byte();
        const uint8_t classByte = CCharacterManager::ClassFromServerByte(r.Byte());
        uint8_t equipment[EQUIPMENT_BYTES] = {};
        r.Bytes(equipment, EQUIPMENT_BYTES);
        const uint8_t guildStatus = r.Byte();
        const StagePlace at = StageOf(slot);
        CHARACTER* c = CreateCharacterSlot(slot, classByte, 0, at.x, at.y, at.angle);
        c->Level = level;
        c->ControlFlags = flags;
        std::memcpy(c->Name, name, sizeof(name));
        // Runs after CreateCharacterSlot, since the equipment is put on the record that call
        // returns.
        ApplyViewportEquipment(slot, equipment, c, nullptr);
        c->GuildStatus = guildStatus;
    }
    // Scene and wait move on only when the loop is through, so the scene does not work with half a
    // list. An empty list gets here too.
    g_iSceneStep = 51;
    AnswerArrived(ANSWER_CHARACTER_LIST);
}

void ReceiveCreateCharacter(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateCharacter");
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    const uint8_t result = r.Byte();
    // The wait ends whatever the result is, so a refusal does not leave the client waiting. The
    // fields behind the result exist only for result 1 and are checked separately below.
    if (!r.Overrun()) AnswerArrived(ANSWER_CHARACTER_CREATION);
    CUIMng& mng = GetUIMng();
    if (result == 1) {
        char name[11] = {};
        r.Bytes(name, 10);
        const int slot = r.Byte();
        const uint16_t level = r.Word();
        const uint8_t serverClass = r.Byte();
        if (r.Overrun()) return;
        // A record still using this slot number as its key is removed first, so the new character
        // does not stand beside it.
        DeleteCharacterByKey(slot);
        const StagePlace at = StageOf(slot);
        // Built with the class the player picked on the creation window; the class in the answer
        // then replaces it below, so the server has the last word.
        CHARACTER* c = CreateCharacterSlot(slot, g_CreateCharacterClass[0], g_CreateCharacterClass[1], at.x, at.y,
                                           at.angle);
        c->Level = level;
        c->Class = CCharacterManager::ClassFromServerByte(serverClass);
        std::memcpy(c->Name, name, sizeof(name));
        c->GuildStatus = 0xFF;  // a new character belongs to no guild
        g_iSceneStep = 53;
        mng.HideWin(&mng.m_MsgWin);
        // Both displays are refreshed last, when name, level and class of the new record are in
        // place.
        mng.m_CharSelMainWin.UpdateDisplay();
        mng.m_CharInfoBalloonMng.UpdateDisplay();
    } else if (result == 0) {
        mng.PopUpMsgWin(54);
    } else if (result == 2) {
        mng.PopUpMsgWin(55);
    }
}

void ReceiveDeleteCharacter(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeleteCharacter");
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    const uint8_t result = r.Byte();
    if (r.Overrun()) return;
    AnswerArrived(ANSWER_CHARACTER_DELETION);
    CUIMng& mng = GetUIMng();
    // Results 0, 1 and 3 have messages of their own; any other, 2 included, shows message 137. A
    // record is removed for result 1 alone.
    switch (result) {
    case 0: mng.PopUpMsgWin(146); break;
    case 1:
        // Without a chosen slot there is no record to remove.
        if (g_SelectedCharacterSlot >= 0 && g_SelectedCharacterSlot < CHARSEL_SLOTS)
            DeleteCharacterByKey(g_Characters[g_SelectedCharacterSlot].Key);
        mng.PopUpMsgWin(96);
        break;
    case 3: mng.PopUpMsgWin(98); break;
    default: mng.PopUpMsgWin(137); break;
    }
}

namespace {

// The five added statistics in the record's order: strength, agility, vitality, energy, command.
void StoreAddedStatistics(HeroAttributes& h, const int32_t added[5]) {
    // The message carries 32-bit values but the record keeps the low 16 bits: 65536 would be
    // stored as 0.
    h.addedStrength = static_cast<uint16_t>(added[0]);
    h.addedAgility = static_cast<uint16_t>(added[1]);
    h.addedVitality = static_cast<uint16_t>(added[2]);
    h.addedEnergy = static_cast<uint16_t>(added[3]);
    h.addedCommand = static_cast<uint16_t>(added[4]);
}

}  // namespace

void ReceiveAddPoint(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveAddPoint");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    // Bytes 5 to 11 are passed over. Ten 32-bit values follow from offset 12, so a complete frame
    // has at least 12 + 40 = 52 bytes.
    r.Seek(12);
    int32_t v[5];  // level-up points, max life, max mana, max ability, max shield
    for (int32_t& x : v) x = r.Int();
    // The five statistics after the point, not the ones added by items: the recalculation that follows
    // derives those, and the spent point must show (and count for wearing) at once.
    int32_t statistics[5];
    for (int32_t& x : statistics) x = r.Int();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveAddPoint] short frame dropped\r\n");
        return;
    }
    // Only results 16 to 20, one for each of the five statistics, bring values to store. Any other
    // leaves the attributes alone, though the recalculation below still runs.
    if (g_HeroAttributes && result >= 16 && result <= 20) {
        HeroAttributes& h = *g_HeroAttributes;
        h.levelUpPoints = v[0];
        h.maxLife = v[1];
        h.maxMana = v[2];
        h.maxAbility = v[3];
        h.maxShield = v[4];
        h.strength = statistics[0];
        h.agility = statistics[1];
        h.vitality = statistics[2];
        h.energy = statistics[3];
        h.command = statistics[4];
    }
    // Must come after the new base statistics are stored, because the derived values are worked
    // out from them.
    RecalculateHeroAttributes();
}

void ReceiveHeroAttributeUpdate(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveHeroAttributeUpdate");
    PacketReader r = FrameReader(packet);
    r.Seek(8);
    const int32_t life = r.Int();
    const int32_t shield = r.Int();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveHeroAttributeUpdate] short frame dropped\r\n");
        return;
    }
    if (!g_HeroAttributes) return;
    // Only the current life and shield change here; the maxima come with other messages such as
    // Receive_CharacterStats.
    g_HeroAttributes->life = life;
    g_HeroAttributes->shield = shield;
}

void ReceiveEquipment(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveEquipment");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int key = r.WordBE();
    r.Skip(1);
    uint8_t bytes[EQUIPMENT_BYTES];
    r.Bytes(bytes, EQUIPMENT_BYTES);
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveEquipment] short frame dropped\r\n");
        return;
    }
    // The key is turned into an index of the character table first, unlike the list handler, which
    // already has the slot and passes the record along.
    ApplyViewportEquipment(FindCharacterByKey(key), bytes, nullptr, nullptr);
}

void ReceiveStrengthenValue(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveStrengthenValue");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t value = r.Byte();
    if (r.Overrun()) return;
    g_iStrengthenValue = value;
}

void ReceiveValueF322(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveValueF322");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t kind = r.Byte();
    r.Skip(1);
    const uint16_t seconds = r.Word();
    if (r.Overrun()) return;
    // ReceiveGuildEndWar sets these seconds back to 0, so a value stored here lasts until the next
    // such message or the end of a war.
    g_iEventTimerSeconds = seconds;
    g_iEventTimerKind = kind;
}

namespace {
constexpr int kBattleSoccerWindow = 46;
// Sent in place of the first side's score to end the match, so a real score has to stay below it.
constexpr int kMatchOver = 255;
}  // namespace

void ReceiveBattleSoccerScore(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBattleSoccerScore");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    char names[2][9];
    int scores[2];
    // Each side takes nine bytes, a name of eight and its score: the first lies at offsets 4 to
    // 12, the second at 13 to 21. Both are read before either is stored, so a short frame cannot
    // mix old and new sides.
    for (int side = 0; side < 2; ++side) {
        r.Text(names[side], sizeof(names[side]), 8);
        scores[side] = r.Byte();
    }
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveBattleSoccerScore] short frame dropped\r\n");
        return;
    }
    for (int side = 0; side < 2; ++side) {
        std::memcpy(g_BattleSoccerGuildNames[side], names[side], sizeof(names[side]));
        g_iGuildWarScore[side] = scores[side];
    }
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (scores[0] == kMatchOver) {
        g_bBattleSoccerActive = 0;
        if (ui) ui->Hide(kBattleSoccerWindow);
    } else {
        g_bBattleSoccerActive = 1;
        if (ui) ui->Show(kBattleSoccerWindow);
    }
    if (!g_pHero) return;
    // Tiles are 100 units wide and the half moves the point to the middle of the tile: PositionX
    // 10 gives 1050.
    float position[3] = {(g_pHero->PositionX + 0.5f) * 100.0f, (g_pHero->PositionY + 0.5f) * 100.0f, 0.0f};
    // Looked up in a second step, since the height depends on the x and y just computed.
    position[2] = GetTerrainHeight(position[0], position[1]);
    const float angle[3] = {0.0f, 0.0f, 0.0f};
    const float light[3] = {1.0f, 1.0f, 1.0f};
    SpawnEffect(EFFECT_FIREWORK_LAUNCHER, position, angle, light);
}

void ReceiveValueF324(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveValueF324");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t state = r.Byte();
    EventResultRecord result = {};
    r.Bytes(result.firstName, sizeof(result.firstName));
    // Sets the score's place by its offset, so it does not depend on how many bytes the name field
    // of the record takes.
    r.Seek(16);
    result.firstScore = r.Word();
    r.Bytes(result.secondName, sizeof(result.secondName));
    result.secondScore = r.Word();
    // A state above 2 is refused along with short frames. The record is built in a local and
    // assigned whole, so the previous result stays complete until then.
    if (r.Overrun() || state > 2) return;
    result.state = state;
    g_EventResult = result;
}

void ReceiveValueF325(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveValueF325");
}

// The options the game server kept for the character: skill and item hot keys and three switches.
void ReceiveOption(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveOption");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    uint16_t skills[SKILL_HOT_KEYS];
    for (uint16_t& skill : skills) skill = r.WordBE();
    const uint8_t flags = r.Byte();
    uint8_t itemBytes[5];
    r.Bytes(itemBytes, sizeof(itemBytes));
    // The server hands back the block the option save wrote: the levels in key order 0 to 3.
    uint8_t levels[ITEM_HOT_KEYS];
    r.Bytes(levels, sizeof(levels));
    if (r.Overrun()) return;
    CNewUIMainFrameWindow* frame = GetNewUIMainFrameWindow();
    // The list is refreshed before the keys are set, since a key refers to a position in the
    // hero's skill list and not to the skill number in the message.
    frame->RefreshSkillList();
    for (int k = 0; k < SKILL_HOT_KEYS; ++k) {
        // 0xFFFF marks a key without a skill. A skill the hero does not have gives a negative
        // slot, and that key is left as it was.
        if (skills[k] == 0xFFFF) continue;
        const int slot = FindSkillInHeroList(skills[k]);
        if (slot >= 0) frame->SetSkillHotKey(k, slot);
    }
    CNewUIOptionWindow* options = GetNewUIOptionWindow();
    // Slide help is stored inverted: flags 0x05 turn on all three options, while 0x15 turns on the
    // first two and switches slide help off.
    options->SetAutoAttack(flags & 0x01);
    options->SetWhisperSound(flags & 0x04);
    options->SetSlideHelp(!(flags & 0x10));
    // Byte 3 of the five is the chat log's, not a slot's. An empty slot went out as FF.
    const int slotBytes[ITEM_HOT_KEYS] = {0, 1, 2, 4};
    for (int k = 0; k < ITEM_HOT_KEYS; ++k) {
        const uint8_t b = itemBytes[slotBytes[k]];
        // The byte is an offset from FIRST_HOT_KEY_ITEM_TYPE, so 0 is a real item and only FF
        // becomes -1. The last key takes byte 4 of the five but entry 3 of the levels.
        frame->SetItemHotKey(k, b == 0xFF ? -1 : b + FIRST_HOT_KEY_ITEM_TYPE, levels[k]);
    }
}

namespace {

uint64_t QwordBE(PacketReader& r) {
    // The high half is read in a statement of its own, because C++ does not fix which operand of |
    // is evaluated first. It is held in 64 bits so that the shift by 32 keeps it: halves 1 and 2
    // give 4294967298.
    const uint64_t high = r.DwordBE();
    return high << 32 | r.DwordBE();
}

struct MasterMaxima {
    uint16_t life, mana, sd, ag;
};

// The four maxima of the master level, in the order the messages carry them.
MasterMaxima ReadMasterMaxima(PacketReader& r) {
    // Takes eight bytes from where the reader stands and does not look for an overrun; the caller
    // must test for one before passing the result to StoreMasterMaxima.
    MasterMaxima m;
    m.life = r.Word();
    m.mana = r.Word();
    m.sd = r.Word();
    m.ag = r.Word();
    return m;
}

void StoreMasterMaxima(const MasterMaxima& m) {
    g_wMasterMaxLife = m.life;
    g_wMasterMaxMana = m.mana;
    g_wMasterMaxSD = m.sd;
    g_wMasterMaxAG = m.ag;
}

}  // namespace

// A short message changes nothing of the master-level state.
void Receive_Master_Level_Exp(const uint8_t* packet) {
    TraceReceive(packet, "Receive_Master_Level_Exp");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint16_t level = r.Word();
    // Both experience values are read high byte first, unlike the plain words around them.
    const uint64_t experience = QwordBE(r);
    const uint64_t next = QwordBE(r);
    const uint16_t points = r.Word();
    const MasterMaxima maxima = ReadMasterMaxima(r);
    if (r.Overrun()) return;
    g_wMasterLevel = level;
    g_i64MasterExperience = static_cast<int64_t>(experience);
    g_i64MasterNextExperience = static_cast<int64_t>(next);
    g_wMasterPoint = points;
    StoreMasterMaxima(maxima);
}

void Receive_Master_LevelUp(const uint8_t* packet) {
    TraceReceive(packet, "Receive_Master_LevelUp");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint16_t level = r.Word();
    r.Skip(2);
    const uint16_t points = r.Word();
    r.Skip(2);
    const MasterMaxima maxima = ReadMasterMaxima(r);
    if (r.Overrun()) return;
    g_wMasterLevel = level;
    g_wMasterPoint = points;
    StoreMasterMaxima(maxima);
    // Logged before the next threshold is replaced below, so it is the experience that was missing
    // up to the old one. Taking the low 32 bits is right while the difference fits in them:
    // 0x100000005 less 0xFFFFFFFF gives 6 either way.
    AddSystemLogNumber(1750, static_cast<uint32_t>(g_i64MasterNextExperience) - static_cast<uint32_t>(g_i64MasterExperience));
    // The next level begins at the table's entry for it; past the table, at its last entry.
    const int next = level + 1 < MASTER_EXP_TABLE_SIZE ? level + 1 : MASTER_EXP_TABLE_SIZE - 1;
    g_i64MasterNextExperience = static_cast<int64_t>(GetNewUIMasterSkillTree()->GetExpTable()[next]);
    // The level and maxima are stored for any class, but the ribbons are spawned for a third class
    // only.
    if (g_HeroAttributes && CCharacterManager::IsThirdClassByte(g_HeroAttributes->classCode)) SpawnMasterLevelRibbons();
}

void ReceiveVedoziTournament(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveVedoziTournament");
    CLayoutHolder<VORN3B::CVedoziTournamentMsgBoxLayout> holder;
    OpenMsgBox(&holder);
}

void Receive_CharacterStats(const uint8_t* packet) {
    TraceReceive(packet, "Receive_CharacterStats");
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    const uint16_t level = r.Word();
    r.Skip(2);
    const int32_t experience = r.Int();
    const int32_t next = r.Int();
    // Sixteen bytes have been read or skipped so far, so this lands on offset 52, where the
    // level-up points are.
    r.Skip(52 - 16);
    const uint16_t points = r.Word();
    r.Skip(2);
    // The read has to stay although the value is dropped: it moves the reader to offset 60, where
    // life begins.
    const int32_t afterWalkSpeed = r.Int();
    int32_t v[8];
    for (int32_t& x : v) x = r.Int();  // life, max life, mana, max mana, AG, max AG, shield, max shield
    int32_t added[5];
    for (int32_t& x : added) x = r.Int();
    if (r.Overrun() || !g_HeroAttributes) return;
    HeroAttributes& h = *g_HeroAttributes;
    h.level = level;
    h.experience = experience;
    h.nextExperience = next;
    h.levelUpPoints = points;
    (void)afterWalkSpeed;  // read past: nothing of the client uses it
    h.life = v[0];
    h.maxLife = v[1];
    h.mana = v[2];
    h.maxMana = v[3];
    // Current ability is cut to 16 bits while its maximum is assigned from the full value.
    h.ability = static_cast<uint16_t>(v[4]);
    h.maxAbility = v[5];
    h.shield = v[6];
    h.maxShield = v[7];
    StoreAddedStatistics(h, added);
}

void Receive_CharacterInfo(const uint8_t* packet) {
    TraceReceive(packet, "Receive_CharacterInfo");
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    int32_t v[8];
    for (int32_t& x : v) x = r.Int();
    int32_t detail[HERO_DISPLAY_VALUES];
    for (int32_t& x : detail) x = r.Int();
    if (r.Overrun() || !g_HeroAttributes) return;
    HeroAttributes& h = *g_HeroAttributes;
    h.life = v[0];
    h.maxLife = v[1];
    h.mana = v[2];
    h.maxMana = v[3];
    h.ability = static_cast<uint16_t>(v[4]);
    h.maxAbility = v[5];
    h.shield = v[6];
    h.maxShield = v[7];
    // The whole block is kept for display, so g_HeroDisplayValues must have room for
    // HERO_DISPLAY_VALUES numbers of 32 bits.
    std::memcpy(g_HeroDisplayValues, detail, sizeof(detail));
    // The two speeds sit inside the detail values, at frame offsets 112 and 116.
    h.attackSpeed = static_cast<uint16_t>(detail[(112 - 36) / 4]);
    h.magicSpeed = static_cast<uint16_t>(detail[(116 - 36) / 4]);
    CvaskConsoleDebug::GetInstance()->Write(2, "0xE1 [Receive_CharacterInfo]");
}
