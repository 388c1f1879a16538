// The siege warfare (interface 53; least form: registered under its id and layer, it draws nothing and keeps
// only whether the soldier marks were built).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUISiegeWarfare : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 53; }
    float GetLayerDepth() override { return 1.6f; }
    // A hero that fights in the siege (mark kind 6, 7, 8 or 12) gets the soldier marks built; the
    // marks themselves come with the siege panels.
    void RebuildSoldierMarks();
    bool AreSoldierMarksBuilt() const { return m_bSoldierMarksBuilt; }
    // STAND-IN (siege battle frames): the siege message only marks the battle running or over.
    void StartSiege() { m_bSiegeRunning = true; }
    void EndSiege() { m_bSiegeRunning = false; }
    bool IsSiegeRunning() const { return m_bSiegeRunning; }

private:
    bool m_bSoldierMarksBuilt = false;
    bool m_bSiegeRunning = false;
};
