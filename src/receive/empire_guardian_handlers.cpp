// Receive handlers of the Dododa Ridevido fortress event: the entry answer, the timer window and the
// outcome.
#include <string>

#include "core/packet_reader.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/frame_reader.h"
#include "receive/event_handlers.h"
#include "receive/handler_trace.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/events/empire_guardian_timer.h"
#include "ui/windows/events/event_result_msgboxes.h"
#include "world_behaviours/empire_guardian1_map.h"

namespace {

constexpr int kTimer = 72;

CNewUIEmpireGuardianTimer* Timer() {
    return dynamic_cast<CNewUIEmpireGuardianTimer*>(CNewUISystem::GetInstance()->GetNewUIWindow(kTimer));
}

std::string TextWith(int number, int64_t value) { return FormatTextNumber(g_TextTable.GetText(number), value); }

}  // namespace

// A granted entry (result 0) primes the timer and brings the fortress weather; a refusal is a box.
// Only the grant and the wait (result 1) carry the fields past the result; the others may come short.
void ReceiveEmpireGuardianEnter(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveEmpireGuardianEnter");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t result = r.Byte();
    if (r.Overrun()) return;
    const uint8_t first = r.Byte();
    const uint8_t second = r.Byte();
    const uint8_t weather = r.Byte();
    const uint32_t timeLeft = r.Dword();
    if (r.Overrun() && result <= 1) return;
    switch (result) {
    case 0:
        if (CNewUIEmpireGuardianTimer* timer = Timer()) {
            timer->m_iFirstNumber = first;
            timer->m_iSecondNumber = second;
            timer->m_dwTimeLeft = timeLeft;
        }
        if (GMEmpireGuardian1* fortress = GetEmpireGuardian1Map(69)) fortress->m_iWeather = weather;
        break;
    case 1: VORN3B::OpenEventOkBox({Text(2798), " ", TextWith(2799, timeLeft / 60000)}); break;
    case 2: VORN3B::OpenEventOkBox({Text(2839)}); break;
    case 3: VORN3B::OpenEventOkBox({Text(2841)}); break;
    case 4: VORN3B::OpenEventOkBox({Text(2842)}); break;
    case 5: VORN3B::OpenEventOkBox({Text(2843)}); break;
    default: break;
    }
}

void ReceiveEmpireGuardianWindow(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveEmpireGuardianWindow");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t mode = r.Byte();
    r.Seek(8);
    const uint32_t timeLeft = r.Dword();
    const uint8_t bracket = r.Byte();
    if (r.Overrun()) return;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (!ui->IsVisible(kTimer)) ui->Show(kTimer);
    if (CNewUIEmpireGuardianTimer* timer = Timer()) {
        timer->m_iMode = mode;
        timer->m_dwTimeLeft = timeLeft;
        timer->m_iBracketNumber = bracket;
    }
}

// The outcome's box, then the timer closes whatever the result.
void ReceiveEmpireGuardianState(const uint8_t* packet) {
    TraceReceive(packet, "ReceiveEmpireGuardianState");
    PacketReader r = FrameReader(packet);
    r.Seek(4);
    const uint8_t result = r.Byte();
    if (r.Overrun()) return;
    // Only the outcome 2 carries the number.
    r.Seek(8);
    const uint32_t number = r.Dword();
    if (r.Overrun() && result == 2) return;
    CNewUIEmpireGuardianTimer* timer = Timer();
    const int first = timer ? timer->m_iFirstNumber : 0;
    const int second = timer ? timer->m_iSecondNumber : 0;
    switch (result) {
    case 0: VORN3B::OpenEventOkBox({Text(2803), Text(2804)}); break;
    case 1: VORN3B::OpenEventOkBox({TextWith(2801, first), std::to_string(second) + Text(2840)}); break;
    case 2: VORN3B::OpenEventOkBox({TextWith(2801, first), Text(2802), TextWith(861, number)}); break;
    default: break;
    }
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui->IsVisible(kTimer)) ui->Hide(kTimer);
}
