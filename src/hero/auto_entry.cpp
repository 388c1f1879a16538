// Automatic event entry: the level band, the ticket in the bag and the entry request of each event.
#include "hero/auto_entry.h"

#include <cstdint>
#include <cstring>

#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/text_table.h"
#include "data/upcalls.h"
#include "net/packet_builder.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/my_inventory.h"

bool g_bAutoEnterBloodCastle = false;
bool g_bAutoEnterDevilSquare = false;

namespace {

constexpr int kUrazidTicket = 13 * 512 + 18;
constexpr int kUrazidPass = 13 * 512 + 47;
constexpr int kIzuredTicket = 14 * 512 + 19;
constexpr int kIzuredPass = 13 * 512 + 46;

// The band whose range holds the level; a third-class hero at the top level takes the band after them.
int LevelBand(const int* upper, int bands) {
    if (!g_HeroAttributes) return 0;
    const int level = g_HeroAttributes->level;
    if (level == 400 && CCharacterManager::IsThirdClassByte(g_HeroAttributes->classCode)) return bands;
    if (level < 15) return 0;
    for (int band = 0; band < bands; ++band)
        if (level <= upper[band]) return band;
    return 0;
}

const CNewUIMyInventory* Bag() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    return ui ? ui->GetNewUIMyInventory() : nullptr;
}

void SendEntry(uint8_t head, int band, int slot) {
    CStreamPacketEngine e;
    e.Init(0xC1, head);
    e.AddByte(static_cast<uint8_t>(band)).AddByte(static_cast<uint8_t>(slot));
    e.Send(false, false);
}

void EnterUrazid() {
    static const int kUpper[] = {80, 130, 180, 230, 280, 330, 399};
    const int band = LevelBand(kUpper, 7);
    const CNewUIMyInventory* bag = Bag();
    int slot = bag ? bag->FindItemIndex(kUrazidTicket, band + 1) : -1;
    if (slot < 0 && bag) slot = bag->FindItemIndex(kUrazidPass);
    if (slot < 0) {
        VORN3B::CreateOkMessageBox(g_TextTable.GetText(854));
        return;
    }
    g_bAutoEnterBloodCastle = false;
    AddSystemLogLine("Auto enter BC [OFF]", 4);
    SendEntry(0x9A, band + 1, slot + 12);
}

void EnterIzured() {
    static const int kUpper[] = {130, 180, 230, 280, 330, 399};
    const int band = LevelBand(kUpper, 6);
    const CNewUIMyInventory* bag = Bag();
    int slot = bag ? bag->FindItemIndex(kIzuredTicket, 0) : -1;
    if (slot < 0 && bag) slot = bag->FindItemIndex(kIzuredTicket, band + 1);
    if (slot < 0 && bag) slot = bag->FindItemIndex(kIzuredPass);
    if (slot < 0) {
        VORN3B::CreateOkMessageBox(g_TextTable.GetText(677));
        return;
    }
    g_bAutoEnterDevilSquare = false;
    AddSystemLogLine("Auto enter DS [OFF]", 4);
    // The band unchanged and the slot past the 24 window cells, as the entry window sends them.
    SendEntry(0x90, band, slot + 24);
}

}  // namespace

void RunAutoEntryHooks(const char* text) {
    if (g_bAutoEnterBloodCastle && std::strstr(text, "Vivar Urazid will be closed after 5")) EnterUrazid();
    if (g_bAutoEnterDevilSquare && std::strstr(text, "Dovid Izured will close in 5")) EnterIzured();
}
