// The Zedivez tower's entry NPC and information windows: what the server's messages leave in them.
#include <string>

#include "data/text_table.h"
#include "platform/clock.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/event_result_msgboxes.h"
#include "ui/windows/zedivez2nd_enter_npc.h"
#include "ui/windows/zedivez_info_window.h"

namespace {
// Stores what the server reports about the battle and moves the entry window along with it: a
// state report fills the fields and shows the window, an entry answer clears them and hides it.
// The information window keeps a duration with its arrival tick, so the time left is worked out on
// demand instead of being counted down.
constexpr int kEntryWindow = 29;
}  // namespace

void CNewUIZedivez2ndEnterNpc::SetStateInfo(uint8_t state, uint8_t detail, uint8_t entryAllowed, uint8_t count,
                                           uint32_t seconds) {
    VORN3B::CNewUIMessageBoxMng* boxes = VORN3B::CNewUIMessageBoxMng::GetInstance();
    if (boxes && !boxes->IsEmpty()) return;
    m_byState = state, m_byDetail = detail, m_byEntryAllowed = entryAllowed, m_byCount = count;
    m_dwSeconds = seconds;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui && !ui->IsVisible(kEntryWindow)) ui->Show(kEntryWindow);
}

int CNewUIZedivez2ndEnterNpc::EnterResultText(uint8_t result) {
    switch (result) {
        case 3: case 4: return 2170;
        case 5: return 569;
        case 6: return 2175;
        case 7: return 2176;
        // Here the result is an offset: 0 gives text 2170, 1 gives 2171 and 2 gives 2172.
        default: return 2170 + result;
    }
}

void CNewUIZedivez2ndEnterNpc::ReceiveEnterResult(uint8_t result) {
    VORN3B::OpenEventOkBox({g_TextTable.GetText(EnterResultText(result))});
    m_byState = m_byDetail = m_byEntryAllowed = m_byCount = 0;
    m_dwSeconds = 0;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui && ui->IsVisible(kEntryWindow)) ui->Hide(kEntryWindow);
}

void CNewUIZedivezInfoWindow::SetRemainTime(uint32_t milliseconds) {
    m_dwSeconds = milliseconds / 1000;
    m_dwArrivalTick = platform::GetTickCount();
}

uint32_t CNewUIZedivezInfoWindow::SecondsLeft(uint32_t now) const {
    const uint32_t gone = (now - m_dwArrivalTick) / 1000;  // wraps with the tick count
    // The comparison guards an unsigned subtraction that would wrap to a huge number: with 90 s
    // stored, 30 s gone leaves 60, and 95 s gone gives 0.
    return gone >= m_dwSeconds ? 0 : m_dwSeconds - gone;
}
