// The duel's message boxes: their frame over the duel picture, texts, buttons and the duel answer.
#include "ui/windows/social/duel_msgboxes.h"

#include <cstring>
#include <string>

#include "assets/sound_effects.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/text_format.h"
#include "data/text_table.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/msgbox_mng.h"
#include "world_behaviours/duel_manager.h"

namespace VORN3B {

namespace {

using Param = korrim::xstreambuf;
// Draws the duel's boxes and turns their buttons into actions. A left click is tested against the
// buttons and posted as a message of the box manager, whose handler sends the answer where there
// is one, posts the close message and plays a sound. The challenge box answers through g_DuelMgr,
// while the result box only closes. The layout classes create each box at depth 3 and report
// failure when there is no box. The two error boxes use the common message box with an OK button
// instead.
constexpr int kBoxWidth = 230, kBoxHeight = 222;
// The player number under which the duel manager is asked for the other side's name and given the
// answer.
constexpr int kChallenger = 1;

// Back, the duel picture, the top over it, seven strips and the bottom.
void RenderDuelFrame(const CNewUIMessageBoxBase& box) {
    const float x = static_cast<float>(box.GetX()), y = static_cast<float>(box.GetY());
    const float w = static_cast<float>(box.GetWidth()), h = static_cast<float>(box.GetHeight());
    // Drawn from back to front: the top piece must follow the duel picture, because the picture
    // starts at 15 and the top reaches down to 67.
    RenderImage(TEXTURE_MSGBOX_BACK, x, y + 2, w - 8, h - 10);
    // Centres the 148 wide picture: in a box of 230 it starts at 115 - 74 = 41 and leaves 41 on
    // the right too.
    RenderImage(TEXTURE_MSGBOX_DUEL_WINDOW, x + box.GetWidth() / 2 - 74, y + 15, 148, 138);
    RenderImage(TEXTURE_MSGBOX_TOP, x, y, 230, 67);
    // Seven strips of 15 fill the gap from 67 to 67 + 105 = 172, where the bottom starts; its 50
    // end at 222, the box height. A change of kBoxHeight needs another number of strips.
    for (int i = 0; i < 7; ++i) RenderImage(TEXTURE_MSGBOX_MIDDLE, x, y + 67 + 15 * i, 230, 15);
    RenderImage(TEXTURE_MSGBOX_BOTTOM, x, y + 172, 230, 50);
}

void RenderBoxLine(const CNewUIMessageBoxBase& box, int dy, const char* text, bool yellowBold) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetBgColorRGBA(0, 0, 0, 0);
    if (yellowBold) r->SetTextColorRGBA(255, 255, 0, 255);
    else r->SetTextColorRGBA(255, 255, 255, 255);
    r->SetFont(yellowBold ? g_hFontBold : g_hFontNormal);
    r->RenderText(box.GetX(), box.GetY() + dy, text, kBoxWidth, 0, 3);
}

// Sends the answer, 1 to accept and 0 to refuse, before asking for the close. The box is closed by
// a posted message, not destroyed here.
int Answer(CNewUIMessageBoxBase* box, int answer) {
    g_DuelMgr.SendDuelAnswer(kChallenger, answer);
    CNewUIMessageBoxMng::GetInstance()->PostMsg(box, MSGBOX_MSG_CLOSE);
    PlaySoundEffect(25);
    return MSGBOX_RESULT_NEXT;
}

void CopyName(char* out, const char* name) {
    // strncpy writes no terminator when the name has ten or more characters, so the byte at 10 is
    // set by hand and out must hold 11 bytes. A null name becomes an empty one.
    std::strncpy(out, name ? name : "", 10);
    out[10] = '\0';
}

}  // namespace

bool CDuelMsgBox::Create(float depth) {
    // The click handler only translates: it posts OK or REFUSE, and the two handlers below send
    // the answer. A click beside both buttons returns 0 and posts nothing.
    AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, [](CNewUIMessageBoxBase* b, const Param&) {
        auto* self = dynamic_cast<CDuelMsgBox*>(b);
        if (!self) return 0;
        if (self->GetOkButton().IsMouseIn()) CNewUIMessageBoxMng::GetInstance()->PostMsg(b, MSGBOX_MSG_DUEL_OK);
        else if (self->GetCancelButton().IsMouseIn())
            CNewUIMessageBoxMng::GetInstance()->PostMsg(b, MSGBOX_MSG_DUEL_REFUSE);
        else return 0;
        return MSGBOX_RESULT_STOP;
    });
    AddMsgHandler(MSGBOX_MSG_DUEL_OK, [](CNewUIMessageBoxBase* b, const Param&) { return Answer(b, 1); });
    AddMsgHandler(MSGBOX_MSG_DUEL_REFUSE, [](CNewUIMessageBoxBase* b, const Param&) { return Answer(b, 0); });
    // Has to come before the buttons are placed, as their positions are read back from the box.
    CNewUIMessageBoxBase::Create(MSGBOX_X, 70, kBoxWidth, kBoxHeight, depth);
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    const int half = GetWidth() / 2;
    // Each button is centred in its half of the box: with half = 115 the integer division gives
    // (115 - 54) / 2 = 30, so OK starts at 30 and Cancel at 145.
    m_OkButton.SetInfo(TEXTURE_MSGBOX_BUTTON_OK, x + (half - 54) / 2, y + GetHeight() - 50, 54, 30);
    m_CancelButton.SetInfo(TEXTURE_MSGBOX_BUTTON_CANCEL, x + half + (half - 54) / 2, y + GetHeight() - 50, 54, 30);
    return true;
}

bool CDuelMsgBox::Update() {
    m_OkButton.UpdateMouseEvent();
    m_CancelButton.UpdateMouseEvent();
    return true;
}

bool CDuelMsgBox::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderDuelFrame(*this);
    const std::string name = std::string("[") + g_DuelMgr.GetDuelPlayerName(kChallenger) + "]";
    RenderBoxLine(*this, 115, name.c_str(), true);
    RenderBoxLine(*this, 135, g_TextTable.GetText(910), false);
    RenderBoxLine(*this, 151, g_TextTable.GetText(911), false);
    m_OkButton.Render();
    m_CancelButton.Render();
    DisableAlphaBlend();
    return true;
}

bool CDuelResultMsgBox::Create(float depth) {
    AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, [](CNewUIMessageBoxBase* b, const Param&) {
        auto* self = dynamic_cast<CDuelResultMsgBox*>(b);
        if (!self || !self->GetOkButton().IsMouseIn()) return 0;
        CNewUIMessageBoxMng::GetInstance()->PostMsg(b, MSGBOX_MSG_DUEL_OK);
        return MSGBOX_RESULT_STOP;
    });
    // Nothing is sent to the server here, since a result needs no answer.
    AddMsgHandler(MSGBOX_MSG_DUEL_OK, [](CNewUIMessageBoxBase* b, const Param&) {
        CNewUIMessageBoxMng::GetInstance()->PostMsg(b, MSGBOX_MSG_CLOSE);
        PlaySoundEffect(25);
        return MSGBOX_RESULT_NEXT;
    });
    CNewUIMessageBoxBase::Create(MSGBOX_X, 70, kBoxWidth, kBoxHeight, depth);
    // Centres the single button: 115 - 27 = 88 from the left, and 88 + 54 = 142 leaves 88 on the
    // right.
    m_OkButton.SetInfo(TEXTURE_MSGBOX_BUTTON_OK, static_cast<float>(GetX() + GetWidth() / 2 - 27),
                       static_cast<float>(GetY() + GetHeight() - 50), 54, 30);
    return true;
}

// Create does not set the names, so the code that opens the box has to pass them here; each keeps
// at most ten characters.
void CDuelResultMsgBox::SetNames(const char* first, const char* second) {
    CopyName(m_szFirstName, first);
    CopyName(m_szSecondName, second);
}

bool CDuelResultMsgBox::Update() {
    m_OkButton.UpdateMouseEvent();
    return true;
}

bool CDuelResultMsgBox::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    RenderDuelFrame(*this);
    RenderBoxLine(*this, 100, g_TextTable.GetText(2694), true);
    RenderBoxLine(*this, 120, FormatTextName(g_TextTable.GetText(2695), m_szFirstName).c_str(), false);
    RenderBoxLine(*this, 135, FormatTextName(g_TextTable.GetText(2696), m_szSecondName).c_str(), false);
    RenderBoxLine(*this, 151, g_TextTable.GetText(2697), false);
    m_OkButton.Render();
    DisableAlphaBlend();
    return true;
}

bool CDuelMsgBoxLayout::SetLayout() {
    CDuelMsgBox* box = GetMsgBox();
    // The null test comes first, so a missing box gives false without a call to Create.
    return box && box->Create(3.0f);
}

bool CDuelResultMsgBoxLayout::SetLayout() {
    CDuelResultMsgBox* box = GetMsgBox();
    return box && box->Create(3.0f);
}

bool CDuelCreateErrorMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    // Texts may be added only once the empty box has been created, so a failure leaves before the
    // first AddText.
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OK, 3.0f)) return false;
    box->AddText(g_TextTable.GetText(2692));
    box->AddText(g_TextTable.GetText(2693));
    return true;
}

bool CDuelWatchErrorMsgBoxLayout::SetLayout() {
    CNewUICommonMessageBox* box = GetMsgBox();
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OK, 3.0f)) return false;
    box->AddText(g_TextTable.GetText(2706), MakeColorRGBA(255, 255, 128, 255), true);
    // A line holding one space keeps the coloured heading apart from the text below it.
    box->AddText(" ");
    box->AddText(g_TextTable.GetText(2707));
    return true;
}

}  // namespace VORN3B
