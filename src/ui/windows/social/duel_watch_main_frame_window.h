// The duel spectator frame (interface 64): across the bottom while the hero watches a duel, the two
// duellists' names, score marks and animated life and shield gauges, and the leave button.
#pragma once
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

// C1 AA 09 [channel], sent encrypted.
void SendRequestDuelWatchLeave(int channel);

class CNewUIDuelWatchMainFrameWindow : public VORN3B::CNewUIEmptyWindow, public VORN3B::INewUI3DRenderObj {
public:
    // The gauges in their drawing order.
    enum Gauge { HP_0, HP_1, SD_0, SD_1, GAUGES };

    ~CNewUIDuelWatchMainFrameWindow() override;
    int GetInterfaceId() const override { return 64; }
    float GetLayerDepth() override { return 5.0f; }
    bool Create(VORN3B::CNewUIManager* manager, VORN3B::CNewUI3DRenderMng* renderMng);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void OpeningProcess() override { m_bGaugeReady = false; }
    bool ClosingProcess() override {
        m_bGaugeReady = false;
        return true;
    }
    bool Render() override;
    bool UpdateMouseEvent() override;
    void Render3D() override {}
    bool IsVisible() override { return CNewUIObj::IsVisible(); }

    float GetDisplayedValue(int gauge) const { return m_fDisplayed[gauge]; }

private:
    bool BtnProcess();
    // One frame of the gauges' animation, then their bars.
    void RenderGauges();
    void RenderGauge(int gauge, bool trailing, float value);

    VORN3B::CNewUI3DRenderMng* m_pRenderMng = nullptr;
    VORN3B::CNewUIButton m_LeaveButton;
    bool m_bGaugeReady = false;
    float m_fDisplayed[GAUGES] = {};
    float m_fLastKnown[GAUGES] = {};
    float m_fStart[GAUGES] = {};
    VORN3B::CWindowImageSet m_Images;
};
