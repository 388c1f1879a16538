// The message-box look of the small event windows.
#include "ui/windows/events/event_box_look.h"

#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"

// Gives the small event windows a common look: a frame that grows with its strips, caption
// buttons, and text in its own colours. The frame's height is 117 plus 15 per strip, so four
// strips make 177. All of it draws through shared state, which callers must set again where it is
// not put back.
void RenderEventBoxFrame(int x, int y, int strips) {
    using namespace VORN3B;
    RenderMsgBoxFrame(x, y, MSGBOX_WIDTH, 117 + 15 * strips, strips, TEXTURE_MSGBOX_MESSAGE_03);
}

void SetEventCaptionButton(VORN3B::CNewUIButton& button, int x, int y, int width, const char* caption) {
    button.ChangeText(caption);
    button.SetImageStates(true, VORN3B::TEXTURE_MSGBOX_BUTTON_EMPTY_VERY_SMALL, true, false, false);
    button.SetButtonRect(x, y, width, 23, width, 23, 0);
    // States 0 and 1 get the same white, so the caption does not change colour between them.
    button.SetStateColor(0, MakeColorRGBA(255, 255, 255, 255));
    button.SetStateColor(1, MakeColorRGBA(255, 255, 255, 255));
}

void RenderColorText(const char* text, int x, int y, uint32_t colour, uint32_t background, int alignment,
                     int boxWidth, bool bold) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    if (!r) return;
    r->SetFont(bold ? g_hFontBold : g_hFontNormal);
    // The old colours must be read before the new ones are set. The font is not put back, so a
    // caller that draws its own text afterwards has to choose its font again.
    const uint32_t oldText = r->GetTextColor(), oldBack = r->GetBgColor();
    r->SetTextColor(colour);
    r->SetBgColor(background);
    r->RenderText(x, y, text, boxWidth, 0, alignment);
    r->SetTextColor(oldText);
    r->SetBgColor(oldBack);
}
