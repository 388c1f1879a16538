// Receive handlers of the castle-siege messages.
#include "receive/siege_handlers.h"

#include "data/event_records.h"
#include "receive/handler_trace.h"

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveBCNpcRepair(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCNpcRepair");
}

void ReceiveBCGuardResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCGuardResult");
}

void ReceiveBCNpcList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCNpcList");
}

void ReceiveBCState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCState");
}

void ReceiveBCRequestResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCRequestResult");
}

void ReceiveBCNpcCommand(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCNpcCommand");
}

void ReceiveBCTaxInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCTaxInfo");
}

void ReceiveBCTaxResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCTaxResult");
}

void ReceiveBCRegisterResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCRegisterResult");
}

void ReceiveBCRegisterInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCRegisterInfo");
}

void ReceiveBCRegisterState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCRegisterState");
}

void ReceiveBCSenateUpdate(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCSenateUpdate");
}

void ReceiveBCSenateInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCSenateInfo");
}

void ReceiveBCMoneyResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCMoneyResult");
}

void ReceiveGateSwitchInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGateSwitchInfo");
}

void ReceiveGateState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGateState");
}

void ReceiveGateOperate(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGateOperate");
}

void ReceiveCrownSwitchState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCrownSwitchState");
}

void ReceiveCrownSwitchInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCrownSwitchInfo");
}

void ReceiveCrownDefenseState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCrownDefenseState");
}

void ReceiveBCSiegeWindow(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCSiegeWindow");
}

void ReceiveBCNotice(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCNotice");
}

void ReceiveBCSiegeState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCSiegeState");
}

void ReceiveTaxInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTaxInfo");
}

void ReceiveBCUnused1B(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCUnused1B");
}

void ReceiveGuildCastleState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildCastleState");
}

void ReceiveMiniMapState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMiniMapState");
}

void ReceiveBCOptionResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCOptionResult");
}

void ReceiveBCGuildList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCGuildList");
    StoreCrownSwitchInfo(packet);  // B2 20 names a crown switch's holder
}

void ReceiveCatapultState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCatapultState");
}

void ReceiveCatapultFire(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCatapultFire");
}

void ReceiveCatapultResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCatapultResult");
}

void ReceiveBCCharacterMark(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCCharacterMark");
}

void ReceiveCastleOwnerMark(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCastleOwnerMark");
}

void ReceiveCastleGateResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCastleGateResult");
}

void ReceiveCastleGateFail(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCastleGateFail");
}
