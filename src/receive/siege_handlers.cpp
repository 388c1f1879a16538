// Receive handlers of the castle-siege messages.
#include "receive/siege_handlers.h"

#include <string>

#include "characters/character_table.h"
#include "core/packet_reader.h"
#include "data/event_records.h"
#include "data/object_records.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "items/guild_mark.h"
#include "net/frame_reader.h"
#include "receive/castle_gates.h"
#include "receive/handler_trace.h"
#include "receive/upcalls.h"
#include "world_modules/castle_siege_state.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/progress_msgbox.h"
#include "ui/framework/siege_altar_msgbox_layouts.h"
#include "ui/login/ui_popup.h"
#include "ui/windows/siege/catapult_window.h"
#include "ui/windows/siege/gate_keeper.h"
#include "ui/windows/items/mix_inventory.h"
#include "ui/windows/shops/npc_shop.h"
#include "ui/windows/siege/siege_warfare.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/siege/trainer_gate_switch.h"

// A handler whose message changes nothing leaves only its trace line; one that reports a result
// reports the message handled, so the pump logs no strange packet for it.

void ReceiveGateSwitchInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGateSwitchInfo");
    PacketReader r = FrameReader(packet);
    // The fields start at offset 4; the bytes before it carry the frame header and the codes that
    // chose this handler.
    r.Seek(4);
    const int result = r.Byte();
    const int key = r.WordBE();
    // Overrun is asked once, after all the reads, so a frame that is too short leaves before it
    // touches the interface. Any result but 1 opens nothing.
    if (r.Overrun() || result != 1) return;
    constexpr int kGateSwitchWindow = 25;
    // The key is stored before the window is shown, so the window opens with its gate already set.
    SetGateSwitchTarget(key);
    if (CNewUISystem* ui = CNewUISystem::GetInstance()) ui->Show(kGateSwitchWindow);
}

void ReceiveGateState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGateState");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    const int open = r.Byte();
    const int key = r.WordBE();
    if (r.Overrun()) return;
    // The key goes on as it came, without a lookup here. The frame holds result, open, key, while
    // the call takes key, open, result.
    ApplyGateState(key, open, result);
}

void ReceiveGateOperate(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGateOperate");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int open = r.Byte();
    // The high byte comes first: bytes 01 42 give key 322.
    const int key = r.WordBE();
    if (r.Overrun()) return;
    const int index = FindCharacterByKey(key);
    // A key that is not in view gives an index outside the live records, and the message is then
    // dropped instead of working on the spare record.
    if (index < 0 || index >= MAX_CHARACTERS) return;
    CHARACTER& gate = g_Characters[index];
    // Zero closes the gate, and any other value opens it.
    if (!open) {
        CloseCastleGate(&gate, &gate.Object);
        return;
    }
    // The hero stops hitting a gate that opens under his mouse attack.
    StopHeldAttackOn(index);
    OpenCastleGate(&gate, &gate.Object);
}

namespace {

// The monster type by which ReceiveCrownDefenseState finds the crown; its message carries no key.
constexpr int kCrownType = 216;
constexpr int kCrownDefenceBuff = 20;
// The full length of a seal registration. ReceiveCrownSwitchInfo subtracts the time already passed
// from it to get what the progress box still has to run.
constexpr uint32_t kSealRegisterMs = 60000;

void SystemLine(const char* text) {
    if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow()) log->AddText(text, 3);
}

// L picks the layout of the box. The result stays null when no box was made, so a caller that adds
// text or a duration must test it first.
template <class L>
VORN3B::CProgressMsgBox* OpenSiegeBox() {
    CLayoutHolder<L> holder;
    VORN3B::CProgressMsgBox* box = nullptr;
    OpenMsgBox(&holder, &box);
    return box;
}

// Text 1980 with the reason's text and the seconds already passed (at most 59).
std::string SealSecondsLine(int reason, uint32_t elapsedMs) {
    // Whole seconds, cut and then capped: 45500 ms gives 45, and 75000 ms gives 59.
    const uint32_t seconds = elapsedMs / 1000 > 59 ? 59 : elapsedMs / 1000;
    return FormatTextNameNumber(g_TextTable.GetText(1980), g_TextTable.GetText(reason), seconds);
}

// The result byte 0 shows the gateman's failure notice.
void OpenGatemanFailBoxOnZero(const uint8_t* packet) {
    // Reads the frame from its start with a reader of its own, so it works the same whatever the
    // calling handler has already read.
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    const uint8_t result = r.Byte();
    if (r.Overrun() || result != 0) return;
    CLayoutHolder<VORN3B::CGatemanFailMsgBoxLayout> holder;
    OpenMsgBox(&holder);
}

}  // namespace

void ReceiveCrownSwitchState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCrownSwitchState");
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    const uint16_t switchKey = r.WordBE();
    const uint16_t pusherKey = r.WordBE();
    const uint8_t state = r.Byte();
    if (r.Overrun()) return;
    if (state == 0) {
        // Key 322 is slot 0 and any other key slot 1. Only state 0 clears the slot's stored info;
        // the other states just open a box.
        if (g_pCrownSwitches) g_pCrownSwitches[switchKey == 322 ? 0 : 1].Clear();
        OpenSiegeBox<VORN3B::CCrownSwitchPopLayout>();
    } else if (state == 1) {
        OpenSiegeBox<VORN3B::CCrownSwitchPushLayout>();
    } else if (state == 2) {
        VORN3B::CProgressMsgBox* box = OpenSiegeBox<VORN3B::CCrownSwitchOtherPushLayout>();
        // Without a box there is nothing to add the two name lines to, so the lookups are left out
        // as well.
        if (!box) return;
        // A key out of view names the spare record, as every lookup does.
        const CHARACTER& pusher = g_Characters[FindCharacterByKey(pusherKey)];
        const CHARACTER& crownSwitch = g_Characters[FindCharacterByKey(switchKey)];
        box->AddText(FormatTextName(g_TextTable.GetText(1486), pusher.Name).c_str());
        box->AddText(FormatTextName(g_TextTable.GetText(1488), crownSwitch.Name).c_str());
    }
}

void ReceiveCrownSwitchInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCrownSwitchInfo");
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    const uint8_t state = r.Byte();
    // Three bytes lie unused between the state at offset 4 and the elapsed time at offset 8.
    r.Skip(3);
    const uint32_t elapsed = r.Dword();
    if (r.Overrun()) return;
    // The old boxes go before the state is looked at, so a state without a case still clears the
    // screen of them, while a short frame leaves them open.
    VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
    switch (state) {
        case 0:
            if (VORN3B::CProgressMsgBox* box = OpenSiegeBox<VORN3B::CSealRegisterStartLayout>()) {
                box->AddText(SealSecondsLine(1489, elapsed).c_str());
                // The values are unsigned, so the test keeps the subtraction from wrapping round:
                // 45000 ms passed leaves 15000, and 61000 ms gives 0 instead of a huge duration.
                box->SetDuration(elapsed < kSealRegisterMs ? kSealRegisterMs - elapsed : 0);
            }
            break;
        case 1:
            OpenSiegeBox<VORN3B::CSealRegisterSuccessLayout>();
            break;
        case 2:
            if (VORN3B::CProgressMsgBox* box = OpenSiegeBox<VORN3B::CSealRegisterFailLayout>())
                box->AddText(SealSecondsLine(1491, elapsed).c_str());
            break;
        case 3:
            OpenSiegeBox<VORN3B::CSealRegisterOtherLayout>();
            break;
        case 4:
            OpenSiegeBox<VORN3B::CSealRegisterOtherCampLayout>();
            break;
        default:
            break;
    }
}

void ReceiveCrownDefenseState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCrownDefenseState");
    // The popup closes before the frame is read, so even a short frame takes it away.
    if (g_pUIPopup) g_pUIPopup->ClosePopup();
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    const uint8_t state = r.Byte();
    if (r.Overrun()) return;
    const int crown = FindCharacterByMonsterType(kCrownType);
    // A crown that is not in view becomes null here. The box for the state still opens then, and
    // only the buff step is left out.
    OBJECT* crownObject = crown >= 0 && crown < MAX_CHARACTERS ? &g_Characters[crown].Object : nullptr;
    if (state == 0) {
        OpenSiegeBox<VORN3B::CCrownDefenseRemoveLayout>();
        if (crownObject) crownObject->Buffs.RegisterBuff(kCrownDefenceBuff);
    } else if (state == 1) {
        OpenSiegeBox<VORN3B::CCrownDefenseCreateLayout>();
        if (crownObject) crownObject->Buffs.ClearBuffs();
    } else if (state == 2) {
        // State 2 shares the success box with state 1 of ReceiveCrownSwitchInfo and leaves the
        // crown's buffs alone.
        OpenSiegeBox<VORN3B::CSealRegisterSuccessLayout>();
    }
}

void ReceiveBCSiegeWindow(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCSiegeWindow");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const bool on = r.Byte() != 0;
    if (r.Overrun()) return;
    // The siege state is set first and does not depend on the window, so it is right even when
    // there is no siege window to tell.
    SetCastleSiegeState(on);
    CNewUISiegeWarfare* siege = GetNewUISiegeWarfare();
    if (!siege) return;
    if (on) siege->OnSiegeStart();
    else siege->OnSiegeEnd();
}

void ReceiveBCNotice(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCNotice");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    // Nine zeroed bytes for a name of at most eight: the last one is never written and ends a name
    // that fills all eight.
    char guild[9] = {};
    r.Bytes(guild, 8);
    // Results above 1 have no text. After this test the choice below is exact: 0 takes text 1496
    // and 1 takes text 1497.
    if (r.Overrun() || result > 1) return;
    if (result == 1) CastleSiegeWorld::UpdateGuildMarks(guild);
    AddNoticeLine(FormatTextName(g_TextTable.GetText(result == 0 ? 1496 : 1497), guild).c_str(), 1);
}

void ReceiveBCSiegeState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCSiegeState");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int value = r.Byte();
    if (r.Overrun() || value > 4) return;
    // The test above keeps value inside these five entries. Value 0 gives mark 0, and 1 to 4 give
    // 14 to 17.
    static const int kSides[5] = {0, 14, 15, 16, 17};
    SetSiegeCampMark(g_pHero, kSides[value]);
}

void ReceiveTaxInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveTaxInfo");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int kind = r.Byte();
    const int rate = r.Byte();
    if (r.Overrun()) return;
    constexpr int kMixTax = 1, kShopTax = 2;
    // The mix rate is a global and is kept with no window open; the shop rate goes straight to the
    // shop window and is dropped if there is none. Other kinds change nothing.
    if (kind == kMixTax) g_MixTaxRate = rate;
    if (kind == kShopTax)
        if (CNewUINPCShop* shop = GetNewUINPCShop()) shop->SetTaxRate(rate);
}

void ReceiveBCUnused1B(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCUnused1B");
}

void ReceiveGuildCastleState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveGuildCastleState");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    uint8_t record[4];
    r.Bytes(record, sizeof record);
    if (r.Overrun()) return;
    if (CNewUISiegeWarfare* siege = GetNewUISiegeWarfare()) siege->SetCastleState(record);
}

void ReceiveSiegeTimeLeft(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveSiegeTimeLeft");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int hours = r.Byte();
    const int minutes = r.Byte();
    if (r.Overrun()) return;
    if (CNewUISiegeWarfare* siege = GetNewUISiegeWarfare()) siege->SetTimeLeft(hours, minutes);
}

void ReceiveBCOptionResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCOptionResult");
    PacketReader r = FrameReader(packet);
    r.Skip(4);
    const uint8_t result = r.Byte();
    if (r.Overrun()) return;
    // This byte may be missing. It is read after the first overrun test, so a frame that ends at
    // the result can still show its popup, and only the gate update asks for the byte.
    const uint8_t open = r.Byte();
    if (result == 1 && !r.Overrun() && g_pGateKeeper) g_pGateKeeper->SetGateOpen(open != 0);
    // Result 1 ends here without a popup. Result 0 goes on to text 860 and result 2 to text 1386.
    if (!g_pUIPopup || (result != 0 && result != 2)) return;
    // A second answer replaces the box rather than being refused by it.
    g_pUIPopup->ClosePopup();
    g_pUIPopup->SetPopup(g_TextTable.GetText(result == 0 ? 860 : 1386), 1, 50, POPUP_ONE_BUTTON, nullptr, 0);
}

void ReceiveBCGuildList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCGuildList");
    StoreCrownSwitchInfo(packet);  // B2 20 names a crown switch's holder
}

void ReceiveCatapultState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCatapultState");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int valid = r.Byte();
    const int kind = r.Byte();
    const int key = r.WordBE();
    if (r.Overrun()) return;
    // Value 0 leaves just a log line, 1 opens the catapult window for this key and kind, and other
    // values do nothing.
    if (valid == 0) {
        SystemLine("ReceiveCatapultState");
    } else if (valid == 1) {
        constexpr int kCatapultWindow = 26;
        CNewUISystem::GetInstance()->Show(kCatapultWindow);
        CNewUICatapultWindow::GetInstance()->SetCatapultState(key, kind);
    }
}

void ReceiveCatapultFire(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCatapultFire");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    const int key = r.WordBE();
    const int x = r.Byte();
    const int y = r.Byte();
    const int kind = r.Byte();
    if (r.Overrun()) return;
    // Any result but 0 counts as a shot and is passed on, so the window can tell the values apart.
    if (result == 0) SystemLine("ReceiveCatapultFire");
    else CNewUICatapultWindow::GetInstance()->DoFireCatapult(key, result, kind, x, y);
}

void ReceiveCatapultResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCatapultResult");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int kind = r.Byte();
    const int x = r.Byte();
    const int y = r.Byte();
    if (r.Overrun()) return;
    CNewUICatapultWindow::GetInstance()->DoCatapultHit(kind, x, y);
}

void ReceiveBCCharacterMark(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCCharacterMark");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int key = r.WordBE();
    const uint8_t subState = r.Byte();
    if (r.Overrun()) return;
    const int index = FindCharacterByKey(key);
    // Without this test, a mark for a character out of view would be written to a record that is
    // not his.
    if (index < 0 || index >= MAX_CHARACTERS) return;
    g_Characters[index].Object.SubState = subState;
}

void ReceiveCastleOwnerMark(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCastleOwnerMark");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    // Two cells share a byte, four bits each, so 32 bytes unpack into the 64 cells below.
    uint8_t packed[32];
    r.Bytes(packed, sizeof packed);
    if (r.Overrun()) return;
    uint8_t cells[64];
    UnpackGuildMark(packed, cells);
    CreateGuildMarkTextureFromData(GUILD_FLAG_TEXTURE, cells, true);
}

void ReceiveCastleGateResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCastleGateResult");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t kind = r.Byte();
    const bool open = r.Byte() != 0;
    // Offsets 6 and 7 are passed over. The three amounts fill offsets 8 to 19, so a full frame
    // needs at least 20 bytes.
    r.Seek(8);
    const int32_t fee = static_cast<int32_t>(r.Dword());
    const int32_t feeMax = static_cast<int32_t>(r.Dword());
    const int32_t feeStep = static_cast<int32_t>(r.Dword());
    // A failure may come as a short frame with kind 0, so both cases go to the helper, which needs
    // just the byte at offset 4. A short frame with another kind shows nothing.
    if (kind == 0 || r.Overrun()) {
        OpenGatemanFailBoxOnZero(packet);
        return;
    }
    // No interface manager yet: no gate data to keep and no window to show it.
    if (!g_pGateKeeper) return;
    constexpr int kGatemanWindow = 24;
    // The data is stored before the window is shown, so it opens with the fees of this message.
    g_pGateKeeper->SetGateData(kind, open, fee, feeMax, feeStep);
    if (CNewUISystem* ui = CNewUISystem::GetInstance()) ui->Show(kGatemanWindow);
}

void ReceiveCastleGateFail(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveCastleGateFail");
    OpenGatemanFailBoxOnZero(packet);
}
