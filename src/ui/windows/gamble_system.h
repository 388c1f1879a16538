// The gamble shop's state: whether the NPC shop open now is the gamble shop.
#pragma once
#include <cstdint>

class CGambleSystem {
public:
    virtual ~CGambleSystem() = default;
    bool IsGambleShop() const { return m_bGambleShop != 0; }

    uint8_t m_bGambleShop = 0;
};

// STAND-IN (ui/windows): no NPC shop opens as the gamble shop yet, so the flag stays clear.
CGambleSystem* GetGambleSystem();
