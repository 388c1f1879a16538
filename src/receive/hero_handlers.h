// Receive handlers of the character list and hero statistics messages.
#pragma once
#include "ui/windows/items/item_endurance_info.h"  // g_iStrengthenValue, which F3 20 sets
#include <cstdint>

#include "data/guild_war_state.h"

// Values the hero's messages leave for the interface (their handlers fill them once built).
extern uint8_t g_iEventTimerKind;       // F3 22: the event panel's countdown kind
extern uint16_t g_iEventTimerSeconds;   // F3 22: its seconds; no countdown while 0

void ReceiveLife(const uint8_t* packet);  // 26
void ReceiveMana(const uint8_t* packet);  // 27
void ReceiveCharacterCard(const uint8_t* packet);  // DE 00
void ReceiveCharacterList(const uint8_t* packet);  // F3 00
void ReceiveCreateCharacter(const uint8_t* packet);  // F3 01
void ReceiveDeleteCharacter(const uint8_t* packet);  // F3 02
void ReceiveLevelUp(const uint8_t* packet);  // F3 05
void ReceiveAddPoint(const uint8_t* packet);  // F3 06
void ReceiveHeroAttributeUpdate(const uint8_t* packet);  // F3 07
void ReceivePKLevelChange(const uint8_t* packet);  // F3 08
void ReceiveMagicList(const uint8_t* packet);  // F3 11
void ReceiveEquipment(const uint8_t* packet);  // F3 13
void ReceiveStrengthenValue(const uint8_t* packet);  // F3 20
void ReceiveValueF322(const uint8_t* packet);  // F3 22
void ReceiveBattleSoccerScore(const uint8_t* packet);  // F3 23
void ReceiveValueF324(const uint8_t* packet);  // F3 24
void ReceiveValueF325(const uint8_t* packet);  // F3 25
void ReceiveOption(const uint8_t* packet);  // F3 30
void Receive_Master_Level_Exp(const uint8_t* packet);  // F3 50
void Receive_Master_LevelUp(const uint8_t* packet);  // F3 51
void Receive_Master_LevelGetSkill(const uint8_t* packet);  // F3 52
void ReceiveMasterSkillList(const uint8_t* packet);  // F3 53
void ReceiveVedoziTournament(const uint8_t* packet);  // F3 77
void Receive_CharacterStats(const uint8_t* packet);  // F3 E0
void Receive_CharacterInfo(const uint8_t* packet);  // F3 E1
