// The per-tick action update of a character: timers, animation, attack release and deletion, and the
// idle-tile report of the Zivad Ivodov worlds.
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;

// The frame at which an attack in progress is released (the skill timing sets it per character).
extern int g_AttackReleaseFrame;

// One 40 ms tick of everything the character is doing.
void UpdateCharacterActions(CHARACTER* character, OBJECT* object);
// out = the offset rotated by the object's angles, plus its position.
void GetObjectOffsetPosition(const OBJECT* object, float x, float y, float z, float out[3]);
// The ribbon variant of the mount's first option byte: 1 → 0, 2 → 2, 4 → 3, else 1.
int GetMountRibbonVariant(const CHARACTER* character);
// In a Zivad Ivodov world, a hero standing on a flagged tile is reported every ten seconds.
void ReportChaosCastleStandTile();
// Forgets the recorded tile, so the next call records afresh (world change, tests).
void ResetChaosCastleStandTile();
