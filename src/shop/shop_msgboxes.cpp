// The shop's notice box and the openers that take its texts from the text table.
#include "shop/shop_msgboxes.h"

#include "data/item_table.h"
#include "data/text_table.h"
#include "shop/in_game_shop_system.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"

void CMsgBoxIGSCommon::Initialize(const char* title, const char* text) {
    m_strTitle = title ? title : "";
    m_strText = text ? text : "";
    CreateEmpty(VORN3B::MSGBOX_COMMON_TYPE_OK);
    AddText(m_strTitle.c_str(), 0xFFFFFFFFu, true);
    AddText(m_strText.c_str());
}

void OpenShopCommonBoxText(int titleText, const char* message) {
    CLayoutHolder<CMsgBoxIGSCommonLayout> holder;
    if (!OpenMsgBox(&holder)) return;
    if (CMsgBoxIGSCommon* box = CMsgBoxIGSCommonLayout::GetMsgBox()) box->Initialize(g_TextTable.GetText(titleText), message);
}

void OpenShopCommonBox(int titleText, int messageText) {
    OpenShopCommonBoxText(titleText, g_TextTable.GetText(messageText));
}

bool CMsgBoxIGSConfirmBase::Create() {
    if (!CreateEmpty(VORN3B::MSGBOX_COMMON_TYPE_OKCANCEL)) return false;
    AddMsgHandler(VORN3B::MSGBOX_MSG_LEFT_CLICK, HitTest);
    AddMsgHandler(VORN3B::MSGBOX_MSG_OK, OkHandler);
    AddMsgHandler(MSGBOX_MSG_IGS_GIFT, GiftHandler);
    SetDimAlpha(0.5f);
    return true;
}

namespace {
constexpr int MODEL_WIDTH = 96, MODEL_HEIGHT = 60;
constexpr int MODEL_TOP = 52;        // under the title line
constexpr int MODEL_ROOM_LINES = 4;  // empty lines that keep the model's height free
}  // namespace

void CMsgBoxIGSConfirmBase::Release() {
    ReleaseItemModel();
    CNewUICommonMessageBox::Release();
}

void CMsgBoxIGSConfirmBase::ReleaseItemModel() {
    if (m_pRenderMng) m_pRenderMng->Remove3DRenderObj(&m_ItemModel);
    m_pRenderMng = nullptr;
}

void CMsgBoxIGSConfirmBase::ShowItemModel(uint16_t itemCode) {
    m_wItemModelCode = itemCode;
    m_bItemModel = true;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (!m_pRenderMng && ui && (m_pRenderMng = ui->GetNewUI3DRenderMng()))
        m_pRenderMng->Add3DRenderObj(&m_ItemModel, VORN3B::UI3D_DEPTH_MSGBOX_AND_PICKED_ITEM);
}

void CMsgBoxIGSConfirmBase::RenderItemModel() {
    // The code comes from a downloaded list: only item types have models.
    if (!m_bItemModel || m_wItemModelCode >= MAX_ITEM_TYPES) return;
    RenderItemInSlot(static_cast<float>(GetX() + (GetWidth() - MODEL_WIDTH) / 2), static_cast<float>(GetY() + MODEL_TOP),
                     MODEL_WIDTH, MODEL_HEIGHT, m_wItemModelCode, 0, 0, 0, true);
}

void CMsgBoxIGSConfirmBase::AddGiftButton(bool enabled) {
    VORN3B::CNewUIMessageBoxButton& ok = GetOkButton();
    m_BtnGift.SetInfo(VORN3B::TEXTURE_MSGBOX_BUTTON_EMPTY_SMALL, GetX() + GetWidth() / 2 - ok.GetWidth() / 2, ok.GetY(),
                      ok.GetWidth(), ok.GetHeight());
    m_BtnGift.SetText(g_TextTable.GetText(2892));
    m_BtnGift.SetEnabled(enabled);
    m_bHasGift = true;
}

void CMsgBoxIGSConfirmBase::SetLines(int titleText, const std::vector<std::string>& lines) {
    m_ShownLines = lines;
    AddText(g_TextTable.GetText(titleText), 0xFFFFFFFFu, true);
    for (int i = 0; m_bItemModel && i < MODEL_ROOM_LINES; ++i) AddText(" ");
    for (const std::string& line : lines) AddText(line.c_str());
}

bool CMsgBoxIGSConfirmBase::Update() {
    CNewUICommonMessageBox::Update();
    if (m_bHasGift) m_BtnGift.UpdateMouseEvent();
    return true;
}

bool CMsgBoxIGSConfirmBase::Render() {
    CNewUICommonMessageBox::Render();
    if (m_bHasGift) m_BtnGift.Render();
    return true;
}

int CMsgBoxIGSConfirmBase::HitTest(VORN3B::CNewUIMessageBoxBase* box, const korrim::xstreambuf& param) {
    auto* self = dynamic_cast<CMsgBoxIGSConfirmBase*>(box);
    if (self && self->m_bHasGift && self->m_BtnGift.IsMouseIn()) {
        VORN3B::CNewUIMessageBoxMng::GetInstance()->PostMsg(box, MSGBOX_MSG_IGS_GIFT);
        return VORN3B::MSGBOX_RESULT_STOP;
    }
    return OkCancelHitTest(box, param);
}

int CMsgBoxIGSConfirmBase::OkHandler(VORN3B::CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    if (auto* self = dynamic_cast<CMsgBoxIGSConfirmBase*>(box)) self->OnOk();
    return VORN3B::CloseMsgBoxWithSound(box);
}

int CMsgBoxIGSConfirmBase::GiftHandler(VORN3B::CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    auto* self = dynamic_cast<CMsgBoxIGSConfirmBase*>(box);
    if (!self || !self->m_BtnGift.IsEnabled()) return VORN3B::MSGBOX_RESULT_STOP;
    self->OnGift();
    return VORN3B::CloseMsgBoxWithSound(box);
}
