// The titles shown over personal shops (least form: the world change removes the others' titles).
#pragma once
#include <cstdint>
#include <map>
#include <string>

class CPersonalShopTitleMng {
public:
    virtual ~CPersonalShopTitleMng() = default;
    // Titles by the owner's character key.
    void SetTitle(int ownerKey, const std::string& title) { m_Titles[ownerKey] = title; }
    bool HasTitle(int ownerKey) const { return m_Titles.count(ownerKey) != 0; }
    void RemoveShopTitle(int ownerKey) { m_Titles.erase(ownerKey); }
    void RemoveAllExceptHero();

private:
    std::map<int, std::string> m_Titles;
};

CPersonalShopTitleMng* GetPersonalShopTitleMng();
