// The item-model message box.
#include "ui/framework/item_msgbox.h"

#include <algorithm>
#include <cstring>

#include "core/render_state.h"
#include "platform/gl_api.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"

// Runs a question box that shows text and buttons beside a 3D model of an item. The box is drawn
// along two paths: Render draws the frame, lines and buttons, while the 3D render manager joined
// in Create draws the model through Render3D. SetItem supplies the record that Render3D reads.
// Leaving the manager on release matters, since it was given a pointer to this box.
uint8_t g_byUseItemOption = 0;

namespace VORN3B {

namespace {
constexpr int ITEM_WRAP_WIDTH = 120;
constexpr size_t ITEM_FREE_LINES = 3;
constexpr int MODEL_OFFSET = 30;
constexpr float MODEL_SIZE = 40.0f;
constexpr int MODEL_COLUMN = 60;
}  // namespace

// The record is zeroed because Render3D can run before SetItem has supplied an item.
CNewUI3DItemCommonMsgBox::CNewUI3DItemCommonMsgBox() { std::memset(&m_Item, 0, sizeof m_Item); }

CNewUI3DItemCommonMsgBox::~CNewUI3DItemCommonMsgBox() { ReleaseItemBox(); }

bool CNewUI3DItemCommonMsgBox::Create(int kind, float depth) {
    m_Body.BindDefaults(*this, kind, OkCancelHitTest, CloseWithSound);
    CNewUIMessageBoxBase::Create(MSGBOX_X, MSGBOX_Y, MSGBOX_WIDTH, MSGBOX_ITEM_HEIGHT, depth);
    // The buttons are placed from the box's position and size, so this follows the base Create.
    m_Body.PlaceButtons(*this);
    if (CNewUI3DRenderMng* mng = CNewUISystem::GetInstance()->GetNewUI3DRenderMng()) {
        mng->Add3DRenderObj(this, UI3D_DEPTH_MSGBOX_AND_PICKED_ITEM);
        // Kept only after joining, so release leaves the same manager, or none if there was none.
        m_pRenderMng = mng;
    }
    return true;
}

void CNewUI3DItemCommonMsgBox::Release() { ReleaseItemBox(); }

// Shared by Release and the destructor, which may both run on one box; clearing the manager
// pointer keeps the second run from removing the model again.
void CNewUI3DItemCommonMsgBox::ReleaseItemBox() {
    CNewUIMessageBoxBase::Release();
    if (m_pRenderMng) m_pRenderMng->Remove3DRenderObj(this);
    m_pRenderMng = nullptr;
    m_Body.DeleteLines();
}

void CNewUI3DItemCommonMsgBox::AddText(const char* text, uint32_t colour, bool bold) {
    m_Body.AddText(*this, text, colour, bold, ITEM_WRAP_WIDTH, ITEM_FREE_LINES);
}

void CNewUI3DItemCommonMsgBox::SetItem(const ITEM* item) {
    // Null leaves the earlier record in place.
    if (item) m_Item = *item;
}

bool CNewUI3DItemCommonMsgBox::Update() {
    m_Body.UpdateButtons();
    return true;
}

// The frame always has one middle strip, the model's row; the lines are centred right of the model.
bool CNewUI3DItemCommonMsgBox::Render() {
    const int lines = static_cast<int>(m_Body.lines.size());
    // Five lines give 1 + (5 - 3) = 3 strips. With the box at x 205 and 230 wide, the lines are
    // centred on 205 + 60 + 85 = 350.
    m_Body.Render(*this, 1 + std::max(0, lines - static_cast<int>(ITEM_FREE_LINES)),
                  GetX() + MODEL_COLUMN + (GetWidth() - MODEL_COLUMN) / 2);
    return true;
}

void CNewUI3DItemCommonMsgBox::Render3D() {
    RenderItemInSlot(static_cast<float>(GetX() + MODEL_OFFSET), static_cast<float>(GetY() + MODEL_OFFSET), MODEL_SIZE,
                     MODEL_SIZE, m_Item.type, m_Item.levelOption, m_Item.excellent, m_Item.setOption, true);
}

int CNewUI3DItemCommonMsgBox::OkCancelHitTest(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    auto* b = dynamic_cast<CNewUI3DItemCommonMsgBox*>(box);
    return b ? b->m_Body.HitTest(b) : MSGBOX_RESULT_NEXT;
}

int CNewUI3DItemCommonMsgBox::CloseWithSound(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    return dynamic_cast<CNewUI3DItemCommonMsgBox*>(box) ? CloseMsgBoxWithSound(box) : MSGBOX_RESULT_NEXT;
}

}  // namespace VORN3B
