// The window of another player's personal shop, interface 15 (least form: whose shop it shows).
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include <string>

class CNewUIPurchaseShopInventory : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 15; }
    float GetLayerDepth() override { return 3.2f; }
    // The character index of the shop's owner in the character table, -1 when none.
    int GetShopCharacterIndex() const { return m_iShopCharacterIndex; }

    // Set by the receive handlers of the shop's item list.
    std::string m_strShopTitle;
    int m_iShopCharacterIndex = -1;
};
