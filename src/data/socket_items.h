// Socket items (least form: no socket tables are loaded, so no item has a socket option).
#pragma once
#include <cstdint>

struct ITEM;

namespace VORN4A {

class CSocketItemMgr {
public:
    virtual ~CSocketItemMgr() = default;

    void UpdateSocketCombinations() {}
    // Totals reset: all integers 0, the multiplier (total 8) 1.0.
    void CalculateSocketTotals();
    int64_t CalcSocketPrice(const ITEM*, int64_t) const { return 0; }

    int Total(int n) const { return (n >= 1 && n <= 13 && n != 8) ? m_Totals[n] : 0; }
    float DefenseRateFactor() const { return m_fTotal8; }

private:
    int32_t m_Totals[14] = {};
    float m_fTotal8 = 1.0f;
};

}  // namespace VORN4A

extern VORN4A::CSocketItemMgr g_SocketItemMgr;
