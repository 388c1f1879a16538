// The dev server's skills that strike more than one monster: those cast on a place, and the monk's
// chosen targets.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class PacketReader;

// Tiles each way from the place of an area skill that it strikes, and the most monsters one cast strikes.
constexpr int DEV_AREA_SKILL_RANGE = 2;
constexpr size_t DEV_AREA_SKILL_TARGETS = 5;

// The hero of the slot casts the skill on the tile: its caster and those who see it are told (C1 0x1E).
void TellDevAreaSkill(int slot, uint16_t skill, uint8_t x, uint8_t y, uint8_t heading);
// The bow's volleys (24, 414, 418) and the crossbow's aimed bolt (54) go from their caster's own tile;
// the bolt's two bytes after the heading name the tile it is aimed at, by its steps from there (east in
// the high nibble, north in the low, each plus 8), and the heading turned half round. What the request
// of the slot said is logged: from its own tile or not, and the bolt's aim (the monster on that tile).
void CheckDevShot(int slot, uint16_t skill, uint8_t x, uint8_t y, uint8_t heading, uint8_t aim, uint8_t back);
// The tile an area skill strikes around: the arrow squall (235) names the tile it is aimed at by its steps
// from the caster's (east in the high nibble of the aim byte, north in the low, each plus 8); any other
// skill strikes around the tile of its request.
void DevAimedTile(uint16_t skill, uint8_t x, uint8_t y, uint8_t aim, uint8_t* areaX, uint8_t* areaY);
// The summoner's tether (214, 458, 462) and spark orb (216), cast at their target's tile: they strike the
// named target alone, and their use on it is told after the cast, so that the cast's end reaches it.
bool IsDevTileTargetSkill(uint16_t skill);
// The skill cast on the tile strikes once each the live monsters the hero of the slot sees within
// DEV_AREA_SKILL_RANGE of it (the named key first when it is among them, then the nearest), and the caster
// and those who see it are told which (C1 0x1A, when any). The keys struck.
std::vector<uint16_t> StrikeDevArea(int slot, uint16_t skill, uint8_t x, uint8_t y, uint16_t named);
// C1 0x4A to the caster and those who see it: the skill it struck the target with (the hit bit set).
void TellDevStraightAttack(int slot, uint16_t skill, uint16_t target);
// [skill BE][target key BE]: the monk's skills 263 and 559 ask which monsters their blows go to; the answer
// (C1 0x4B) names the live monsters the hero sees within DEV_AREA_SKILL_RANGE of itself, the target
// first when it is among them, then the nearest: five places, 10000 for none. Other skills are refused and logged.
bool OnMonkSkillTargets(int slot, PacketReader& fields);
