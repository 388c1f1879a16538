// The zoz avuz (interface 51; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

// Shared with the altar contract box: 1 the player declined a contract, 2 a contract was requested;
// the panel sets it back to 0 when it shows the answer.
extern int g_ZozAvuzAnswerState;

class CNewUIZozAvuz : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 51; }
    float GetLayerDepth() override { return 1.4f; }
};
