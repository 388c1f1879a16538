// Receive handlers of the character list and hero statistics messages.
#include "net/handlers/hero_handlers.h"

#include "data/master_level.h"
#include "net/connection_listener.h"
#include "net/frame_reader.h"
#include "net/handlers/handler_trace.h"
#include "data/event_records.h"

// Receives the hero's own messages and keeps the few values that are decoded in globals for the
// rest of the client. The decoding handlers share one pattern: trace, seek to offset 4, read
// everything into locals, check once for an overrun, and only then store. A truncated frame
// therefore leaves the previous values whole instead of half replaced. The two master-level
// handlers share helpers for their common tail of four maxima, and the character list is also
// announced to the connection listener.
int32_t g_iStrengthenValue = 0;
uint8_t g_bBattleSoccerActive = 0;
// Kind and seconds belong together: ReceiveValueF322 writes both or neither.
uint8_t g_iEventTimerKind = 0;
uint16_t g_iEventTimerSeconds = 0;

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveLife(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveLife");
}

void ReceiveMana(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMana");
}

void ReceiveCharacterCard(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCharacterCard");
}

void ReceiveCharacterList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCharacterList");
    // The listener is told only that the list has come; no packet data is passed on.
    GetConnectionListener().OnCharacterList();
}

void ReceiveCreateCharacter(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateCharacter");
}

void ReceiveDeleteCharacter(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeleteCharacter");
}

void ReceiveLevelUp(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveLevelUp");
}

void ReceiveAddPoint(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveAddPoint");
}

void ReceiveHeroAttributeUpdate(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveHeroAttributeUpdate");
}

void ReceiveOtherStats(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveOtherStats");
}

bool ReceiveInventory(const uint8_t* packet, bool encrypted) {
    (void)encrypted;
    TraceReceive(packet, "ReceiveInventory");
    return true;
}

void ReceiveMagicList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMagicList");
}

void ReceiveEquipment(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveEquipment");
}

void ReceiveModifyItem(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveModifyItem");
}

void ReceiveStrengthenValue(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveStrengthenValue");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t value = r.Byte();
    // The check has to stand between the read and the store, or a short frame would put a
    // meaningless value into the global.
    if (r.Overrun()) return;
    g_iStrengthenValue = value;
}

void ReceiveValueF322(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveValueF322");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t kind = r.Byte();
    // Offset 5 is passed over so that the seconds are read from offsets 6 and 7, after the kind at
    // offset 4.
    r.Skip(1);
    const uint16_t seconds = r.Word();
    if (r.Overrun()) return;
    g_iEventTimerSeconds = seconds;
    g_iEventTimerKind = kind;
}

void ReceiveSummonEffect(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSummonEffect");
}

void ReceiveValueF324(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveValueF324");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t state = r.Byte();
    // Built in a zeroed local record, so g_EventResult is replaced as a whole or not at all.
    EventResultRecord result = {};
    r.Bytes(result.firstName, sizeof(result.firstName));
    // The first score has a fixed place at offset 16, so the reader jumps there rather than
    // relying on where the name ended.
    r.Seek(16);
    result.firstScore = r.Word();
    r.Bytes(result.secondName, sizeof(result.secondName));
    result.secondScore = r.Word();
    // Only states 0, 1 and 2 are accepted; a complete frame with state 3 is dropped just like a
    // short one.
    if (r.Overrun() || state > 2) return;
    result.state = state;
    g_EventResult = result;
}

void ReceiveValueF325(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveValueF325");
}

void ReceiveOption(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveOption");
}

namespace {

// Reads the high half first. The two reads are separate statements because operands of one
// expression have no fixed order. The bytes 00 00 00 01 00 00 00 05 give 0x100000005, or
// 4294967301. An overrun is left for the caller to check.
uint64_t QwordBE(PacketReader& r) {
    const uint64_t high = r.DwordBE();
    return high << 32 | r.DwordBE();
}

// Carries the maxima between reading and storing, so that the caller can test for an overrun in
// between.
struct MasterMaxima {
    uint16_t life, mana, sd, ag;
};

// The four maxima of the master level, in the order the messages carry them.
MasterMaxima ReadMasterMaxima(PacketReader& r) {
    // Each read moves the reader on, so the order of these statements is the wire layout and must
    // not be rearranged.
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
    // The experience values are big-endian while the words around them are read with Word. The
    // level is at offset 4, the experience at 6, the next threshold at 14, the points at 22 and
    // the maxima at 24 to 31, so the message needs at least 32 bytes.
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
    // The two skipped words at offsets 6 and 10 keep the points at 8 and the maxima at 12 to 19.
    // Neither skipped word is stored, and the experience globals stay as they were.
    r.Skip(2);
    const uint16_t points = r.Word();
    r.Skip(2);
    const MasterMaxima maxima = ReadMasterMaxima(r);
    if (r.Overrun()) return;
    g_wMasterLevel = level;
    g_wMasterPoint = points;
    StoreMasterMaxima(maxima);
}

void Receive_Master_LevelGetSkill(const uint8_t* packet) {
    TraceReceive(packet, "Receive_Master_LevelGetSkill");
}

void ReceiveMasterSkillList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMasterSkillList");
}

void ReceiveVedoziTournament(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveVedoziTournament");
}

void Receive_CharacterStats(const uint8_t* packet) {
    TraceReceive(packet, "Receive_CharacterStats");
}

void Receive_CharacterInfo(const uint8_t* packet) {
    TraceReceive(packet, "Receive_CharacterInfo");
}
