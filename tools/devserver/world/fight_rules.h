// The dev server's fight rules: the monster table, the one damage formula, the one experience formula,
// what a level gives, and the frames of a blow and a death.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A monster type of Data/Server/monsters.txt.
class CStreamPacketEngine;

struct DevMonsterType {
    int type, level, life;
    int minDamage, maxDamage;
    int range;  // tiles each way it strikes from
    int defence;
    int intervalMs;  // between its strikes
    int experience;  // what its kill gives a hero of its level or below
    int zen;         // what it drops when it drops no item
    int itemType, itemLevel;  // the item it may drop: type = group * 512 + index
    int itemChance;           // in a hundred kills, how many drop the item
};

constexpr int DEV_MAX_LEVEL = 400;
constexpr int DEV_LEVEL_UP_POINTS = 5;
constexpr uint8_t DEV_LEVEL_UP_EFFECT = 16;  // the effect kind (C1 0x48) that shows a level-up to others
constexpr int DEV_SKILL_MANA = 6;        // what every skill request costs
constexpr uint32_t DEV_REGEN_MS = 3000;  // life and mana come back this often
constexpr uint32_t DEV_REVIVE_MS = 4000;  // a dead hero lies this long before it revives in town

// The rows of the file; a damaged row is logged and left out. False when the file cannot be read.
bool LoadDevMonsterTypes(const std::string& path, std::vector<DevMonsterType>* types);
// Damage: a roll from min to max (roll taken modulo the span) less the defence; 0, a miss, when the
// defence takes it all.
int DevDamage(int minDamage, int maxDamage, int defence, int roll);
// The hero's own blow by its level; a skill strikes half as hard again.
int DevHeroMinDamage(int level, bool skill);
int DevHeroMaxDamage(int level, bool skill);
// Experience: the table's for a hero at or below the monster's level, shrinking by one tenth more of
// it for each level the hero stands above.
int DevKillExperience(int tableExperience, int monsterLevel, int heroLevel);
// The experience that reaches the next level from this one.
uint64_t DevNextLevelExperience(int level);
int DevMaxLife(int level);
int DevMaxMana(int level);
// What one regeneration step gives back of a maximum.
int DevRegenStep(int maximum);
// What a potion of the type gives back of the maxima: *life and *mana; false for an item that is no potion.
bool DevPotionRestores(int type, int maxLife, int maxMana, int* life, int* mana);

// The draught of speed (group 14, index 9): drinking it gives the hero the speed effect of this kind
// for this many seconds; nothing else of the hero's changes on the server.
constexpr int DEV_SPEED_DRAUGHT = 14 * 512 + 9;
constexpr uint8_t DEV_SPEED_KIND = 0;
constexpr uint16_t DEV_SPEED_SECONDS = 60;
// C1 0x29 [kind][value, 16-bit]: the hero's speed effect of the kind for the value (its client counts
// value x 24 ticks).
void BuildDevHeroSpeedEffect(CStreamPacketEngine& e, uint8_t kind, uint16_t value);

// The transformation ring (group 13, index 10): worn at one of the levels the client takes for a
// transformation, its wearer is shown as the monster type of the ring's level.
constexpr int DEV_TRANSFORM_RING = 13 * 512 + 10;
constexpr int DEV_RING_SLOT_A = 10, DEV_RING_SLOT_B = 11;  // the worn places of the two rings
// The figure ring (group 13, index 68) worn at level 0 shows its wearer as the player-look figure of
// monster type 373, whose body draws its own sparks.
constexpr int DEV_FIGURE_RING = 13 * 512 + 68, DEV_FIGURE_TYPE = 373;
// The ring of carols (group 13, index 41) worn at level 0 shows its wearer as the Christmas girl, monster
// type 374: the look whose dances throw the holiday sweets.
constexpr int DEV_CAROL_RING = 13 * 512 + 41, DEV_CAROL_TYPE = 374;
// The monster type the worn item shows its wearer as; -1 for an item that transforms nobody.
int DevTransformationOf(int type, int level);

// C1 0x11: a blow on the character of the key; life and shield after it count only for the struck hero.
void BuildDevDamage(CStreamPacketEngine& e, uint16_t key, int damage, uint32_t life, uint32_t shield);
// C1 0x17: the character of the key dies of the killer's skill (0 a plain blow).
void BuildDevDeath(CStreamPacketEngine& e, uint16_t key, uint16_t skill, uint16_t killerKey);
