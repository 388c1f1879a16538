// The siege catapult window (least form: the aim point the game camera follows).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUICatapultWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 26; }
    float GetLayerDepth() override { return 5.0f; }
    static CNewUICatapultWindow* GetInstance();
    // The stored aim point when one is set, otherwise the hero's position.
    void GetAimPoint(float out[3]) const;

    float m_vAimPoint[3] = {0.0f, 0.0f, 0.0f};
};
