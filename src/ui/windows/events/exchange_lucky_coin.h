// The lucky-coin exchange window (interface 62): three buttons that exchange 10, 20 or 30 coins.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/windows/npcs/npc_window_frame.h"

class CNewUIExchangeLuckyCoin : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int WIDTH = 190, HEIGHT = 429;
    static constexpr int EXCHANGE_BUTTONS = 3;

    ~CNewUIExchangeLuckyCoin() override;
    int GetInterfaceId() const override { return 62; }
    float GetLayerDepth() override { return 4.2f; }
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    void OpeningProcess() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    // Locked and greyed from a click until the answer; with no answer, until the window opens again.
    void LockExchangeButtons();
    void UnlockExchangeButtons();
    VORN3B::CNewUIButton& GetExchangeButton(int i) { return m_ExchangeButtons[i]; }

private:
    bool BtnProcess();

    VORN3B::CNewUIButton m_ExchangeButtons[EXCHANGE_BUTTONS];
    VORN3B::CNewUIButton m_CloseButton;
    int m_iTextX = 0, m_iTextY = 0;
    int m_iButtonX = 0, m_iButtonY = 0;
    CNpcWindowImages m_Images;
};

// C1 BF [0D] and the coins to exchange, 32 bits low byte first.
void SendRequestExchangeLuckyCoin(uint32_t coins);
