// The gauge bar, the framed text and the chat block gauge of the overlay and the windows.
#include "hero/overlay_helpers.h"

#include <cstring>
#include <string>

#include "core/draw_2d.h"
#include "core/language_helper.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "hero/chat/chat_input.h"
#include "hero/chat/chat_send.h"
#include "hero/requests/balloon_metrics.h"
#include "platform/gl_api.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/upcalls.h"
#include "world_modules/upcalls.h"

namespace {

// Small drawing helpers that work in the 640-wide interface space and measure text in screen
// pixels, dividing by the screen rates to come back. They change shared blend, colour and font
// state: RenderFramedText restores the blend state it found, while RenderGaugeBar leaves blending
// off. RenderMacroTime builds its gauge on RenderGaugeBar.
constexpr float kGaugeBottomLimit = 433.0f;

// Takes a value saved from g_iBlendState and makes the matching call.
void SetBlendState(int state) {
    switch (state) {
    case 1: EnableAlphaBlendMultiply(); break;
    case 2: EnableAlphaBlend(true); break;
    case 3: EnableAdditiveBlend(); break;
    case 4: EnableSubtractBlend(); break;
    case 5: EnableScreenBlend(); break;
    default: DisableAlphaBlend(); break;  // 6 too: the box does not put the no-depth state back
    }
}

}  // namespace

// Paints back to front: a shadow shifted by 1, the frame, the empty trough, then the filled part.
// The fill is a length in the same units as width, not a fraction, and is not limited here, so
// callers must keep it between 0 and width.
void RenderGaugeBar(float x, float y, float width, float height, float fill, bool red, bool clamp) {
    if (clamp) {
        if (x < 0) x = 0;
        if (y < 0) y = 0;
        // The 5 covers the frame's 4 and the shadow's shift of 1. With width 50, x 600 would end
        // at 654, so x becomes 585 and the shadow ends exactly at 640.
        if (x + width + 4 > 640.0f) x = 640.0f - (width + 5);
        if (y + height + 4 > kGaugeBottomLimit) y = kGaugeBottomLimit - (height + 5);
    }
    EnableAlphaBlend(true);
    gl.Color4f(0.0f, 0.0f, 0.0f, 0.5f);
    RenderColorRect(x + 1, y + 1, width + 4, height + 4);
    EnableAdditiveBlend();
    if (red)
        gl.Color3f(0.2f, 0.0f, 0.0f);
    else
        gl.Color3f(0.0f, 0.2f, 0.2f);
    RenderColorRect(x, y, width + 4, height + 4);
    if (red)
        gl.Color3f(50 / 255.0f, 10 / 255.0f, 0.0f);
    else
        gl.Color3f(0.0f, 50 / 255.0f, 50 / 255.0f);
    RenderColorRect(x + 2, y + 2, width, height);
    if (red)
        gl.Color3f(200 / 255.0f, 50 / 255.0f, 0.0f);
    else
        gl.Color3f(0.0f, 200 / 255.0f, 50 / 255.0f);
    RenderColorRect(x + 2, y + 2, fill, height);
    DisableAlphaBlend();
}

void RenderFramedText(int x, int y, const char* text) {
    if (!text) return;
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    renderer->SetFont(g_hFontNormal);
    platform::TextSize size{0, 0};
    // Without a language helper the size stays 0 and only a tiny frame is drawn around the start
    // of the text.
    if (CLanguageHelper* helper = GetLanguageHelper()) helper->GetTextExtent(renderer->GetFontDC(), text, 0, &size);
    const float w = static_cast<float>(size.cx) / g_fScreenRateX, h = static_cast<float>(size.cy) / g_fScreenRateY;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // Must be read before the first blend call below, or the state restored at the end would be
    // this function's own.
    const int savedBlend = g_iBlendState;

    EnableAlphaBlend(true);
    gl.Color4f(0.0f, 0.0f, 0.0f, 1.0f);
    // Four edges one unit thick, then the darker inside. For x 100 and text width 40 the frame
    // covers 98 to 142 and the inside 99 to 141, leaving a margin around the text.
    RenderColorRect(fx - 2, fy - 3, w + 4, 1);
    RenderColorRect(fx - 2, fy - 3, 1, h + 4);
    RenderColorRect(fx - 2 + w + 3, fy - 3, 1, h + 4);
    RenderColorRect(fx - 2, fy - 3 + h + 3, w + 4, 1);
    gl.Color4f(0.0f, 0.0f, 0.0f, 0.8f);
    RenderColorRect(fx - 1, fy - 2, w + 2, h + 2);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    EnableTexture2D();
    renderer->SetTextColorRGBA(255, 255, 255, 255);
    renderer->SetBgColor(0);
    renderer->RenderText(x, y, text, 0, 0, 1);

    SetBlendState(savedBlend);
}

void RenderMacroTime() {
    if (g_ChatBlockTime > 0) {
        constexpr int kWidth = 50;
        const float x = static_cast<float>(GetFreeScreenWidth() - kWidth) / 2.0f;
        // Whole-number division of a time out of 100: 100 fills all 50 units, 30 fills 15, and 1
        // gives 0, so the bar is empty just before the text goes.
        const int fill = kWidth * g_ChatBlockTime / 100;
        EnableAlphaBlend(true);
        CUIRenderText* renderer = CUIRenderText::GetInstance();
        renderer->SetFont(g_hFontNormal);
        renderer->SetTextColorRGBA(255, 255, 255, 255);
        renderer->SetBgColor(0);
        renderer->RenderText(static_cast<int>(x), 392, "Macro Time", 0, 0, 1);
        RenderGaugeBar(x, 404.0f, kWidth, 2.0f, static_cast<float>(fill), false, true);
    }
    // Runs without a gauge too, so later drawing starts from white either way.
    gl.Color3f(1.0f, 1.0f, 1.0f);
}

void RenderChatInputLine(int x, int y, int line) {
    if (g_bUseTextInputBoxes == 1 || line < 0 || line >= CHAT_INPUT_LINES) return;
    const char* text = g_ChatInputLines.text[line];
    // The count is bounded by the buffer, so a line without a terminator is not read past its end.
    // A masked line shows one asterisk per byte, so a multi-byte character appears as several.
    const size_t length = strnlen(text, CHAT_INPUT_LINE_LENGTH - 1);
    const std::string shown = g_ChatInputLines.masked[line] ? std::string(length, '*') : std::string(text, length);
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    renderer->SetFont(g_hFontNormal);
    renderer->SetTextColorRGBA(255, 255, 255, 255);
    renderer->SetBgColor(0);
    renderer->RenderText(x, y, shown.c_str(), 0, 0, 1);
    if (line != g_ChatInputLines.activeLine) return;
    platform::TextSize size{0, 0};
    if (CLanguageHelper* helper = GetLanguageHelper())
        helper->GetTextExtent(renderer->GetFontDC(), shown.c_str(), static_cast<int>(shown.size()), &size);
    // The composition window goes right after the drawn text. The shown string is measured, not
    // the typed one, so the position also fits a masked line; an empty line puts it at x.
    SetImeCompositionWindow(static_cast<float>(x) + static_cast<float>(size.cx) / g_fScreenRateX,
                            static_cast<float>(y));
}
