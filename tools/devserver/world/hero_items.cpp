// The dev server's items that change the hero or another item: a stone of fortune held onto a bag item
// raises its level, a fruit raises or lowers one statistic; each stored in one transaction before its
// answer.
#include "devserver/world/hero_items.h"

#include <string>
#include <vector>

#include "devserver/items/bag.h"
#include "devserver/items/ground_items.h"
#include "devserver/request_log.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"
#include "net/packet_builder.h"

namespace {

constexpr int kArmourEnd = 12 * 512;  // weapons and armour: groups 0 to 11
constexpr uint32_t kStatisticCap = 32000;
constexpr uint8_t kFruitAdd = 0, kFruitRemove = 1;
// The fruit answers the client knows (C1 0x2C).
enum : uint8_t { kAdded = 0, kCannotRise = 1, kRemoved = 3, kCannotUse = 4, kNoneToTake = 0x26 };

const DevStoredItem* ItemAt(const std::vector<DevStoredItem>& items, int place) {
    for (const DevStoredItem& i : items)
        if (i.place == place) return &i;
    return nullptr;
}

// One of the item goes with the change: its count falls, or its row goes with the last.
void UseOneOf(DevItemChange& change, const DevStoredItem& item) {
    if (item.durability > 1) {
        DevStoredItem left = item;
        --left.durability;
        change.mend.push_back(left);
    } else {
        change.take.push_back(item.place);
    }
}

// C1 F3 14: the bag item at the wire slot in its changed form.
void SendModifiedItem(int slot, const DevStoredItem& item) {
    uint8_t bytes[DEV_ITEM_BYTES];
    BuildDevWireItem(item.type, item.level, bytes, item.durability);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF3);
    e.AddByte(0x14, false).AddByte(static_cast<uint8_t>(item.place), false);
    e.AddData(bytes, DEV_ITEM_BYTES, false);
    SendToDevPlayer(slot, e);
}

// The stone at its place onto the bag item at the target place: the stone goes and the item rises a
// level, in one transaction.
void RaiseWithStone(int slot, const std::vector<DevStoredItem>& items, const DevStoredItem& stone, int target) {
    const DevStoredItem* item = ItemAt(items, target);
    const std::string name = DevPlayerName(slot);
    const char* refusal = !item || target < DEV_FIRST_BAG_SLOT  ? "no bag item there"
                          : item->type >= kArmourEnd          ? "not a weapon or armour"
                          : item->level >= DEV_FORTUNE_LEVEL_CAP ? "its level is as high as a stone takes it"
                          : DevItemHoldRefusal(slot, stone)   ? DevItemHoldRefusal(slot, stone)
                          : DevItemHoldRefusal(slot, *item)   ? DevItemHoldRefusal(slot, *item)
                                                              : nullptr;
    DevProgress progress;
    DevItemChange change;
    DevStoredItem raised = item ? *item : DevStoredItem();
    ++raised.level;
    UseOneOf(change, stone);
    change.take.push_back(target);
    change.put = {raised};
    if (!refusal && !DevPlayerProgressNow(slot, &progress)) refusal = "no hero in the world";
    if (!refusal && !CommitDevItemChange(name, change, progress)) refusal = "the store did not take it";
    if (refusal) {
        LogEvent("items: %s's stone onto item %d refused: %s", name.c_str(), target, refusal);
        RefuseDevItemUse(slot, static_cast<uint8_t>(target));
        return;
    }
    LogEvent("items: %s's stone raises item %d at %d to level %d", name.c_str(), raised.type, target, raised.level);
    SendModifiedItem(slot, raised);
    SendDevItemUsedUp(slot, stone);
}

// C1 0x2C: a fruit's result, the points it moved and the statistic.
void SendFruitResult(int slot, uint8_t result, int points, int statistic) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x2C);
    e.AddByte(result, false).AddWord(static_cast<uint16_t>(points), false).AddByte(static_cast<uint8_t>(statistic), false);
    SendToDevPlayer(slot, e);
}

// The fruit adds its points to its statistic (option 0) or takes them back into level-up points
// (option 1), never below the class's start; the fruit goes with the change, in one transaction. Command
// is a statistic of its one class only.
void EatFruit(int slot, const DevStoredItem& fruit, uint8_t option) {
    const std::string name = DevPlayerName(slot);
    const int kind = fruit.level;  // 0 energy, 1 vitality, 2 agility, 3 strength, 4 command
    constexpr int kCommandKind = 4;
    DevProgress p;
    const bool acting = DevPlayerCanAct(slot) && DevPlayerProgressNow(slot, &p);
    const int base = DevPlayerBaseClass(slot);
    const DevProgress start = DevStartProgress(base);
    uint32_t* const kept[5] = {&p.energy, &p.vitality, &p.agility, &p.strength, &p.command};
    const uint32_t least[5] = {start.energy, start.vitality, start.agility, start.strength, start.command};
    const int kinds = base == DEV_COMMAND_CLASS ? kCommandKind + 1 : kCommandKind;
    const bool adding = option == kFruitAdd;
    uint8_t result = adding ? kAdded : kRemoved;
    const char* refusal = nullptr;
    if (!acting || kind < 0 || kind >= kinds || (option != kFruitAdd && option != kFruitRemove) ||
        DevItemHoldRefusal(slot, fruit)) {
        refusal = "not a statistic of the class";
        result = adding ? kCannotRise : kCannotUse;
    } else if (adding && *kept[kind] + DEV_FRUIT_POINTS > kStatisticCap) {
        refusal = "the statistic is at its cap";
        result = kCannotRise;
    } else if (!adding && *kept[kind] < least[kind] + DEV_FRUIT_POINTS) {
        refusal = "no points above the class's start";
        result = kNoneToTake;
    }
    if (!refusal) {
        *kept[kind] = adding ? *kept[kind] + DEV_FRUIT_POINTS : *kept[kind] - DEV_FRUIT_POINTS;
        if (!adding) p.points += DEV_FRUIT_POINTS;
        DevItemChange change;
        UseOneOf(change, fruit);
        if (!CommitDevItemChange(name, change, p)) {
            refusal = "the store did not take it";
            result = adding ? kCannotRise : kCannotUse;
        }
    }
    if (refusal) {
        LogEvent("items: %s's fruit of statistic %d refused: %s", name.c_str(), kind, refusal);
        SendFruitResult(slot, result, 0, kind);
        return;
    }
    SetDevPlayerStatistics(slot, p);
    LogEvent("items: %s's fruit %s %d points of statistic %d: %u", name.c_str(), adding ? "adds" : "takes back",
             DEV_FRUIT_POINTS, kind, *kept[kind]);
    SendFruitResult(slot, result, DEV_FRUIT_POINTS, kind);
    SendDevItemUsedUp(slot, fruit);
    SendDevHeroLifeAndShield(slot);
}

}  // namespace

bool UseDevHeroItem(int slot, uint8_t where, uint8_t target, uint8_t option) {
    if (!DevPlayerInWorld(slot)) return false;
    const std::vector<DevStoredItem> items = LoadDevItems(DevPlayerName(slot));
    const DevStoredItem* used = ItemAt(items, where);
    if (!used || where < DEV_FIRST_BAG_SLOT) return false;
    if (used->type == DEV_FORTUNE_STONE && target >= DEV_FIRST_BAG_SLOT) {
        if (!DevPlayerCanAct(slot)) RefuseDevItemUse(slot, target);
        else RaiseWithStone(slot, items, *used, target);
        return true;
    }
    if (used->type != DEV_FRUIT) return false;
    EatFruit(slot, *used, option);
    return true;
}
