// The rows of the monster and NPC creation table: model, fallback name, scale, hand parts and body settings by type.
#pragma once
#include <cstdint>

// Settings a row turns on.
enum CreationFlags : uint16_t {
    kNoBlood = 1 << 0,     // the death action ends without blood
    kFixed = 1 << 1,       // hits do not push it back
    kNoShadow = 1 << 2,    // casts no shadow
    kUnlit = 1 << 3,       // drawn without the terrain light
    kRibbons = 1 << 4,     // two trailing ribbons on its body
    kExcellent = 1 << 5,   // the right-hand part carries option byte 63
    kSubType100 = 1 << 6,  // the sub-type marker of its death fade and action sounds
};

// A blend or hidden mesh the row leaves as the character set-up gave it.
constexpr int16_t kKeep = -100;

struct CreationRow {
    int16_t type;
    int16_t model;
    const char* name;  // CP949; null: none
    float scale;       // 0: the set-up's default
    int16_t right;     // part model numbers, -1 none
    uint8_t rightLevel;
    int16_t left;
    uint8_t leftLevel;
    int16_t blendMesh;   // kKeep or the mesh drawn additively (-2 every mesh)
    int16_t hiddenMesh;  // kKeep or the mesh not drawn (-2 none drawn)
    int8_t variant;      // the character's Level, -1 kept
    int16_t skin;        // -1 kept
    uint16_t flags;
};

// The row of the type; types without one of their own get the default row (model 610, nothing set).
const CreationRow& FindCreationRow(int type);
// True when the type has a row of its own (types 0, 4 and 8 included).
bool HasCreationRow(int type);

// The monster rows and the NPC and special-object rows, each sorted by type.
extern const CreationRow g_MonsterCreationRows[];
extern const int g_MonsterCreationRowCount;
extern const CreationRow g_NpcCreationRows[];
extern const int g_NpcCreationRowCount;
