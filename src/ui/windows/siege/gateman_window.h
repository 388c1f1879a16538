// The gateman window (interface 24): a paying visitor sees the fee and enters while the gate is open
// and he can pay, a free visitor enters, and the gate's owner opens or closes the gate and sets the fee.
#pragma once
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/windows/npcs/npc_window_frame.h"

class CNewUIGatemanWindow : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int WIDTH = 190, HEIGHT = 429;

    ~CNewUIGatemanWindow() override;
    int GetInterfaceId() const override { return 24; }
    float GetLayerDepth() override { return 5.0f; }
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    VORN3B::CNewUIButton& GetEnterButton() { return m_EnterButton; }
    VORN3B::CNewUIButton& GetApplyButton() { return m_ApplyButton; }
    VORN3B::CNewUIButton& GetFeeUpButton() { return m_FeeUpButton; }
    VORN3B::CNewUIButton& GetFeeDownButton() { return m_FeeDownButton; }

private:
    bool BtnProcess();
    void UpdatePaidMode();
    void UpdateFreeMode();
    void UpdateOwnerMode();
    void RenderPaidMode();
    void RenderFreeMode();
    void RenderOwnerMode();
    // The enter button placed at its page's height, then drawn.
    void RenderEnterButton(int dy);
    void Enter();

    VORN3B::CNewUIButton m_CloseButton;
    VORN3B::CNewUIButton m_EnterButton;
    VORN3B::CNewUIButton m_ApplyButton;
    VORN3B::CNewUIButton m_FeeUpButton;
    VORN3B::CNewUIButton m_FeeDownButton;
    CNpcWindowImages m_Images;
};
