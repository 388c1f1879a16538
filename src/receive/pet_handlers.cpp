// Receive handlers of the pet and auto-play helper messages.
#include "receive/pet_handlers.h"

#include "characters/character_table.h"
#include "core/error_report.h"
#include "data/item_record.h"
#include "data/object_records.h"
#include "net/frame_reader.h"
#include "pets/dark_spirit_pet.h"
#include "receive/handler_trace.h"
#include "ui/windows/inventory_ctrl.h"

// Until their messages are built, these handlers only leave their trace line; the ones that
// report a result report the message as handled, so the pump logs no strange packet for it.

void ReceiveHeroPetCommand(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveHeroPetCommand");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int command = r.Byte();
    const int target = r.WordBE();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveHeroPetCommand] short frame dropped\r\n");
        return;
    }
    SetPetCommand(g_pHero, target, command);
}

void ReceivePetAttack(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePetAttack");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int kind = r.Byte();
    const int owner = r.WordBE();
    const int target = r.WordBE();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceivePetAttack] short frame dropped\r\n");
        return;
    }
    SetPetAttack(&g_Characters[FindCharacterByKey(owner)], target, kind);
}

void ReceivePetInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceivePetInfo");
    PacketReader r = FrameReader(packet);
    r.Seek(3);
    const int kind = r.Byte();
    const uint8_t request = r.Byte();
    const uint8_t slot = r.Byte();
    const uint16_t level = r.Byte();
    r.Skip(1);
    const int32_t experience = r.Int();
    const uint16_t life = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceivePetInfo] short frame dropped\r\n");
        return;
    }
    PetInfoRecord info = {};
    info.type = kind;
    // The spirit's own raven item on the cursor: its answer carries no pet.
    constexpr int kRavenItem = 6661;
    const CNewUIPickedItem* picked = CNewUIInventoryCtrl::GetPickedItem();
    const ITEM* item = picked ? picked->GetItem() : nullptr;
    if (kind == 0 && item && item->type == kRavenItem) info.type = -1;
    info.experience = experience;
    info.level = level;
    info.life = life;
    StorePetInfo(request, slot, info);
}

void ReceiveHelperSettings(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveHelperSettings");
}

void ReceiveHelperStartResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveHelperStartResult");
}

void ReceiveHelperInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveHelperInfo");
}
