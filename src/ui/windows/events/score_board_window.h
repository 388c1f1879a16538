// The two-line score board's frame that the duel and the guild-war boards share: the 131 x 70 field
// picture under the board's own lines; it never takes the mouse or the keys.
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/window_image_set.h"

class CNewUIScoreBoardWindow : public VORN3B::CNewUIEmptyWindow {
public:
    ~CNewUIScoreBoardWindow() override;
    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    void Release() override;
    bool Render() override;

protected:
    virtual void RenderContents() = 0;

private:
    VORN3B::CWindowImageSet m_Images;
};
