// The hero's own personal-shop window (least form: the shop title and its entry's size).
#pragma once
#include "ui/framework/new_ui_empty_window.h"
#include <string>

#include "ui/classic/text_input_box.h"

class CNewUIMyShopInventory : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 14; }
    float GetLayerDepth() override { return 3.2f; }
    CNewUIMyShopInventory() { m_TitleBox.Init(nullptr, 200, 14, 25, 0); }
    // The title entry back at 200 x 14 after a change of resolution.
    void ResetTitleBoxSize() { m_TitleBox.SetSize(200, 14); }
    CUITextInputBox& GetTitleBox() { return m_TitleBox; }
    const std::string& GetTitle() const { return m_Title; }
    void ClearTitle() { m_Title.clear(); }

    std::string m_Title;  // what the title entry holds; the entry comes with the window

private:
    CUITextInputBox m_TitleBox;
};

CNewUIMyShopInventory* GetNewUIMyShopInventory();
