// The siege catapult window (least form: the aim point the game camera follows).
#pragma once

class CNewUICatapultWindow {
public:
    static CNewUICatapultWindow* GetInstance();
    // The stored aim point when one is set, otherwise the hero's position.
    void GetAimPoint(float out[3]) const;

    float m_vAimPoint[3] = {0.0f, 0.0f, 0.0f};
};
