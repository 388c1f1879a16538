// The window menu (interface 34): the small menu above the bottom frame that opens the system menu,
// help, guild, move, mini-map and Sworn ranking windows.
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

class CNewUIWindowMenu : public VORN3B::CNewUIEmptyWindow {
public:
    ~CNewUIWindowMenu() override { Release(); }
    int GetInterfaceId() const override { return 34; }
    float GetLayerDepth() override { return 10.4f; }
    float GetKeyEventOrder() override { return 10.0f; }
    // The menu always stands at one place above the bottom frame.
    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void OpeningProcess() override { m_iHoveredRow = -1; }
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;
    int GetHoveredRow() const { return m_iHoveredRow; }

private:
    void RunRow(int row);
    int m_iHoveredRow = -1;
    VORN3B::CWindowImageSet m_Images;
};
