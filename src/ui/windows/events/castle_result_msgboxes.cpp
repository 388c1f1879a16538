// The result boxes of the Vivar Urazid and Zivad Ivodov events: an OK box whose lines the match draws.
#include "ui/windows/events/castle_result_msgboxes.h"

#include "assets/sound_effects.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "world_behaviours/match_event.h"
#include "world_behaviours/upcalls.h"

namespace VORN3B {

namespace {

// A click on the box's OK button is its OK; a click elsewhere, or on a box of another class, is not.
template <class Box>
int ClickOnOk(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) {
    // The cast to the template's own box type gives access to its OK button. NEXT is returned when
    // the click is not for that button, STOP once it has been used.
    const auto* result = dynamic_cast<const Box*>(box);
    if (!result || !result->GetOkButton().IsMouseIn()) return MSGBOX_RESULT_NEXT;
    // The click is not handled by closing the box here but posted as an OK message, so closing
    // stays in one handler, CloseOnOk.
    CNewUIMessageBoxMng::GetInstance()->PostMsg(box, MSGBOX_MSG_OK);
    return MSGBOX_RESULT_STOP;
}

int CloseOnOk(CNewUIMessageBoxBase* box, const korrim::xstreambuf&) { return CloseMsgBoxWithSound(box); }

}  // namespace

bool CCastleResultMsgBox::Create(float depth) {
    AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, ClickOnOk<CCastleResultMsgBox>);
    AddMsgHandler(MSGBOX_MSG_OK, CloseOnOk);
    // The position 0, 0 is only a start value; SetPos gives the button its place in the box.
    m_OkButton.SetInfo(TEXTURE_MSGBOX_BUTTON_OK, 0, 0, 54, 30, MSGBOX_BUTTON_KIND_SMALL);
    return CNewUIMessageBoxBase::Create(X, Y, WIDTH, HEIGHT, depth);
}

void CCastleResultMsgBox::SetPos(int x, int y) {
    CNewUIMessageBoxBase::SetPos(x, y);
    // 27 is half the button's width of 54, which centres it. Its top is 50 above the box's lower
    // edge, so with a height of 30 it leaves 20 free below. The button does not follow the box by
    // itself, so every move must go through here.
    m_OkButton.SetPos(static_cast<float>(x + WIDTH / 2 - 27), static_cast<float>(y + HEIGHT - 50));
}

bool CCastleResultMsgBox::Update() {
    m_OkButton.UpdateMouseEvent();
    return true;
}

bool CCastleResultMsgBox::Render() {
    RenderMsgBoxFrame(*this, MIDDLES);
    m_OkButton.Render();
    // The match's result lines glow over the frame.
    EnableAdditiveBlend();
    // The match can be gone while the box is still open; then the frame and button are drawn
    // without result lines.
    if (g_pCurrentMatch) g_pCurrentMatch->RenderMatchResult();
    DisableAlphaBlend();
    return true;
}

// The two castle layouts differ only in their box class; both fail when there is no box to create.
bool CBloodCastleResultMsgBoxLayout::SetLayout() {
    CBloodCastleResultMsgBox* box = GetMsgBox();
    return box && box->Create(3.0f);
}
bool CChaosCastleResultMsgBoxLayout::SetLayout() {
    CChaosCastleResultMsgBox* box = GetMsgBox();
    return box && box->Create(3.0f);
}

bool CDevilSquareRankMsgBox::Create(float depth) {
    AddMsgHandler(MSGBOX_MSG_LEFT_CLICK, ClickOnOk<CDevilSquareRankMsgBox>);
    AddMsgHandler(MSGBOX_MSG_OK, CloseOnOk);
    m_OkButton.SetInfo(TEXTURE_MSGBOX_BUTTON_OK, 0, 0, 54, 30, 0);
    return CNewUIMessageBoxBase::Create(X, Y, WIDTH, HEIGHT, depth);
}

void CDevilSquareRankMsgBox::SetPos(int x, int y) {
    CNewUIMessageBoxBase::SetPos(x, y);
    m_OkButton.SetPos(static_cast<float>(x + WIDTH / 2 - 27), static_cast<float>(y + HEIGHT - 50));
}

bool CDevilSquareRankMsgBox::Update() {
    m_OkButton.UpdateMouseEvent();
    // Hands the box's current corner to the match at each update, so that the match knows where
    // the box stands when it draws the ranks.
    if (g_pCurrentMatch) g_pCurrentMatch->SetPosition(GetX(), GetY());
    return true;
}

bool CDevilSquareRankMsgBox::Render() {
    // The frame pieces need normal alpha blending; the additive mode is switched on only after
    // them, for the match's text.
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    const float x = static_cast<float>(GetX()), y = static_cast<float>(GetY());
    // The background goes first and is a little smaller than the box, so the frame pieces drawn
    // after it cover its edges.
    RenderImage(TEXTURE_MSGBOX_BACK, x, y + 2, WIDTH - 8, HEIGHT - 10);
    RenderImage(TEXTURE_MSGBOX_TOP, x, y, 230, 67);
    // strip is the running top edge of the next piece. From 67 under the top piece, eleven strips
    // of 15 lead to 232, the line piece of 21 to 253, three more strips to 298, and the bottom
    // piece of 50 ends at 348. Changing a height or a count moves everything below it.
    float strip = y + 67;
    for (int i = 0; i < 11; ++i, strip += 15) RenderImage(TEXTURE_MSGBOX_MIDDLE, x, strip, 230, 15);
    RenderImage(TEXTURE_MSGBOX_LINE, x, strip, 223, 21);
    strip += 21;
    for (int i = 0; i < 3; ++i, strip += 15) RenderImage(TEXTURE_MSGBOX_MIDDLE, x, strip, 230, 15);
    RenderImage(TEXTURE_MSGBOX_BOTTOM, x, strip, 230, 50);
    // These offsets are fixed and do not follow strip: the pair at 75 and 93 lies in the upper
    // strips, the pair at 255 and 273 in the three strips under the line piece. A change to the
    // stack above has to be matched here.
    for (int dy : {75, 93, 255, 273}) RenderImage(TEXTURE_MSGBOX_SEPARATE_LINE, x + 13, y + static_cast<float>(dy), 205, 2);
    m_OkButton.Render();
    EnableAdditiveBlend();
    if (g_pCurrentMatch) g_pCurrentMatch->RenderMatchResult();
    DisableAlphaBlend();
    return true;
}

bool CDevilSquareRankMsgBoxLayout::SetLayout() {
    CDevilSquareRankMsgBox* box = GetMsgBox();
    return box && box->Create(3.0f);
}

}  // namespace VORN3B

void OpenCastleResultBox(bool chaosCastle) {
    // Each layout is a type of its own and so needs its own holder, which is why the choice is a
    // branch and not a value.
    if (chaosCastle) {
        CLayoutHolder<VORN3B::CChaosCastleResultMsgBoxLayout> holder;
        OpenMsgBox(&holder);
    } else {
        CLayoutHolder<VORN3B::CBloodCastleResultMsgBoxLayout> holder;
        OpenMsgBox(&holder);
    }
}

void OpenDevilSquareRankBox() {
    CLayoutHolder<VORN3B::CDevilSquareRankMsgBoxLayout> holder;
    OpenMsgBox(&holder);
}

namespace {
// Both public text functions end here. colour is really a pointer, so the caller must supply four
// readable bytes: red, green, blue and alpha.
void DrawResultText(int x, int y, const char* text, const uint8_t colour[4], bool bold, int boxWidth, int alignment) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    if (!r) return;
    // Font, background and colour are set on every call, so settings left by earlier drawing do
    // not show in the result; the background has alpha 0.
    r->SetFont(bold ? g_hFontBold : g_hFontNormal);
    r->SetBgColorRGBA(0, 0, 0, 0);
    r->SetTextColorRGBA(colour[0], colour[1], colour[2], colour[3]);
    r->RenderText(x, y, text, boxWidth, 0, alignment);
}
}  // namespace

void DrawMatchResultLine(int x, int y, const char* text, const uint8_t colour[4], bool bold) {
    // A result line has no box width and a fixed alignment of 8, so only its weight is left to the
    // caller.
    DrawResultText(x, y, text, colour, bold, 0, 8);
}

void DrawMatchResultText(int x, int y, const char* text, const uint8_t colour[4], int boxWidth, int alignment) {
    // Here the caller sets the width and alignment, and the text is always in the normal font.
    DrawResultText(x, y, text, colour, false, boxWidth, alignment);
}
