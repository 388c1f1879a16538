// The title balloons over players who run a personal shop: one record per owner, laid out each frame
// so that none covers another, blinking under the purchase command.
#pragma once
#include <cstdint>
#include <map>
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
// The colours of a shop title's first row by the owner's PK level and the blink: the name's text, both
// backgrounds and the label's text.
void GetShopTitleColors(int pkLevel, uint32_t* text, uint32_t* back, uint32_t* label, bool blink = false);
// The balloon's size from its measured parts: the label and name row always, one row per title line.
ShopTitleBox ShopTitleBoxSize(int labelWidth, int nameWidth, int firstWidth, int secondWidth, bool hasFirst,
                              bool hasSecond, int rowHeight);

// One balloon.
struct CPersonalShopTitle {
    std::string ownerName;
    std::string title;
    std::string firstLine, secondLine;  // the title split in two halves; the second empty when it fits one
    int key = -1;        // the key the title came with, top bit cleared
    bool shown = false;  // off while the owner's speech balloon lives
    bool blink = false;
    ShopTitleBox box;

    // Keeps both texts and splits the title.
    void SetText(const std::string& name, const std::string& text);
};

class CPersonalShopTitleMng {
public:
    virtual ~CPersonalShopTitleMng() = default;
    // A title came with this key (top bit cleared).
    bool HasTitle(int key) const { return FindByKey(key) != nullptr; }
    // The character has a shop title, whatever its marks.
    bool IsShopTitleVisible(const CHARACTER* character) const { return Find(character) != nullptr; }
    // The title may be drawn: it is not hidden behind the owner's speech balloon.
    bool IsTitleShown(const CHARACTER* character) const;
    bool IsTitleBlinking(const CHARACTER* character) const;
    // The speech balloons: the title gives way while its owner's speech shows, and shows again after.
    void HideTitle(const CHARACTER* character);
    void ShowTitle(const CHARACTER* character);
    // The chat commands that show and hide the titles over players.
    void EnableTitles() { m_bTitlesShown = true; }
    void DisableTitles() { m_bTitlesShown = false; }
    bool AreTitlesShown() const { return m_bTitlesShown; }
    // Removes the title that came with the key (FindByKey's).
    void RemoveShopTitle(int key);
    // The title over a player's shop, kept for that character record; false (nothing kept) for no
    // character or one that is not a player. A title announced again with the same key replaces the
    // texts; with another key it is ignored.
    bool AddShopTitle(int key, const CHARACTER* character, const std::string& title);
    void RemoveShopTitle(const CHARACTER* character);
    // The character whose title came with the key, the first in record order; null when none.
    const CHARACTER* FindByKey(int key) const;
    // The character's title, short (ShortenShopTitle) or whole; false and `out` untouched without one.
    bool GetShortShopTitleText(const CHARACTER* character, std::string& out) const;
    bool GetShopTitleText(const CHARACTER* character, std::string& out) const;
    // The colours a speech balloon draws the owner's title row in; white and clear without a title.
    uint32_t GetTitleTextColor(const CHARACTER* character) const;
    uint32_t GetTitleBackColor(const CHARACTER* character) const;
    uint32_t GetTitleBoxColor(const CHARACTER* character) const;
    void RemoveAllExceptHero();
    void RemoveAllTitles() { m_Titles.clear(); }
    // The balloons over every player in view that runs a shop, laid out so that none covers another.
    void RenderTitles();
    // Once a drawn frame: the counter steps through 0-7; while the purchase command is chosen with a
    // character pointed at, that character's title blinks for the first three frames of eight, and
    // without them no title blinks.
    void StepBlink(const CHARACTER* pointed, bool purchaseChosen);
    // Per game tick: drops the titles whose record now holds another key, is not a player or is gone.
    void CheckKeys();

private:
    const CPersonalShopTitle* Find(const CHARACTER* character) const;
    CPersonalShopTitle* Find(const CHARACTER* character);
    // One title per character record, in the records' order (the order of g_Characters).
    std::map<const CHARACTER*, CPersonalShopTitle> m_Titles;
    int m_iFrame = 0;  // counts 0 to 7 for the blinking
    bool m_bTitlesShown = true;
};

// A title of at most 14 bytes whole; a longer one cut after the character that reaches byte 12 or
// more, never inside a character, with ".." behind it.
std::string ShortenShopTitle(const std::string& title);

CPersonalShopTitleMng* GetPersonalShopTitleMng();
// The interface's question whether a character shows a shop title, answered by the title manager.
bool IsPersonalShopTitleVisible(const CHARACTER* character);
