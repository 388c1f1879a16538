// The result boxes of the Vivar Urazid and Zivad Ivodov events: an OK box whose lines the match draws.
#include "ui/windows/castle_result_msgboxes.h"

#include "core/render_state.h"
#include "core/screen_size.h"
#include "ui/classic/ui_render_text.h"
#include "world_behaviours/match_event.h"
#include "world_behaviours/upcalls.h"

namespace VORN3B {

namespace {

// Room in the frame for the five result lines the match draws.
constexpr int kBlankLines = 6;

bool MakeResultBox(CCastleResultMsgBox* box) {
    if (!box || !box->CreateEmpty(MSGBOX_COMMON_TYPE_OK, 3.0f)) return false;
    for (int i = 0; i < kBlankLines; ++i) box->AddText("");
    return true;
}

}  // namespace

bool CCastleResultMsgBox::Render() {
    CNewUICommonMessageBox::Render();
    // The match's result lines glow over the frame.
    EnableAdditiveBlend();
    if (g_pCurrentMatch) g_pCurrentMatch->RenderMatchResult();
    DisableAlphaBlend();
    return true;
}

bool CBloodCastleResultMsgBoxLayout::SetLayout() { return MakeResultBox(GetMsgBox()); }
bool CChaosCastleResultMsgBoxLayout::SetLayout() { return MakeResultBox(GetMsgBox()); }

}  // namespace VORN3B

void OpenCastleResultBox(bool chaosCastle) {
    if (chaosCastle) {
        CLayoutHolder<VORN3B::CChaosCastleResultMsgBoxLayout> holder;
        OpenMsgBox(&holder);
    } else {
        CLayoutHolder<VORN3B::CBloodCastleResultMsgBoxLayout> holder;
        OpenMsgBox(&holder);
    }
}

void DrawMatchResultLine(int x, int y, const char* text, const uint8_t colour[4], bool bold) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    if (!r) return;
    r->SetFont(bold ? g_hFontBold : g_hFontNormal);
    r->SetBgColorRGBA(0, 0, 0, 0);
    r->SetTextColorRGBA(colour[0], colour[1], colour[2], colour[3]);
    r->RenderText(x, y, text, 0, 0, 8);
}
