// The health bars over the monsters whose HP the server reports, and their table.
#pragma once
#include <cstdint>

constexpr int MAX_MONSTER_HP_BARS = 400;
constexpr int MONSTER_HP_BAR_RECORD_SIZE = 12;

// One entry, laid out as its wire record.
struct MonsterHPBar {
    int16_t key;  // -1: free
    uint8_t kind;
    uint8_t percent;
    int32_t hp;
    int32_t max;
};

extern MonsterHPBar g_MonsterHPBars[MAX_MONSTER_HP_BARS];

// Every entry free.
void ClearMonsterHPBars();
// The 12-byte record into the first free entry; dropped when none is free.
void AddMonsterHPBar(const uint8_t* record);
// The first used entry of that key and kind, or null.
const MonsterHPBar* FindMonsterHPBar(int key, int kind);
// The bars of the monsters in view that have an entry, and the selected one's HP in numbers.
void RenderMonsterHPBars();
