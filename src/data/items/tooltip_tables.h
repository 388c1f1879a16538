// The item tooltip tables (TooltipItem, TooltipLevel, TooltipText) and the values their texts format.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct ITEM;
struct ItemInfo;

constexpr int TOOLTIP_ITEM_RECORDS = 8192;
constexpr int TOOLTIP_LEVEL_RECORDS = 128;
constexpr int TOOLTIP_TEXT_RECORDS = 512;
constexpr int TOOLTIP_ITEM_RECORD_SIZE = 124;
constexpr int TOOLTIP_LEVEL_RECORD_SIZE = 102;
constexpr int TOOLTIP_TEXT_RECORD_SIZE = 260;
constexpr int TOOLTIP_ITEM_LINES = 12;
constexpr int TOOLTIP_LEVEL_LINES = 8;

struct TooltipLineEntry {
    uint16_t textId;
    uint8_t colour;
    uint8_t bold;
};

struct TooltipItemRecord {
    uint16_t group;
    uint16_t index;
    char title[64];
    uint8_t titleColour;
    uint8_t titleBold;
    int16_t noPrice;    // non-zero: no shop price line
    int16_t showLevel;  // non-zero: " +level" after the title
    int16_t levelBase;  // -1: no level variants
    TooltipLineEntry lines[TOOLTIP_ITEM_LINES];
};

struct TooltipLevelRecord {
    int16_t levelKey;
    char title[64];
    uint8_t titleColour;
    uint8_t titleBold;
    uint16_t unused68;
    TooltipLineEntry lines[TOOLTIP_LEVEL_LINES];
};

struct TooltipTextRecord {
    int16_t textId;
    char text[256];
    int16_t formatCode;  // -1: the text as it stands
};

void ReadTooltipItemRecord(const uint8_t* bytes, TooltipItemRecord* out);
void WriteTooltipItemRecord(const TooltipItemRecord& in, uint8_t* bytes);
void ReadTooltipLevelRecord(const uint8_t* bytes, TooltipLevelRecord* out);
void WriteTooltipLevelRecord(const TooltipLevelRecord& in, uint8_t* bytes);
void ReadTooltipTextRecord(const uint8_t* bytes, TooltipTextRecord* out);
void WriteTooltipTextRecord(const TooltipTextRecord& in, uint8_t* bytes);
// The record descrambling of the three files.
void DescrambleTooltipRecord(uint8_t* buffer, int length);

class ItemTooltipTables {
public:
    ItemTooltipTables();
    virtual ~ItemTooltipTables();

    // Each reads its fixed record count and the stored checksum; a missing or damaged file leaves
    // its table zero and answers false.
    bool LoadItemTable(const char* fileName);
    bool LoadLevelTable(const char* fileName);
    bool LoadTextTable(const char* fileName);
    void ClearMaps();
    void BuildItemMap();
    void BuildLevelMap();
    void BuildTextMap();

    const TooltipItemRecord* FindItem(int type) const;
    const TooltipLevelRecord* FindLevel(int levelKey) const;
    const TooltipTextRecord* FindText(int textId) const;
    const std::map<int16_t, TooltipItemRecord>& ItemMap() const { return m_ItemMap; }
    const std::map<int16_t, TooltipLevelRecord>& LevelMap() const { return m_LevelMap; }
    const std::map<int16_t, TooltipTextRecord>& TextMap() const { return m_TextMap; }

    // Requirement reductions of the item's harmony option (when its level reaches the harmony level).
    static void GetRequirementReductions(int* strengthReduction, int* agilityReduction, int level, const ITEM* item);
    static uint8_t GetSocketOptionIndex(int type, int level);
    static bool IsTitleGroupA(int type);
    static bool IsTitleGroupB(int type);
    // The classes that may use the item, from line `line` of the tooltip buffer; count grows by the
    // lines added.
    static void AddClassLines(const ItemInfo* description, int line, int* count);
    // The tooltip of an item composed into the tooltip line buffer: prices, title, body, classes,
    // add-options, harmony, set and special options, end date, and (unless compact) the set and socket
    // blocks. The number of lines; 0 for the pet items, whose tooltip is their pet's; -1 for none.
    int ComposeItemTooltipLines(const ITEM* item, bool sell, int slotKind, bool compact);

    int16_t m_iVariant = -1;  // the variant of item 6693 during one composition

private:
    std::vector<TooltipItemRecord> m_ItemTable;
    std::vector<TooltipLevelRecord> m_LevelTable;
    std::vector<TooltipTextRecord> m_TextTable;
    std::map<int16_t, TooltipItemRecord> m_ItemMap;
    std::map<int16_t, TooltipLevelRecord> m_LevelMap;
    std::map<int16_t, TooltipTextRecord> m_TextMap;
};

extern ItemTooltipTables g_ItemTooltipTables;

// Composes and draws the tooltip of an item at a virtual-screen point. sell shows the shop's sell price;
// slot kinds 4 and 5 are the personal-shop grids; compact (the quest list) skips the set and socket
// blocks and the placing of the box.
void BuildItemTooltipText(int x, int y, const ITEM* item, bool sell, int slotKind, bool compact);
// The price lines of an item in a personal shop's grid (window kinds 4 and 5) from line on: the price
// coloured by its size, the note of a price the hero cannot pay, or of an own item without a price.
// Answers the next free line.
int PutPersonalShopPriceLines(const ITEM* item, int slotKind, int line);

// Loads the three files and builds the maps; start-up calls it before anything else.
void LoadItemTooltipTables();

// The text of one tooltip line for a format code; colour may change, and where a value is short of
// what the hero has, previousColour (the line before) turns red too. At most 254 characters.
std::string FormatTooltipValue(const char* text, int* colour, int* previousColour, int code, const ITEM* item,
                               const ItemInfo* description, int level);

// The six world names of the move window's command check.
extern const char* const g_MoveCheckWorldNames[6];
