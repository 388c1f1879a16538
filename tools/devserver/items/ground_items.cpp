// The dev server's ground items: the standing ones of the drop table and the monsters' drops, their
// view per player, their expiry and their taking.
#include "devserver/items/ground_items.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "common/text_rows.h"
#include "devserver/counted_frames.h"
#include "net/packet_builder.h"
#include "platform/paths.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"

namespace {

constexpr int MAX_SLOTS = DEV_MAX_SLOTS;
constexpr int VIEW_RANGE = 15;      // tiles each way, as for monsters and players
constexpr size_t MAX_DROPS = 1000;  // the client's ground-item records
constexpr size_t ITEM_ENTRY = 16;
uint32_t s_DropMs = DEV_DEFAULT_DROP_MS;  // a monster's drop lies this long
constexpr int ZEN_TYPE = 14 * 512 + 15;

struct Record {
    DevGroundItem item;
    bool lying = true;   // false: taken away, its record free for the next drop
    uint32_t until = 0;  // a monster's drop goes at this time; the table's stay
    bool timeless = false;  // read from the store at the start: its minute begins at the first tick
};

std::vector<Record> s_Drops;
std::vector<bool> s_Sees[MAX_SLOTS];
int s_World[MAX_SLOTS], s_X[MAX_SLOTS], s_Y[MAX_SLOTS];
WorldSendFn s_Send = nullptr;

bool InView(const DevGroundItem& d, int slot) {
    return s_World[slot] == d.world && std::abs(s_X[slot] - d.x) <= VIEW_RANGE && std::abs(s_Y[slot] - d.y) <= VIEW_RANGE;
}

// The index's top bit tells the client the item is falling now: set for a fresh drop, clear for one
// already lying that comes into view.
constexpr uint16_t FALLING_NOW = 0x8000;

void AddItemEntry(CStreamPacketEngine& e, const DevGroundItem& d, uint16_t index, bool falling) {
    e.AddWordBE(static_cast<uint16_t>(falling ? index | FALLING_NOW : index), false).AddByte(static_cast<uint8_t>(d.x), false).AddByte(static_cast<uint8_t>(d.y), false);
    uint8_t bytes[DEV_ITEM_BYTES] = {};
    if (d.zen) {
        // Zen: the 24-bit amount in bytes 1, 2 and 4.
        BuildDevWireItem(ZEN_TYPE, 0, bytes);
        bytes[1] = static_cast<uint8_t>(d.zen >> 16);
        bytes[2] = static_cast<uint8_t>(d.zen >> 8);
        bytes[4] = static_cast<uint8_t>(d.zen);
    } else {
        BuildDevWireItem(d.item, bytes);
    }
    e.AddData(bytes, sizeof(bytes), false);
    e.AddZeros(ITEM_ENTRY - 4 - DEV_ITEM_BYTES, false);
}

// The item leaves the view of every player who sees it.
void Remove(size_t i) {
    if (!s_Drops[i].lying) return;
    s_Drops[i].lying = false;
    const uint16_t index = static_cast<uint16_t>(i);
    for (int slot = 0; slot < MAX_SLOTS; ++slot) {
        if (!s_Sees[slot][i]) continue;
        s_Sees[slot][i] = false;
        SendDevCounted(s_Send, slot, 0x21, 1, 2, [&](CStreamPacketEngine& e, size_t) { e.AddWordBE(index, false); });
    }
}

// A drop in the first free record (or a new one while there are fewer than the client holds), lying a
// minute and shown at once to those who see its tile.
void PutDown(const DevGroundItem& item, uint32_t nowMs) {
    size_t i = 0;
    while (i < s_Drops.size() && s_Drops[i].lying) ++i;
    if (i == MAX_DROPS) {
        LogEvent("ground: no room for a drop at %d,%d", item.x, item.y);
        return;
    }
    if (!item.id) {
        LogEvent("ground: a drop at %d,%d the store did not take is not put down", item.x, item.y);
        return;
    }
    if (i == s_Drops.size()) {
        s_Drops.push_back(Record());
        for (std::vector<bool>& sees : s_Sees) sees.push_back(false);
    }
    Record& d = s_Drops[i];
    d = Record();
    d.item = item;
    d.until = nowMs + s_DropMs;
    if (!d.until) d.until = 1;
    for (int slot = 0; slot < MAX_SLOTS; ++slot) {
        if (!InView(item, slot)) continue;
        s_Sees[slot][i] = true;
        SendDevCounted(s_Send, slot, 0x20, 1, ITEM_ENTRY,
                    [&](CStreamPacketEngine& e, size_t) { AddItemEntry(e, item, static_cast<uint16_t>(i), true); });
    }
}

}  // namespace

void SetDevDropMs(uint32_t ms) { s_DropMs = ms; }

void BuildDevWireItem(int type, int level, uint8_t (&bytes)[DEV_ITEM_BYTES], int durability) {
    std::fill(bytes, bytes + DEV_ITEM_BYTES, 0);
    bytes[0] = static_cast<uint8_t>(type & 0xFF);
    bytes[1] = static_cast<uint8_t>((level & 15) << 3);
    bytes[2] = static_cast<uint8_t>(durability);
    bytes[3] = static_cast<uint8_t>((type & 0x100) ? 0x80 : 0);
    bytes[5] = static_cast<uint8_t>(((type >> 9) & 15) << 4);
    // No sockets: the client reads a 0 there as a socket of the first option.
    std::fill(bytes + 7, bytes + DEV_ITEM_BYTES, 0xFF);
}

void BuildDevWireItem(const DevStoredItem& item, uint8_t (&bytes)[DEV_ITEM_BYTES]) {
    BuildDevWireItem(item.type, item.level, bytes, item.durability);
    bytes[3] = static_cast<uint8_t>(bytes[3] | (item.excellent & 0x3F));
    if (item.skill) bytes[1] = static_cast<uint8_t>(bytes[1] | 0x80);
    std::copy(item.sockets.begin(), item.sockets.end(), bytes + 7);
    // A socket item's byte 6 is its socket bonus: none.
    if (item.sockets[0] != 0xFF) bytes[6] = 0xFF;
}

size_t InitDevGroundItems(const std::string& dataDir, WorldSendFn send) {
    s_Send = send;
    s_Drops.clear();
    for (int slot = 0; slot < MAX_SLOTS; ++slot) s_World[slot] = -1;
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Server\\drops.txt").c_str());
    // world, tile x, tile y, item group, item index, level
    const TextRows table = ReadTextRows(path, 6);
    for (const std::string& error : table.errors) LogEvent("ground: %s", error.c_str());
    for (const TextRow& row : table.rows) {
        long v[6] = {};
        static const long kMax[6] = {255, 255, 255, 15, 511, 15};
        size_t read = 0;
        while (read < 6 && ParseTextNumber(row.fields[read], 10, 0, kMax[read], &v[read])) ++read;
        if (read < 6) {
            LogEvent("ground: %s", TextRowError(path, row, "not a ground item row").c_str());
            continue;
        }
        if (s_Drops.size() >= MAX_DROPS) break;
        Record d;
        d.item.world = static_cast<int>(v[0]);
        d.item.x = static_cast<int>(v[1]);
        d.item.y = static_cast<int>(v[2]);
        d.item.item.type = static_cast<int>(v[3] * 512 + v[4]);
        d.item.item.level = static_cast<int>(v[5]);
        s_Drops.push_back(d);
    }
    // What lay on the ground when the server stopped lies there again, as long as the client holds records.
    for (const DevGroundItem& stored : LoadDevGround()) {
        if (s_Drops.size() >= MAX_DROPS) {
            LogEvent("ground: no room for stored ground item %lld", static_cast<long long>(stored.id));
            continue;
        }
        Record d;
        d.item = stored;
        d.timeless = true;
        s_Drops.push_back(d);
    }
    for (std::vector<bool>& sees : s_Sees) sees.assign(s_Drops.size(), false);
    return s_Drops.size();
}

size_t RefreshGroundItemView(int slot, bool inWorld, int world, int x, int y) {
    if (slot < 0 || slot >= MAX_SLOTS) return 0;
    s_World[slot] = inWorld ? world : -1;
    s_X[slot] = x;
    s_Y[slot] = y;
    std::vector<uint16_t> arrivals, gone;
    for (size_t i = 0; i < s_Drops.size(); ++i) {
        const bool now = s_Drops[i].lying && InView(s_Drops[i].item, slot);
        if (now && !s_Sees[slot][i]) arrivals.push_back(static_cast<uint16_t>(i));
        if (!now && s_Sees[slot][i]) gone.push_back(static_cast<uint16_t>(i));
        s_Sees[slot][i] = now;
    }
    if (!inWorld) return 0;  // the connection is going; nothing more to tell it
    SendDevCounted(s_Send, slot, 0x20, arrivals.size(), ITEM_ENTRY, [&](CStreamPacketEngine& e, size_t i) {
        AddItemEntry(e, s_Drops[arrivals[i]].item, arrivals[i], false);
    });
    SendDevCounted(s_Send, slot, 0x21, gone.size(), 2,
                   [&](CStreamPacketEngine& e, size_t i) { e.AddWordBE(gone[i], false); });
    return arrivals.size();
}

void DropDevZen(int world, int x, int y, uint32_t zen, uint32_t nowMs) {
    DevGroundItem item;
    item.world = world;
    item.x = x;
    item.y = y;
    item.item.type = ZEN_TYPE;
    item.zen = zen;
    item.id = InsertDevGround(item);
    PutDown(item, nowMs);
}

void DropDevItem(int world, int x, int y, int type, int level, uint32_t nowMs) {
    DevGroundItem item;
    item.world = world;
    item.x = x;
    item.y = y;
    item.item.type = type;
    item.item.level = level;
    item.id = InsertDevGround(item);
    PutDown(item, nowMs);
}

bool DevGroundHasRoom() {
    if (s_Drops.size() < MAX_DROPS) return true;
    for (const Record& d : s_Drops)
        if (!d.lying) return true;
    return false;
}

void PutDevItemOnGround(const DevGroundItem& item, uint32_t nowMs) { PutDown(item, nowMs); }

void TickDevGroundItems(uint32_t nowMs) {
    for (size_t i = 0; i < s_Drops.size(); ++i) {
        Record& d = s_Drops[i];
        if (d.lying && d.timeless) {
            d.timeless = false;
            d.until = nowMs + s_DropMs;
            if (!d.until) d.until = 1;
        }
        // Gone from view only once the store let it go, else it would lie there again at the next start.
        if (d.lying && d.until && static_cast<int32_t>(nowMs - d.until) >= 0 && DeleteDevGround(d.item.id)) Remove(i);
    }
}

bool SeenDevGroundItem(int slot, uint16_t index, DevGroundItem* item) {
    if (slot < 0 || slot >= MAX_SLOTS || index >= s_Drops.size() || !s_Drops[index].lying || !s_Sees[slot][index])
        return false;
    *item = s_Drops[index].item;
    return true;
}

void TakeDevGroundItem(uint16_t index) {
    if (index < s_Drops.size() && s_Drops[index].lying) Remove(index);
}
