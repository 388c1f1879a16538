// Receive handlers of the character list and hero statistics messages.
#include "net/handlers/hero_handlers.h"

#include "net/connection_listener.h"
#include "net/handlers/handler_trace.h"

int32_t g_iStrengthenValue = 0;
uint8_t g_bBattleSoccerActive = 0;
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
    GetConnectionListener().OnCharacterList();
}

void ReceiveCreateCharacter(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCreateCharacter");
}

void ReceiveDeleteCharacter(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveDeleteCharacter");
}

void ReceiveRevival(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveRevival");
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
}

void ReceiveValueF322(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveValueF322");
}

void ReceiveSummonEffect(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSummonEffect");
}

void ReceiveValueF324(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveValueF324");
}

void ReceiveValueF325(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveValueF325");
}

void ReceiveOption(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveOption");
}

void ReceiveServerCommand(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveServerCommand");
}

void Receive_Master_Level_Exp(const uint8_t* packet) {
    TraceReceive(packet, "Receive_Master_Level_Exp");
}

void Receive_Master_LevelUp(const uint8_t* packet) {
    TraceReceive(packet, "Receive_Master_LevelUp");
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
