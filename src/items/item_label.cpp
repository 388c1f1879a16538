// Ground-item labels: one line of text in the record's colour kind on a dark box with the tooltip frame.
#include "items/item_label.h"

#include "core/draw_2d.h"
#include "core/language_helper.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "items/tooltip_box.h"
#include "platform/gl_api.h"
#include "ui/classic/ui_render_text.h"

namespace {

constexpr float kLabelColors[15][3] = {
    {1.0f, 1.0f, 1.0f},  {1.0f, 0.8f, 0.1f},   {0.9f, 0.53f, 0.13f}, {0.7f, 0.7f, 0.7f}, {1.0f, 0.3f, 0.3f},
    {0.3f, 1.0f, 0.3f},  {0.3f, 0.3f, 1.0f},   {1.0f, 0.3f, 1.0f},   {0.7f, 0.4f, 1.0f}, {0.6f, 0.4f, 1.0f},
    {1.0f, 0.1f, 1.0f},  {0.1f, 1.0f, 0.5f},   {0.4f, 0.7f, 1.0f},   {0.9f, 0.9f, 0.9f}, {1.0f, 0.5f, 0.2f}};
constexpr uint8_t kSetItemText[3] = {0, 255, 0};
constexpr float kSetItemBox[3] = {0.23f, 0.23f, 0.78f};
constexpr float kBoxAlpha = 0.7f;

bool IsSetItemLabel(const GROUND_ITEM& record) {
    const int set = record.Item.setOption % 4;
    return (set == 1 || set == 2) && record.Item.type != ITEM_TYPE_MONEY;
}

platform::Font* LabelFont(const GROUND_ITEM& record) {
    return record.LabelEmphasis == 1 ? g_hFontBold : g_hFontNormal;
}

// Where the label hangs: a little right of and above the item's screen point, or of the mouse.
void LabelAnchor(const GROUND_ITEM& record, bool atItem, float* x, float* y) {
    *x = (atItem ? record.ScreenX : g_iMouseX) + 2.0f;
    *y = (atItem ? record.ScreenY : g_iMouseY) - 12.0f;
}

}  // namespace

void GetItemLabelColor(int kind, uint8_t out[3]) {
    const float* c = kind > 0 && kind < 15 ? kLabelColors[kind] : kLabelColors[0];
    // Only a colour with a channel clearly below full tints the text; a near-white one draws white.
    const bool tinted = c[0] < 0.9f || c[1] < 0.9f || c[2] < 0.9f;
    for (int i = 0; i < 3; ++i) out[i] = tinted ? static_cast<uint8_t>(c[i] * 255.0f) : 255;
}

ItemLabelBox LayoutItemLabel(const GROUND_ITEM& record, bool atItem) {
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    renderer->SetFont(LabelFont(record));
    platform::TextSize size{0, 0};
    const CLanguageHelper* helper = GetLanguageHelper();
    if (helper && renderer->GetFontDC()) helper->GetTextExtent(renderer->GetFontDC(), record.Label, 0, &size);
    const float w = size.cx / g_fScreenRateX + 8, h = size.cy / g_fScreenRateY + 1;
    float x, y;
    LabelAnchor(record, atItem, &x, &y);
    return {x - w / 2, y, w - 4, h};
}

void RenderColoredTextLine(const GROUND_ITEM& record, bool atItem) {
    if (record.Label[0] == '\0') return;
    const ItemLabelBox box = LayoutItemLabel(record, atItem);
    CUIRenderText* renderer = CUIRenderText::GetInstance();
    const uint32_t savedText = renderer->GetTextColor(), savedBg = renderer->GetBgColor();
    const bool set = IsSetItemLabel(record);
    EnableAlphaBlend(true);
    DisableTexture2D();
    if (set)
        gl.Color4f(kSetItemBox[0], kSetItemBox[1], kSetItemBox[2], kBoxAlpha);
    else
        gl.Color4f(0, 0, 0, kBoxAlpha);
    RenderColorRect(box.left, box.top, box.width, box.height);
    EndRenderColor();
    EnableAlphaBlend(true);
    gl.Color4f(1, 1, 1, 1);
    // The right corner ends where the box does (the box is 4 narrower than the label's measure).
    DrawTooltipFrame(box.left - 1, box.top - 1, box.left + box.width - 8, box.top + box.height - 7);
    EnableTexture2D();
    uint8_t text[3];
    GetItemLabelColor(record.LabelColor, text);
    if (set)
        for (int i = 0; i < 3; ++i) text[i] = kSetItemText[i];
    renderer->SetFont(LabelFont(record));
    renderer->SetTextColorRGBA(text[0], text[1], text[2], 255);
    renderer->SetBgColorRGBA(0, 0, 0, 0);
    float x, y;
    LabelAnchor(record, atItem, &x, &y);
    renderer->RenderText(static_cast<int>(x - 2), static_cast<int>(y + 1), record.Label, 0, 0, 8);
    gl.Color4f(1, 1, 1, 1);
    DisableAlphaBlend();
    renderer->SetTextColor(savedText);
    renderer->SetBgColor(savedBg);
}
