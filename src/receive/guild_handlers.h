// Receive handlers of the guild, war and alliance messages.
#pragma once
#include <cstdint>

void ReceiveGuildApply(const uint8_t* packet);  // 50
void ReceiveGuildResult(const uint8_t* packet);  // 51
void ReceiveGuildMemberList(const uint8_t* packet);  // 52
void ReceiveGuildMasterResult(const uint8_t* packet);  // 53
void ReceiveCreateGuildMaster(const uint8_t* packet);  // 54
void ReceiveCreateGuildMasterEnd(const uint8_t* packet);  // 55
void ReceiveCreateGuildResult(const uint8_t* packet);  // 56
void ReceiveDeleteGuildViewport(const uint8_t* packet);  // 5D
void ReceiveDeclareWarResult(const uint8_t* packet);  // 60
void ReceiveDeclareWarRequest(const uint8_t* packet);  // 61
void ReceiveGuildBeginWar(const uint8_t* packet);  // 62
void ReceiveGuildEndWar(const uint8_t* packet);  // 63
void ReceiveGuildWarScore(const uint8_t* packet);  // 64
void ReceiveGuildIDViewport(const uint8_t* packet);  // 65
void ReceiveGuildMark(const uint8_t* packet);  // 66
void ReceiveUnionViewport(const uint8_t* packet);  // 67
void ReceiveGuildNpcPosition(const uint8_t* packet);  // B6
void ReceiveGuildPosition(const uint8_t* packet);  // BB
void ReceiveGuildAssign(const uint8_t* packet);  // E1
void ReceiveGuildRelationShip(const uint8_t* packet);  // E5
void ReceiveGuildRelationShipResult(const uint8_t* packet);  // E6
void ReceiveUnionList(const uint8_t* packet);  // E9
void ReceiveGuildAllianceInfo(const uint8_t* packet);  // EB 01

// The window timer that asks for the union list again a moment after an alliance answer.
constexpr uint32_t UNION_LIST_TIMER_ID = 1004;
constexpr uint32_t UNION_LIST_TIMER_MS = 500;
// Its MSG_TIMER: the one request, then the timer stops.
void OnUnionListTimer();
