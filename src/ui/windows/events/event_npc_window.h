// The entry window of an event NPC: the 190 x 429 frame, an enter and a close button of the very small
// empty picture, the entry item's model, and the close mark, the close button and Esc that hide it.
#pragma once

#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

class CEventNpcWindow : public VORN3B::CNewUIEmptyWindow, public VORN3B::INewUI3DRenderObj {
public:
    static constexpr int WIDTH = 190, HEIGHT = 429;

    ~CEventNpcWindow() override;
    // False for a missing manager or before the item manager exists.
    bool Create(VORN3B::CNewUIManager* manager, VORN3B::CNewUI3DRenderMng* renderMng, int x, int y);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    void SetPos(int x, int y) override;
    bool UpdateMouseEvent() override;
    bool UpdateKeyEvent() override;
    // The entry item, level 0 and without options, in its rectangle below the title.
    void Render3D() override;
    bool IsVisible() override { return CNewUIObj::IsVisible(); }

    VORN3B::CNewUIButton& GetEnterButton() { return m_EnterButton; }
    VORN3B::CNewUIButton& GetCloseButton() { return m_CloseButton; }

protected:
    struct Layout {
        int closeButtonTop;
        int modelTop;
        int modelType;
    };
    explicit CEventNpcWindow(const Layout& layout) : m_Layout(layout) {}
    // The enter button was clicked (a locked one never is).
    virtual void OnEnter() = 0;
    // Blending on, white, and the five frame pictures.
    void RenderFrame() const;

private:
    Layout m_Layout;
    VORN3B::CWindowImageSet m_Images;
    VORN3B::CWindowModelPlace m_ModelPlace;
    VORN3B::CNewUIButton m_EnterButton;
    VORN3B::CNewUIButton m_CloseButton;
};
