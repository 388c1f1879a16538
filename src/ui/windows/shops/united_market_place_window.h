// The united market place window (interface 76): its explanation and the button that asks the server to
// move the hero to or from the market place.
#pragma once
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"
#include "ui/windows/window_frame.h"

class CNewUIUnitedMarketPlaceWindow : public VORN3B::CNewUIEmptyWindow, public VORN3B::INewUI3DRenderObj {
public:
    ~CNewUIUnitedMarketPlaceWindow() override { Release(); }
    int GetInterfaceId() const override { return 76; }
    float GetLayerDepth() override { return 5.0f; }
    bool Create(VORN3B::CNewUIManager* manager, VORN3B::CNewUI3DRenderMng* renderMng, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    // It holds a place among the item windows' models but draws none of its own.
    void Render3D() override {}
    bool IsVisible() override { return CNewUIObj::IsVisible(); }
    void OpeningProcess() override {
        m_bRequestSent = 0;
        m_BtnMove.Unlock();
    }
    bool Render() override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;
    bool IsRequestSent() const { return m_bRequestSent != 0; }

private:
    // True when a button acted (the mouse is used).
    bool UpdateButtons();

    VORN3B::CNewUIButton m_BtnMove;
    VORN3B::CNewUIButton m_BtnExit;
    int m_bRequestSent = 0;
    CWindowFrameImages m_Frame;
    VORN3B::CWindowImageSet m_Images;
    VORN3B::CWindowModelPlace m_ModelPlace;
};
