// Receive handlers of the pet and auto-play helper messages.
#include "receive/pet_handlers.h"

#include <cstdio>

#include "characters/character_table.h"
#include "core/error_report.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "net/frame_reader.h"
#include "pets/dark_spirit_pet.h"
#include "receive/handler_trace.h"
#include "receive/upcalls.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/items/inventory_ctrl.h"

// Hands pet commands, pet records, the auto-play helper's settings and start answers, and the
// monster HP bars over to the code that keeps them. Each handler reads its fixed fields first and
// leaves with an error line when the frame is too short, so no state is changed from a half-read
// message. The HP bar table is the one list here, and its records are checked one at a time.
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
    // The command goes to the hero's pet only, and the target is passed on as the wire key.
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
    // The owner's key is turned into a character record, while the target stays a key. An owner
    // nobody has ends up on the spare record.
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
    // Type -1 marks the record as holding no pet. Only kind 0 is changed this way, and level,
    // experience and life are stored all the same.
    if (kind == 0 && item && item->type == kRavenItem) info.type = -1;
    info.experience = experience;
    info.level = level;
    info.life = life;
    StorePetInfo(request, slot, info);
}

void ReceiveHelperSettings(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveHelperSettings");
    constexpr int kRecordSize = 256;
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    // A refusal carries no record: it only brings the defaults back.
    uint8_t record[kRecordSize] = {};
    // A refusal is complete after 5 bytes, but an accepted answer needs 5 + 256 = 261. Reading the
    // record only for result 0 keeps a short refusal from counting as an overrun.
    if (result == 0) r.Bytes(record, sizeof(record));
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveHelperSettings] short frame dropped\r\n");
        return;
    }
    // The reset comes after the length check, so a short frame keeps the current settings, and
    // before the unpacking, which would otherwise be wiped.
    HelperResetSettings();
    if (result == 0) HelperUnpackSettings(record);
}

void ReceiveHelperStartResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveHelperStartResult");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint32_t flag = r.Dword();
    const int32_t value = r.Int();
    const int kind = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveHelperStartResult] short frame dropped\r\n");
        return;
    }
    // Kind 0 answers a start: flag 0 starts the helper, any other flag shows text 3586 with the
    // value in it. Kind 1 stops the helper, kind 2 only writes a chat line, and other kinds do
    // nothing.
    if (kind == 0 && flag == 0) {
        HelperStart();
    } else if (kind == 0) {
        char line[256];
        std::snprintf(line, sizeof(line), "%s", FormatTextNumber(g_TextTable.GetText(3586), value).c_str());
        GetNewUISystemLogWindow()->AddText(line, 3);
    } else if (kind == 1) {
        HelperStop();
    } else if (kind == 2) {
        if (CNewUIChatLogWindow* chat = CNewUISystem::GetInstance()->GetNewUIChatLogWindow())
            chat->AddText("", g_TextTable.GetText(3587), 4);
    }
}

// F3 E2: the whole table is replaced; only the records the frame holds are read.
void ReceiveMonsterHPBars(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveMonsterHPBars");
    constexpr int kRecordSize = 12;
    PacketReader r = FrameReader(packet);
    r.Seek(5);
    const int count = r.Byte();
    if (r.Overrun()) {
        g_ErrorReport.Write("[ReceiveMonsterHPBars] short frame dropped\r\n");
        return;
    }
    // The old table goes even when the count is 0, which leaves no bars.
    ClearMonsterHPBars();
    for (int i = 0; i < count; ++i) {
        uint8_t record[kRecordSize];
        r.Bytes(record, sizeof(record));
        // A record cut off by the end of the frame is not added. With a count of 3 in a 30-byte
        // frame, the 6 bytes up to the count leave room for two 12-byte records, and two are
        // added.
        if (r.Overrun()) break;
        AddMonsterHPBar(record);
    }
}
