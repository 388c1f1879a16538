// The dev server's pets and summons: the dark spirit's commands and its attacks on the monsters near its
// owner, the pet information answers, and the summoner's creatures that strike where they are called.
#pragma once
#include <cstdint>

class PacketReader;

constexpr int DEV_SPIRIT_ITEM = 6661;      // worn in the left hand (equipment slot 1)
constexpr int DEV_HORSE_ITEM = 6660;       // worn in the companion slot 8
constexpr uint32_t DEV_SPIRIT_BLOW_MS = 1500;  // between the spirit's blows
constexpr int DEV_SPIRIT_RANGE = 3;            // tiles each way from its owner
constexpr uint32_t DEV_SUMMON_BLOW_MS = 600;   // between a summon's blows
constexpr int DEV_SUMMON_RANGE = 2;            // tiles each way from where it was called
constexpr uint32_t DEV_SUMMON_IDLE_MS = 5000;  // a summon with nothing to strike leaves after this
constexpr int DEV_MAX_SUMMONS = 4;             // per player; a fifth call sends the oldest away

// The spirit's damage at the pet's level: our own figures.
int DevSpiritMinDamage(int level);
int DevSpiritMaxDamage(int level);
// The life a summon of the skill comes with: one blow of it takes one.
int DevSummonLife(int skill);
bool IsDevSummonSkill(int skill);
// The monster type a summon of the skill shows as (the summoned creatures' 152 on); 0 for no summoning skill.
int DevSummonType(int skill);

// The summoner of the slot calls the creature of the skill at the tile: its owner and those who see it
// see it appear there (C2 1F), and go (C1 14) when a newer call sends it away or it leaves.
void SummonDevCreature(int slot, int skill, int x, int y);
// The spirits strike and the summons strike or leave; those of players gone from the world go.
void TickDevPets(uint32_t nowMs);
// What is known of the slot's summons, for the tests: how many stand and the life of the newest.
int DevSummonCount(int slot, int* newestLife);
// Forgets every pet and summon (a fresh server).
void ResetDevPets();

// The request handlers of the table (see requests.h).
bool OnPetCommand(int slot, PacketReader& fields);
bool OnPetInfo(int slot, PacketReader& fields);
