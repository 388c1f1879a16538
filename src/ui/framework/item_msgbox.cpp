// The item-model message box.
#include "ui/framework/item_msgbox.h"

#include <algorithm>
#include <cstring>

#include "core/hook_slot.h"
#include "core/render_state.h"
#include "platform/gl_api.h"
#include "ui/framework/new_ui_system.h"

namespace {

void DrawNoItem(float, float, float, float, int, uint32_t, uint8_t, uint8_t, bool) {}
RenderItemInSlotHook s_RenderItemInSlot = DrawNoItem;

}  // namespace

void SetRenderItemInSlotHook(RenderItemInSlotHook hook) { SetHookSlot(s_RenderItemInSlot, hook, DrawNoItem); }

void RenderItemInSlot(float x, float y, float width, float height, int type, uint32_t levelOption, uint8_t excellent,
                      uint8_t setOption, bool inWindow) {
    s_RenderItemInSlot(x, y, width, height, type, levelOption, excellent, setOption, inWindow);
}

namespace VORN3B {

namespace {
constexpr int ITEM_WRAP_WIDTH = 120;
constexpr int ITEM_FREE_LINES = 3;
constexpr int MODEL_OFFSET = 30;
constexpr float MODEL_SIZE = 40.0f;
constexpr int MODEL_COLUMN = 60;
constexpr int TEXT_TOP = 35;
}  // namespace

CNewUI3DItemCommonMsgBox::CNewUI3DItemCommonMsgBox() { std::memset(&m_Item, 0, sizeof m_Item); }

CNewUI3DItemCommonMsgBox::~CNewUI3DItemCommonMsgBox() { ReleaseItemBox(); }

bool CNewUI3DItemCommonMsgBox::Create(int kind, float depth) {
    m_iKind = kind;
    if (kind == MSGBOX_COMMON_TYPE_OK || kind == MSGBOX_COMMON_TYPE_OKCANCEL) {
        AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, OkCancelHitTest);
        AddMsgHandler(MSGBOX_MSG_OK, CloseWithSound);
        if (kind == MSGBOX_COMMON_TYPE_OKCANCEL) AddMsgHandler(MSGBOX_MSG_CANCEL, CloseWithSound);
    }
    CNewUIMessageBoxBase::Create(MSGBOX_X, MSGBOX_Y, MSGBOX_WIDTH, MSGBOX_ITEM_HEIGHT, depth);
    msgbox_parts::PlaceButtons(m_OkButton, m_CancelButton, kind, GetX(), GetY(), GetWidth(), GetHeight());
    if (CNewUI3DRenderMng* mng = CNewUISystem::GetInstance()->GetNewUI3DRenderMng()) {
        mng->Add3DRenderObj(this, UI3D_DEPTH_MSGBOX_AND_PICKED_ITEM);
        m_pRenderMng = mng;
    }
    return true;
}

void CNewUI3DItemCommonMsgBox::Release() { ReleaseItemBox(); }

void CNewUI3DItemCommonMsgBox::ReleaseItemBox() {
    CNewUIMessageBoxBase::Release();
    if (m_pRenderMng) m_pRenderMng->Remove3DRenderObj(this);
    m_pRenderMng = nullptr;
    for (MsgBoxTextLine* line : m_Lines) delete line;
    m_Lines.clear();
}

void CNewUI3DItemCommonMsgBox::AddText(const char* text, uint32_t colour, bool bold) {
    const size_t before = msgbox_parts::AddLines(m_Lines, text, colour, bold, ITEM_WRAP_WIDTH);
    const int grow = msgbox_parts::Growth(before, m_Lines.size(), ITEM_FREE_LINES);
    if (grow == 0) return;
    SetSize(GetWidth(), GetHeight() + grow);
    m_OkButton.MoveY(static_cast<float>(grow));
    m_CancelButton.MoveY(static_cast<float>(grow));
}

void CNewUI3DItemCommonMsgBox::SetItem(const ITEM* item) {
    if (item) m_Item = *item;
}

bool CNewUI3DItemCommonMsgBox::Update() {
    m_OkButton.UpdateMouseEvent();
    if (m_iKind == MSGBOX_COMMON_TYPE_OKCANCEL) m_CancelButton.UpdateMouseEvent();
    return true;
}

bool CNewUI3DItemCommonMsgBox::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    const int lines = static_cast<int>(m_Lines.size());
    msgbox_parts::RenderFrame(GetX(), GetY(), GetWidth(), GetHeight(), 1 + std::max(0, lines - ITEM_FREE_LINES));
    msgbox_parts::RenderLines(m_Lines, GetX() + MODEL_COLUMN + (GetWidth() - MODEL_COLUMN) / 2, GetY() + TEXT_TOP);
    if (m_iKind == MSGBOX_COMMON_TYPE_OK || m_iKind == MSGBOX_COMMON_TYPE_OKCANCEL) m_OkButton.Render();
    if (m_iKind == MSGBOX_COMMON_TYPE_OKCANCEL) m_CancelButton.Render();
    DisableAlphaBlend();
    return true;
}

void CNewUI3DItemCommonMsgBox::Render3D() {
    RenderItemInSlot(static_cast<float>(GetX() + MODEL_OFFSET), static_cast<float>(GetY() + MODEL_OFFSET), MODEL_SIZE,
                     MODEL_SIZE, m_Item.type, m_Item.levelOption, m_Item.excellent, m_Item.setOption, true);
}

int CNewUI3DItemCommonMsgBox::OkCancelHitTest(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    return msgbox_parts::HitTestButtons<CNewUI3DItemCommonMsgBox>(box);
}

int CNewUI3DItemCommonMsgBox::CloseWithSound(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    return msgbox_parts::CloseWithSound<CNewUI3DItemCommonMsgBox>(box);
}

}  // namespace VORN3B
