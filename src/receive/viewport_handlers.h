// Receive handlers of the viewport messages: characters, monsters, summons and items coming into view and leaving it.
#pragma once
#include <cstdint>

struct OBJECT;

// The register path of a buff shown on a character in view: the effect, the exclusions, the set and
// the hero's attributes; in Zivad Ivodov only the hero's own buffs.
void ApplyCharacterBuffState(int32_t buff, OBJECT* object, int32_t seconds);

void ReceiveCreatePlayerViewport(const uint8_t* packet, int length);  // 12
void ReceiveCreateMonsterViewport(const uint8_t* packet);  // 13
void ReceiveDeleteCharacterViewport(const uint8_t* packet);  // 14
void ReceiveCreateSummonViewport(const uint8_t* packet);  // 1F
void ReceiveCreateItemViewport(const uint8_t* packet);  // 20
void ReceiveDeleteItemViewport(const uint8_t* packet);  // 21
void ReceiveChangeEquipment(const uint8_t* packet);  // 25
void ReceiveCreateTransformViewport(const uint8_t* packet);  // 45
void ReceiveTemporaryViewport(const uint8_t* packet);  // 68
void ReceiveMoveCharacter(const uint8_t* packet);  // D4
