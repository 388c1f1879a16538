// The duel score board (interface 50): both duellists' names and scores while the hero duels.
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIDuelWindow : public VORN3B::CNewUIEmptyWindow {
public:
    ~CNewUIDuelWindow() override;
    int GetInterfaceId() const override { return 50; }
    float GetLayerDepth() override { return 1.1f; }
    bool Create(VORN3B::CNewUIManager* manager, int x = 0, int y = 0);
    void Release() override;
    // The board never takes the mouse or the keys.
    bool Render() override;

private:
    void RenderContents();
    bool m_bImagesLoaded = false;
};
