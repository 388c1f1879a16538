// The lucky-coin registration window (interface 61): the register button, the account's registered
// count and the coin drawn large over the texts.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/windows/npcs/npc_window_frame.h"

struct ITEM;

constexpr int ITEM_TYPE_LUCKY_COIN = 7268;  // group 14 index 100

class CNewUIRegistrationLuckyCoin : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int WIDTH = 190, HEIGHT = 429;

    ~CNewUIRegistrationLuckyCoin() override;
    int GetInterfaceId() const override { return 61; }
    float GetLayerDepth() override { return 4.2f; }
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void OpeningProcess() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    // Locked and greyed from a click until the answer; with no answer, until the window opens again.
    void LockRegisterButton();
    void UnlockRegisterButton();
    bool IsRegisterButtonLocked() const { return m_RegisterButton.IsLocked(); }
    int GetCoinCount() const { return m_iCoinCount; }
    void SetCoinCount(int count) { m_iCoinCount = count; }
    const ITEM* GetDisplayCoin() const { return m_pDisplayCoin; }
    VORN3B::CNewUIButton& GetRegisterButton() { return m_RegisterButton; }

    // Set while the window draws its own coin, which then spins without the mouse over it.
    bool IsRenderingCoin() const { return m_byCoinRendering != 0; }
    void SetCoinRendering(bool on) { m_byCoinRendering = on ? 1 : 0; }

private:
    bool BtnProcess();
    void RenderTexts();
    void RenderCoin();

    VORN3B::CNewUIButton m_CloseButton;
    VORN3B::CNewUIButton m_RegisterButton;
    ITEM* m_pDisplayCoin = nullptr;
    int m_iCoinCount = 0;
    uint8_t m_byCoinRendering = 0;
    CNpcWindowImages m_Images;
};

// C1 BF [0B]: the registered count; C1 BF [0C]: register coins.
void SendRequestLuckyCoinCount();
void SendRequestRegistLuckyCoin();
