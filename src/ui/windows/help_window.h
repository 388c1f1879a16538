// The help window (interface 36; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIHelpWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 36; }
    float GetLayerDepth() override { return 8.3f; }
    float GetKeyEventOrder() override { return 10.0f; }
    // STAND-IN (help window): the page number only; the pages' pictures come with the window.
    void NextPage() { ++m_iPage; }
    int GetPage() const { return m_iPage; }

private:
    int m_iPage = 0;
};
