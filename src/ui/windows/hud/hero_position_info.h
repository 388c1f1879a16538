// The hero position window (interface 48): the world's name and the hero's tile, the server's clock,
// the ping it asks for once a second, and the auto-play helper's four buttons.
#pragma once
#include <cstdint>
#include <string>

#include "ui/framework/msgbox_layout.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

class CNewUIHeroPositionInfo : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 48; }
    float GetLayerDepth() override { return 4.3f; }
    // Registers shown at (x, y) with its pictures and buttons.
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    bool Render() override;
    // Copies the hero's tile and sends C1 0x71 when a second has passed since the last one.
    bool Update() override;
    // The buttons; the strip takes the mouse.
    bool UpdateMouseEvent() override;
    // The server's ping answer: milliseconds since the last request.
    void OnPingAnswer();
    uint32_t GetPingTime() const { return m_dwPingTime; }
    // The ping shown: while a request is unanswered, the time waited since the first unanswered one
    // once it passes the last measured ping, so a silent server shows it.
    uint32_t GetShownPingTime() const;
    // The strip's location line: the world's name, in world 4 its zone, and the hero's tile.
    std::string LocationText() const;
    // The ping line, the time capped at 999.
    std::string PingText() const;

private:
    // True when a button took the click.
    bool BtnProcess();

    int m_iTextWidth = 112;
    int m_iHeroTileX = 0;
    int m_iHeroTileY = 0;
    VORN3B::CNewUIButton m_SetupButton;
    VORN3B::CNewUIButton m_StartButton;
    VORN3B::CNewUIButton m_StopButton;
    VORN3B::CNewUIButton m_OfflineButton;
    uint32_t m_dwLastPingTick = 0;
    uint32_t m_dwPingTime = 0;
    bool m_bPingSent = false;
    bool m_bPingUnanswered = false;
    uint32_t m_dwUnansweredSince = 0;
    VORN3B::CWindowImageSet m_Images;
};

// The window the window system made, null while there is none.
CNewUIHeroPositionInfo* GetNewUIHeroPositionInfo();

namespace VORN3B {
// The offline helper's confirmation: OK sends C1 BF 52, Cancel closes.
class COfflineHelperMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
};
}  // namespace VORN3B
