// The titles shown over personal shops (least form: the world change removes the others' titles).
#include "ui/windows/personal_shop_titles.h"

#include "world/upcalls.h"

#include <iterator>

#include "net/game_session.h"

CPersonalShopTitleMng* GetPersonalShopTitleMng() {
    static CPersonalShopTitleMng s_manager;
    return &s_manager;
}

std::string ShortenShopTitle(const std::string& title) {
    constexpr size_t kWhole = 14, kCut = 12;
    if (title.size() <= kWhole) return title;
    size_t end = 0;
    while (end < kCut) {
        ++end;
        // The continuation bytes belong to the character begun before them.
        while (end < title.size() && (static_cast<uint8_t>(title[end]) & 0xC0) == 0x80) ++end;
    }
    return title.substr(0, end) + "..";
}

bool CPersonalShopTitleMng::GetShopTitleText(const CHARACTER* character, std::string& out) const {
    const auto it = character ? m_Titles.find(character->Key) : m_Titles.end();
    if (it == m_Titles.end()) return false;
    out = it->second;
    return true;
}

bool CPersonalShopTitleMng::GetShortShopTitleText(const CHARACTER* character, std::string& out) const {
    std::string whole;
    if (!GetShopTitleText(character, whole)) return false;
    out = ShortenShopTitle(whole);
    return true;
}

void CPersonalShopTitleMng::RemoveAllExceptHero() {
    for (auto it = m_Titles.begin(); it != m_Titles.end();) {
        if (it->first == static_cast<int16_t>(g_HeroKey))
            ++it;
        else
            it = m_Titles.erase(it);
    }
}

void CPersonalShopTitleMng::CheckKeys() {
    if (m_Titles.empty()) return;
    for (auto it = m_Titles.begin(); it != m_Titles.end();) {
        bool live = false;
        for (int i = 0; i < MAX_CHARACTERS && !live; ++i)
            live = g_Characters[i].Object.Live && g_Characters[i].Key == it->first;
        it = live ? std::next(it) : m_Titles.erase(it);
    }
}

bool IsPersonalShopTitleVisible(const CHARACTER* character) {
    return GetPersonalShopTitleMng()->IsShopTitleVisible(character);
}

void RemoveOtherShopTitles() { GetPersonalShopTitleMng()->RemoveAllExceptHero(); }
