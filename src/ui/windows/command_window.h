// The command window (interface 10; least form: registered under its id and layer, it draws nothing
// and keeps the cursor state that the cursor shows).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUICommandWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 10; }
    float GetLayerDepth() override { return 4.6f; }
    // 0 plain, 1 after a press, 9 a chosen command waits for its target.
    int GetCursorState() const { return m_iCursorState; }

    int m_iCursorState = 0;
};
