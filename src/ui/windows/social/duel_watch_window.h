// The duel channel window (interface 63): the four duel channels and a watch button for each open one.
#pragma once
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/windows/npcs/npc_window_frame.h"

// C1 AA 07 [channel 0-3], sent encrypted.
void SendRequestDuelWatch(int channel);

class CNewUIDuelWatchWindow : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int CHANNELS = 4;
    static constexpr int WIDTH = 190, HEIGHT = 429;

    ~CNewUIDuelWatchWindow() override;
    int GetInterfaceId() const override { return 63; }
    float GetLayerDepth() override { return 5.0f; }
    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    bool ClosingProcess() override;
    bool Render() override;
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;

    bool IsChannelShown(int channel) const { return m_iChannelShown[channel] != 0; }
    VORN3B::CNewUIButton& GetWatchButton(int channel) { return m_WatchButtons[channel]; }

private:
    bool BtnProcess();

    VORN3B::CNewUIButton m_WatchButtons[CHANNELS];
    int m_iChannelShown[CHANNELS] = {};
    CNpcWindowImages m_Images;
};
