// The shop's notice box and the openers that take its texts from the text table.
#include "shop/shop_msgboxes.h"

#include <algorithm>
#include <cstring>

#include "assets/texture_registry.h"
#include "core/error_report.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"

#include "data/item_table.h"
#include "data/text_table.h"
#include "shop/in_game_shop_system.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"

namespace {

constexpr int TEX_BUTTON = 31689, TEX_BACK = 31322, TEX_BOTTOM = 31354, TEX_TOP = 31601, TEX_LEFT = 31602,
              TEX_RIGHT = 31603;
constexpr int FRAME_TOP = 64, FRAME_ROW = 10, FRAME_BOTTOM = 45, FRAME_EDGE = 21;
constexpr int LINEAR = 0x2601, CLAMP_TO_EDGE = 0x812F;
constexpr int NOTICE_X = 225, NOTICE_Y = 160, NOTICE_TEXT_WIDTH = 170;
constexpr int BUTTON_WIDTH = 52, BUTTON_HEIGHT = 26, BUTTON_X = 69, BUTTON_BOTTOM = 31;

struct FramePicture {
    int id;
    const char* file;
};
constexpr FramePicture kNarrowFrame[] = {{TEX_BUTTON, "Interface\\InGameShop\\Ingame_Bt03.tga"},
                                         {TEX_BACK, "Interface\\newui_msgbox_back.jpg"},
                                         {TEX_BOTTOM, "Interface\\newui_item_back03.tga"},
                                         {TEX_TOP, "Interface\\newui_option_top.tga"},
                                         {TEX_LEFT, "Interface\\newui_option_back06(L).tga"},
                                         {TEX_RIGHT, "Interface\\newui_option_back06(R).tga"}};

}  // namespace

int ShopNarrowFrameHeight(int rows) { return FRAME_TOP + FRAME_ROW * rows + FRAME_BOTTOM; }

void LoadShopNarrowFrame() {
    for (const FramePicture& p : kNarrowFrame) LoadBitmap(p.file, static_cast<uint32_t>(p.id), LINEAR, CLAMP_TO_EDGE);
}

void DeleteShopNarrowFrame() {
    for (const FramePicture& p : kNarrowFrame) DeleteBitmap(static_cast<uint32_t>(p.id));
}

void RenderShopNarrowFrame(int x, int y, int height, int rows) {
    const float fx = static_cast<float>(x);
    RenderImage(TEX_BACK, fx, static_cast<float>(y), SHOP_NARROW_WIDTH, static_cast<float>(height));
    RenderImage(TEX_TOP, fx, static_cast<float>(y), SHOP_NARROW_WIDTH, FRAME_TOP);
    int rowY = y + FRAME_TOP;
    for (int i = 0; i < rows; ++i, rowY += FRAME_ROW) {
        RenderImage(TEX_LEFT, fx, static_cast<float>(rowY), FRAME_EDGE, FRAME_ROW);
        RenderImage(TEX_RIGHT, fx + SHOP_NARROW_WIDTH - FRAME_EDGE, static_cast<float>(rowY), FRAME_EDGE, FRAME_ROW);
    }
    RenderImage(TEX_BOTTOM, fx, static_cast<float>(rowY), SHOP_NARROW_WIDTH, FRAME_BOTTOM);
}

bool CMsgBoxIGSCommon::Create(float depth) {
    LoadShopNarrowFrame();
    m_bLoaded = true;
    // Only the OK button is tested; Esc (3842) has no handler, so it leaves the box open.
    AddMsgHandler(VORN3B::MSGBOX_MSG_LEFT_CLICK, [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        auto* self = dynamic_cast<CMsgBoxIGSCommon*>(b);
        if (!self || !self->m_BtnOk.IsMouseIn()) return VORN3B::MSGBOX_RESULT_NEXT;
        VORN3B::CNewUIMessageBoxMng::GetInstance()->PostMsg(b, VORN3B::MSGBOX_MSG_OK);
        return VORN3B::MSGBOX_RESULT_STOP;
    });
    AddMsgHandler(VORN3B::MSGBOX_MSG_OK,
                  [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return VORN3B::CloseMsgBoxWithSound(b); });
    CNewUIMessageBoxBase::Create(NOTICE_X, NOTICE_Y, SHOP_NARROW_WIDTH, ShopNarrowFrameHeight(0), depth);
    m_BtnOk.SetInfo(TEX_BUTTON, 0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, 0, 1);
    m_BtnOk.SetTextOffset(0, -1);
    m_BtnOk.SetText(g_TextTable.GetText(228));
    PlaceOkButton();
    SetDimAlpha(0.5f);
    return true;
}

void CMsgBoxIGSCommon::PlaceOkButton() {
    m_BtnOk.SetPos(static_cast<float>(GetX() + BUTTON_X), static_cast<float>(GetY() + GetHeight() - BUTTON_BOTTOM));
}

void CMsgBoxIGSCommon::Release() {
    CNewUIMessageBoxBase::Release();
    if (m_bLoaded) DeleteShopNarrowFrame();
    m_bLoaded = false;
}

void CMsgBoxIGSCommon::Initialize(const char* title, const char* text) {
    m_strTitle = title ? title : "";
    m_strText = text ? text : "";
    std::memset(m_szLines, 0, sizeof m_szLines);
    m_iLineCount = WrapTextLines(&m_szLines[0][0], SHOP_NOTICE_LINES, SHOP_NOTICE_LINE_BYTES, m_strText.c_str(),
                                 NOTICE_TEXT_WIDTH, true, '#');
    m_iLineCount = std::clamp(m_iLineCount, 0, SHOP_NOTICE_LINES);
    m_iExtraRows = m_iLineCount > 3 ? m_iLineCount - 3 : 0;
    SetSize(SHOP_NARROW_WIDTH, ShopNarrowFrameHeight(m_iExtraRows));
    PlaceOkButton();
}

bool CMsgBoxIGSCommon::Update() {
    m_BtnOk.UpdateMouseEvent();
    return true;
}

bool CMsgBoxIGSCommon::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderDimBackground(true);
    RenderShopNarrowFrame(GetX(), GetY(), GetHeight(), m_iExtraRows);
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetBgColorRGBA(0, 0, 0, 0);
    r->SetTextColor(0xFFFFFFFFu);
    r->SetFont(g_hFontBold);
    r->RenderText(GetX(), GetY() + 10, m_strTitle.c_str(), SHOP_NARROW_WIDTH, 0, 3, nullptr);
    r->SetFont(g_hFontNormal);
    for (int i = 0; i < m_iLineCount; ++i)
        r->RenderText(GetX() + 10, GetY() + GetLinesTop() + 12 * i, m_szLines[i], NOTICE_TEXT_WIDTH, 0, 3, nullptr);
    m_BtnOk.Render();
    DisableAlphaBlend();
    return true;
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
