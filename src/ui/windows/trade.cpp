// The trade window's partner, the trade request box and the answers that open and end a trade.
#include "ui/windows/trade.h"

#include <cstring>

#include "data/text_table.h"
#include "net/packet_builder.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/inventory_ctrl.h"

namespace {
// Holds the partner's data for one trade and turns the server's results into window changes. A
// request is either refused at once or stored by name and shown in a box; the box layout reads the
// name back through GetNewUITrade, so the name has to be set before the box opens. Both buttons
// send the answer, but the window shows only when a result of 1 arrives.
constexpr int kTradeWindow = 7;

int Answer(VORN3B::CNewUIMessageBoxBase* box, bool accept) {
    SendRequestTradeAnswer(accept);
    return VORN3B::CloseMsgBoxWithSound(box);
}
}  // namespace

void SendRequestTradeAnswer(bool accept) {
    SendByteRequest(0x37, {static_cast<uint8_t>(accept ? 1 : 0)});
}

CNewUITrade* GetNewUITrade() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    return ui ? dynamic_cast<CNewUITrade*>(ui->GetNewUIWindow(kTradeWindow)) : nullptr;
}

void CNewUITrade::SetPartnerName(const char* name) {
    // Copies at most 10 characters and then terminates by hand, since strncpy adds no zero when
    // the source fills the buffer. A null name becomes an empty one.
    std::strncpy(m_szPartnerName, name ? name : "", sizeof m_szPartnerName - 1);
    m_szPartnerName[sizeof m_szPartnerName - 1] = 0;
}

void CNewUITrade::OnTradeRequest(const char* name) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    constexpr int kMix = 9, kStorage = 8, kMyShop = 14, kOtherShop = 15;
    // One of these windows showing is enough to refuse, and the stored partner name then stays as
    // it was.
    for (int id : {kMix, kStorage, kMyShop, kOtherShop}) {
        if (ui && ui->IsVisible(id)) {
            SendRequestTradeAnswer(false);
            return;
        }
    }
    SetPartnerName(name);
    CLayoutHolder<CTradeMsgBoxLayout> box;
    OpenMsgBox(&box);
    CNewUIInventoryCtrl::ReturnPickedItem();
}

void CNewUITrade::ProcessTradeResult(int result, const char* name, int level, uint32_t guildKey) {
    switch (result) {
    case 1:
        SetPartnerName(name);
        m_iPartnerLevel = level;
        m_dwPartnerGuildKey = guildKey;
        m_dwPartnerZen = 0;
        m_iPartnerAccept = 0;
        if (CNewUISystem* ui = CNewUISystem::GetInstance()) ui->Show(kTradeWindow);
        break;
    case 0: AddChatLogText(g_TextTable.GetText(492)); break;
    case 2: AddChatLogText(g_TextTable.GetText(493)); break;
    default: break;
    }
}

void CNewUITrade::ProcessTradeEnd(int result) {
    // A result without a text, such as 1, gives -1 and adds no chat line, yet the picked item
    // still goes back, the message boxes close and the window hides.
    const int text = result == 0 ? 492 : result == 2 ? 495 : result == 3 ? 496 : result == 4 ? 2108 : -1;
    if (text != -1) AddChatLogText(g_TextTable.GetText(text));
    CNewUIInventoryCtrl::ReturnPickedItem();
    VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
    if (CNewUISystem* ui = CNewUISystem::GetInstance()) ui->Hide(kTradeWindow);
}

bool CNewUITrade::ClosingProcess() {
    // Name, level and guild key are not reset here; they stay readable until the next request or
    // result overwrites them.
    m_dwPartnerZen = 0;
    m_iPartnerAccept = 0;
    return true;
}

bool CTradeMsgBoxLayout::SetLayout() {
    VORN3B::CNewUICommonMessageBox* box = GetMsgBox();
    if (!box || !box->CreateEmpty(VORN3B::MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    const CNewUITrade* trade = GetNewUITrade();
    box->SetRequester(0, trade ? trade->GetPartnerName() : "");
    box->AddText(box->GetRequesterName());
    box->AddText(g_TextTable.GetText(419));
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_OK,
                       [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return Answer(b, true); });
    box->AddMsgHandler(VORN3B::MSGBOX_MSG_CANCEL,
                       [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return Answer(b, false); });
    return true;
}
