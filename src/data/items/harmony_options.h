// Harmony options: the table of JewelOfHarmonyOption.bmd and an item's harmony effects.
#pragma once
#include <cstddef>
#include <cstdint>

struct ITEM;

constexpr int HARMONY_KINDS = 3;
constexpr int HARMONY_OPTIONS_PER_KIND = 10;
constexpr int HARMONY_LEVELS = 14;
constexpr size_t HARMONY_RECORD_FILE_SIZE = 180;
constexpr size_t HARMONY_FILE_BLOCK = HARMONY_KINDS * HARMONY_OPTIONS_PER_KIND * HARMONY_RECORD_FILE_SIZE;  // 5400

struct HarmonyOptionRecord {
    int32_t unused0;
    char name[60];
    int32_t unused64;
    int32_t values[HARMONY_LEVELS];
    int32_t values2[HARMONY_LEVELS];
};

struct HarmonyOptionEffect {
    int32_t strengthReduction = 0;
    int32_t agilityReduction = 0;
    bool requirementValid = false;
    int32_t minAttackDamage = 0;
    int32_t maxAttackDamage = 0;
    int32_t magicDamage = 0;
    int32_t attackValue4 = 0;
    int32_t attackValue5 = 0;
    bool attackValid = false;
    int32_t defense = 0;
    int32_t defenseValue2 = 0;
    int32_t defenseValue3 = 0;
    int32_t defenseValue4 = 0;
    bool defenseValid = false;
};

enum HarmonyUse { HARMONY_USE_REQUIREMENT = 0, HARMONY_USE_ATTACK = 1, HARMONY_USE_DEFENSE = 2 };

class JewelHarmonyInfo {
public:
    JewelHarmonyInfo();
    virtual ~JewelHarmonyInfo() = default;

    // Records from the file's bytes (one XOR over the whole block); the file loader's body.
    void LoadFromBytes(const uint8_t* data, size_t size);

    static int GetItemKind(int type);
    static bool IsValidOption(int kind, int option);
    // The record of option 1 to 10 of a kind; the empty record for anything else.
    const HarmonyOptionRecord& GetOption(int kind, int option) const;
    void GetItemOption(HarmonyOptionEffect* effect, const ITEM* item, int use) const;

private:
    HarmonyOptionRecord m_Records[HARMONY_KINDS * HARMONY_OPTIONS_PER_KIND];
    HarmonyOptionRecord m_Empty;
};

// Allocates the table and loads "Data\Local\JewelOfHarmonyOption.bmd".
JewelHarmonyInfo* CreateJewelHarmonyInfo();
extern JewelHarmonyInfo* g_pJewelHarmonyInfo;

void ReadHarmonyRecord(const uint8_t* bytes, HarmonyOptionRecord* out);
void WriteHarmonyRecord(const HarmonyOptionRecord& in, uint8_t* bytes);
