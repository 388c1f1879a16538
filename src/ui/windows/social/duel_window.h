// The duel score board (interface 50): both duellists' names and scores while the hero duels.
#pragma once
#include "ui/windows/events/score_board_window.h"

class CNewUIDuelWindow : public CNewUIScoreBoardWindow {
public:
    int GetInterfaceId() const override { return 50; }
    float GetLayerDepth() override { return 1.1f; }

protected:
    void RenderContents() override;
};
