// The slide window (interface 47) with its two text tickers.
#pragma once
#include "ui/framework/new_ui_empty_window.h"

#include "ui/classic/slide_help.h"

class CNewUISlideWindow : public VORN3B::CNewUIEmptyWindow {
public:
    // Makes the tickers and loads the hints; a missing hint file ends the client.
    CNewUISlideWindow();
    int GetInterfaceId() const override { return 47; }
    float GetLayerDepth() override { return 1.91f; }
    virtual ~CNewUISlideWindow() = default;
    bool Render() override;
    bool Update() override;
    // The step of window timer 1003.
    void OnSlideHelpTimer() { m_SlideHelpMgr.OnTimer(); }
    CSlideHelpMgr& GetSlideHelpMgr() { return m_SlideHelpMgr; }

private:
    CSlideHelpMgr m_SlideHelpMgr;
};
