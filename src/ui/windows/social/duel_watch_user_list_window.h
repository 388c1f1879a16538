// The duel spectator list (interface 65): one boxed row per spectator, stacked up from its origin.
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

class CNewUIDuelWatchUserListWindow : public VORN3B::CNewUIEmptyWindow {
public:
    static constexpr int ROW_WIDTH = 57, ROW_HEIGHT = 17, ROW_STEP = 18;

    ~CNewUIDuelWatchUserListWindow() override;
    int GetInterfaceId() const override { return 65; }
    float GetLayerDepth() override { return 5.0f; }
    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    bool Render() override;
    bool UpdateMouseEvent() override;

private:
    VORN3B::CWindowImageSet m_Images;
};
