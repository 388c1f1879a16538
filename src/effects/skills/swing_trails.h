// The smears behind swinging blades and moving parts: weapon trails of characters and object trails.
#pragma once
#include <cstdint>

struct CHARACTER;

constexpr int MAX_WEAPON_SWING_TRAILS = 100;
constexpr int MAX_WEAPON_SWING_PAIRS = 29;
constexpr int MAX_OBJECT_SWING_TRAILS = 1000;
constexpr int MAX_OBJECT_SWING_PAIRS = 599;

struct WeaponSwingTrail {
    uint8_t Live;
    int32_t Kind;  // texture and blend
    int32_t Life;  // ticks before it starts to retract
    CHARACTER* Owner;
    int32_t Count;  // pairs in use; may fall below 0 while no pairs arrive
    float Colour[3];
    // Newest first; one pair more than the cap, for the shift before the count is capped.
    float CurveA[MAX_WEAPON_SWING_PAIRS + 1][3];
    float CurveB[MAX_WEAPON_SWING_PAIRS + 1][3];
    int32_t Key;
};

struct ObjectSwingTrail {
    uint8_t Live;
    int32_t Kind;
    int32_t Life;
    const void* Owner;
    int32_t Count;
    float Colour[3];
    int32_t StartLife;
    float CurveA[MAX_OBJECT_SWING_PAIRS + 1][3];
    float CurveB[MAX_OBJECT_SWING_PAIRS + 1][3];
    int32_t Key;
};

extern WeaponSwingTrail g_WeaponSwingTrails[MAX_WEAPON_SWING_TRAILS];
extern ObjectSwingTrail g_ObjectSwingTrails[MAX_OBJECT_SWING_TRAILS];

// Appends a pair to the character's trail of that key (0 or less: any of its trails), starting one
// (life 15 when short, else 30) when it has none; dropped when every slot is taken.
void AddWeaponSwingPoint(CHARACTER* owner, const float a[3], const float b[3], const float colour[3], int kind,
                         bool isShort, int key);
// The same over the object trails; a new trail lives the life argument when it is 0 or more.
void AddObjectSwingPoint(const void* owner, const float a[3], const float b[3], const float colour[3], int kind,
                         bool isShort, int key, int life);
// One tick of ageing: weapon trails, then object trails.
void UpdateSwingTrails();
void UpdateObjectSwingTrails();
void RenderSwingTrails();
void RenderObjectSwingTrails();
void ClearObjectSwingTrails();
void RemoveObjectSwingTrailsOf(const void* owner);
