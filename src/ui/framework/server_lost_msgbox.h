// The server-lost message box: text 402 and one button that ends the program.
#pragma once

#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_layout.h"

constexpr int SERVER_LOST_TEXT = 402;
constexpr int SERVER_LOST_BUTTON_SOUND = 25;

class CServerLostMsgBoxLayout : public VORN3B::TMsgBoxLayout<VORN3B::CNewUICommonMessageBox> {
public:
    bool SetLayout() override;
    // Builds the box in the box manager; where no manager takes it (no game windows yet), the
    // platform's box says it and its button is pressed at once.
    bool Build();
    // The button: the main window gets its destroy message and the box closes with its sound.
    static int Ok(VORN3B::CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);

private:
    static void EndRun();
};
