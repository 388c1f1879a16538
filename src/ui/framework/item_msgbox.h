// The item-model message box: the common box's panel with the 3D model of the item it asks about drawn
// at its left, in the 3D camera of the message boxes' layer.
#pragma once
#include <cstdint>
#include <vector>

#include "data/items/item_record.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/new_ui_3d_render.h"

namespace VORN3B {

constexpr int MSGBOX_ITEM_HEIGHT = 132;

class CNewUI3DRenderMng;

class CNewUI3DItemCommonMsgBox : public CNewUIMessageBoxBase, public INewUI3DRenderObj {
public:
    CNewUI3DItemCommonMsgBox();
    ~CNewUI3DItemCommonMsgBox() override;

    // At (205, 100), 230 x 132, with the common box's buttons and default handlers; the model joins
    // the window owner's 3D render manager at depth 10.9 when there is one.
    bool Create(int kind, float depth = 3.0f);
    void Release() override;
    // Wraps at 120 pixels, beside the model; the box grows 15 pixels a line beyond three.
    void AddText(const char* text, uint32_t colour = 0xFFFFFFFFu, bool bold = false);
    // A copy of the record; nothing for null.
    void SetItem(const ITEM* item);
    const ITEM& GetItem() const { return m_Item; }
    void SetParam(int value) { m_iParam = value; }
    int GetParam() const { return m_iParam; }
    int GetKind() const { return m_Body.kind; }

    bool Update() override;
    bool Render() override;
    void Render3D() override;
    // Registered from Create on, the model is drawn even while the box waits behind an older one.
    bool IsVisible() override { return true; }

    const std::vector<MsgBoxTextLine*>& GetLines() const { return m_Body.lines; }
    CNewUIMessageBoxButton& GetOkButton() { return m_Body.ok; }
    CNewUIMessageBoxButton& GetCancelButton() { return m_Body.cancel; }

    static int OkCancelHitTest(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);
    static int CloseWithSound(CNewUIMessageBoxBase* box, const korrim::xstreambuf& param);

    using CNewUIMessageBoxBase::Create;

private:
    void ReleaseItemBox();
    ITEM m_Item;
    int m_iParam = 0;
    MsgBoxBody m_Body;
    // The manager the model joined, left again on release.
    CNewUI3DRenderMng* m_pRenderMng = nullptr;
};

}  // namespace VORN3B

// The option byte every item-use request carries; the fruit question's two buttons set it.
extern uint8_t g_byUseItemOption;
