// The siege catapult window (least form: the aim point the game camera follows).
#include "ui/windows/catapult_window.h"

#include "data/object_records.h"

CNewUICatapultWindow* CNewUICatapultWindow::GetInstance() {
    static CNewUICatapultWindow s_window;
    return &s_window;
}

void CNewUICatapultWindow::GetAimPoint(float out[3]) const {
    const bool set = m_vAimPoint[0] != 0.0f || m_vAimPoint[1] != 0.0f || m_vAimPoint[2] != 0.0f;
    const float* from = set ? m_vAimPoint : g_pHero->Object.Position;
    for (int i = 0; i < 3; ++i) out[i] = from[i];
}
