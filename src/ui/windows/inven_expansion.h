// The inven expansion (interface 84; least form: registered under its id and layer, it keeps the opened page count and draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIInvenExpansion : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 84; }
    float GetLayerDepth() override { return 4.2f; }
    // The number of opened expansion pages; the server's byte is held to the four pages there are.
    void SetExpansionCount(int count) { m_iExpansionCount = count < 0 ? 0 : count > 4 ? 4 : count; }
    int GetExpansionCount() const { return m_iExpansionCount; }

private:
    int m_iExpansionCount = 0;
};
