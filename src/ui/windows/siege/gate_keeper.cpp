// The castle gate's keeper record, its fee rules and the gate requests.
#include "ui/windows/siege/gate_keeper.h"

#include "net/packet_builder.h"

// Made and freed by the classic interface manager; null before it and after it.
CUIGateKeeper* g_pGateKeeper = nullptr;

void CreateGateKeeper() {
    delete g_pGateKeeper;
    g_pGateKeeper = new CUIGateKeeper();
}

void DeleteGateKeeper() {
    delete g_pGateKeeper;
    g_pGateKeeper = nullptr;
}

void CUIGateKeeper::SetGateData(uint8_t visitorKind, bool open, int32_t fee, int32_t feeMax, int32_t feeStep) {
    m_byVisitorKind = visitorKind;
    m_byGateOpen = open ? 1 : 0;
    m_iFee = m_iEditFee = fee;
    m_iFeeMax = feeMax;
    m_iFeeStep = feeStep;
}

// In 64 bits, so that a step near the limits of the field cannot overflow.
void CUIGateKeeper::IncreaseFee() {
    const int64_t fee = static_cast<int64_t>(m_iEditFee) + m_iFeeStep;
    m_iEditFee = static_cast<int32_t>(fee > m_iFeeMax ? m_iFeeMax : fee);
}

void CUIGateKeeper::DecreaseFee() {
    const int64_t fee = static_cast<int64_t>(m_iEditFee) - m_iFeeStep;
    m_iEditFee = static_cast<int32_t>(fee < 0 ? 0 : fee);
}

void CUIGateKeeper::SendRequestGateState() const {
    SendByteRequest(0xB2, {0x1F, static_cast<uint8_t>(m_byGateOpen ^ 1)});
}

void CUIGateKeeper::SendRequestSetFee() const {
    CStreamPacketEngine request;
    request.Init(0xC1, 0xB2);
    request.AddByte(0x09).AddByte(0x03).AddDwordBE(static_cast<uint32_t>(m_iEditFee));
    request.Send(false, false);
}

void CUIGateKeeper::SendRequestEnter() const {
    CStreamPacketEngine request;
    request.Init(0xC1, 0xB9);
    request.AddByte(0x05).AddDword(static_cast<uint32_t>(m_iFee));
    request.Send(false, false);
}
