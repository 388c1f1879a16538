// The hero's own personal-shop window (least form: the shop title).
#pragma once
#include <string>

class CNewUIMyShopInventory {
public:
    const std::string& GetTitle() const { return m_Title; }
    void ClearTitle() { m_Title.clear(); }

    std::string m_Title;  // what the title entry holds; the entry comes with the window
};

CNewUIMyShopInventory* GetNewUIMyShopInventory();
