// The item-use confirmation boxes and the fruit question.
#include "ui/windows/items/item_use_msgbox_layouts.h"

#include <cstdio>
#include <cstring>

#include "core/render_state.h"
#include "data/items/item_record.h"
#include "data/portal_positions.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/item_use.h"
#include "ui/windows/items/my_inventory.h"

namespace VORN3B {

namespace {
// Asks before a bag item is used and sends the use once the player agrees. A SetLayout fills the
// box its holder supplies and returns false when that box, its creation or a needed standby item
// is missing. Most OK handlers end in UseStandbyItem and then close the box; the plain fruit goes
// through a second box first, whose buttons pass the way of use in g_byUseItemOption. The item is
// not handed from one box to the next: each step looks up the bag's standby item again, so it has
// to stay set until the use.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kYellow = 0xFF00FFFFu;
constexpr int kFruitBoxHeight = 132;
constexpr int kModelColumn = 60;

const ITEM* StandbyItem() {
    const CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    return bag ? bag->GetStandbyItem() : nullptr;
}
// The use comes before the close, and the close's result is what the handler answers to the
// message dispatcher.
int UseAndClose(CNewUIMessageBoxBase* box) {
    UseStandbyItem();
    return CloseMsgBoxWithSound(box);
}
// A common OK-and-Cancel box of one white line whose OK uses the standby item.
bool StandbyQuestion(CNewUICommonMessageBox* box, int text, MsgBoxCallback ok) {
    // A missing box or a failed creation returns before any text or handler is added. Only OK gets
    // a handler here.
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    box->AddText(Text(text), kWhite, false);
    box->AddMsgHandler(MSGBOX_MSG_OK, ok);
    return true;
}
// UseStandbyItem takes no option argument, so the choice travels in g_byUseItemOption and has to
// be set before the call.
int FruitOption(CNewUIMessageBoxBase* box, uint8_t option) {
    g_byUseItemOption = option;
    UseStandbyItem();
    // The choice is for this fruit: later uses of any item go out with the first way again.
    g_byUseItemOption = 0;
    return CloseMsgBoxWithSound(box);
}
}  // namespace

// The text numbers do not rise with the level: level 0 gives 168 and level 3 gives 166. The fruits
// from type 6710 on carry their kind in the type instead and have their own table in
// CUsePartChargeFruitMsgBoxLayout.
const char* GetFruitKindText(const ITEM& item) {
    if (item.type != 6671) return "";
    switch (ItemLevelOf(&item)) {
    case 0: return Text(168);
    case 1: return Text(169);
    case 2: return Text(167);
    case 3: return Text(166);
    case 4: return Text(1900);
    default: return "";
    }
}

// Zeroes the copy so that Render3D has defined values even when Create found no item. The memset
// requires ITEM to stay a plain structure without constructors or owning members.
CUseFruitCheckMsgBox::CUseFruitCheckMsgBox() { std::memset(&m_Item, 0, sizeof m_Item); }

// Runs this class's Release, so the 3D manager does not keep a pointer to a destroyed box.
CUseFruitCheckMsgBox::~CUseFruitCheckMsgBox() { Release(); }

bool CUseFruitCheckMsgBox::Create(float depth) {
    AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        auto* box = dynamic_cast<CUseFruitCheckMsgBox*>(b);
        if (!box) return MSGBOX_RESULT_NEXT;
        // Indexed like m_Buttons and the kTexts below: button 0 is the first way, 1 the second, 2
        // Cancel. All three lists have to change together.
        static const int kMessages[3] = {MSGBOX_MSG_FRUIT_OPTION0, MSGBOX_MSG_FRUIT_OPTION1, MSGBOX_MSG_CANCEL};
        for (int k = 0; k < 3; ++k)
            if (box->m_Buttons[k].IsMouseIn()) {
                CNewUIMessageBoxMng::GetInstance()->PostMsg(box, kMessages[k]);
                break;
            }
        // The click stops here even when it hit none of the buttons.
        return MSGBOX_RESULT_STOP;
    });
    AddMsgHandler(MSGBOX_MSG_FRUIT_OPTION0,
                  [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return FruitOption(b, 0); });
    AddMsgHandler(MSGBOX_MSG_FRUIT_OPTION1,
                  [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return FruitOption(b, 1); });
    AddMsgHandler(MSGBOX_MSG_CANCEL,
                  [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return CloseMsgBoxWithSound(b); });
    // The base box has to exist before the buttons are laid out, because they are placed from its
    // position and size.
    CNewUIMessageBoxBase::Create(MSGBOX_X, MSGBOX_Y, MSGBOX_WIDTH, kFruitBoxHeight, depth);
    const float third = static_cast<float>(GetWidth()) / 3.0f;
    static const int kTexts[3] = {1412, 1903, 229};
    for (int k = 0; k < 3; ++k) {
        // Centres a 64 wide button in its third of the box. With a width of 240 a third is 80, and
        // the buttons start 8, 88 and 168 from the left edge.
        m_Buttons[k].SetInfo(TEXTURE_MSGBOX_BUTTON_EMPTY_SMALL,
                             static_cast<float>(GetX()) + static_cast<float>(k) * third + third / 2 - 32,
                             static_cast<float>(GetY() + GetHeight() - 49), 64, 29, MSGBOX_BUTTON_KIND_MIDDLE);
        m_Buttons[k].SetText(Text(kTexts[k]));
    }
    if (CNewUI3DRenderMng* mng = CNewUISystem::GetInstance()->GetNewUI3DRenderMng()) {
        mng->Add3DRenderObj(this, UI3D_DEPTH_MSGBOX_AND_PICKED_ITEM);
        // Remembered only after registering, so Release knows whether there is something to remove
        // and from which manager.
        m_pRenderMng = mng;
    }
    // Fetched last: when this fails, the handlers, buttons and 3D registration already stand, and
    // Release undoes the registration.
    const ITEM* item = StandbyItem();
    if (!item) return false;
    // A copy for drawing only; the use itself goes by the bag's standby item, not by this one.
    m_Item = *item;
    char line[128];
    std::snprintf(line, sizeof line, "( %s%s )", GetFruitKindText(m_Item), Text(1901));
    AddText(line, kYellow, true);
    AddText(Text(1902), kYellow, true);
    return true;
}

void CUseFruitCheckMsgBox::Release() {
    if (m_pRenderMng) m_pRenderMng->Remove3DRenderObj(this);
    // Cleared so that a second Release, such as the destructor's, does not remove the object
    // again.
    m_pRenderMng = nullptr;
    m_Body.DeleteLines();
    CNewUIMessageBoxBase::Release();
}

void CUseFruitCheckMsgBox::AddText(const char* text, uint32_t colour, bool bold) {
    // The line belongs to m_Body from here on and is freed by DeleteLines in Release. A null text
    // is stored as an empty one.
    auto* line = new MsgBoxTextLine;
    line->text = text ? text : "";
    line->colour = colour;
    line->bold = bold;
    m_Body.lines.push_back(line);
}

bool CUseFruitCheckMsgBox::Update() {
    for (CNewUIMessageBoxButton& b : m_Buttons) b.UpdateMouseEvent();
    return true;
}

bool CUseFruitCheckMsgBox::Render() {
    RenderMsgBoxFrame(*this, 1);
    // The lines are placed around the middle of the space right of the model column: with a width
    // of 240 that is 60 + 90 = 150 from the left edge.
    m_Body.RenderLines(*this, GetX() + kModelColumn + (GetWidth() - kModelColumn) / 2);
    for (CNewUIMessageBoxButton& b : m_Buttons) b.Render();
    DisableAlphaBlend();
    return true;
}

void CUseFruitCheckMsgBox::Render3D() {
    RenderItemInSlot(static_cast<float>(GetX() + 30), static_cast<float>(GetY() + 30), 40, 40, m_Item.type,
                     m_Item.levelOption, m_Item.excellent, m_Item.setOption, true);
}

bool CUseFruitCheckMsgBoxLayout::SetLayout() {
    CUseFruitCheckMsgBox* box = GetMsgBox();
    return box && box->Create(3.0f);
}

bool CUseReviveCharmMsgBoxLayout::SetLayout() {
    return StandbyQuestion(GetMsgBox(), 2607,
                           [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return UseAndClose(b); });
}

bool CUsePortalCharmMsgBoxLayout::SetLayout() {
    return StandbyQuestion(GetMsgBox(), 2609, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        // Recorded only on OK, and before the item is used.
        g_PortalMgr.SavePortalPosition();
        return UseAndClose(b);
    });
}

bool CReturnPortalCharmMsgBoxLayout::SetLayout() {
    return StandbyQuestion(GetMsgBox(), 2607,
                           [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return UseAndClose(b); });
}

bool CUseSantaInvitationMsgBoxLayout::SetLayout() {
    return StandbyQuestion(GetMsgBox(), 2590,
                           [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return UseAndClose(b); });
}

bool CUseFruitMsgBoxLayout::SetLayout() {
    CNewUI3DItemCommonMsgBox* box = GetMsgBox();
    if (!box || !box->Create(MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    const ITEM* item = StandbyItem();
    if (!item) return false;
    box->SetItem(item);
    box->AddText(GetFruitKindText(*item), kYellow, true);
    box->AddText(Text(376), kYellow, true);
    box->AddMsgHandler(MSGBOX_MSG_OK, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        // Nothing is used yet: OK opens the question about the way of use, then closes this box.
        CLayoutHolder<CUseFruitCheckMsgBoxLayout> next;
        OpenMsgBox(&next);
        return CloseMsgBoxWithSound(b);
    });
    return true;
}

bool CUsePartChargeFruitMsgBoxLayout::SetLayout() {
    CNewUI3DItemCommonMsgBox* box = GetMsgBox();
    if (!box || !box->Create(MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    const ITEM* item = StandbyItem();
    if (!item) return false;
    box->SetItem(item);
    // Indexed by the type's distance from 6710, in another order than GetFruitKindText: type 6712
    // gives k = 2 and text 169. Types outside the five get an empty line.
    static const int kStatisticText[5] = {166, 167, 169, 168, 1900};
    const int k = item->type - 6710;
    box->AddText(k >= 0 && k < 5 ? Text(kStatisticText[k]) : "", kYellow, true);
    box->AddText(Text(2524), kYellow, true);
    box->AddText(Text(2525), kYellow, true);
    box->AddMsgHandler(MSGBOX_MSG_OK,
                       [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return UseAndClose(b); });
    return true;
}

bool CFenrirRepairMsgBoxLayout::SetLayout() {
    CFenrirRepairMsgBox* box = GetMsgBox();
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    box->AddText(Text(1865), kYellow, true);
    box->AddMsgHandler(MSGBOX_MSG_OK, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        auto* fenrir = dynamic_cast<CFenrirRepairMsgBox*>(b);
        if (!fenrir) return MSGBOX_RESULT_NEXT;
        // The box's first value is the jewel's bag slot; the low byte of the second is the wire
        // slot of the item to repair.
        UseJewelOnItem(fenrir->GetValue1(), fenrir->GetValue2() & 0xFF);
        CNewUIInventoryCtrl::ReturnPickedItem();
        return CloseMsgBoxWithSound(b);
    });
    // Cancel needs its own handler here because an item may be held on the cursor and has to be
    // put back, just as after OK.
    box->AddMsgHandler(MSGBOX_MSG_CANCEL, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        CNewUIInventoryCtrl::ReturnPickedItem();
        return CloseMsgBoxWithSound(b);
    });
    return true;
}

}  // namespace VORN3B
