// The dev server's ZozAvuz defence of world 34: the row of Data/Server/zozavuz.txt, started at the start
// times of its timetable (or by the operator): a notice, a battle against the clock whose kills hold the
// altars, and its result with a ranking.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>

class PacketReader;

constexpr int DEV_ZOZAVUZ_WORLD = 34;

void InitDevZozavuz(const std::string& dataDir);
void TickDevZozavuz(uint32_t nowMs, std::time_t wallClock);
// The operator's "<name> start" (the notice now) or "<name> stop" (the battle lost now); false for
// another name or word.
bool RunDevZozavuzCommand(const std::string& words);
// The player of the slot killed a monster in the world: the battle counts it.
void CountDevZozavuzKill(int slot, int world);
// The state as the client numbers it: 0 peace, 3 notice, 4 battle, 5 result.
int DevZozavuzState();
// The combining bonus rate (BD 09): earned by a held defence, until the next defence's notice; else 0.
uint8_t DevZozavuzMixBonus();

// The request handlers of the table (see requests.h): the state asked on entering world 34, an altar's
// contract [altar key, high first].
bool OnZozavuzState(int slot, PacketReader& fields);
bool OnZozavuzAltar(int slot, PacketReader& fields);
