// The warp-gate walk-in of hero control: the entry rules of the gate under the hero and its request.
#include "hero/gate_walk_in.h"

#include "core/one_of.h"
#include "core/scene_state.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/small_tables.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "hero/hero_control.h"
#include "hero/mouse_picking.h"
#include "net/map_server_change.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "receive/world_handlers.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/items/my_inventory.h"

namespace {

// Bounds both the scan over g_GateInfo and the target index a gate names, so a target of 512 or
// more is never used to read a record.
constexpr int kGateCount = 512;
constexpr int kHolyItem = 7232;  // group 14, index 64
// The gates stay shut until the count is back at 0, which also spaces out the level message while
// the hero keeps standing in the gate.
constexpr int kLevelWaitTicks = 50;
// EndsEarly in hero control stands the hero when the count reads 9999998, the tick after this
// value is set, so the two numbers must change together.
constexpr int kAnswerWaitTicks = 9999999;  // until the server's answer sets it
constexpr uint32_t kRequestSpacingMs = 3000;
constexpr int kWingSlot = 7, kPetSlot = 8;
constexpr int kPetRefusedText = 261, kNeedsFlightText = 263, kLevelText = 350, kMountRefusedText = 569;

int EquippedType(int slot) { return g_HeroAttributes ? g_HeroAttributes->equipment[slot].type : -1; }

bool CanFly() {
    const int pet = EquippedType(kPetSlot);
    return IsWornWingType(EquippedType(kWingSlot)) || pet == 6659 || pet == 6660 || pet == 6693;
}

void Say(const char* text) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (CNewUIChatLogWindow* chat = ui ? ui->GetNewUIChatLogWindow() : nullptr) chat->AddText("", text, 4, 0);
}

void SayLevel(const GateInfo& gate) {
    Say(FormatTextNumber(g_TextTable.GetText(kLevelText), gate.minLevel).c_str());
}

bool CarriesHolyItem() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const CNewUIMyInventory* inventory = ui ? ui->GetNewUIMyInventory() : nullptr;
    return inventory && inventory->HasItemOfType(kHolyItem, true);
}

// The gate number goes out low byte first: gate 300 is sent as 0x2C, then 0x01.
void SendRequestGate(int gate) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x1C);
    e.AddByte(0).AddByte(static_cast<uint8_t>(gate)).AddByte(static_cast<uint8_t>(gate >> 8));
    e.AddByte(0).AddByte(0);
    e.Send(true, false);
}

// The moves between worlds 0 and 30 space the next request from this one instead of from the answer.
bool SpacedFromRequest(const GateInfo& gate) {
    if (gate.target >= kGateCount) return false;  // no such record: the usual wait for the answer
    const int to = g_GateInfo[gate.target].world;
    return (gate.world == 0 && to == 30) || (gate.world == 30 && to == 0);
}

// Steps 3 to 7 of one gate: false when the gate is passed over.
bool PassesEntryRules(int n, const GateInfo& gate, int level) {
    const int pet = EquippedType(kPetSlot);
    // Gate 28 is passed over in silence; testing it here keeps it away from the level message and
    // the wait at the end.
    if (n == 28 && level < gate.minLevel) return false;
    // Pet 6659 counts as flight in CanFly, yet it is refused at these gates.
    if ((InRange(n, 45, 49) || n == 55 || n == 56) && (pet == 6658 || pet == 6659)) {
        Say(g_TextTable.GetText(kPetRefusedText));
        return false;
    }
    // The flight test comes before the level test so that a hero failing both is told of both;
    // this path starts no wait.
    if (InRange(n, 62, 65) && !CanFly()) {
        Say(g_TextTable.GetText(kNeedsFlightText));
        if (level < gate.minLevel) SayLevel(gate);
        return false;
    }
    // CanFly is already true here, so this refuses pet 6658 even to a hero wearing wings.
    if (InRange(n, 62, 65) && pet == 6658) {
        Say(g_TextTable.GetText(kMountRefusedText));
        return false;
    }
    if (level < gate.minLevel) {
        g_WarpWaitTicks = kLevelWaitTicks;
        SayLevel(gate);
        return false;
    }
    return true;
}

}  // namespace

void CheckGateWalkIn() {
    if (!g_pHero || !g_GateInfo || CarriesHolyItem()) return;
    const CHARACTER& hero = *g_pHero;
    const int world = g_MapManager.WorldActive;
    const int level = g_HeroAttributes ? g_HeroAttributes->level : 0;
    for (int n = 0; n < kGateCount; ++n) {
        const GateInfo& gate = g_GateInfo[n];
        if (gate.kind != 1 || gate.world != world || !InRange(hero.PositionX, gate.x1, gate.x2) ||
            !InRange(hero.PositionY, gate.y1, gate.y2))
            continue;
        // Both a sent request and a level refusal make the wait nonzero, and the scan goes on
        // after either, so this test is what limits a pass to one request.
        if (g_WarpWaitTicks != 0 || hero.PushCounter != 0) continue;
        if (!PassesEntryRules(n, gate, level)) continue;
        // Unsigned subtraction keeps the elapsed time right when the tick count wraps past zero.
        const uint32_t since = platform::GetTickCount() - g_GateRequestTime;
        // Being held back clears the pending mark, so an old request costs one pass; the teleport
        // flag and the 3000 ms spacing go on holding.
        if (g_bTeleportPending || g_GateRequestPending != 0 || since < kRequestSpacingMs) {
            g_GateRequestPending = 0;
            continue;
        }
        if (n == 0) g_bTeleportPending = 1;
        SendRequestGate(n);
        g_WarpWaitTicks = kAnswerWaitTicks;
        // ControlHero still handles clicks in this same tick, so the selections and the held
        // attack are dropped before they can start an action at the gate.
        g_SelectedItem = g_SelectedNpc = g_SelectedCharacter = g_SelectedOperate = -1;
        g_HeldAttackMode = -1;
        // Only this branch stamps the time: a request at 10000 ms lets the next one out from 13000
        // ms. The other gates raise the pending mark and leave the time alone.
        if (SpacedFromRequest(gate)) {
            g_GateRequestTime = platform::GetTickCount();
            g_GateRequestPending = 0;
        } else {
            g_GateRequestPending = 1;
        }
        g_TurnRequestFrames = 0;
    }
}
