// The golden archer NPC's two windows, both in the plain-topped NPC frame with the NPC's name as title:
// the coupon window (interface 59), where a coupon number of up to 12 characters goes to the server,
// and the hand-in window (interface 60), which hands in one event item at a time. Both end the talk
// with C1 97 when they close.
#pragma once
#include <cstdint>

#include "ui/classic/text_input_box.h"
#include "ui/framework/new_ui_button.h"
#include "ui/framework/picture_window.h"

constexpr int ITEM_TYPE_GOLD_BOWMAN_EVENT_ITEM = 7189;  // level 0
constexpr int NPC_TYPE_GOLD_BOWMAN = 236;

// C1 9D: the coupon's 12 bytes in three groups of four, each group ended by a 0 byte; a shorter
// coupon is padded with 0 bytes.
void SendRequestGoldBowmanCoupon(const char* coupon);
// C1 95 00 [bag slot].
void SendRequestGoldBowmanHandIn(int bagSlot);

// What both windows share: the frame, the close mark, the exit button, the mouse-state reset on a
// right press, Esc, and the close request.
class CGoldBowmanFrameWindow : public VORN3B::CNewUIPictureWindow {
public:
    static constexpr int WIDTH = 190, HEIGHT = 429;

    CGoldBowmanFrameWindow();
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    float GetLayerDepth() override { return 3.4f; }
    bool UpdateKeyEvent() override;

    VORN3B::CNewUIButton& GetActionButton() { return m_ActionButton; }
    VORN3B::CNewUIButton& GetCloseButton() { return m_CloseButton; }

protected:
    // The close mark pressed or the exit button clicked hides the window; true when it did.
    bool UpdateCloseButtons();
    // A right press inside the window this tick clears the left button's states; true when it did.
    bool TakeRightPress();
    // The frame and the NPC's name; blending stays on.
    void RenderFrameAndTitle() const;
    void RenderButtons();

    VORN3B::CNewUIButton m_ActionButton;

private:
    VORN3B::CNewUIButton m_CloseButton;
};

class CNewUIGoldBowmanWindow : public CGoldBowmanFrameWindow {
public:
    CNewUIGoldBowmanWindow();
    ~CNewUIGoldBowmanWindow() override { Release(); }
    int GetInterfaceId() const override { return 59; }
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    void Release() override;
    // State 3 hides the box, any other shows it; 0 also gives it the keyboard. It comes back empty.
    void SetInputBoxState(int state);
    void OpeningProcess() override;
    bool ClosingProcess() override;
    // Keeps the window's focus window on the box while it holds the keyboard.
    bool Update() override;
    bool UpdateMouseEvent() override;
    bool Render() override;

    CUITextInputBox* GetCouponBox() const { return m_pCouponBox; }

private:
    CUITextInputBox* m_pCouponBox = nullptr;
};

class CNewUIGoldBowmanLena : public CGoldBowmanFrameWindow {
public:
    int GetInterfaceId() const override { return 60; }
    bool Create(VORN3B::CNewUIManager* manager, int x, int y);
    bool ClosingProcess() override;
    bool UpdateMouseEvent() override;
    bool Render() override;

private:
    void RenderItems() const;
};
