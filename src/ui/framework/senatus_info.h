// The client's copy of the castle's management data: gates and statues, the two rates, the castle's
// money, the rules that price and level them, and the castle requests.
#pragma once
#include <cstdint>

// One castle gate or statue; the same 28 bytes arrive in the castle NPC list.
struct SenatusNpcRecord {
    int32_t kind;  // 277 gate, 283 statue
    int32_t index;  // 1-based
    int32_t defenseLevel;
    int32_t recoveryLevel;
    int32_t maxHP;
    int32_t hp;
    uint8_t exists;  // 1 once bought
};
constexpr int SENATUS_RECORD_SIZE = 28;
constexpr int SENATUS_GATE_KIND = 277, SENATUS_STATUE_KIND = 283;
constexpr int SENATUS_GATES = 6, SENATUS_STATUES = 4;

class CSenatusInfo {
public:
    virtual ~CSenatusInfo() = default;

    void SelectGate(int slot) { m_iSelectedGate = slot; }
    void SelectStatue(int slot) { m_iSelectedStatue = slot; }
    int GetSelectedGateIndex() const { return m_iSelectedGate; }
    int GetSelectedStatueIndex() const { return m_iSelectedStatue; }
    SenatusNpcRecord* GetSelectedGate() { return GetGate(m_iSelectedGate); }
    SenatusNpcRecord* GetSelectedStatue() { return GetStatue(m_iSelectedStatue); }
    // Null for a slot outside the table.
    SenatusNpcRecord* GetGate(int slot) { return slot >= 0 && slot < SENATUS_GATES ? &m_Gates[slot] : nullptr; }
    SenatusNpcRecord* GetStatue(int slot) { return slot >= 0 && slot < SENATUS_STATUES ? &m_Statues[slot] : nullptr; }
    int GetFirstRate() const { return m_iFirstRate; }
    int GetSecondRate() const { return m_iSecondRate; }
    int GetConfirmedFirstRate() const { return m_iConfirmedFirstRate; }
    int GetConfirmedSecondRate() const { return m_iConfirmedSecondRate; }
    int64_t GetMoney() const { return m_iMoney; }

    static bool IsGate(const SenatusNpcRecord& r) { return r.kind == SENATUS_GATE_KIND; }
    static bool IsStatue(const SenatusNpcRecord& r) { return r.kind == SENATUS_STATUE_KIND; }
    static int GetMaxHPLevel() { return 3; }
    static int GetMaxDefenseLevel() { return 3; }
    static int GetMaxRecoveryLevel() { return 3; }

    // The rules; each answers -1 for a kind that is neither gate nor statue.
    static int32_t GetMaxHPOfStep(int kind, int step);
    static int32_t GetGateHPLevel(const SenatusNpcRecord& r);
    static int32_t GetNextHPGain(const SenatusNpcRecord& r);
    static int32_t GetDefenseLevel(const SenatusNpcRecord& r);
    static int32_t GetDefenseOfLevel(int kind, int level);
    static int32_t GetNextDefenseGain(const SenatusNpcRecord& r);
    static int32_t GetStatueUpgradeLevel(const SenatusNpcRecord& r);
    static int32_t GetRecoveryOfLevel(int kind, int level);
    static int32_t GetNextRecoveryGain(const SenatusNpcRecord& r);
    static int32_t GetRepairPrice(const SenatusNpcRecord& r);

    // Tests on the selected gate and statue (false when the selection is outside the table).
    bool CanUpgradeGateDefense();
    bool CanUpgradeGateHP();
    bool IsGateDamaged();
    bool CanUpgradeStatueDefense();
    bool CanUpgradeStatueHP();
    bool CanUpgradeStatueRecovery();
    bool IsStatueDamaged();

    // The castle requests, C1 B2 with their sub-codes.
    void SendGateBuyOrRepair();
    void SendStatueBuyOrRepair();
    void SendGateHPUpgrade();
    void SendStatueHPUpgrade();
    void SendGateDefenseUpgrade();
    void SendStatueDefenseUpgrade();
    void SendStatueRecoveryUpgrade();
    void SendRates();
    void SendWithdrawMoney(uint32_t amount);

    // A 28-byte record into the slot its kind and index name; other kinds, and indexes past the
    // slots, are left out.
    void StoreNpcRecord(const uint8_t* record);
    // The record of a 1-based index, or null for another kind or an index past the slots.
    SenatusNpcRecord* GetNpcRecord(int kind, int index);
    // A freshly bought gate or statue: levels 0, full life of step 0.
    void AddNpcRecord(int kind, int index);
    // From the senate's messages; rates and money high byte first.
    void SetRatesAndMoney(const uint8_t* packet, int size);
    void SetRate(const uint8_t* packet, int size);
    void SetMoney(const uint8_t* packet, int size);
    void ChangeFirstRate(int delta);
    void ChangeSecondRate(int delta);
    void RestoreRates();

private:
    int32_t m_iSelectedGate = 0;
    int32_t m_iSelectedStatue = 0;
    SenatusNpcRecord m_Gates[SENATUS_GATES] = {};
    SenatusNpcRecord m_Statues[SENATUS_STATUES] = {};
    int32_t m_iFirstRate = 0;
    int32_t m_iSecondRate = 0;
    int32_t m_iConfirmedFirstRate = 0;
    int32_t m_iConfirmedSecondRate = 0;
    int64_t m_iMoney = 0;
};

extern CSenatusInfo g_SenatusInfo;
