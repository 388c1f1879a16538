// The trade (interface 7; least form: registered under its id and layer, it draws no grids yet): the
// partner of the trade, the request box and the server's answers that open and end it.
#pragma once
#include <cstdint>

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/new_ui_empty_window.h"

// C1 0x37 [accept]: the hero's answer to another player's trade request.
void SendRequestTradeAnswer(bool accept);

class CNewUITrade : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 7; }
    float GetLayerDepth() override { return 2.1f; }
    bool ClosingProcess() override;

    // Another player asks to trade: refused at once while a mix, warehouse or shop window is open,
    // else his name is kept and the request box opens.
    void OnTradeRequest(const char* name);
    // The answer to a trade request: 1 opens the window for that partner, 0 and 2 are refusals.
    void ProcessTradeResult(int result, const char* name, int level, uint32_t guildKey);
    // The trade ended with that result.
    void ProcessTradeEnd(int result);
    void SetPartnerZen(uint32_t zen) { m_dwPartnerZen = zen; }
    void SetPartnerAccept(int state) { m_iPartnerAccept = state; }

    const char* GetPartnerName() const { return m_szPartnerName; }
    int GetPartnerLevel() const { return m_iPartnerLevel; }
    uint32_t GetPartnerGuildKey() const { return m_dwPartnerGuildKey; }
    uint32_t GetPartnerZen() const { return m_dwPartnerZen; }
    int GetPartnerAccept() const { return m_iPartnerAccept; }

private:
    void SetPartnerName(const char* name);

    char m_szPartnerName[11] = {};
    int m_iPartnerLevel = 0;
    uint32_t m_dwPartnerGuildKey = 0;
    uint32_t m_dwPartnerZen = 0;
    int m_iPartnerAccept = 0;
};

// The trade of the window system, or null before the game-scene windows are made.
CNewUITrade* GetNewUITrade();

// The requester's name and text 419 over OK and Cancel; the answer goes back as C1 37.
class CTradeMsgBoxLayout : public VORN3B::TMsgBoxLayout<VORN3B::CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};
