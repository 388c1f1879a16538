// The chaos-mix menu and the combining confirmation: their frames, texts, buttons and handlers.
#include "ui/windows/items/mix_msgbox_layouts.h"

#include <cstdio>

#include "assets/sound_effects.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/items/mix_recipes.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/mix_inventory.h"

namespace VORN3B {

namespace {
// Shows and answers the two boxes around combining: a menu that stores one of three mix types in
// g_MixRecipeMgr, and a confirmation that names the current recipe and sends the request on OK. In
// the menu a left click is first turned into a message, and the handler registered for that
// message then does the work and closes the box. The recipe manager is the state both boxes share:
// the menu writes the mix type, and the confirmation reads the recipe, its number and its sub
// type.
constexpr int kWidth = 230, kHeight = 312;
constexpr int kMiddleStrips = 13;
constexpr int kMixWindow = 9;

// The text is inset by 10 on both sides: 10 + 210 + 10 fills the box width of 230. The colour is
// whatever the caller set last; only the font is chosen here.
void RenderLine(platform::Font* font, int x, int y, int text) {
    CUIRenderText* t = CUIRenderText::GetInstance();
    t->SetFont(font);
    const std::string s = FormatTextNumbers(g_TextTable.GetText(text), nullptr, 0);
    t->RenderText(x + 10, y, s.c_str(), 210, 0, 3);
}

// Stores the type first, then closes the box. The close result is passed on as the handler's own
// result.
int Choose(CNewUIMessageBoxBase* box, int mixType) {
    g_MixRecipeMgr.SetMixType(mixType);
    return CloseMsgBoxWithSound(box);
}

// The recipe's name from its name texts alone, whatever its kind.
std::string PlainRecipeName(const VORN3A::MIX_RECIPE* r) {
    // With no current recipe the name is empty, so a caller can use the result without a check.
    if (!r) return std::string();
    char name[256];
    const char* a = g_TextTable.GetText(r->Name[0]);
    // A zero text number ends the name, so the parts must be filled from the front: {a, 0, c}
    // shows only a. A name longer than 255 bytes is cut by snprintf.
    if (r->Name[1] == 0) std::snprintf(name, sizeof name, "%s", a);
    else if (r->Name[2] == 0) std::snprintf(name, sizeof name, "%s %s", a, g_TextTable.GetText(r->Name[1]));
    else
        std::snprintf(name, sizeof name, "%s %s %s", a, g_TextTable.GetText(r->Name[1]),
                      g_TextTable.GetText(r->Name[2]));
    return name;
}
}  // namespace

void SendRequestMix(int mixId, int subType) {
    SendByteRequest(0x86, {static_cast<uint8_t>(mixId), static_cast<uint8_t>(subType)});
}

bool CChaosMixMenuMsgBox::Create(float depth) {
    AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, OnLeftClick);
    AddMsgHandler(MSGBOX_MSG_CHAOSMIX_TYPE0, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return Choose(b, 0); });
    AddMsgHandler(MSGBOX_MSG_CHAOSMIX_TYPE1, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return Choose(b, 1); });
    AddMsgHandler(MSGBOX_MSG_CHAOSMIX_TYPE2, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) { return Choose(b, 2); });
    AddMsgHandler(MSGBOX_MSG_CANCEL, OnClose);
    // The box must have its place and size before the buttons below are laid out, because they
    // read GetX to GetHeight.
    CNewUIMessageBoxBase::Create(205, 60, kWidth, kHeight, depth);
    const int x = GetX(), y = GetY(), w = GetWidth(), h = GetHeight();
    const int rows[3] = {85, 155, 225};
    const int captions[3] = {735, 736, 2193};
    for (int i = 0; i < 3; ++i) {
        // Centred: 230 / 2 - 64 puts the 128 wide button 51 from either edge of the box.
        m_Choices[i].SetInfo(TEXTURE_MSGBOX_BUTTON_EMPTY, static_cast<float>(x + w / 2 - 64),
                             static_cast<float>(y + rows[i]), 128, 29, MSGBOX_BUTTON_KIND_WIDE);
        m_Choices[i].SetText(g_TextTable.GetText(captions[i]));
    }
    m_CloseButton.SetInfo(TEXTURE_MSGBOX_BUTTON_EMPTY_SMALL, static_cast<float>(x + w / 2 - 32),
                          static_cast<float>(y + h - 49), 64, 29, MSGBOX_BUTTON_KIND_MIDDLE);
    m_CloseButton.SetText(g_TextTable.GetText(1002));
    return true;
}

// Only keeps the buttons' mouse state current; the choice itself is made in OnLeftClick.
bool CChaosMixMenuMsgBox::Update() {
    for (CNewUIMessageBoxButton& b : m_Choices) b.UpdateMouseEvent();
    m_CloseButton.UpdateMouseEvent();
    return true;
}

bool CChaosMixMenuMsgBox::Render() {
    RenderMsgBoxFrame(*this, kMiddleStrips, TEXTURE_MSGBOX_MESSAGE_03);
    const int y = GetY();
    CUIRenderText* t = CUIRenderText::GetInstance();
    t->SetBgColor(0);
    t->SetTextColorRGBA(255, 128, 0, 255);
    RenderLine(g_hFontBold, GetX(), y + 10, 734);
    t->SetTextColorRGBA(255, 255, 255, 255);
    // The offsets follow the button rows set in Create: 40 to 70 stand above the button at 85, 125
    // and 140 above the one at 155, and 210 above the one at 225.
    const struct {
        int dy, text;
    } lines[] = {{40, 872}, {55, 873}, {70, 1680}, {125, 870}, {140, 871}, {210, 2194}};
    for (const auto& l : lines) RenderLine(g_hFontNormal, GetX(), y + l.dy, l.text);
    for (CNewUIMessageBoxButton& b : m_Choices) b.Render();
    m_CloseButton.Render();
    DisableAlphaBlend();
    return true;
}

// Finds the button under the mouse and posts its message instead of acting at once. A click beside
// the buttons gives NEXT, so other handlers may still see it.
int CChaosMixMenuMsgBox::OnLeftClick(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    auto* menu = dynamic_cast<CChaosMixMenuMsgBox*>(box);
    if (!menu) return MSGBOX_RESULT_NEXT;
    int message = 0;
    // The three type messages must stay consecutive and in button order: the third button, i = 2,
    // gives 3861 + 2 = 3863. Zero means nothing was hit yet, and the loop ends at the first hit.
    for (int i = 0; i < 3 && !message; ++i)
        if (menu->m_Choices[i].IsMouseIn()) message = MSGBOX_MSG_CHAOSMIX_TYPE0 + i;
    if (!message && menu->m_CloseButton.IsMouseIn()) message = MSGBOX_MSG_CANCEL;
    if (!message) return MSGBOX_RESULT_NEXT;
    CNewUIMessageBoxMng::GetInstance()->PostMsg(box, message);
    return MSGBOX_RESULT_STOP;
}

// Leaving the menu without a choice gives up the combining altogether: the recipe is reset and the
// mix window is hidden too, while a choice leaves that window alone.
int CChaosMixMenuMsgBox::OnClose(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    g_MixRecipeMgr.ResetCurRecipe();
    CNewUISystem::GetInstance()->Hide(kMixWindow);
    return CloseMsgBoxWithSound(box);
}

bool CChaosMixMenuMsgBoxLayout::SetLayout() {
    CChaosMixMenuMsgBox* box = GetMsgBox();
    return box && box->Create(3.0f);
}

bool CMixCheckMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OKCANCEL, 3.0f)) return false;
    // The name is read once, when the box is laid out; a null recipe gives an empty line here.
    box->AddText(PlainRecipeName(g_MixRecipeMgr.GetCurRecipe()).c_str(), 0xFF00FFFFu, true);
    box->AddText(" ");
    box->AddText(g_TextTable.GetText(539), 0xFFFFFFFFu, false);
    // The recipe number and sub type are read when OK is pressed, not when the box is built. The
    // window is put into the requested state before the packet goes out, and the request is sent
    // even if there is no window.
    box->AddMsgHandler(MSGBOX_MSG_OK, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        if (CNewUIMixInventory* mix = GetNewUIMixInventory()) mix->SetMixState(CNewUIMixInventory::MIX_REQUESTED);
        SendRequestMix(g_MixRecipeMgr.GetCurRecipeNumber(), g_MixRecipeMgr.GetMixSubType());
        return CloseMsgBoxWithSound(b);
    });
    // Sends nothing and leaves the window's mix state as it was.
    box->AddMsgHandler(MSGBOX_MSG_CANCEL, [](CNewUIMessageBoxBase* b, const korrim::xstreambuf&) {
        return CloseMsgBoxWithSound(b);
    });
    return true;
}

}  // namespace VORN3B
