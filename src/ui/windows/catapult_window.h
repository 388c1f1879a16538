// The siege catapult window (least form: the catapult it serves, its shots and hits, and the aim point
// the game camera follows; no buttons or drawing yet).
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

    // The catapult the state message opened the window for: its key and kind (1 or 2).
    void SetCatapultState(int key, int kind) { m_iCatapultKey = key, m_iCatapultKind = kind; }
    int GetCatapultKey() const { return m_iCatapultKey; }
    int GetCatapultKind() const { return m_iCatapultKind; }
    // The catapult of the key fires a stone of the kind towards the tile; a result of 1 is the hero's
    // own shot, which the camera follows and which reports its landing.
    void DoFireCatapult(int key, int result, int kind, int targetX, int targetY);
    // A stone of the kind lands on the tile, thrown from the kind's fixed place.
    void DoCatapultHit(int kind, int targetX, int targetY);

    float m_vAimPoint[3] = {0.0f, 0.0f, 0.0f};

private:
    int m_iCatapultKind = 0;
    int m_iCatapultKey = 0;
};
