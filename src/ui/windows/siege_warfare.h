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

private:
    bool m_bSoldierMarksBuilt = false;
};
