// The box that a resolution larger than the screen opens: keep the new size, or go back.
#pragma once

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"

constexpr int CHANGE_RESOLUTION_BUTTON_SOUND = 25;
constexpr float CHANGE_RESOLUTION_BOX_DEPTH = 11.0f;

class CChangeResolutionMsgBoxLayout : public VORN3B::TMsgBoxLayout<VORN3B::CNewUICommonMessageBox> {
public:
    // OK and Cancel under the two lines; OK keeps the size, Cancel goes back.
    bool SetLayout() override;
    // Builds the box in the box manager; where no manager takes it, the platform's box asks and its
    // answer's handler runs at once.
    bool Build();
    // OK: the new resolution stays.
    static void OnOk();
    // Cancel: the resolution before the change is chosen again.
    static void OnCancel();

private:
    static int Cancel(VORN3B::CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
};
