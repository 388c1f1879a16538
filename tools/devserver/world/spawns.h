// The dev server's monsters, NPCs and ground items: loaded per world from readable files, shown to the players who see them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/world/world.h"

// The first `columns` numbers of each row of the readable file; a row that does not hold them is logged
// and left out. False when the file cannot be read.
bool ReadDevNumberRows(const std::string& path, size_t columns, std::vector<std::vector<int>>* rows);

// Reads Data/Server/spawns.txt, Data/Server/monsters.txt and Data/Server/drops.txt of the run folder; wanderers take a step
// every wanderMs milliseconds (0: never). False when spawns.txt is missing.
bool InitDevSpawns(const std::string& dataDir, WorldSendFn send, uint32_t wanderMs);
// A monster type of Data/Server/monster_casts.txt casts every blow with its skill (1 to this one, the
// skills a monster's attack animates with; a type of several rows casts them in turn), told before the
// blow to those who see it.
constexpr int DEV_LAST_MONSTER_SKILL = 77;
// A monster type of Data/Server/monster_magic.txt casts its blows as spells (1 to this one, the skill
// numbers a player's skill use names), told as a skill use (C1 19) with the monster as the caster.
constexpr int DEV_LAST_MONSTER_SPELL = 649;
// Whether live monsters strike the players in their range (on unless switched off).
void SetDevMonsterStrikes(bool on);
// The player of the slot stands at the tile of the world (or left the world): the monsters and items
// that came into its view are sent, those that left it are deleted.
void RefreshSpawnView(int slot, bool inWorld, int world, int x, int y);
// Takes away the corpses and brings back the monsters whose respawn time has come, lets the live ones
// strike the nearest player in range (StrikeDevPlayer), and moves the wanderers whose time has come,
// each to a walkable tile of its area that no other character stands on, telling who sees them with
// the move frame.
void TickDevSpawns(uint32_t nowMs);

// A blow of this skill that lands and leaves the monster alive pushes it a tile straight away from its striker,
// onto a free walkable tile (else it stays), told to those who see it (C1 0x15); a striker standing on
// the monster's own tile pushes it on from the tile it came from.
constexpr uint16_t DEV_PUSH_SKILL = 260;  // the monk's lunge
// What a blow on a monster did; the table's experience, level and zen when it killed.
struct DevMonsterHit {
    int damage = 0;
    bool killed = false;
    int type = 0;  // the monster's
    int level = 0, experience = 0, zen = 0;
};
// The player of the slot (key strikerKey) strikes the monster of the key with a blow from min to max
// damage: those who see it see the hit, and on a kill the others see it die (the striker is told by
// its caller, with the experience). False, logged, when the slot does not see a live monster of that key.
bool StrikeDevMonster(int slot, uint16_t key, uint16_t strikerKey, uint16_t skill, int minDamage, int maxDamage,
                      DevMonsterHit* hit);
// The key of a live monster the player of the slot sees within range tiles of (x, y): the preferred
// key when that one is, else the nearest (the first of equals); 0 when none.
uint16_t FindDevMonsterNear(int slot, int x, int y, int range, uint16_t preferred);
// The keys of the live monsters the player of the slot sees within range tiles of (x, y), at most
// `most`: the preferred one first when it is among them, then by distance (equals in the order of rows).
std::vector<uint16_t> DevMonstersNear(int slot, int x, int y, int range, uint16_t preferred, size_t most);
// The type of the NPC of the key when the player of the slot sees it; -1 for a monster, one it does not
// see or no such key.
int SeenDevNpcType(int slot, uint16_t key);
// The five altars of the ZozAvuz world (NPC types 205 to 209, altars 1 to 5) stand at the keys the
// client numbers them by: this base and the altar's number.
constexpr int DEV_ALTAR_WORLD = 34, DEV_FIRST_ALTAR_TYPE = 205, DEV_ALTARS = 5;
constexpr uint16_t DEV_ALTAR_KEY_BASE = 316;
// An NPC of a world: its key, type and tile.
struct DevNpcPlace {
    uint16_t key;
    int type, x, y;
};
// The NPCs standing in the world, in the order of their rows.
std::vector<DevNpcPlace> DevNpcsOfWorld(int world);
// Every live monster of the type plays the action, told to those who see it as a character's action
// (C1 0x18, facing its direction); the number of monsters that did.
int ActDevMonsters(int type, uint8_t action);
