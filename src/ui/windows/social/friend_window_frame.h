// The friend window frame (interface 1): it carries the friend system's host and hands it the
// framework's passes.
#pragma once
#include "ui/classic/new_ui_friend_window.h"
#include "ui/framework/new_ui_empty_window.h"

class CNewUIFriendWindowFrame : public VORN3B::CNewUIEmptyWindow {
public:
    ~CNewUIFriendWindowFrame() override { Release(); }
    bool Create(VORN3B::CNewUIManager* manager);
    void Release() override;
    int GetInterfaceId() const override { return 1; }
    float GetLayerDepth() override { return 6.0f; }
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool Update() override;
    bool UpdateKeyEvent() override;
    VORN3B::CNewUIFriendWindow& GetHost() { return m_Host; }

private:
    VORN3B::CNewUIFriendWindow m_Host;
};
