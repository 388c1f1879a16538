// What the skill casts share: the queued skill and target, turning the hero and the bytes of the
// area-skill request.
#pragma once
#include <cstdint>

struct CHARACTER;
struct OBJECT;

// The serial of the hero's last area request that drew one (skill 76).
extern uint8_t g_HeroAreaSerial;

// The queued skill as a number: the hero's skill-list entry when the queue holds a slot; 0 for a slot
// off the list.
int QueuedSkillNumber();
// The queued target's record; null for -1 or an index off the character table.
CHARACTER* QueuedSkillTargetCharacter();
// The hero's target position becomes the character's position and the hero turns to it.
void AimHeroAt(CHARACTER* hero, OBJECT* heroObject, const CHARACTER& target);
// The hero turns to its target position.
void FaceHeroTargetPoint(CHARACTER* hero, OBJECT* heroObject);
// The low byte of the whole part of heading / 360 x scale (255 or 256).
uint8_t HeadingByte(float heading, float scale);
// The low byte of the whole part of (heading + 180) / 360 x 255.
uint8_t BackHeadingByte(float heading);
// (dx + 8) in the high nibble and (dy + 8) in the low one, each held to -8..7 first.
uint8_t PackTileOffset(int dx, int dy);
// (dx + 8) in the high nibble and (dy + 8) in the low one, dx and dy from the hero's tile to
// (g_TargetX, g_TargetY), each held to -8..7.
uint8_t TargetOffsetByte(const CHARACTER* hero);
// The same from the hero's tile to the tile of its target position.
uint8_t TargetPointOffsetByte(const CHARACTER* hero);
// The cell offset from the hero object to its target position, x low and y high, not held to a range:
// an x offset past -8..7 spills into the high nibble (the server reads it so).
uint8_t TargetPointCellByte(const CHARACTER* hero);
// The tile of the hero's target position.
int TargetPointTileX(const CHARACTER* hero);
int TargetPointTileY(const CHARACTER* hero);
// The key of the queued target when the hero may hit it, else (and with no target) 0xFFFF.
int QueuedTargetKey(CHARACTER* hero);
// Moves (x, y) one tile by the octant of the heading (|heading / 45|), to the neighbour of the target's
// tile on the side the hero stands; byte arithmetic, so 0 - 1 gives 255.
void StepTowardHero(float heading, uint8_t& x, uint8_t& y);
// A target whose tile request names the tile beside it: monster types 277, 278, 283 and 288.
bool IsNeighbourTileTarget(const CHARACTER& target);
// The skill of the hero's current slot; 0 for a slot past the skill list (the pet commands).
int HeroCurrentSkill(const CHARACTER* hero);
// The hero's agility, base plus added, summed wide so that it never wraps.
int HeroAgility();
// The hero's energy, base plus added, summed the same way.
int HeroEnergy();
