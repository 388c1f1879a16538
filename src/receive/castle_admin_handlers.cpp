// Receive handlers of the castle's administration messages: registration, the senate's rates and
// money, and the castle gates' and statues' records.
#include "receive/castle_admin_handlers.h"

#include <cstdint>

#include "core/packet_reader.h"
#include "data/text_table.h"
#include "net/frame_reader.h"
#include "net/packet_builder.h"
#include "receive/handler_trace.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/senatus_info.h"
#include "ui/windows/siege/gate_keeper.h"
#include "ui/windows/siege/guard_window.h"
#include "ui/windows/siege/guards_man.h"
#include "ui/windows/hud/system_log_window.h"

namespace {

// Applies the server's castle answers to the guards man, the senate's records, the guard window
// and the gate keeper, and shows result texts in the system log. Every handler traces the frame
// and reads its result byte through ResultOf; further fields are used only for the results that
// carry them. Values are read through a PacketReader and stored after its overrun check, so a
// short frame leaves the stored state as it was. The text tables are indexed by result, with
// kNoText holding the place of a result that shows nothing.
constexpr int kNoText = -1;

void SystemText(int text) {
    if (text == kNoText) return;
    // The log window may not exist yet; the text is then dropped.
    if (CNewUISystemLogWindow* log = GetNewUISystemLogWindow()) log->AddText(g_TextTable.GetText(text), 3);
}

// The result byte at offset 4, or -1 for a frame too short to hold it.
int ResultOf(const uint8_t* packet) {
    // The byte is read first and the overrun asked afterwards. The -1 for a short frame equals no
    // result the handlers test and lies outside every text table, so such a frame changes and
    // shows nothing.
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const int result = r.Byte();
    return r.Overrun() ? -1 : result;
}

// The text of a result from its table, none past it.
void ResultText(int result, const int* texts, int count) {
    // The lower bound catches the -1 of a short frame, the upper one a result newer than the
    // table: with four texts, result 4 shows nothing.
    if (result >= 0 && result < count) SystemText(texts[result]);
}
// Takes the length from the braced list at the call, so a text can be added there without keeping
// a count.
template <int N>
void ResultText(int result, const int (&texts)[N]) {
    // Three arguments select the overload above, not this template again.
    ResultText(result, texts, N);
}

// The gate or statue a message names by its 32-bit kind at 8 and index at 12.
SenatusNpcRecord* NamedRecord(PacketReader& r) {
    // Leaves the reader at offset 16, where the callers go on reading the values that follow. Null
    // means a short frame or no such record, so callers test the pointer before storing.
    r.Seek(8);
    const int kind = static_cast<int>(r.Dword());
    const int index = static_cast<int>(r.Dword());
    return r.Overrun() ? nullptr : g_SenatusInfo.GetNpcRecord(kind, index);
}

// A guild list's entries from 12: its count at 8, bounded by the entries the frame holds and the
// list's rows; kNoList for a refusal or a frame without the count.
constexpr size_t kNoList = static_cast<size_t>(-1);
// Leaves the reader at 12, on the first entry. With 14-byte entries a 40-byte frame holds two, so
// a declared 5 becomes 2. Zero and kNoList differ for the callers: zero empties the shown list,
// kNoList leaves it untouched.
size_t GuildListCount(PacketReader& r, int result, size_t entrySize) {
    if (result != 1) return kNoList;
    r.Seek(8);
    const uint32_t declared = r.Dword();
    return r.Overrun() ? kNoList : r.ClampCount(declared, entrySize, LIST_BOX_MAX_ROWS);
}

}  // namespace

void ReceiveBCState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCState");
    const int result = ResultOf(packet);
    constexpr int kGuardWindow = 22;
    // Results 1 and 2 open the window and fill it from the packet. They never reach the table
    // below, where their two places only keep 3 and 4 at the right index.
    if (result == 1 || result == 2) {
        CNewUISystem::GetInstance()->Show(kGuardWindow);
        if (CNewUIGuardWindow* guard = GetNewUIGuardWindow()) guard->SetSiegeInfo(packet);
    } else {
        ResultText(result, {1500, kNoText, kNoText, 1501, 1502});
    }
}

void ReceiveBCRequestResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCRequestResult");
    const int result = ResultOf(packet);
    if (result == 1) g_GuardsMan.SetRegistered(true);
    ResultText(result, {1503, 1504, 1505, 1506, 1507, 1508, 1509, 1510, 1511});
}

void ReceiveBCNpcCommand(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCNpcCommand");
    const int result = ResultOf(packet);
    // On success the client asks again for its registration (B2 03) and the guild list (B4); the
    // answers come back to ReceiveBCTaxInfo and ReceiveBCGuardResult. The flag is cleared here,
    // and the first answer may set it again.
    if (result == 1) {
        CStreamPacketEngine tax;
        tax.Init(0xC1, 0xB2);
        tax.AddByte(0x03);
        tax.Send(false, false);
        CStreamPacketEngine guilds;
        guilds.Init(0xC1, 0xB4);
        guilds.Send(false, false);
        g_GuardsMan.SetRegistered(false);
    }
    ResultText(result, {1512, 1513, 1514, 1515});
}

// The guild's registration: its mark count at 13 (high byte first), the given-up byte at 17.
void ReceiveBCTaxInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCTaxInfo");
    const int result = ResultOf(packet);
    // Only 0 and 2 clear the flag. Any other result, the -1 of a short frame included, leaves the
    // registration as it stands.
    if (result == 0 || result == 2) g_GuardsMan.SetRegistered(false);
    if (result != 1) return;
    PacketReader r = FrameReader(packet);
    r.Seek(13);
    const int32_t marks = static_cast<int32_t>(r.DwordBE());
    const int givenUp = r.Byte();
    // Both fields are read before either is stored, so a frame that ends before the given-up byte
    // does not update the mark count alone.
    if (r.Overrun()) return;
    g_GuardsMan.SetRegistered(givenUp == 0);
    g_GuardsMan.SetRegMarkCount(marks);
}

void ReceiveBCTaxResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCTaxResult");
    const int result = ResultOf(packet);
    if (result == 1) {
        PacketReader r = FrameReader(packet);
        // The same offset and byte order as in ReceiveBCTaxInfo: bytes 00 00 01 02 give 258 marks.
        r.Seek(13);
        const int32_t marks = static_cast<int32_t>(r.DwordBE());
        if (!r.Overrun()) g_GuardsMan.SetRegMarkCount(marks);
    }
    ResultText(result, {1516, kNoText, 1517, 1518});
}

void ReceiveBCRegisterResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCRegisterResult");
    const int result = ResultOf(packet);
    if (result == 1) {
        PacketReader r = FrameReader(packet);
        r.Seek(8);
        const int kind = static_cast<int>(r.Dword());
        const int index = static_cast<int>(r.Dword());
        // Adds a record under this kind and index; later messages find it by the same pair through
        // NamedRecord.
        if (!r.Overrun()) g_SenatusInfo.AddNpcRecord(kind, index);
    }
    ResultText(result, {1519, kNoText, 1386, 1520, 1616});
}

void ReceiveBCRegisterInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCRegisterInfo");
    const int result = ResultOf(packet);
    if (result == 1) {
        PacketReader r = FrameReader(packet);
        SenatusNpcRecord* record = NamedRecord(r);
        // NamedRecord has left the reader at 16, so the hit points are read from 16 and their
        // maximum from 20. Moving the lookup below these reads would shift both.
        const int32_t hp = static_cast<int32_t>(r.Dword());
        const int32_t maxHP = static_cast<int32_t>(r.Dword());
        if (record && !r.Overrun()) record->hp = hp, record->maxHP = maxHP;
    }
    ResultText(result, {1519, kNoText, 1386, 1520});
}

void ReceiveBCRegisterState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCRegisterState");
    const int result = ResultOf(packet);
    if (result == 1) {
        PacketReader r = FrameReader(packet);
        SenatusNpcRecord* record = NamedRecord(r);
        // This kind, at 16, says which value changed; it is not the gate or statue kind that
        // NamedRecord read at 8. 1 is the defence level, 2 the recovery level, and 3 sets the
        // maximum and fills the current hit points to it. Other kinds change nothing.
        const int kind = static_cast<int>(r.Dword());
        const int32_t value = static_cast<int32_t>(r.Dword());
        if (record && !r.Overrun()) {
            if (kind == 1) record->defenseLevel = value;
            else if (kind == 2) record->recoveryLevel = value;
            else if (kind == 3) record->maxHP = record->hp = value;
        }
    }
    ResultText(result, {1519, kNoText, 1386, 1520, 1521, 1522, 1523, 1524});
}

void ReceiveBCSenateUpdate(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCSenateUpdate");
    const int result = ResultOf(packet);
    if (result == 1) g_SenatusInfo.SetRatesAndMoney(packet, FrameSize(packet));
    ResultText(result, {1525, kNoText, 1386});
}

void ReceiveBCSenateInfo(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCSenateInfo");
    const int result = ResultOf(packet);
    if (result == 1) {
        PacketReader r = FrameReader(packet);
        // The kind is the byte at 5 and the fee follows at 6, high byte first. The fee is read for
        // every kind, so a frame too short for it is dropped whole.
        r.Seek(5);
        const int kind = r.Byte();
        const int32_t fee = static_cast<int32_t>(r.DwordBE());
        // Kind 3 is the gate's entry fee; the others are the castle's two rates.
        if (r.Overrun()) return;
        // Before the interface manager exists there is no gateman to tell.
        if (kind != 3) g_SenatusInfo.SetRate(packet, FrameSize(packet));
        else if (g_pGateKeeper) g_pGateKeeper->SetFee(fee);
    }
    ResultText(result, {1526, kNoText, 1386});
}

void ReceiveBCMoneyResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCMoneyResult");
    const int result = ResultOf(packet);
    if (result == 1) g_SenatusInfo.SetMoney(packet, FrameSize(packet));
    ResultText(result, {1527, kNoText, 1386});
}

void ReceiveBCNpcRepair(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCNpcRepair");
    const int result = ResultOf(packet);
    if (result == 1) {
        PacketReader r = FrameReader(packet);
        r.Seek(8);
        const uint32_t declared = r.Dword();
        // Records the frame announces but does not hold are left out.
        const size_t count = r.ClampCount(declared, SENATUS_RECORD_SIZE, SIZE_MAX);
        // StoreNpcRecord gets a bare pointer into the frame, so the clamped count is what
        // guarantees a whole record behind it: ten announced with bytes for six stores six.
        for (size_t n = 0; n < count; ++n, r.Skip(SENATUS_RECORD_SIZE)) g_SenatusInfo.StoreNpcRecord(r.Current());
    }
    ResultText(result, {860, kNoText, 1386});
}

// The declared guilds: 14-byte entries from 12, the count at 8 bounded by what the frame holds.
void ReceiveBCGuardResult(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCGuardResult");
    const int result = ResultOf(packet);
    if (result == 0) SystemText(860);
    CNewUIGuardWindow* guard = GetNewUIGuardWindow();
    PacketReader r = FrameReader(packet);
    const size_t count = GuildListCount(r, result, 14);
    // A refusal, a short frame or a missing window returns before the clear, so the old list stays
    // on show.
    if (!guard || count == kNoList) return;
    guard->ClearDeclareGuildList();
    for (size_t n = 0; n < count; ++n) {
        // Eight name bytes plus a zero that is never overwritten, so a name filling all eight
        // still ends. With the number and two single bytes this uses up the 14 bytes of an entry.
        char name[9] = {};
        r.Bytes(reinterpret_cast<uint8_t*>(name), 8);
        const int32_t number = static_cast<int32_t>(r.DwordBE());
        const uint8_t flag = r.Byte(), guilds = r.Byte();
        guard->AddDeclareGuild(name, number, flag, guilds);
    }
    // Sorted once, after the last entry is in.
    guard->SortDeclareGuildList();
}

// The siege guilds: 16-byte entries from 12, the count at 8 bounded by what the frame holds.
void ReceiveBCNpcList(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveBCNpcList");
    const int result = ResultOf(packet);
    // Shown before the window is looked up, so a refusal is reported even without one. Results 2
    // and 3 share a text.
    ResultText(result, {860, kNoText, 1609, 1609});
    CNewUIGuardWindow* guard = GetNewUIGuardWindow();
    PacketReader r = FrameReader(packet);
    const size_t count = GuildListCount(r, result, 16);
    if (!guard || count == kNoList) return;
    guard->ClearSiegeGuildList();
    for (size_t n = 0; n < count; ++n) {
        // Separate declarators are evaluated left to right, so the order of the two bytes is
        // fixed; as arguments of one call it would not be.
        const uint8_t first = r.Byte(), second = r.Byte();
        char name[9] = {};
        r.Bytes(reinterpret_cast<uint8_t*>(name), 8);
        // The two skipped bytes complete the entry: 2 + 8 + 2 + 4 = 16. Without the skip the
        // number and every later entry would be read from the wrong place. The number is read with
        // Dword here, not DwordBE as in the declared list.
        r.Skip(2);
        const int32_t number = static_cast<int32_t>(r.Dword());
        guard->AddSiegeGuild(name, first, second, number);
    }
}
