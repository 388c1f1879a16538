// The shop's notice box and the openers that take its texts from the text table.
#include "shop/shop_msgboxes.h"

#include <algorithm>
#include <cstring>

#include "assets/texture_registry.h"
#include "core/error_report.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"

#include "data/items/item_table.h"
#include "data/text_table.h"
#include "shop/in_game_shop_system.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"

namespace {

// Builds, draws and runs the shop's message boxes: a notice with one OK button, and a base for
// boxes with OK, Cancel and an optional Gift button. Create loads the pictures, adds the message
// handlers and places the buttons; Release gives the pictures back. A click is tested against the
// buttons and posted to the box manager as a message, and the handler of that message runs the
// box's step and closes it. The base takes its geometry from Layout and leaves the body and extra
// parts to its derived classes.
constexpr int TEX_BUTTON = TEX_IGS_BUTTON, TEX_BACK = 31322, TEX_BOTTOM = 31354, TEX_TOP = 31601, TEX_LEFT = 31602,
              TEX_RIGHT = 31603;
constexpr int FRAME_TOP = 64, FRAME_ROW = 10, FRAME_BOTTOM = 45, FRAME_EDGE = 21;
// The values of GL_LINEAR and GL_CLAMP_TO_EDGE; clamping keeps a picture's opposite edge from
// bleeding into its border when it is scaled.
constexpr int LINEAR = 0x2601, CLAMP_TO_EDGE = 0x812F;
// The text width leaves 10 units free on each side of the 190-unit frame.
constexpr int NOTICE_X = 225, NOTICE_Y = 160, NOTICE_TEXT_WIDTH = 170;
// BUTTON_X centres the button: (190 - 52) / 2 = 69. BUTTON_BOTTOM runs from the box's bottom up to
// the button's top, so 31 - 26 = 5 units stay free below it.
constexpr int BUTTON_WIDTH = 52, BUTTON_HEIGHT = 26, BUTTON_X = 69, BUTTON_BOTTOM = 31;

struct ShopPicture {
    int id;
    const char* file;
};
// A picture id needs a row here to be loaded, since LoadShopPictures passes over an id it does not
// find.
constexpr ShopPicture kShopPictures[] = {{TEX_BUTTON, "Interface\\InGameShop\\Ingame_Bt03.tga"},
                                         {TEX_BACK, "Interface\\newui_msgbox_back.jpg"},
                                         {TEX_BOTTOM, "Interface\\newui_item_back03.tga"},
                                         {TEX_TOP, "Interface\\newui_option_top.tga"},
                                         {TEX_LEFT, "Interface\\newui_option_back06(L).tga"},
                                         {TEX_RIGHT, "Interface\\newui_option_back06(R).tga"},
                                         {TEX_IGS_DETAIL_PANEL, "Interface\\InGameShop\\ingame_box.tga"},
                                         {TEX_IGS_PACK_BACK, "Interface\\InGameShop\\Ingame_pack_back01.tga"},
                                         {TEX_IGS_SELECT_BACK, "Interface\\InGameShop\\Ingame_pack_back03.tga"},
                                         {TEX_IGS_GIFT_BACK, "Interface\\InGameShop\\ingame_gift_back01.tga"},
                                         {TEX_IGS_GIFT_ICON, "Interface\\InGameShop\\ingame_gift_icon.tga"},
                                         {TEX_IGS_GIFT_NAME, "Interface\\InGameShop\\ingame_gift_namebox.tga"},
                                         {TEX_IGS_STORED_BACK, "Interface\\InGameShop\\ingame_Box_List_A.tga"},
                                         {TEX_IGS_GIFT_STORED_BACK, "Interface\\InGameShop\\ingame_Box_List_B.tga"}};

}  // namespace

int ShopNarrowFrameHeight(int rows) { return FRAME_TOP + FRAME_ROW * rows + FRAME_BOTTOM; }

std::vector<int> ShopNarrowFramePictures() { return {TEX_BUTTON, TEX_BACK, TEX_BOTTOM, TEX_TOP, TEX_LEFT, TEX_RIGHT}; }

// Every listing of an id is one load, so the same list has to go to DeleteShopPictures later for
// the reference counts to match.
void LoadShopPictures(const std::vector<int>& ids) {
    for (int id : ids)
        for (const ShopPicture& p : kShopPictures)
            if (p.id == id) LoadBitmap(p.file, static_cast<uint32_t>(id), LINEAR, CLAMP_TO_EDGE);
}

void DeleteShopPictures(const std::vector<int>& ids) {
    for (int id : ids) DeleteBitmap(static_cast<uint32_t>(id));
}

// The height must be ShopNarrowFrameHeight(rows): the background is stretched to it, while the
// bottom band follows the last row.
void RenderShopNarrowFrame(int x, int y, int height, int rows) {
    const float fx = static_cast<float>(x);
    RenderImage(TEX_BACK, fx, static_cast<float>(y), SHOP_NARROW_WIDTH, static_cast<float>(height));
    RenderImage(TEX_TOP, fx, static_cast<float>(y), SHOP_NARROW_WIDTH, FRAME_TOP);
    // With y = 160 and two rows, the rows start at 224 and 234 and the bottom band at 244, ending
    // at 289, which is 160 + 129. With no rows the bottom band joins the top band directly.
    int rowY = y + FRAME_TOP;
    for (int i = 0; i < rows; ++i, rowY += FRAME_ROW) {
        RenderImage(TEX_LEFT, fx, static_cast<float>(rowY), FRAME_EDGE, FRAME_ROW);
        RenderImage(TEX_RIGHT, fx + SHOP_NARROW_WIDTH - FRAME_EDGE, static_cast<float>(rowY), FRAME_EDGE, FRAME_ROW);
    }
    RenderImage(TEX_BOTTOM, fx, static_cast<float>(rowY), SHOP_NARROW_WIDTH, FRAME_BOTTOM);
}

bool CMsgBoxIGSCommon::Create(float depth) {
    LoadShopPictures(ShopNarrowFramePictures());
    m_bLoaded = true;
    // Only the OK button is tested; Esc (3842) has no handler, so it leaves the box open.
    AddMsgHandler(VORN3B::MSGBOX_MSG_LEFT_CLICK, [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        auto* self = dynamic_cast<CMsgBoxIGSCommon*>(b);
        if (!self || !self->m_BtnOk.IsMouseIn()) return VORN3B::MSGBOX_RESULT_NEXT;
        // Posts OK instead of closing here, so that closing stays in the OK handler alone.
        VORN3B::CNewUIMessageBoxMng::GetInstance()->PostMsg(b, VORN3B::MSGBOX_MSG_OK);
        return VORN3B::MSGBOX_RESULT_STOP;
    });
    AddMsgHandler(VORN3B::MSGBOX_MSG_OK,
                  [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return VORN3B::CloseMsgBoxWithSound(b); });
    // Made at the smallest height because the text is not known yet; Initialize resizes the box.
    CNewUIMessageBoxBase::Create(NOTICE_X, NOTICE_Y, SHOP_NARROW_WIDTH, ShopNarrowFrameHeight(0), depth);
    m_BtnOk.SetInfo(TEX_BUTTON, 0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, 0, 1);
    m_BtnOk.SetTextOffset(0, -1);
    m_BtnOk.SetText(g_TextTable.GetText(228));
    // Has to follow the base Create, which sets the position and size this reads.
    PlaceOkButton();
    SetDimAlpha(0.5f);
    return true;
}

// Needed again after every change of size. At 225, 160 and the smallest height of 109 the button
// lands at 294, 238.
void CMsgBoxIGSCommon::PlaceOkButton() {
    m_BtnOk.SetPos(static_cast<float>(GetX() + BUTTON_X), static_cast<float>(GetY() + GetHeight() - BUTTON_BOTTOM));
}

void CMsgBoxIGSCommon::Release() {
    CNewUIMessageBoxBase::Release();
    // Release also runs from the destructor, so the flag keeps a second call from dropping a
    // reference that another box holds.
    if (m_bLoaded) DeleteShopPictures(ShopNarrowFramePictures());
    m_bLoaded = false;
}

void CMsgBoxIGSCommon::Initialize(const char* title, const char* text) {
    m_strTitle = title ? title : "";
    m_strText = text ? text : "";
    // Clears the lines of any earlier text, since Initialize may be called again on the same box.
    std::memset(m_szLines, 0, sizeof m_szLines);
    m_iLineCount = WrapTextLines(&m_szLines[0][0], SHOP_NOTICE_LINES, SHOP_NOTICE_LINE_BYTES, m_strText.c_str(),
                                 NOTICE_TEXT_WIDTH, true, '#');
    // The count indexes m_szLines in Render and GetLine, so it must stay within the seven rows.
    m_iLineCount = std::clamp(m_iLineCount, 0, SHOP_NOTICE_LINES);
    // Three lines fit the smallest frame. Five lines give two extra rows and a height of 64 + 20 +
    // 45 = 129.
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
    // The GL colour persists between draws and would tint the pictures if it were not set back to
    // white.
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderDimBackground(true);
    RenderShopNarrowFrame(GetX(), GetY(), GetHeight(), m_iExtraRows);
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetBgColorRGBA(0, 0, 0, 0);
    r->SetTextColor(0xFFFFFFFFu);
    r->SetFont(g_hFontBold);
    r->RenderText(GetX(), GetY() + 10, m_strTitle.c_str(), SHOP_NARROW_WIDTH, 0, 3, nullptr);
    r->SetFont(g_hFontNormal);
    // Lines are 12 units apart. With five of them the first starts 40 units below the top and the
    // last 88, above the button at 129 - 31 = 98.
    for (int i = 0; i < m_iLineCount; ++i)
        r->RenderText(GetX() + 10, GetY() + GetLinesTop() + 12 * i, m_szLines[i], NOTICE_TEXT_WIDTH, 0, 3, nullptr);
    m_BtnOk.Render();
    DisableAlphaBlend();
    return true;
}

// Opening runs Create through the layout, so Initialize finds a box with its position and button
// set. The message is copied into the box, and the caller's buffer need not outlive the call.
void OpenShopCommonBoxText(int titleText, const char* message) {
    CLayoutHolder<CMsgBoxIGSCommonLayout> holder;
    if (!OpenMsgBox(&holder)) return;
    if (CMsgBoxIGSCommon* box = CMsgBoxIGSCommonLayout::GetMsgBox()) box->Initialize(g_TextTable.GetText(titleText), message);
}

void OpenShopCommonBox(int titleText, int messageText) {
    OpenShopCommonBoxText(titleText, g_TextTable.GetText(messageText));
}

std::vector<std::string> WrapShopText(const char* text, int maxLines, int width, bool leadingSpace, char separator) {
    std::vector<char> buffer(static_cast<size_t>(maxLines) * SHOP_NOTICE_LINE_BYTES, 0);
    const int n = std::clamp(
        WrapTextLines(buffer.data(), maxLines, SHOP_NOTICE_LINE_BYTES, text ? text : "", width, leadingSpace, separator), 0,
        maxLines);
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) lines.emplace_back(&buffer[static_cast<size_t>(i) * SHOP_NOTICE_LINE_BYTES]);
    return lines;
}

void MakeShopMessageBox(CUITextInputBox* box, int x, int y, int width, int height) {
    box->SetMultiline(1);
    box->Init(platform::NativeMainWindow(), width, height, 50, 0);
    box->SetPosition(x, y);
    box->SetShowScrollBar(false);
    box->SetTextLimit(200);
    box->SetFont(g_hFontNormal);
    box->SetBackColor(0, 0, 0, 0);
    box->SetState(1);
    // Alpha comes first: 255 and three zeros make opaque black, whereas the background's four
    // zeros are fully transparent.
    box->SetTextColor(255, 0, 0, 0);
}

namespace {
constexpr int IGS_BUTTON_WIDTH = 52, IGS_BUTTON_HEIGHT = 26;

void PlaceButton(VORN3B::CNewUIMessageBoxButton* button, int x, int y, int captionX, int text) {
    button->SetInfo(TEX_BUTTON, static_cast<float>(x), static_cast<float>(y), IGS_BUTTON_WIDTH, IGS_BUTTON_HEIGHT, 0, 1);
    button->SetTextOffset(captionX, -1);
    button->SetText(g_TextTable.GetText(text));
}
}  // namespace

// In a base destructor virtual calls no longer reach the derived class, so ReleaseParts here is
// the empty base version. A derived box with parts to free must release them before this point,
// for instance in its own destructor.
CMsgBoxIGSConfirmBase::~CMsgBoxIGSConfirmBase() { CMsgBoxIGSConfirmBase::Release(); }

// Must be called on a finished object and not from a constructor, because Layout and CreateParts
// are virtual and Layout has no body here.
bool CMsgBoxIGSConfirmBase::Create() {
    const IGSBoxLayout layout = Layout();
    // Kept so that Release deletes exactly the ids that were loaded, without asking Layout again.
    m_Pictures = layout.pictures;
    LoadShopPictures(m_Pictures);
    m_bCreated = true;
    AddMsgHandler(VORN3B::MSGBOX_MSG_LEFT_CLICK, HitTest);
    AddMsgHandler(VORN3B::MSGBOX_MSG_OK, OkHandler);
    AddMsgHandler(VORN3B::MSGBOX_MSG_CANCEL,
                  [](VORN3B::CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return VORN3B::CloseMsgBoxWithSound(b); });
    // Zero is a valid position; only a negative giftX leaves the button out.
    m_bHasGift = layout.giftX >= 0;
    if (m_bHasGift) AddMsgHandler(MSGBOX_MSG_IGS_GIFT, GiftHandler);
    CNewUIMessageBoxBase::Create(layout.x, layout.y, layout.width, layout.height, 3.0f);
    if (layout.modelWidth > 0) {
        m_iModelX = layout.modelX, m_iModelY = layout.modelY;
        m_iModelWidth = layout.modelWidth, m_iModelHeight = layout.modelHeight;
        CNewUISystem* ui = CNewUISystem::GetInstance();
        // The pointer is kept only when the model is registered, so a non-null m_pRenderMng tells
        // ReleaseItemModel there is something to remove.
        if (ui && (m_pRenderMng = ui->GetNewUI3DRenderMng()))
            m_pRenderMng->Add3DRenderObj(&m_ItemModel, VORN3B::UI3D_DEPTH_MSGBOX_AND_PICKED_ITEM);
    }
    // The three buttons of the purchase boxes write their captions a unit further left.
    const int captionX = m_bHasGift ? -1 : 0;
    // Buttons get absolute positions once, here, and do not follow the box if it is moved later.
    PlaceButton(&m_BtnOk, layout.x + layout.okX, layout.y + layout.okY, captionX, m_bHasGift ? 2891 : 228);
    if (m_bHasGift) PlaceButton(&m_BtnGift, layout.x + layout.giftX, layout.y + layout.giftY, captionX, 2892);
    PlaceButton(&m_BtnCancel, layout.x + layout.cancelX, layout.y + layout.cancelY, captionX, 229);
    // Comes after the base Create and the buttons, so parts can use the box's position.
    CreateParts();
    SetDimAlpha(0.5f);
    return true;
}

// May run twice, or without a Create before it. The model and pictures are guarded, but
// ReleaseParts is called every time, so an override must bear repeated calls.
void CMsgBoxIGSConfirmBase::Release() {
    CNewUIMessageBoxBase::Release();
    ReleaseItemModel();
    ReleaseParts();
    if (m_bCreated) DeleteShopPictures(m_Pictures);
    m_bCreated = false;
}

// The render manager was given the address of a member of this box, so the model must be taken out
// before the box is destroyed.
void CMsgBoxIGSConfirmBase::ReleaseItemModel() {
    if (m_pRenderMng) m_pRenderMng->Remove3DRenderObj(&m_ItemModel);
    m_pRenderMng = nullptr;
}

// Reached through ItemModel::Render3D, not from Render. The position is worked out at each draw
// from the box's current origin.
void CMsgBoxIGSConfirmBase::RenderItemModel() {
    // The code comes from a downloaded list: only item types have models.
    if (m_iModelWidth <= 0 || m_wItemModelCode >= MAX_ITEM_TYPES) return;
    RenderItemInSlot(static_cast<float>(GetX() + m_iModelX), static_cast<float>(GetY() + m_iModelY),
                     static_cast<float>(m_iModelWidth), static_cast<float>(m_iModelHeight), m_wItemModelCode, 0, 0, 0,
                     true);
}

bool CMsgBoxIGSConfirmBase::Update() {
    m_BtnOk.UpdateMouseEvent();
    if (m_bHasGift) m_BtnGift.UpdateMouseEvent();
    m_BtnCancel.UpdateMouseEvent();
    UpdateParts();
    return true;
}

bool CMsgBoxIGSConfirmBase::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    RenderDimBackground(true);
    CUIRenderText::GetInstance()->SetBgColorRGBA(0, 0, 0, 0);
    // The base draws no frame itself, so RenderBody has to; the buttons go over it and RenderParts
    // comes last, on top.
    RenderBody();
    m_BtnOk.Render();
    if (m_bHasGift) m_BtnGift.Render();
    m_BtnCancel.Render();
    RenderParts();
    DisableAlphaBlend();
    return true;
}

// Sets background, colour and font on each call, so no text depends on what was drawn before it.
void CMsgBoxIGSConfirmBase::DrawText(int dx, int dy, const char* text, int width, int alignment, bool bold,
                                     uint32_t colour) const {
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetBgColorRGBA(0, 0, 0, 0);
    r->SetTextColor(colour);
    r->SetFont(bold ? g_hFontBold : g_hFontNormal);
    r->RenderText(GetX() + dx, GetY() + dy, text, width, 0, alignment, nullptr);
}

// The rows must match the height given in Layout: 8 rows need 109 + 80 = 189.
void CMsgBoxIGSConfirmBase::DrawNarrowFrame(int rows) const { RenderShopNarrowFrame(GetX(), GetY(), GetHeight(), rows); }

// The buttons in order: OK (or Buy), Gift, Cancel; a disabled one is never hit.
int CMsgBoxIGSConfirmBase::HitTest(VORN3B::CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    auto* self = dynamic_cast<CMsgBoxIGSConfirmBase*>(box);
    if (!self) return VORN3B::MSGBOX_RESULT_NEXT;
    // Zero stands for no hit; a click beside the buttons is then passed on with NEXT and nothing
    // is posted.
    int message = 0;
    if (self->m_BtnOk.IsMouseIn()) message = VORN3B::MSGBOX_MSG_OK;
    else if (self->m_bHasGift && self->m_BtnGift.IsMouseIn()) message = MSGBOX_MSG_IGS_GIFT;
    else if (self->m_BtnCancel.IsMouseIn()) message = VORN3B::MSGBOX_MSG_CANCEL;
    if (!message) return VORN3B::MSGBOX_RESULT_NEXT;
    VORN3B::CNewUIMessageBoxMng::GetInstance()->PostMsg(box, message);
    return VORN3B::MSGBOX_RESULT_STOP;
}

int CMsgBoxIGSConfirmBase::OkHandler(VORN3B::CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    // Runs before the close, while the box and its fields still exist. OnOk returns nothing, so it
    // cannot keep the box open.
    if (auto* self = dynamic_cast<CMsgBoxIGSConfirmBase*>(box)) self->OnOk();
    return VORN3B::CloseMsgBoxWithSound(box);
}

int CMsgBoxIGSConfirmBase::GiftHandler(VORN3B::CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    auto* self = dynamic_cast<CMsgBoxIGSConfirmBase*>(box);
    // Checks the button again because the message itself does not prove that it was enabled; STOP
    // without closing leaves the box open.
    if (!self || !self->m_BtnGift.IsEnabled()) return VORN3B::MSGBOX_RESULT_STOP;
    self->OnGift();
    return VORN3B::CloseMsgBoxWithSound(box);
}
