// Receive handlers of the event, match, duel and timed-world messages.
#pragma once
#include <cstdint>

#include "data/event_window_state.h"

void ReceiveEventState(const uint8_t* packet);  // 0B
// 0x94: the event NPC's three words, kept only when none is -1.
extern int16_t g_EventNpcInfo[3];
void ReceiveDevilSquareEnterResult(const uint8_t* packet);  // 90
void ReceiveEventEntryResult(const uint8_t* packet);  // 91
void ReceiveEventMatchTime(const uint8_t* packet);  // 92
void ReceiveEventMatchResult(const uint8_t* packet);  // 93
void ReceiveEventWindow(const uint8_t* packet);  // 94
void ReceiveEventValue(const uint8_t* packet);  // 95
void ReceiveNpcValue96(const uint8_t* packet);  // 96
void ReceiveEventEnterResult9A(const uint8_t* packet);  // 9A
void ReceiveMatchGameInfo(const uint8_t* packet);  // 9B
void ReceiveEventEnterResultAF(const uint8_t* packet);  // AF 01
void ReceiveKillCount(const uint8_t* packet);  // B8 01
void ReceiveZozavuzState(const uint8_t* packet);  // BD 00
void ReceiveZozavuzInfo(const uint8_t* packet);  // BD 02
void ReceiveZozavuzAltarState(const uint8_t* packet);  // BD 03
void ReceiveZozavuzScore(const uint8_t* packet);  // BD 04
void ReceiveZozavuzBossHp(const uint8_t* packet);  // BD 05
void ReceiveZozavuzLeftTime(const uint8_t* packet);  // BD 07
void ReceiveZozavuzMonsters(const uint8_t* packet);  // BD 08
void ReceiveZozavuzBenefit(const uint8_t* packet);  // BD 09
void ReceiveZozavuzResult(const uint8_t* packet);  // BD 0C
void ReceiveCursedTempleState(const uint8_t* packet);  // BF 00
void ReceiveCursedTempleEnterInfo(const uint8_t* packet);  // BF 01
void ReceiveCursedTempleSkillUse(const uint8_t* packet);  // BF 02
void ReceiveCursedTempleResult(const uint8_t* packet);  // BF 03
void ReceiveCursedTempleSystem(const uint8_t* packet);  // BF 04
void ReceiveCursedTempleRank(const uint8_t* packet);  // BF 06
void ReceiveCursedTempleRemain(const uint8_t* packet);  // BF 07
void ReceiveCursedTempleTime(const uint8_t* packet);  // BF 08
void ReceiveCursedTempleUser(const uint8_t* packet);  // BF 09
void ReceiveCursedTempleSkill(const uint8_t* packet);  // BF 0A
void ReceiveRegistLuckyCoinCount(const uint8_t* packet);  // BF 0B
void ReceiveRegistLuckyCoinResult(const uint8_t* packet);  // BF 0C
void ReceiveExchangeLuckyCoin(const uint8_t* packet);  // BF 0D
void ReceiveDoppelGangerEnterResult(const uint8_t* packet);  // BF 0E
void ReceiveDoppelGangerGauge(const uint8_t* packet);  // BF 0F
void ReceiveDoppelGangerState(const uint8_t* packet);  // BF 10
void ReceiveDoppelGangerMonsterGauge(const uint8_t* packet);  // BF 11
void ReceiveDoppelGangerPartyPosition(const uint8_t* packet);  // BF 12
void ReceiveDoppelGangerResult(const uint8_t* packet);  // BF 13
void ReceiveDoppelGangerCounts(const uint8_t* packet);  // BF 14
void ReceiveZedivezState(const uint8_t* packet);  // D1 00
void ReceiveZedivezEntryAnswer(const uint8_t* packet);  // D1 01
void ReceiveZedivezBattleState(const uint8_t* packet);  // D1 02
void ReceiveZedivezStateChange(const uint8_t* packet);  // D1 03
void ReceiveZedivezResult(const uint8_t* packet);  // D1 04
void ReceiveZedivezTimeLeft(const uint8_t* packet);  // D1 05
void Receive_ZedivezValue06(const uint8_t* packet);  // D1 06
void Receive_ZedivezValue07(const uint8_t* packet);  // D1 07
void ReceiveRezedazState10(const uint8_t* packet);  // D1 10
void ReceiveRezedazState11(const uint8_t* packet);  // D1 11
void ReceiveRezedazState12(const uint8_t* packet);  // D1 12
void Receive_RezedazUnused13(const uint8_t* packet);  // D1 13
void Receive_RezedazUnused14(const uint8_t* packet);  // D1 14
void Receive_RezedazUnused15(const uint8_t* packet);  // D1 15
void ReceiveEmpireGuardianEnter(const uint8_t* packet);  // F7 02
void ReceiveEmpireGuardianWindow(const uint8_t* packet);  // F7 04
void ReceiveEmpireGuardianState(const uint8_t* packet);  // F7 06
void ReceiveSwornJoinResult(const uint8_t* packet);  // F8 02
void ReceiveSwornLeaveResult(const uint8_t* packet);  // F8 04
void ReceiveViewportSwornInfo(const uint8_t* packet);  // F8 05
void ReceivePlayerSwornInfo(const uint8_t* packet);  // F8 07
void ReceiveSwornReward(const uint8_t* packet);  // F8 0A
