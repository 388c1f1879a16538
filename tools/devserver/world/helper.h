// The dev server's side of the auto-play helper: each character's settings record kept in the store and
// sent back at every entry, and the start and stop answers with the zen the helper costs while it runs.
#pragma once
#include <cstdint>
#include <string>

class PacketReader;

constexpr size_t DEV_HELPER_RECORD_SIZE = 256;
// The helper costs this much zen a level for every period it runs, the first period paid at the start.
constexpr uint32_t DEV_HELPER_ZEN_PER_LEVEL = 25;
constexpr uint32_t DEV_HELPER_PERIOD_MS = 60000;

// The zen one period costs a hero of the level.
uint32_t DevHelperCost(int level);
// The character's stored record; false when it has saved none.
bool LoadDevHelperRecord(const std::string& character, uint8_t (&record)[DEV_HELPER_RECORD_SIZE]);
// At the world entry: the stored record (status 0), or status 1 that leaves the client's defaults; the
// helper stands stopped until the client asks again.
void SendDevHelperSettings(int slot);
// Whether the helper of the slot's hero runs.
bool DevHelperRunning(int slot);
// Each running helper whose period is over pays the next one, or stops when its hero cannot.
void TickDevHelpers(uint32_t nowMs);
// No helper running on any slot, as at a start.
void ResetDevHelpers();
// The request handlers of the table (see requests.h).
bool OnHelperSettings(int slot, PacketReader& fields);
bool OnHelperStartStop(int slot, PacketReader& fields);
