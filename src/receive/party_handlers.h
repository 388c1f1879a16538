// Receive handlers of the party messages.
#pragma once
#include <cstdint>

#include "data/party_list.h"

// Declares the handlers of the party messages; each takes the frame from its first header byte,
// since the field offsets in the handlers count from there.
void ReceivePartyBuffList(const uint8_t* packet);  // 2E
void ReceivePartyRequest(const uint8_t* packet);  // 40
void ReceivePartyResult(const uint8_t* packet);  // 41
void ReceivePartyList(const uint8_t* packet);  // 42
void ReceivePartyKick(const uint8_t* packet);  // 43
void ReceivePartyMemberHP(const uint8_t* packet);  // 44
void ReceivePartyItemInfo(const uint8_t* packet);  // 47
void ReceivePartySearchList(const uint8_t* packet);  // F3 F0
