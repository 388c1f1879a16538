// The titles shown over personal shops (least form: the world change removes the others' titles).
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/object_records.h"

// One balloon's box in the 640 x 480 interface space.
struct ShopTitleBox {
    int x = 0, y = 0, width = 0, height = 0;
};
// Each box moves off every other it meets, in order, above it when its bottom is above the other's
// middle, else below it; then each is kept on the screen, 4 units from its right edge.
void ArrangeShopTitleBoxes(std::vector<ShopTitleBox>& boxes, int screenWidth, int screenHeight);
// The colours of a shop title by the owner's PK level: the text, the label's background and its text.
void GetShopTitleColors(int pkLevel, uint32_t* text, uint32_t* back, uint32_t* label);

class CPersonalShopTitleMng {
public:
    virtual ~CPersonalShopTitleMng() = default;
    // Titles by the owner's character key.
    void SetTitle(int ownerKey, const std::string& title) { m_Titles[ownerKey] = title; }
    bool HasTitle(int ownerKey) const { return m_Titles.count(ownerKey) != 0; }
    // The character shows a shop title over its head: it has one, titles are on and its speech does
    // not hide it.
    bool IsShopTitleVisible(const CHARACTER* character) const {
        return m_bTitlesShown && character && HasTitle(character->Key) && !m_HiddenKeys.count(character->Key);
    }
    // While the owner's speech shows, its title gives way; its end shows the title again.
    void HideTitle(const CHARACTER* character) {
        if (character) m_HiddenKeys.insert(character->Key);
    }
    void ShowTitle(const CHARACTER* character) {
        if (character) m_HiddenKeys.erase(character->Key);
    }
    // The chat commands that show and hide the titles over players.
    void EnableTitles() { m_bTitlesShown = true; }
    void DisableTitles() { m_bTitlesShown = false; }
    bool AreTitlesShown() const { return m_bTitlesShown; }
    void RemoveShopTitle(int ownerKey) { m_Titles.erase(ownerKey); }
    // The title over a player's shop, kept under its key; false (nothing kept) for no character or one
    // that is not a player.
    bool AddShopTitle(int key, const CHARACTER* character, const std::string& title);
    void RemoveShopTitle(const CHARACTER* character) {
        if (character) RemoveShopTitle(character->Key);
    }
    // The character's title, short (ShortenShopTitle) or whole; false and `out` untouched without one.
    bool GetShortShopTitleText(const CHARACTER* character, std::string& out) const;
    bool GetShopTitleText(const CHARACTER* character, std::string& out) const;
    void RemoveAllExceptHero();
    void RemoveAllTitles() {
        m_Titles.clear();
        m_HiddenKeys.clear();
    }
    // The balloons over every player in view that runs a shop, laid out so that none covers another.
    void RenderTitles() const;
    // Per game tick: drops the titles whose owner is no longer a live character in view.
    void CheckKeys();

private:
    std::map<int, std::string> m_Titles;
    std::set<int> m_HiddenKeys;
    bool m_bTitlesShown = true;
};

// A title of at most 14 bytes whole; a longer one cut after the character that reaches byte 12 or
// more, never inside a character, with ".." behind it.
std::string ShortenShopTitle(const std::string& title);

CPersonalShopTitleMng* GetPersonalShopTitleMng();
// The interface's question whether a character shows a shop title, answered by the title manager.
bool IsPersonalShopTitleVisible(const CHARACTER* character);
