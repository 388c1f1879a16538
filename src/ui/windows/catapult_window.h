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
    // The point of the hero's own flying stone, which the camera follows while it is set.
    void SetCameraTarget(float x, float y, float z) { m_vAimPoint[0] = x, m_vAimPoint[1] = y, m_vAimPoint[2] = z; }

    float m_vAimPoint[3] = {0.0f, 0.0f, 0.0f};
};
