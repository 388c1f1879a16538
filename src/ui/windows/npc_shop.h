// The NPC shop window, interface 12 (least form: the shop's tax rate and its state).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUINPCShop : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 12; }
    float GetLayerDepth() override { return 4.55f; }
    // The tax rate in percent that the server's tax message sets (read by GetNPCShopTaxRate).
    static void SetTaxRate(int percent);
    // 2 while the shop's repair is on.
    int GetShopState() const { return m_iShopState; }
    // Set while a sale awaits its answer.
    void SetSellPending(int flag) { m_bSellPending = flag != 0; }
    bool IsSellPending() const { return m_bSellPending; }
    // Whether the shop's NPC repairs items: the talk sets it by the NPC the hero talked to last.
    void SetRepairAvailable(bool available) { m_bRepairShop = available; }
    bool IsRepairShop() const { return m_bRepairShop; }

    int m_iShopState = 0;
    bool m_bSellPending = false;
    bool m_bRepairShop = false;
};
