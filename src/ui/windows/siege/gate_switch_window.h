// The gate switch window (interface 25): the lever's gate drawn open or closed, and the one lever
// button that asks for the opposite.
#pragma once
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/windows/npcs/npc_window_frame.h"

class CNewUIGateSwitchWindow : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int WIDTH = 190, HEIGHT = 429;

    ~CNewUIGateSwitchWindow() override;
    int GetInterfaceId() const override { return 25; }
    float GetLayerDepth() override { return 5.0f; }
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    VORN3B::CNewUIButton& GetLeverButton() { return m_LeverButton; }

private:
    bool BtnProcess();

    VORN3B::CNewUIButton m_ExitButton;
    VORN3B::CNewUIButton m_LeverButton;
    CNpcWindowImages m_Images;
};
