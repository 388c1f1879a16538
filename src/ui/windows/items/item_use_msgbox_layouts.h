// The boxes that ask before an item of the bag is used: charms, fruits, the invitation, the horn's
// repair by a jewel, and the fruit question with its two ways of use.
#pragma once
#include <cstdint>

#include "data/items/item_record.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/item_msgbox.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/new_ui_3d_render.h"

namespace VORN3B {

constexpr int MSGBOX_MSG_FRUIT_OPTION0 = 3845;
constexpr int MSGBOX_MSG_FRUIT_OPTION1 = 3846;

// The fruit question: the fruit's model, its kind, and the first way, the second way or Cancel.
class CUseFruitCheckMsgBox : public CNewUIMessageBoxBase, public INewUI3DRenderObj {
public:
    CUseFruitCheckMsgBox();
    ~CUseFruitCheckMsgBox() override;
    // False without a standby item (then no texts and no item).
    bool Create(float depth = 3.0f);
    using CNewUIMessageBoxBase::Create;
    void Release() override;
    void AddText(const char* text, uint32_t colour, bool bold);
    bool Update() override;
    bool Render() override;
    void Render3D() override;
    bool IsVisible() override { return true; }

    const std::vector<MsgBoxTextLine*>& GetLines() const { return m_Body.lines; }
    CNewUIMessageBoxButton& GetButton(int k) { return m_Buttons[k]; }
    const ITEM& GetItem() const { return m_Item; }

private:
    ITEM m_Item;
    MsgBoxBody m_Body;  // its lines only: the three buttons are the box's own
    CNewUIMessageBoxButton m_Buttons[3];
    CNewUI3DRenderMng* m_pRenderMng = nullptr;
};

class CUseFruitCheckMsgBoxLayout : public TMsgBoxLayout<CUseFruitCheckMsgBox> {
public:
    bool SetLayout() override;
};

#define VASK_ITEM_USE_LAYOUT(Name, Box)          \
    class Name : public TMsgBoxLayout<Box> {     \
    public:                                      \
        bool SetLayout() override;               \
    };
VASK_ITEM_USE_LAYOUT(CUseReviveCharmMsgBoxLayout, CNewUICommonMessageBox)
VASK_ITEM_USE_LAYOUT(CUsePortalCharmMsgBoxLayout, CNewUICommonMessageBox)
VASK_ITEM_USE_LAYOUT(CReturnPortalCharmMsgBoxLayout, CNewUICommonMessageBox)
VASK_ITEM_USE_LAYOUT(CUseSantaInvitationMsgBoxLayout, CNewUICommonMessageBox)
VASK_ITEM_USE_LAYOUT(CUseFruitMsgBoxLayout, CNewUI3DItemCommonMsgBox)
VASK_ITEM_USE_LAYOUT(CUsePartChargeFruitMsgBoxLayout, CNewUI3DItemCommonMsgBox)
VASK_ITEM_USE_LAYOUT(CFenrirRepairMsgBoxLayout, CFenrirRepairMsgBox)
#undef VASK_ITEM_USE_LAYOUT

// The fruit's kind text by the level bits of a statistic fruit; empty for other levels and types.
const char* GetFruitKindText(const ITEM& item);

}  // namespace VORN3B
