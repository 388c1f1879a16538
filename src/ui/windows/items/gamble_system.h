// The gamble shop's state: whether the NPC shop open now is the gamble shop, and the purchase it asks about.
#pragma once
#include <cstdint>

class GambleSystem {
public:
    virtual ~GambleSystem() = default;
    // Clears both flags; the purchase stays.
    void Reset() {
        m_bGambleShop = 0;
        m_bSecondFlag = 0;
    }
    void SetGambleShop(bool on = true) { m_bGambleShop = on ? 1 : 0; }
    bool IsGambleShop() const { return m_bGambleShop != 0; }
    void SetBuyItemInfo(int slot, int price) {
        m_iBuySlot = slot;
        m_iBuyPrice = price;
    }
    int GetBuySlot() const { return m_iBuySlot; }
    int GetBuyPrice() const { return m_iBuyPrice; }

private:
    uint8_t m_bGambleShop = 0;
    uint8_t m_bSecondFlag = 0;
    int32_t m_iBuySlot = 0;
    int32_t m_iBuyPrice = 0;
};

GambleSystem* GetGambleSystem();
