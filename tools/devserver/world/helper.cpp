// The dev server's auto-play helper: the settings record stored per character and sent at the entry, the
// start and stop answers (C1 BF 51), and the zen each running minute costs, paid in the store first.
#include "devserver/world/helper.h"

#include <algorithm>
#include <cstring>

#include "core/packet_reader.h"
#include "devserver/world/movement.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "devserver/request_log.h"
#include "devserver/items/shop_requests.h"
#include "devserver/slots.h"
#include "devserver/store/store.h"
#include "devserver/store/store_sql.h"
#include "devserver/world/world.h"

using devstore::InTransaction;
using devstore::Statement;

namespace {

// The answer's kinds the client knows: 0 started (with a non-zero flag: a line with the zen paid, no
// start), 1 stopped, 2 the line that the hero cannot pay.
enum : uint8_t { kStarted = 0, kStopped = 1, kCannotPay = 2 };
enum : uint8_t { kStart = 0, kStop = 1 };
constexpr uint8_t kStored = 0, kNoneStored = 1;

struct Run {
    bool running = false;
    std::string name;     // the hero it runs for: a new entry on the slot is a new hero
    uint32_t paidAt = 0;  // when the period now running was paid
};

Run s_Runs[DEV_MAX_SLOTS];

bool IsSlot(int slot) { return slot >= 0 && slot < DEV_MAX_SLOTS; }

// C1 BF 51: [flag, 32-bit][value, 32-bit][kind].
void SendAnswer(int slot, uint8_t kind, uint32_t flag = 0, uint32_t value = 0) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xBF);
    e.AddByte(0x51, false);
    e.AddDword(flag, false).AddDword(value, false);
    e.AddByte(kind, false);
    SendToDevPlayer(slot, e);
}

// One period's zen taken from the hero, stored before it is told; false, nothing taken, when it lacks it.
bool PayPeriod(int slot, uint32_t* cost) {
    DevProgress progress;
    if (!DevPlayerProgressNow(slot, &progress)) return false;
    *cost = DevHelperCost(progress.level);
    if (progress.zen < *cost) return false;
    progress.zen -= *cost;
    if (!SaveDevCharacterProgress(DevPlayerName(slot), progress)) return false;
    SetDevPlayerZen(slot, progress.zen);
    SendDevZen(slot, progress.zen);
    return true;
}

void StopRun(int slot, const char* why) {
    Run& run = s_Runs[slot];
    if (run.running) LogEvent("helper: %s stops: %s", run.name.c_str(), why);
    run.running = false;
}

void Start(int slot, uint32_t now) {
    Run& run = s_Runs[slot];
    const std::string name = DevPlayerName(slot);
    DevPlayerState state;
    const bool standing = DevPlayerCanAct(slot) && DevPlayerStateOf(slot, &state);
    if (!standing || IsSafeTile(state.world, state.x, state.y)) {
        LogEvent("helper: start of slot %d refused: %s", slot, standing ? "in the safe zone" : "the hero cannot act");
        SendAnswer(slot, kStopped);
        return;
    }
    if (run.running && run.name == name) {
        SendAnswer(slot, kStarted);
        return;
    }
    uint32_t cost = 0;
    if (!PayPeriod(slot, &cost)) {
        LogEvent("helper: start of %s refused: too little zen", name.c_str());
        SendAnswer(slot, kCannotPay);
        return;
    }
    run = {true, name, now};
    LogEvent("helper: %s starts at %d,%d for %u zen", name.c_str(), state.x, state.y, cost);
    SendAnswer(slot, kStarted);
}

}  // namespace

uint32_t DevHelperCost(int level) { return DEV_HELPER_ZEN_PER_LEVEL * static_cast<uint32_t>(level < 1 ? 1 : level); }

bool LoadDevHelperRecord(const std::string& character, uint8_t (&record)[DEV_HELPER_RECORD_SIZE]) {
    Statement q("SELECT record FROM helper_settings WHERE name = ?1");
    q.Text(1, character);
    return q.Row() && q.ColumnBlob(0, record, sizeof(record));
}

void SendDevHelperSettings(int slot) {
    if (!IsSlot(slot)) return;
    StopRun(slot, "a new entry");
    uint8_t record[DEV_HELPER_RECORD_SIZE] = {};
    const bool stored = LoadDevHelperRecord(DevPlayerName(slot), record);
    if (!stored) std::memset(record, 0, sizeof(record));
    CStreamPacketEngine e;
    e.Init(0xC2, 0xAE);
    e.AddByte(stored ? kStored : kNoneStored, false);
    e.AddData(record, sizeof(record), false);
    SendToDevPlayer(slot, e);
}

bool DevHelperRunning(int slot) {
    return IsSlot(slot) && s_Runs[slot].running && DevPlayerInWorld(slot) && s_Runs[slot].name == DevPlayerName(slot);
}

void ResetDevHelpers() { std::fill(std::begin(s_Runs), std::end(s_Runs), Run()); }

void TickDevHelpers(uint32_t nowMs) {
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot) {
        Run& run = s_Runs[slot];
        if (!run.running) continue;
        if (!DevHelperRunning(slot)) {
            StopRun(slot, "its hero left");
            continue;
        }
        if (nowMs - run.paidAt < DEV_HELPER_PERIOD_MS) continue;
        uint32_t cost = 0;
        if (!PayPeriod(slot, &cost)) {
            StopRun(slot, "too little zen");
            SendAnswer(slot, kCannotPay);
            SendAnswer(slot, kStopped);
            continue;
        }
        run.paidAt = nowMs;
        LogEvent("helper: %s pays %u zen for the next minute", run.name.c_str(), cost);
        SendAnswer(slot, kStarted, 1, cost);
    }
}

// [0x00][the 256-byte record]: stored for the hero, replacing what it had.
bool OnHelperSettings(int slot, PacketReader& fields) {
    fields.Skip(1);
    uint8_t record[DEV_HELPER_RECORD_SIZE];
    fields.Bytes(record, sizeof(record));
    if (fields.Overrun()) return false;
    const std::string name = DevPlayerName(slot);
    if (name.empty() || !DevPlayerInWorld(slot)) {
        LogEvent("helper: settings of slot %d refused: no hero in the world", slot);
        return true;
    }
    const bool saved = InTransaction([&] {
        Statement put(
            "INSERT INTO helper_settings (name, record) VALUES (?1, ?2)"
            " ON CONFLICT (name) DO UPDATE SET record = ?2");
        return put.Text(1, name).Blob(2, record, sizeof(record)).Run();
    });
    if (saved) LogEvent("helper: %s saves its settings", name.c_str());
    else LogEvent("helper: the settings of %s could not be stored", name.c_str());
    return true;
}

// [0 start | 1 stop].
bool OnHelperStartStop(int slot, PacketReader& fields) {
    const uint8_t what = fields.Byte();
    if (fields.Overrun()) return false;
    if (!IsSlot(slot) || !DevPlayerInWorld(slot)) return true;
    if (what == kStart) {
        Start(slot, platform::GetTickCount());
    } else if (what == kStop) {
        StopRun(slot, "asked");
        SendAnswer(slot, kStopped);
    } else {
        LogEvent("helper: request %u of slot %d refused: neither start nor stop", what, slot);
    }
    return true;
}
