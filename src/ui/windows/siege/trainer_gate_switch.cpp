// The trainer's pet recovery cost and request, and the castle gate lever's state and request.
#include "ui/windows/siege/trainer_gate_switch.h"

#include <cstdio>
#include <cstring>

#include "characters/character_table.h"
#include "core/debug_console.h"
#include "data/hero_attributes.h"
#include "data/items/item_durability.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/object_records.h"
#include "data/pet_info.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "items/number_format.h"
#include "net/packet_builder.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/my_inventory.h"

namespace {
// Prices and requests the recovery of a worn pet, and keeps the castle gate a lever works until
// its request goes out. The two jobs share no state. SendRequestTrainerRecover works the price out
// again through ComputeTrainerRecoverCost instead of taking one from the caller, while the lever
// depends on SetGateSwitchTarget having run before SendRequestGateSwitch.
constexpr int kHorseItem = 6660, kSpiritItem = 6661;
constexpr int kGateOpenBuff = 13;

struct GateSwitchState {
    int32_t targetGate = 0;
    uint8_t targetOpen = 0;
};
GateSwitchState s_GateSwitch;

// Writes `text` into out, cut to its size.
void Put(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text); }
}  // namespace

int ComputeTrainerRecoverCost(int pet, char* text, size_t size) {
    if (CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory()) bag->SetRepairEnabled(false);
    // A pet value other than the horse's counts as the spirit.
    const int slot = pet == TRAINER_PET_HORSE ? 8 : 1;
    const int type = pet == TRAINER_PET_HORSE ? kHorseItem : kSpiritItem;
    const ITEM* item = g_HeroAttributes ? &g_HeroAttributes->equipment[slot] : nullptr;
    if (!item || item->type != type || !g_ItemInfo) {
        Put(text, size, g_TextTable.GetText(1229));
        return -1;
    }
    const int maximum = GetItemMaxDurability(item, &g_ItemInfo[item->type], ItemLevelOf(item));
    char work[100] = "";
    int cost = 0;
    // At full durability the cost stays 0 and the pet's value is never asked for.
    if (item->durability < maximum) {
        const int64_t value = GetPetItemValue(GetPetInfoOfItem(item));
        cost = ComputeRepairCost(static_cast<int>(value), item->durability, maximum, item->type, work, sizeof work);
    }
    if (cost == 0) {
        Put(text, size, g_TextTable.GetText(1230));
        return 0;
    }
    char line[100];
    // The text shows what is missing, but the return value is still the full cost: with cost 5000
    // and money 3200 it shows 1800 and returns 5000, so callers compare the money themselves.
    if (g_HeroAttributes->money < cost) {
        FormatDecimalNumber(static_cast<double>(cost - g_HeroAttributes->money), work, sizeof work, 0);
        std::snprintf(line, sizeof line, "%s", FormatTextName(g_TextTable.GetText(1231), work).c_str());
    } else {
        std::snprintf(line, sizeof line, "%s", FormatTextName(g_TextTable.GetText(1232), work).c_str());
    }
    Put(text, size, line);
    return cost;
}

void SendRequestTrainerRecover(int pet) {
    char text[256];
    const int cost = ComputeTrainerRecoverCost(pet, text, sizeof text);
    if (cost == -1 || !g_HeroAttributes || cost > g_HeroAttributes->money) return;
    SendRequestRepair(pet == TRAINER_PET_HORSE ? 8 : 1, 0);
    ClearPetInfoCache();  // the pet's life changes: its tooltip asks again
}

void SetGateSwitchTarget(int key) {
    s_GateSwitch.targetGate = key;
    // The open state is a snapshot taken now; a key with no character in the table counts as
    // closed.
    const int index = FindCharacterByKey(key);
    s_GateSwitch.targetOpen =
        index >= 0 && index < MAX_CHARACTERS && g_Characters[index].Object.Buffs.IsBuffed(kGateOpenBuff) ? 1 : 0;
}

int GetGateSwitchTarget() { return s_GateSwitch.targetGate; }

bool IsGateSwitchTargetOpen() { return s_GateSwitch.targetOpen != 0; }

void SendRequestGateSwitch() {
    const int key = s_GateSwitch.targetGate;
    // The key travels high byte first: 0x1234 goes as 0x12, 0x34.
    SendByteRequest(0xB2, {0x12, static_cast<uint8_t>(s_GateSwitch.targetOpen ? 0 : 1),
                           static_cast<uint8_t>((key >> 8) & 0xFF), static_cast<uint8_t>(key & 0xFF)});
    CvaskConsoleDebug::GetInstance()->Write(1, "0xB2 0x12 [SendRequestGateSwitch(%d)]", key);
    // Only the key is cleared; the open state stays until the next target is set.
    s_GateSwitch.targetGate = 0;
}
