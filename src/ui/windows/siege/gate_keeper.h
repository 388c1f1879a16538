// The castle gate as the gateman's answers report it: the visitor kind, the gate state and the entry
// fee with the owner's edited fee and its limits; and the gate requests.
#pragma once
#include <cstdint>

enum : uint8_t { GATE_VISITOR_PAYING = 1, GATE_VISITOR_FREE = 2, GATE_VISITOR_OWNER = 3 };

class CUIGateKeeper {
public:
    virtual ~CUIGateKeeper() = default;
    bool IsGateOpen() const { return m_byGateOpen != 0; }
    uint8_t GetVisitorKind() const { return m_byVisitorKind; }
    int32_t GetFee() const { return m_iFee; }
    int32_t GetEditFee() const { return m_iEditFee; }
    int32_t GetFeeStep() const { return m_iFeeStep; }
    int32_t GetFeeMax() const { return m_iFeeMax; }

    // The gate data as a whole; the edited fee starts again at the entry fee.
    void SetGateData(uint8_t visitorKind, bool open, int32_t fee, int32_t feeMax, int32_t feeStep);
    void SetGateOpen(bool open) { m_byGateOpen = open ? 1 : 0; }
    void SetFee(int32_t fee) { m_iFee = fee; }
    // The edited fee one step up, never past the maximum; one step down, never below 0.
    void IncreaseFee();
    void DecreaseFee();

    // C1 B2 [1F][the opposite of the known state]; the state changes only with the answer.
    void SendRequestGateState() const;
    // C1 B2 [09][03] and the edited fee, high byte first.
    void SendRequestSetFee() const;
    // C1 B9 [05] and the entry fee, low byte first.
    void SendRequestEnter() const;

private:
    uint8_t m_byGateOpen = 0;
    uint8_t m_byVisitorKind = 0;
    int32_t m_iFee = 0;
    int32_t m_iEditFee = 0;
    int32_t m_iFeeStep = 0;
    int32_t m_iFeeMax = 0;
};

// Owned by the classic interface manager, which makes and frees it through these (its upcalls.h);
// null while none exists.
extern CUIGateKeeper* g_pGateKeeper;
void CreateGateKeeper();
void DeleteGateKeeper();
