// The titles shown over personal shops (least form: the world change removes the others' titles).
#include "ui/windows/personal_shop_titles.h"

#include "world/upcalls.h"

#include <iterator>

#include "net/game_session.h"

CPersonalShopTitleMng* GetPersonalShopTitleMng() {
    static CPersonalShopTitleMng s_manager;
    return &s_manager;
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
